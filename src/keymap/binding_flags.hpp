#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bindlist {

inline constexpr std::uint8_t FLAG_NOREMAP = 0x01;
inline constexpr std::uint8_t FLAG_ALTERED = 0x02;
inline constexpr std::uint8_t FLAG_ALWAYSUSE = 0x04;
// Bits 3 to 7 have no word; they show only in the flags byte's hex digits.

// A flag that has a word: its bit and the word that a set bit shows.
struct WordedFlag {
    std::uint8_t mask;
    std::string_view word;
};

inline constexpr std::array<WordedFlag, 3> worded_flags = {{
    {FLAG_NOREMAP, "NOREMAP"},
    {FLAG_ALTERED, "ALTERED"},
    {FLAG_ALWAYSUSE, "ALWAYSUSE"},
}};

// The bits that have a word, together: the rest show only in the flags
// byte's hex digits.
inline constexpr std::uint8_t worded_flag_bits = [] {
    unsigned bits = 0;
    for (const WordedFlag& flag : worded_flags) {
        bits |= flag.mask;
    }
    return static_cast<std::uint8_t>(bits);
}();

// The report's flag column: a field for each worded flag at a fixed place,
// as wide as its word and the space after it.
inline constexpr std::size_t flag_field_gap = 1;
inline constexpr std::size_t flags_text_length = [] {
    std::size_t length = 0;
    for (const WordedFlag& flag : worded_flags) {
        length += flag.word.size() + flag_field_gap;
    }
    return length;
}();

// The flag column: each field holding its word and a space when the bit is
// set, or as many spaces when it is clear.
std::string_view flags_text(std::uint8_t flags);

}  // namespace bindlist

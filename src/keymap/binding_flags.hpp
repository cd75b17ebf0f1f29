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

// A slot of the flag column: its bit, and the word with its trailing space
// that a set bit shows; a clear bit leaves as many spaces.
struct FlagSlot {
    std::uint8_t mask;
    std::string_view word;
};

inline constexpr std::array<FlagSlot, 3> flag_slots = {{
    {FLAG_NOREMAP, "NOREMAP "},
    {FLAG_ALTERED, "ALTERED "},
    {FLAG_ALWAYSUSE, "ALWAYSUSE "},
}};

// The bits that have a word, together: the rest show only in the flags
// byte's hex digits.
inline constexpr std::uint8_t worded_flag_bits = [] {
    unsigned bits = 0;
    for (const FlagSlot& slot : flag_slots) {
        bits |= slot.mask;
    }
    return static_cast<std::uint8_t>(bits);
}();

// The column is as wide as its slots together.
inline constexpr std::size_t flags_text_length = [] {
    std::size_t length = 0;
    for (const FlagSlot& slot : flag_slots) {
        length += slot.word.size();
    }
    return length;
}();

// The flag column: three slots at fixed places, each holding its word and a
// space when the bit is set, or as many spaces when it is clear.
std::string_view flags_text(std::uint8_t flags);

}  // namespace bindlist

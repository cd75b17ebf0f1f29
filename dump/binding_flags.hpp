#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bindlist {

inline constexpr std::uint8_t FLAG_NOREMAP = 0x01;
inline constexpr std::uint8_t FLAG_ALTERED = 0x02;
inline constexpr std::uint8_t FLAG_ALWAYSUSE = 0x04;
// Bits 3 to 7 have no word; they show only in the flags byte's hex digits.

inline constexpr std::size_t flags_text_length = 26;

// The 26-character flag column: three slots at fixed places, each holding its
// word and a space when the bit is set, or as many spaces when it is clear.
std::string_view flags_text(std::uint8_t flags);

}  // namespace bindlist

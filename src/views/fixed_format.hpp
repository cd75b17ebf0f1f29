#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The conversions of the views' fixed fields, each writing at `at` and
// giving the end: no formatting engine, no locale, a few stores each.
namespace bindlist::fixed_format {

// The longest "%d" of a 16-bit value: "-32768".
inline constexpr std::size_t int16_text_max = 6;
// The longest "%u" of a 16-bit unsigned value: "65535"; of a byte: "255".
inline constexpr std::size_t unsigned16_text_max = 5;
inline constexpr std::size_t unsigned8_text_max = 3;
// The digits of "%04X" and of "%02X".
inline constexpr std::size_t hex4_digits = 4;
inline constexpr std::size_t hex2_digits = 2;

[[gnu::always_inline]] inline char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Two decimal digits for each value from 0 to 99.
inline constexpr auto decimal_pairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    }
    return pairs;
}();

// Two upper-case hex digits for each byte value.
inline constexpr auto hex_pairs = [] {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = {digits[value >> 4], digits[value & 0xF]};
    }
    return pairs;
}();

// "%02X" of one byte.
[[gnu::always_inline]] inline char* put_hex2(char* at, std::uint8_t value) {
    std::memcpy(at, hex_pairs[value].data(), 2);
    return at + 2;
}

// "%04X": always four digits, never a sign.
[[gnu::always_inline]] inline char* put_hex4(char* at, std::uint16_t value) {
    return put_hex2(put_hex2(at, static_cast<std::uint8_t>(value >> 8)), static_cast<std::uint8_t>(value & 0xFF));
}

// The most characters that put_decimal() below writes: the widest number, or
// the width it is zero-filled to.
constexpr std::size_t decimal_room(std::size_t min_width) {
    return min_width > int16_text_max ? min_width : int16_text_max;
}

// How many decimal digits a 16-bit magnitude takes: 1 to 5.
constexpr std::size_t digit_count(unsigned magnitude) {
    return magnitude >= 10000 ? 5 : magnitude >= 1000 ? 4 : magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
}

// The `count` decimal digits of `magnitude`, from the last one back, two at
// a time.
[[gnu::always_inline]] inline char* put_digits(char* at, unsigned magnitude, std::size_t count) {
    char* const end = at + count;
    char* digit = end;
    while (magnitude >= 100) {
        digit -= 2;
        std::memcpy(digit, decimal_pairs[magnitude % 100].data(), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        std::memcpy(digit - 2, decimal_pairs[magnitude].data(), 2);
    } else {
        digit[-1] = static_cast<char>('0' + magnitude);
    }
    return end;
}

// "%d", and with a width "%02d" or "%03d": zero-filled on the left to
// `min_width` characters, the minus sign first and counting toward the
// width, so -1 gives "-01" at width 3.
[[gnu::always_inline]] inline char* put_decimal(char* at, std::int16_t value, std::size_t min_width = 1) {
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const std::size_t count = digit_count(magnitude);
    const std::size_t sign = value < 0 ? 1 : 0;
    if (sign != 0) {
        *at++ = '-';
    }
    if (min_width > count + sign) {
        std::memset(at, '0', min_width - count - sign);
        at += min_width - count - sign;
    }
    return put_digits(at, magnitude, count);
}

// "%u" of a 16-bit unsigned value: 0 to 65535, never a sign.
[[gnu::always_inline]] inline char* put_unsigned(char* at, std::uint16_t value) {
    return put_digits(at, value, digit_count(value));
}

}  // namespace bindlist::fixed_format

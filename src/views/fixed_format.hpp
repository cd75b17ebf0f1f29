#pragma once

#include <algorithm>
#include <array>
#include <bit>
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

// "%d" of a 16-bit value at compile time, for the texts that a view's tables
// hold made: its characters and how many.
struct Int16Text {
    std::array<char, int16_text_max> chars{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr Int16Text int16_text(std::int16_t value) {
    Int16Text text;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::array<char, int16_text_max> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        text.chars[text.size++] = '-';
    }
    while (count != 0) {
        text.chars[text.size++] = digits[--count];
    }
    return text;
}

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

// "%04X": always four digits, never a sign. The digits are put together in
// a register and stored as one: a view that writes them more than once
// keeps them and stores them again, where copying the digits already
// written would read back two stores, which waits for them.
using Hex4Chars = std::array<char, hex4_digits>;
[[gnu::always_inline]] inline Hex4Chars hex4_chars(std::uint16_t value) {
    Hex4Chars chars;
    std::memcpy(chars.data(), hex_pairs[value >> 8].data(), 2);
    std::memcpy(chars.data() + 2, hex_pairs[value & 0xFF].data(), 2);
    return chars;
}
[[gnu::always_inline]] inline char* put_hex4(char* at, const Hex4Chars& chars) {
    std::memcpy(at, chars.data(), chars.size());
    return at + chars.size();
}
[[gnu::always_inline]] inline char* put_hex4(char* at, std::uint16_t value) {
    return put_hex4(at, hex4_chars(value));
}

// The most characters that put_decimal() below writes: the widest number,
// or the zeros that fill it to its width and the five characters that its
// digits are stored as.
constexpr std::size_t decimal_room(std::size_t min_width) {
    return min_width + unsigned16_text_max - 1 > int16_text_max ? min_width + unsigned16_text_max - 1
                                                                : int16_text_max;
}

// How many decimal digits a 16-bit magnitude takes: 1 to 5. Counted from
// the magnitude's bit width, not chosen by comparisons one after another: in
// a key map the numbers' lengths follow no pattern, and a mispredicted
// branch a number costs more than the count. A width of bits holds numbers
// of at most two lengths; the shorter length and the first number of the
// longer one are in the table, for the callers' 16-bit magnitudes.
struct DigitsOfWidth {
    std::uint8_t fewer;     // the digits of the smallest number of the width
    std::uint32_t longer;   // the first number with one digit more, or past 65535
};
inline constexpr auto digits_of_width = [] {
    std::array<DigitsOfWidth, 17> widths{};
    for (std::size_t width = 0; width < widths.size(); ++width) {
        const unsigned smallest = width == 0 ? 0u : 1u << (width - 1);
        const unsigned largest = width == 0 ? 0u : (1u << width) - 1;
        unsigned digits = 1;
        unsigned power = 10;
        while (smallest >= power) {
            ++digits;
            power *= 10;
        }
        widths[width].fewer = static_cast<std::uint8_t>(digits);
        widths[width].longer = largest >= power ? power : 0x10000u;
    }
    return widths;
}();

[[gnu::always_inline]] constexpr std::size_t digit_count(unsigned magnitude) {
    // With its low bit set, 0 takes the width of 1, and of one digit too.
    const DigitsOfWidth& width = digits_of_width[std::bit_width(magnitude | 1u)];
    return std::size_t{width.fewer} + std::size_t{magnitude >= width.longer};
}

// Two decimal digits for each value from 0 to 99 as a 16-bit value, the
// first digit in the low byte, for numbers built in a register.
inline constexpr auto decimal_pair_values = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = static_cast<std::uint16_t>(('0' + value / 10) | ('0' + value % 10) << 8);
    }
    return pairs;
}();

// The last `count` of the five zero-filled digits of a 16-bit `magnitude`,
// put together in a register: the first character in the low byte, NULs
// after the last. The unwanted leading zeros are shifted out, so there is no
// branch on the number's length.
[[gnu::always_inline]] inline std::uint64_t digits_word(unsigned magnitude, std::size_t count) {
    const unsigned hundreds = magnitude / 100;
    const unsigned ten_thousands = hundreds / 100;
    const std::uint64_t digits = ('0' + std::uint64_t{ten_thousands}) |
                                 std::uint64_t{decimal_pair_values[hundreds - ten_thousands * 100]} << 8 |
                                 std::uint64_t{decimal_pair_values[magnitude - hundreds * 100]} << 24;
    return digits >> (8 * (unsigned16_text_max - count));
}

// Stores the first `Count` characters of a word made as above, the first
// character in the low byte. The eight of them go as one store where the
// host keeps its low byte first: a text that is copied on as a block right
// after it is made is then read back from one store, which the processor
// forwards, where a load across several narrower stores waits for them.
template <std::size_t Count>
[[gnu::always_inline]] inline void store_chars(char* at, std::uint64_t chars) {
    static_assert(Count <= sizeof chars);
    if constexpr (Count == sizeof chars && std::endian::native == std::endian::little) {
        std::memcpy(at, &chars, sizeof chars);
    } else {
        for (std::size_t i = 0; i < Count; ++i) {
            at[i] = static_cast<char>(chars >> (8 * i));
        }
    }
}

// The digits, then NULs, stored as five characters, which the text after
// the number overwrites: the room for a number is five characters whatever
// its length.
[[gnu::always_inline]] inline char* put_last_digits(char* at, unsigned magnitude, std::size_t count) {
    store_chars<unsigned16_text_max>(at, digits_word(magnitude, count));
    return at + count;
}

// "%d", and with a width "%02d" or "%03d": zero-filled on the left to
// `min_width` characters, the minus sign first and counting toward the
// width, so -1 gives "-01" at width 3. Writes at most decimal_room()
// characters.
[[gnu::always_inline]] inline char* put_decimal(char* at, std::int16_t value, std::size_t min_width = 1) {
    const int wide = value;
    const auto magnitude = static_cast<unsigned>(wide < 0 ? -wide : wide);
    const std::size_t sign = value < 0 ? 1 : 0;
    // The sign is written always and counted only for a negative value.
    *at = '-';
    at += sign;
    const std::size_t digits = digit_count(magnitude);
    // Most callers give no width, and this is then left out.
    if (min_width > 1) {
        const std::size_t width = min_width - sign;
        if (width > digits) {
            std::memset(at, '0', width - digits);
            at += width - digits;
        }
    }
    return put_last_digits(at, magnitude, digits);
}

// "%u" of a 16-bit unsigned value: 0 to 65535, never a sign. Writes at most
// unsigned16_text_max characters.
[[gnu::always_inline]] inline char* put_unsigned(char* at, std::uint16_t value) {
    return put_last_digits(at, value, digit_count(value));
}

// The text of each byte value, for put_unsigned() of a byte.
struct ByteText {
    std::array<char, unsigned8_text_max> chars{};
    std::uint8_t size = 0;
};
inline constexpr auto byte_texts = [] {
    std::array<ByteText, 256> texts{};
    for (unsigned value = 0; value < texts.size(); ++value) {
        ByteText& text = texts[value];
        if (value >= 100) {
            text.chars[text.size++] = static_cast<char>('0' + value / 100);
        }
        if (value >= 10) {
            text.chars[text.size++] = static_cast<char>('0' + value / 10 % 10);
        }
        text.chars[text.size++] = static_cast<char>('0' + value % 10);
    }
    return texts;
}();

// "%u" of a byte: 0 to 255, copied whole from its table in
// unsigned8_text_max characters.
[[gnu::always_inline]] inline char* put_unsigned(char* at, std::uint8_t value) {
    const ByteText& text = byte_texts[value];
    std::memcpy(at, text.chars.data(), text.chars.size());
    return at + text.size;
}

}  // namespace bindlist::fixed_format

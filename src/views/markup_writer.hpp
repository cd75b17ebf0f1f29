#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/xml_text.hpp"
#include "views/fixed_format.hpp"
#include "views/text_buffer.hpp"

// Writing markup, SVG or HTML, into the chunked buffer: markup as it stands,
// names from the tool's tables escaped as XML and HTML both need, numbers and
// hexadecimal codes.
namespace bindlist {

// The most characters of one number that put_number() writes, a sign and
// 19 digits; put_tenths() writes a point and a digit more.
inline constexpr std::size_t number_room = 20;
inline constexpr std::size_t tenths_room = number_room + 2;

[[gnu::always_inline]] inline char* put_number(char* at, std::int64_t value) {
    // Most are coordinates and sizes below 65536: in 16-bit digits, two at a
    // time, where a 64-bit conversion costs more than the text, and stored
    // as one word, NULs after them, which the room holds.
    if (value >= 0 && value <= 0xFFFF) {
        const auto magnitude = static_cast<unsigned>(value);
        const std::size_t count = fixed_format::digit_count(magnitude);
        fixed_format::store_chars<sizeof(std::uint64_t)>(at, fixed_format::digits_word(magnitude, count));
        return at + count;
    }
    return std::to_chars(at, at + number_room, value).ptr;
}
static_assert(number_room >= sizeof(std::uint64_t), "a number's room holds the word its digits are stored as");

// A value in tenths, as "12.5", or "12" where it is whole.
inline char* put_tenths(char* at, std::int64_t value) {
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    at = put_number(at, value / 10);
    if (value % 10 != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + value % 10);
    }
    return at;
}

class MarkupWriter {
public:
    explicit MarkupWriter(TextBuffer& out) : out_(out) {}

    // In line, as the buffer's text() is, so that markup of a known length
    // is a copy of that length.
    [[gnu::always_inline]] MarkupWriter& operator<<(std::string_view markup) {
        out_.text(markup);
        return *this;
    }
    [[gnu::always_inline]] MarkupWriter& operator<<(char c) {
        out_.text(std::string_view(&c, 1));
        return *this;
    }
    // A coordinate, a size or any other whole number; in line, as a drawing
    // writes thousands.
    [[gnu::always_inline]] MarkupWriter& number(std::int64_t value) {
        out_.reserve(number_room);
        out_.advance_to(put_number(out_.cursor(), value));
        return *this;
    }
    MarkupWriter& tenths(std::int64_t value) {
        out_.reserve(tenths_room);
        out_.advance_to(put_tenths(out_.cursor(), value));
        return *this;
    }
    // "%d" of a 16-bit value, zero-filled to `min_width` ("%02d", "%03d").
    MarkupWriter& decimal(std::int16_t value, std::size_t min_width = 1) {
        out_.reserve(fixed_format::decimal_room(min_width));
        out_.advance_to(fixed_format::put_decimal(out_.cursor(), value, min_width));
        return *this;
    }
    // A count or a record number: 0 to 65535.
    MarkupWriter& count(std::size_t value) {
        out_.reserve(fixed_format::unsigned16_text_max);
        out_.advance_to(fixed_format::put_unsigned(out_.cursor(), static_cast<std::uint16_t>(value)));
        return *this;
    }
    // Text of the tool's own tables (printable ASCII), escaped: "<" and ">"
    // stand in key names such as "ESC <".
    MarkupWriter& name(std::string_view table_text) {
        out_.reserve(xml_name_room(table_text.size()));
        out_.advance_to(put_xml_name(out_.cursor(), table_text));
        return *this;
    }
    MarkupWriter& hex4(std::uint16_t code) {
        out_.reserve(fixed_format::hex4_digits);
        out_.advance_to(fixed_format::put_hex4(out_.cursor(), code));
        return *this;
    }
    MarkupWriter& hex2(std::uint8_t byte) {
        out_.reserve(fixed_format::hex2_digits);
        out_.advance_to(fixed_format::put_hex2(out_.cursor(), byte));
        return *this;
    }
    // For the pieces that write a whole line in place.
    TextBuffer& buffer() { return out_; }

private:
    TextBuffer& out_;
};

}  // namespace bindlist

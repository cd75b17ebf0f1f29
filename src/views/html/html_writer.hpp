#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/xml_text.hpp"
#include "views/fixed_format.hpp"
#include "views/html/html_numbers.hpp"
#include "views/text_buffer.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// Writes the sheet into the chunked buffer: markup as it stands, names from
// the tables escaped, and numbers in the report's conversions.
class HtmlWriter {
public:
    explicit HtmlWriter(TextSink& sink) : out_(sink) {}

    HtmlWriter& operator<<(std::string_view markup) {
        out_.text(markup);
        return *this;
    }
    // A key or command name from the tables: "<" and ">" stand in key names
    // such as "ESC <".
    HtmlWriter& name(std::string_view table_text) {
        out_.reserve(xml_name_room(table_text.size()));
        out_.advance_to(put_xml_name(out_.cursor(), table_text));
        return *this;
    }
    // "%d" of a 16-bit value.
    HtmlWriter& decimal(std::int16_t value, std::size_t min_width = 1) {
        out_.reserve(fixed_format::decimal_room(min_width));
        out_.advance_to(put_signed(out_.cursor(), value, min_width));
        return *this;
    }
    // A count or a record number: 0 to 65535.
    HtmlWriter& count(std::size_t value) {
        out_.reserve(5);
        out_.advance_to(put_count(out_.cursor(), value));
        return *this;
    }
    HtmlWriter& hex4(std::uint16_t value) {
        out_.reserve(4);
        out_.advance_to(fixed_format::put_hex4(out_.cursor(), value));
        return *this;
    }
    HtmlWriter& hex2(std::uint8_t value) {
        out_.reserve(2);
        out_.advance_to(fixed_format::put_hex2(out_.cursor(), value));
        return *this;
    }
    // For the pieces that write a whole line in place.
    TextBuffer& buffer() { return out_; }

private:
    TextBuffer out_;
};

}  // namespace bindlist

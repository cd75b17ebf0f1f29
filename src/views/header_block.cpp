/*
 * Writes a header's facts as text between the calling view's words, reserving each number's room
 * before writing at the cursor.
 */
#include "views/header_block.hpp"

namespace bindlist {

using fixed_format::put_decimal;

char* put_writer_version(char* at, const KeymapHeader& header) {
    at = put_decimal(at, header.writer_major);
    *at++ = '.';
    // The width is a minimum: 2 gives "02", while 412 keeps its three digits.
    at = put_decimal(at, header.writer_minor, 2);
    *at++ = '.';
    return put_decimal(at, header.writer_build, 3);
}

namespace {

void decimal_text(TextBuffer& out, std::int16_t value) {
    // Even one digit is stored as five characters, so the room exceeds the number's length.
    out.reserve(fixed_format::decimal_room(1));
    out.advance_to(put_decimal(out.cursor(), value));
}

}  // namespace

void write_header_block(TextBuffer& out, const KeymapHeader& header, const HeaderBlockWords& words) {
    out.text(format_lead);
    decimal_text(out, header.format_version);
    out.text(words.before_writer);
    out.text(writer_name);
    // Room for all 23 characters at once, as put_writer_version() checks none itself.
    out.reserve(writer_version_room);
    out.advance_to(put_writer_version(out.cursor(), header));
    out.text(words.before_key_count);
    decimal_text(out, header.key_count);
    out.text(words.after_key_count);
}

}  // namespace bindlist

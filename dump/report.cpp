#include "report.hpp"

#include <cstring>

#include "binding_flags.hpp"
#include "fixed_format.hpp"
#include "name_lookup.hpp"
#include "tables/table_rows.hpp"
#include "text_buffer.hpp"

namespace bindlist {
namespace {

using fixed_format::int16_text_max;
using fixed_format::put;
using fixed_format::put_decimal;
using fixed_format::put_hex2;
using fixed_format::put_hex4;

// The second line starts with as many spaces as stand before the first
// line's colon, so the two colons line up and the command name starts under
// the flags byte.
constexpr std::string_view command_lead = "                          : ";
constexpr std::string_view on_menu_end = "; on menu\n";

// The name, " (XXXX) : ", "XX ", the flag column and the line end.
constexpr std::size_t first_line_length = key_name_field_width + 10 + 3 + flags_text_length + 1;
static_assert(first_line_length == 58);
// The longest entry, counting the whole command name field and the room a
// number's copy may run on.
constexpr std::size_t entry_length_max =
    first_line_length + command_lead.size() + command_name_max_length + 2 + 2 * int16_text_max + 1 + on_menu_end.size();
// The four numbered lines of the header block, without the path: 54
// characters of text, five numbers, and the room a number's copy may run on.
constexpr std::size_t header_numbers_length_max = 54 + 6 * int16_text_max;

void print_header_block(TextBuffer& out, std::string_view path, const KeymapHeader& header) {
    out.text("Key mapping file ");
    out.text(path);
    out.reserve(header_numbers_length_max);
    char* at = put(out.cursor(), "\n\nFile format ");
    at = put_decimal(at, header.format_version);
    at = put(at, "\nWritten by XOL ");
    at = put_decimal(at, header.writer_major);
    *at++ = '.';
    at = put_decimal(at, header.writer_minor, 2);
    *at++ = '.';
    at = put_decimal(at, header.writer_build, 3);
    at = put(at, "\nFile contains ");
    at = put_decimal(at, header.key_count);
    out.advance_to(put(at, " keys\n\n"));
}

// "%-18s (%04X) : %02X %s\n", then for a bound command
// "                          : %s (%d)" and "; on menu\n" or "\n". Written
// field by field at fixed places: this runs once per record.
char* put_entry(char* at, const BindingRecord& record) {
    // Whole padded fields are copied; a command name field may run past the
    // name, into room that the entry's reservation holds and that the next
    // characters overwrite.
    std::memcpy(at, padded_key_name(record.key_code).text.data(), key_name_field_width);
    at += key_name_field_width;
    at = put(at, " (");
    at = put_hex4(at, record.key_code);
    at = put(at, ") : ");
    at = put_hex2(at, record.flags);
    *at++ = ' ';
    std::memcpy(at, flags_text(record.flags).data(), flags_text_length);
    at += flags_text_length;
    *at++ = '\n';
    if (record.command_id == 0) {
        return at;
    }
    at = put(at, command_lead);
    const auto& command = padded_command_name(record.command_id);
    std::memcpy(at, command.text.data(), command_name_max_length);
    at += command.length;
    at = put(at, " (");
    at = put_decimal(at, record.command_id);
    *at++ = ')';
    return record.on_menu != 0 ? put(at, on_menu_end) : put(at, "\n");
}

}  // namespace

void print_report(TextSink& out, std::string_view path, const KeymapHeader& header,
                  std::span<const std::uint8_t> body) {
    TextBuffer buffer(out);
    print_header_block(buffer, path, header);
    for (std::size_t at = 0; at + record_size <= body.size(); at += record_size) {
        buffer.reserve(entry_length_max);
        buffer.advance_to(put_entry(buffer.cursor(), decode_record(body.subspan(at).first<record_size>())));
    }
}

}  // namespace bindlist

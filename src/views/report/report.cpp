#include "views/report/report.hpp"

#include <cstring>

#include "keymap/binding_flags.hpp"
#include "keymap/name_lookup.hpp"
#include "views/fixed_format.hpp"
#include "views/header_block.hpp"
#include "views/report/name_fields.hpp"
#include "views/report/report_layout.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

using fixed_format::put;
using fixed_format::put_decimal;
using fixed_format::put_hex2;
using fixed_format::put_hex4;
namespace layout = report_layout;

static_assert(layout::entry_room_max <= TextBuffer::capacity);
static_assert(unknown_name.size() <= command_name_max_length, "\"Unknown\" takes no more room than a command name");

// The report's header block, a fact a line, under the path.
constexpr HeaderBlockWords header_words = {"\nWritten by ", "\nFile contains ", " keys\n\n"};

// One entry, written field by field from `at`, within layout::entry_room_max
// characters: this runs once per record. Each piece is written exactly as
// long as it stays; the key name goes out as its whole padded field, which is
// the name and the spaces that the layout prints after it.
char* put_entry(char* at, const BindingRecord& record) {
    std::memcpy(at, key_name_field(record.key_code).data(), layout::key_name_field_width);
    at += layout::key_name_field_width;
    at = put(at, layout::before_key_code);
    at = put_hex4(at, record.key_code);
    at = put(at, layout::after_key_code);
    at = put_hex2(at, record.flags);
    at = put(at, layout::before_flag_column);
    std::memcpy(at, flags_text(record.flags).data(), flags_text_length);
    at += flags_text_length;
    at = put(at, layout::line_end);
    if (record.command_id == 0) {
        return at;
    }
    at = put(at, layout::command_lead);
    at = put(at, command_name(record.command_id));
    at = put(at, layout::before_command_id);
    at = put_decimal(at, record.command_id);
    at = put(at, layout::after_command_id);
    return record.on_menu != 0 ? put(at, layout::on_menu_end) : put(at, layout::line_end);
}

}  // namespace

void print_report(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    TextBuffer buffer(out);
    buffer.text("Key mapping file ");
    buffer.text(path);
    buffer.text("\n\n");
    write_header_block(buffer, header, header_words);
    for (const BindingRecord record : records) {
        buffer.reserve(layout::entry_room_max);
        buffer.advance_to(put_entry(buffer.cursor(), record));
    }
}

}  // namespace bindlist

#include "report.hpp"

#include "binding_flags.hpp"
#include "name_lookup.hpp"
#include "text_buffer.hpp"

namespace bindlist {
namespace {

// The key name field; a longer name would be written whole.
constexpr std::size_t key_name_width = 18;
// The second line starts with as many spaces as stand before the first
// line's colon, so the two colons line up and the command name starts under
// the flags byte.
constexpr std::size_t command_indent = 26;

void print_header_block(TextBuffer& out, std::string_view path, const KeymapHeader& header) {
    out.text("Key mapping file ");
    out.text(path);
    out.text("\n\nFile format ");
    out.decimal(header.format_version);
    out.text("\nWritten by XOL ");
    out.decimal(header.writer_major);
    out.character('.');
    out.decimal(header.writer_minor, 2);
    out.character('.');
    out.decimal(header.writer_build, 3);
    out.text("\nFile contains ");
    out.decimal(header.key_count);
    out.text(" keys\n\n");
}

// "%-18s (%04X) : %02X %s\n", then for a bound command
// "                          : %s (%d)" and "; on menu\n" or "\n".
void print_entry(TextBuffer& out, const BindingRecord& record) {
    out.left_aligned(key_name(record.key_code), key_name_width);
    out.text(" (");
    out.hex4(record.key_code);
    out.text(") : ");
    out.hex2(record.flags);
    out.character(' ');
    out.text(flags_text(record.flags));
    out.character('\n');
    if (record.command_id == 0) {
        return;
    }
    out.spaces(command_indent);
    out.text(": ");
    out.text(command_name(record.command_id));
    out.text(" (");
    out.decimal(record.command_id);
    out.text(record.on_menu != 0 ? "); on menu\n" : ")\n");
}

}  // namespace

void print_report(TextSink& out, std::string_view path, const KeymapHeader& header,
                  std::span<const std::uint8_t> body) {
    TextBuffer buffer(out);
    print_header_block(buffer, path, header);
    for (std::size_t at = 0; at + record_size <= body.size(); at += record_size) {
        print_entry(buffer, decode_record(body.subspan(at).first<record_size>()));
    }
}

}  // namespace bindlist

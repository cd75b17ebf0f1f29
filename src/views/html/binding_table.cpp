#include "views/html/binding_table.hpp"

#include <array>
#include <cstddef>

#include "keymap/binding_flags.hpp"
#include "keymap/name_lookup.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"
#include "views/html/sheet_texts.hpp"

namespace bindlist {
namespace {

using fixed_format::put;

// The flag words of the set bits, one space between them, for each
// combination of the worded bits.
using FlagWordsText = PaddedText<flags_text_length>;
constexpr auto flag_words_texts = [] {
    std::array<FlagWordsText, worded_flag_bits + 1u> texts{};
    for (unsigned flags = 0; flags < texts.size(); ++flags) {
        FlagWordsText& text = texts[flags];
        for (const WordedFlag& flag : worded_flags) {
            if ((flags & flag.mask) != 0) {
                if (text.size != 0) {
                    text.chars[text.size++] = ' ';
                }
                for (const char c : flag.word) {
                    text.chars[text.size++] = c;
                }
            }
        }
    }
    return texts;
}();

// The most a row takes: its markup around the longest names, each escaped,
// the widest numbers and every flag word.
constexpr std::size_t row_room = 160 + 2 * NameText::room + flags_text_length + 3 * NumberText::room;

// A row, its end tags left out, as HTML allows: a sheet has up to 32,767 of
// them.
char* put_row(char* at, const BindingRecord& record, const RecordPlace& place, const NumberText& number) {
    at = put(at, "<tr id=\"b");
    at = put_padded(at, number);
    at = put(at, "\"><td>");
    at = put_padded(at, number);
    at = put(at, "<td class=\"k\">");
    at = put_padded(at, placed_key_name_text(record.key_code, place.why));
    at = put(at, "<td>");
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, "<td>");
    at = fixed_format::put_hex2(at, record.flags);
    at = put(at, "<td>");
    at = put_padded(at, flag_words_texts[record.flags & worded_flag_bits]);
    if (record.command_id == 0) {
        return put(at, "<td><td><td>\n");
    }
    const bool on_menu = record.on_menu != 0;
    at = put(at, on_menu ? "<td class=\"c m\">" : "<td class=\"c\">");
    const CommandTexts texts = command_texts(record.command_id);
    at = put_padded(at, *texts.name);
    at = put(at, "<td>");
    at = put_padded(at, texts.id);
    return put(at, on_menu ? "<td>on menu\n" : "<td>\n");
}

}  // namespace

void write_binding_table(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan) {
    html << "<section id=\"bindings\">\n<h2>Every binding, in file order</h2>\n";
    if (records.size() == 0) {
        html << "<p>The file holds no records.</p>\n</section>\n";
        return;
    }
    html << "<div class=\"cols\">\n<table>\n<thead><tr><th>Record</th><th>Key</th><th>Code</th><th>Flags</th>"
            "<th>Flag words</th><th>Command</th><th>Id</th><th>Menu</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    RecordNumberCounter number(0);
    std::size_t at = 0;
    for (const BindingRecord record : records) {
        number.add(1);
        out.reserve(row_room);
        out.advance_to(put_row(out.cursor(), record, plan.records[at++], number.text()));
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

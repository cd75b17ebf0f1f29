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

// The flag words of the set bits, one space between them: at most every
// word and a space fewer than the words, which the report's column holds.
constexpr std::string_view between_flag_words = " ";
static_assert(flags_text_length >= flags_text_length - worded_flags.size() * flag_field_gap +
                                       (worded_flags.size() - 1) * between_flag_words.size(),
              "every flag word fits the block of the report's column");

// The flag words for each combination of the worded bits, made at compile
// time.
using FlagWordsText = PaddedText<flags_text_length>;
constexpr auto flag_words_texts = [] {
    std::array<FlagWordsText, worded_flag_bits + 1u> texts{};
    for (unsigned flags = 0; flags < texts.size(); ++flags) {
        FlagWordsText& text = texts[flags];
        for (const WordedFlag& flag : worded_flags) {
            if ((flags & flag.mask) != 0) {
                if (text.size != 0) {
                    for (const char c : between_flag_words) {
                        text.chars[text.size++] = c;
                    }
                }
                for (const char c : flag.word) {
                    text.chars[text.size++] = c;
                }
            }
        }
    }
    return texts;
}();

// A row, its end tags left out, as HTML allows: a sheet has up to 32,767 of
// them.
//   <tr id="bN"><td>N<td class="k">KEY<td>CODE<td>FLAGS<td>WORDS then the command's cells
namespace row {

constexpr std::string_view start = "<tr id=\"b";
constexpr std::string_view end = "\n";
// A repeat's words in the last cell, after "on menu" on a line of its own.
constexpr std::string_view repeat_note = "<br>repeat of ";

// The most a row takes: the widest number twice, the longest names, each
// escaped, the code, the flags and every flag word.
constexpr std::size_t room = start.size() + NumberText::room + record_cells::number.size() + NumberText::room +
                             record_cells::key.size() + NameText::room + record_cells::plain.size() +
                             fixed_format::hex4_digits + record_cells::plain.size() + fixed_format::hex2_digits +
                             record_cells::plain.size() + flags_text_length + command_cells::room +
                             repeat_note.size() + record_link_room + end.size();
static_assert(room <= TextBuffer::capacity);

}  // namespace row

char* put_row(char* at, const BindingRecord& record, const RecordPlace& place, const NumberText& number,
              const IdText& id) {
    at = put(at, row::start);
    at = put_padded(at, number);
    at = put(at, record_cells::number);
    at = put_padded(at, number);
    at = put(at, record_cells::key);
    at = put_padded(at, key_name_text(record.key_code));
    at = put(at, record_cells::plain);
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, record_cells::plain);
    at = fixed_format::put_hex2(at, record.flags);
    at = put(at, record_cells::plain);
    at = put_padded(at, flag_words_texts[record.flags & worded_flag_bits]);
    at = put_command_cells(at, record, id);
    if (place.why == Unshown::repeat) {
        // The keyboards go by the earlier record of the code, not this one.
        const bool on_menu = record.command_id != 0 && record.on_menu != 0;
        at = put(at, on_menu ? row::repeat_note : row::repeat_note.substr(4));
        at = put_record_link(at, std::size_t{place.at} + 1);
    }
    return put(at, row::end);
}

}  // namespace

void write_binding_table(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan,
                         const CommandIndex& index) {
    html << "<section id=\"bindings\">\n<h2>Every binding, in file order</h2>\n";
    if (records.size() == 0) {
        html << "<p>The file holds no records.</p>\n</section>\n";
        return;
    }
    html << "<div class=\"cols\">\n<table>\n<thead><tr><th>Record</th><th>Key</th><th>Code</th><th>Flags</th>"
            "<th>Flag words</th><th>Command</th><th>Id</th><th>Menu</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    RecordNumberCounter number(0);
    // Kept at hand, as IdTexts says why.
    const IdTexts ids = id_texts_of(index);
    const RecordPlace* place = plan.records.data();
    for (const BindingRecord record : records) {
        number.add(1);
        out.reserve(row::room);
        out.advance_to(put_row(out.cursor(), record, *place++, number.text(), ids.of(record.command_id)));
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

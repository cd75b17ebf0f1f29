/*
 * Writes the section for records that no keyboard shows, from a plan that already holds the
 * decision for each record. An empty list gets one sentence and no table. Otherwise a paragraph
 * explains the reasons, then one pass walks the records and the plan's places side by side and
 * writes a row for each record not shown. Rows are built straight in the text buffer from blocks
 * of fixed size, so room for the largest row is reserved before each one.
 */
#include "views/html/unshown_list.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"
#include "views/html/sheet_texts.hpp"

namespace bindlist {
namespace {

using fixed_format::put;

// Why a record is listed, by `Unshown`, as blocks that a row copies whole.
using ReasonText = PaddedText<16>;
static_assert(unshown_reason_max_length <= ReasonText::room, "every reason fits its block");
// Built at compile time and indexed by the enum's value, with slot 0 left empty for a shown
// record. The values of the listed reasons must therefore run from 1 without gaps; one past the
// end would stop the build.
constexpr auto reason_texts = [] {
    std::array<ReasonText, unshown_reasons.size() + 1> made{};
    for (const Unshown each : unshown_reasons) {
        const std::string_view reason = unshown_reason(each);
        ReasonText& text = made[static_cast<std::size_t>(each)];
        text.size = reason.size();
        std::copy_n(reason.data(), text.size, text.chars.data());
    }
    return made;
}();
static_assert(static_cast<std::size_t>(Unshown::shown) == 0 && reason_texts[0].size == 0, "a shown record, no reason");

const ReasonText& reason_text(Unshown why) {
    return reason_texts[static_cast<std::size_t>(why)];
}

// A row, its end tags left out, as HTML allows.
//   <tr id="uN"><td>LINK<td class="k">KEY<td>CODE then the command's cells, <td>REASON[ of LINK]
namespace row {

constexpr std::string_view start = "<tr id=\"u";
constexpr std::string_view before_first = " of ";
constexpr std::string_view end = "\n";

// The most a row takes: its number, its link, the longest key name escaped,
// the code, the command's cells, the longest reason and the link to a
// repeat's first record.
constexpr std::size_t room = start.size() + NumberText::room + record_cells::number.size() + record_link_room +
                             record_cells::key.size() + NameText::room + record_cells::plain.size() +
                             fixed_format::hex4_digits + command_cells::room + record_cells::plain.size() +
                             ReasonText::room + before_first.size() + record_link_room + end.size();
// Padded pieces count here with their whole block, not their text's length, because the copy
// writes the whole block. A new piece in the row must be added to this sum too.
static_assert(room <= TextBuffer::capacity);

}  // namespace row

// Writes one row at the cursor and returns the end of its text. It checks no bounds, so the caller
// must have reserved the row's room. Each padded copy may leave filler after its text, which the
// next piece overwrites.
char* put_row(char* at, const BindingRecord& record, const NumberText& number, const RecordPlace& place,
              const IdText& id) {
    at = put(at, row::start);
    at = put_padded(at, number);
    at = put(at, record_cells::number);
    at = put_record_link(at, number);
    at = put(at, record_cells::key);
    at = put_padded(at, key_name_text(record.key_code));
    at = put(at, record_cells::plain);
    at = fixed_format::put_hex4(at, record.key_code);
    at = put_command_cells(at, record, id);
    at = put(at, record_cells::plain);
    at = put_padded(at, reason_text(place.why));
    // Only a repeat names another record. The plan counts that record from 0 and the links count
    // from 1, so a place of 4 links to record 5.
    if (place.why == Unshown::repeat) {
        at = put(at, row::before_first);
        at = put_record_link(at, std::size_t{place.at} + 1);
    }
    return put(at, row::end);
}

}  // namespace

void write_unshown_list(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan,
                        const CommandIndex& index) {
    html << "<section id=\"unshown\">\n<h2>Not on a keyboard</h2>\n";
    if (plan.unshown_count == 0) {
        html << "<p>Every record is on a keyboard.</p>\n</section>\n";
        return;
    }
    html << "<p>";
    html.count(plan.unshown_count) << (plan.unshown_count == 1 ? " record" : " records")
                                   << " that no keyboard shows, in file order, each with why: ";
    // The repeat's entry ends the paragraph and the others end in a semicolon, so the repeat has
    // to stand last among the reasons.
    for (const Unshown why : unshown_reasons) {
        html << "<b>" << unshown_reason(why) << (why == Unshown::repeat ? repeat_reason_tail : "") << "</b>, "
             << unshown_explanation(why) << (why == Unshown::repeat ? ".</p>\n" : "; ");
    }
    html << "<div class=\"cols\">\n<table>\n<thead><tr><th>Record</th><th>Key</th><th>Code</th><th>Command</th>"
            "<th>Id</th><th>Menu</th><th>Why</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    RecordNumberCounter number(0);
    // Kept at hand, as IdTexts says why.
    const IdTexts ids = id_texts_of(index);
    // The plan holds a place for each record in file order. The pointer and the number both
    // advance for shown records too, or later rows would get another record's reason and number.
    const RecordPlace* next_place = plan.records.data();
    for (const BindingRecord record : records) {
        const RecordPlace& place = *next_place++;
        number.add(1);
        if (place.why != Unshown::shown) {
            out.reserve(row::room);
            out.advance_to(put_row(out.cursor(), record, number.text(), place, ids.of(record.command_id)));
        }
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

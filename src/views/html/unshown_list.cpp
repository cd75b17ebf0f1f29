#include "views/html/unshown_list.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"
#include "views/html/sheet_texts.hpp"

namespace bindlist {
namespace {

using fixed_format::put;

constexpr std::size_t row_room = 220 + 2 * NameText::room + 6 * NumberText::room;

// A link to the record's own row of the table, its number as the text.
char* put_own_record_link(char* at, const NumberText& number) {
    at = put(at, "<a href=\"#b");
    at = put_padded(at, number);
    at = put(at, "\">");
    at = put_padded(at, number);
    return put(at, "</a>");
}

// Why a record is listed, by `Unshown`, as blocks that a row copies whole.
using ReasonText = PaddedText<16>;
const ReasonText& reason_text(Unshown why) {
    static const std::array<ReasonText, 4> texts = [] {
        std::array<ReasonText, 4> made{};
        for (const Unshown each : {Unshown::shown, Unshown::unnamed_code, Unshown::no_command, Unshown::repeat}) {
            const std::string_view reason = unshown_reason(each);
            ReasonText& text = made[static_cast<std::size_t>(each)];
            text.size = std::min(reason.size(), ReasonText::room);
            std::copy_n(reason.data(), text.size, text.chars.data());
        }
        return made;
    }();
    return texts[static_cast<std::size_t>(why)];
}

// A row, its end tags left out, as HTML allows.
char* put_row(char* at, const BindingRecord& record, const NumberText& number, const RecordPlace& place,
              CommandTexts& command) {
    const Unshown why = place.why;
    at = put(at, "<tr id=\"u");
    at = put_padded(at, number);
    at = put(at, "\"><td>");
    at = put_own_record_link(at, number);
    at = put(at, "<td class=\"k\">");
    at = put_padded(at, placed_key_name_text(record.key_code, why));
    at = put(at, "<td>");
    at = fixed_format::put_hex4(at, record.key_code);
    if (record.command_id == 0) {
        at = put(at, "<td><td><td><td>");
    } else {
        const bool on_menu = record.on_menu != 0;
        at = put(at, on_menu ? "<td class=\"c m\">" : "<td class=\"c\">");
        const CommandTexts::Texts& texts = command.of(record.command_id);
        at = put_padded(at, *texts.name);
        at = put(at, "<td>");
        at = put_padded(at, texts.id);
        at = put(at, on_menu ? "<td>on menu<td>" : "<td><td>");
    }
    at = put_padded(at, reason_text(why));
    if (why == Unshown::repeat) {
        at = put(at, " of ");
        at = put_record_link(at, std::size_t{place.first} + 1);
    }
    return put(at, "\n");
}

}  // namespace

void write_unshown_list(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan) {
    html << "<section id=\"unshown\">\n<h2>Not on a keyboard</h2>\n";
    if (plan.unshown_count == 0) {
        html << "<p>Every record is on a keyboard.</p>\n</section>\n";
        return;
    }
    html << "<p>";
    html.count(plan.unshown_count) << (plan.unshown_count == 1 ? " record" : " records")
                                   << " that no keyboard shows, in file order, each with why: ";
    for (const Unshown why : {Unshown::unnamed_code, Unshown::no_command, Unshown::repeat}) {
        html << "<b>" << unshown_reason(why) << (why == Unshown::repeat ? repeat_reason_tail : "") << "</b>, "
             << unshown_explanation(why)
             << (why == Unshown::repeat ? ".</p>\n" : "; ");
    }
    html << "<div class=\"cols\">\n<table>\n<thead><tr><th>Record</th><th>Key</th><th>Code</th><th>Command</th>"
            "<th>Id</th><th>Menu</th><th>Why</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    CommandTexts command;
    RecordNumberCounter number_at_hand(0);
    std::size_t number = 0;
    for (const BindingRecord record : records) {
        const RecordPlace& place = plan.records[number++];
        number_at_hand.add(1);
        const NumberText& text = number_at_hand.text();
        if (place.why != Unshown::shown) {
            out.reserve(row_room);
            out.advance_to(put_row(out.cursor(), record, text, place, command));
        }
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

#include "views/html/unshown_list.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"
#include "views/html/escaped_names.hpp"
#include "views/html/html_numbers.hpp"

namespace bindlist {
namespace {

using fixed_format::put;

constexpr std::size_t row_room = 220 + xml_name_room(key_name_max_length) + xml_name_room(command_name_max_length);

char* put_record_link(char* at, std::size_t number) {
    at = put(at, "<a href=\"#b");
    at = put_count(at, number);
    at = put(at, "\">");
    at = put_count(at, number);
    return put(at, "</a>");
}

// A row, its end tags left out, as HTML allows.
char* put_row(char* at, const BindingRecord& record, std::size_t number, Unshown why, std::size_t first) {
    at = put(at, "<tr id=\"u");
    at = put_count(at, number);
    at = put(at, "\"><td>");
    at = put_record_link(at, number);
    at = put(at, "<td class=\"k\">");
    at = put(at, escaped_key_name(record.key_code));
    at = put(at, "<td>");
    at = fixed_format::put_hex4(at, record.key_code);
    if (record.command_id == 0) {
        at = put(at, "<td><td><td><td>");
    } else {
        const bool on_menu = record.on_menu != 0;
        at = put(at, on_menu ? "<td class=\"c m\">" : "<td class=\"c\">");
        at = put(at, escaped_command_name(record.command_id));
        at = put(at, "<td>");
        at = put_signed(at, record.command_id);
        at = put(at, on_menu ? "<td>on menu<td>" : "<td><td>");
    }
    at = put(at, unshown_reason(why));
    if (why == Unshown::repeat) {
        at = put(at, " of ");
        at = put_record_link(at, first);
    }
    return put(at, "\n");
}

}  // namespace

void write_unshown_list(HtmlWriter& html, const BindingRecords& records, const KeymapPlan& plan) {
    html << "<section id=\"unshown\">\n<h2>Not on a keyboard</h2>\n";
    if (plan.unshown_count == 0) {
        html << "<p>Every record is on a keyboard.</p>\n</section>\n";
        return;
    }
    html << "<p>";
    html.count(plan.unshown_count) << (plan.unshown_count == 1 ? " record" : " records")
                                   << " that no keyboard shows, in file order, each with why: ";
    for (const Unshown why : {Unshown::unnamed_code, Unshown::no_command, Unshown::repeat}) {
        html << "<b>" << unshown_reason(why) << "</b>, " << unshown_explanation(why)
             << (why == Unshown::repeat ? " (that record is named).</p>\n" : "; ");
    }
    html << "<div class=\"cols\">\n<table>\n<thead><tr><th>Record</th><th>Key</th><th>Code</th><th>Command</th>"
            "<th>Id</th><th>Menu</th><th>Why</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    // The record, counted from 1, that holds each key code first.
    std::vector<std::uint16_t> first_of_code(65536);
    std::size_t number = 0;
    for (const BindingRecord record : records) {
        const Unshown why = plan.records[number++].why;
        std::uint16_t& first = first_of_code[record.key_code];
        if (first == 0) {
            first = static_cast<std::uint16_t>(number);
        }
        if (why != Unshown::shown) {
            out.reserve(row_room);
            out.advance_to(put_row(out.cursor(), record, number, why, first));
        }
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

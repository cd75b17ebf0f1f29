#include "views/svg/unshown_columns.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "text/xml_text.hpp"
#include "views/decimal_counter.hpp"
#include "views/fixed_format.hpp"
#include "views/keyboards/binding_marks.hpp"
#include "views/markup_writer.hpp"
#include "views/padded_key_names.hpp"
#include "views/svg/canvas.hpp"

namespace bindlist {
namespace {

// In px: the title and the reasons' explanation, then the columns.
constexpr int title_height = 34;
constexpr int reasons_height = 26;
constexpr int column_gap = 30;
constexpr int column_width =
    (canvas::inner_width - static_cast<int>(list_columns - 1) * column_gap) / static_cast<int>(list_columns);
constexpr int line_pitch = 15;
static_assert(line_pitch < 100, "the counted y takes steps below 100");
// The digits of a line's y, which the list counts up: a y of the widest
// 64-bit number.
constexpr std::size_t counted_y_digits = 20;
constexpr int column_padding = 8;  // from the column's edges to its lines
constexpr int line_font = 11;

// A line's fields, in characters: the key name padded to the longest, the
// code, the command name and its id padded to the widest, the marks, then
// the reason. Names are at most 16 and 32 characters; the longest command
// name of the table has 21.
constexpr std::size_t key_field = 16;
constexpr std::size_t command_field = 21;
constexpr std::size_t id_field = 8;  // "(-32768)"
constexpr std::size_t reason_field = 15;  // "repeat of 32767"
constexpr std::size_t longest_command_name() {
    std::size_t longest = unknown_name.size();
    for (const CommandNameRow& row : command_name_table) {
        longest = std::max(longest, row.name.size());
    }
    return longest;
}
static_assert(longest_command_name() <= command_field, "every command name fits its field");
static_assert(key_name_max_length <= key_field);
constexpr std::size_t line_characters = key_field + 9 + command_field + 1 + id_field + 2 + marks_max + 2 + reason_field;
static_assert(static_cast<int>(line_characters) * line_font * 62 / 100 <= column_width - 2 * column_padding,
              "a line of the list fits its column");

// The most one line takes: its element around the longest key name and
// command name, each escaped, the widest numbers and every mark.
constexpr std::size_t line_room = 80 + 3 * number_room + xml_name_room(key_name_max_length) +
                                  xml_name_room(command_name_max_length) + line_characters;

// Whether a table's name holds a character that XML escapes, by the slot
// that the lookups give (0 for "Unknown", which holds none): most hold
// none and are copied whole.
template <typename Row, std::size_t N>
constexpr std::array<bool, N + 1> escaped_names(const std::array<Row, N>& rows) {
    std::array<bool, N + 1> escaped{};
    for (std::size_t i = 0; i < N; ++i) {
        for (const char c : rows[i].name) {
            escaped[i + 1] = escaped[i + 1] || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
        }
    }
    return escaped;
}
constexpr auto key_name_escaped = escaped_names(key_name_table);
constexpr auto command_name_escaped = escaped_names(command_name_table);

// A name of a table, escaped where it needs to be.
char* put_table_name(char* at, std::string_view name, bool escaped) {
    return escaped ? put_xml_name(at, name) : fixed_format::put(at, name);
}

char* pad_to(char* at, std::size_t used, std::size_t field) {
    if (used < field) {
        std::memset(at, ' ', field - used);
        at += field - used;
    }
    return at;
}

// The start of a line's element up to its y: the same for every line of a
// column.
struct LineStart {
    std::array<char, 40> chars{};
    std::size_t size = 0;
};

LineStart line_start(std::int64_t x) {
    LineStart start;
    char* at = fixed_format::put(start.chars.data(), "<text class=\"u\" x=\"");
    at = fixed_format::put(put_number(at, x), "\" y=\"");
    start.size = static_cast<std::size_t>(at - start.chars.data());
    return start;
}

// The part of a line from the command on: its name and id, the marks, the
// reason and the line's end, a repeat's earlier record and end left to the
// line. It rests on the record's command, flags, menu bit and reason alone,
// which most records of a large file share with the record before them, so
// it is made once and copied whole while they repeat.
constexpr std::string_view line_end = "</text>\n";
constexpr std::size_t tail_room =
    xml_name_room(command_name_max_length) + command_field + 1 + id_field + 2 + marks_max + 2 + reason_field + 8;

class LineTail {
public:
    char* put(char* at, const BindingRecord& record, Unshown why) {
        if (!made_ || record.command_id != command_id_ || record.flags != flags_ || (record.on_menu != 0) != on_menu_ ||
            why != why_) {
            make(record, why);
        }
        std::memcpy(at, chars_.data(), size_);
        return at + size_;
    }

private:
    void make(const BindingRecord& record, Unshown why) {
        using fixed_format::put;
        char* at = chars_.data();
        if (record.command_id == 0) {
            at = pad_to(at, 0, command_field + 1 + id_field);
        } else {
            const std::size_t command_slot = command_name_slot(record.command_id);
            const std::string_view command =
                command_slot == 0 ? unknown_name : command_name_table[command_slot - 1].name;
            at = pad_to(put_table_name(at, command, command_name_escaped[command_slot]), command.size(), command_field);
            char* const id_start = at;
            at = put(at, " (");
            at = fixed_format::put_decimal(at, record.command_id);
            *at++ = ')';
            at = pad_to(at, static_cast<std::size_t>(at - id_start), 1 + id_field);
        }
        const Marks marks = marks_of(record);
        at = put(at, "  ");
        at = pad_to(put(at, marks.view()), marks.size, marks_max);
        at = put(at, "  ");
        at = put(at, unshown_reason(why));
        if (why != Unshown::repeat) {
            at = put(at, line_end);
        }
        size_ = static_cast<std::size_t>(at - chars_.data());
        made_ = true;
        command_id_ = record.command_id;
        flags_ = record.flags;
        on_menu_ = record.on_menu != 0;
        why_ = why;
    }

    std::array<char, tail_room> chars_{};
    std::size_t size_ = 0;
    bool made_ = false;
    std::int16_t command_id_ = 0;
    std::uint8_t flags_ = 0;
    bool on_menu_ = false;
    Unshown why_ = Unshown::shown;
};

// A line's start up to the tail, then the tail, within its room.
static_assert(40 + number_room + 17 + 4 + 2 + xml_name_room(key_name_max_length) + key_field + 9 + tail_room + 4 +
                  number_room + 8 <=
              line_room);

char* put_line(char* at, const BindingRecord& record, Unshown why, std::size_t first, const LineStart& start,
               std::string_view y, LineTail& tail) {
    using fixed_format::put;
    at = put(at, {start.chars.data(), start.size});
    at = put(at, y);
    at = put(at, "\" data-key-code=\"");
    char* const code = at;
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, "\">");
    const std::size_t key_slot = key_name_slot(record.key_code);
    if (key_name_escaped[key_slot]) {
        const std::string_view key = key_name_table[key_slot - 1].name;
        at = pad_to(put_xml_name(at, key), key.size(), key_field);
    } else {
        std::memcpy(at, padded_key_names<key_field>[key_slot].data(), key_field);
        at += key_field;
    }
    at = put(at, " (");
    std::memcpy(at, code, 4);
    at = put(at + 4, ")  ");
    at = tail.put(at, record, why);
    if (why == Unshown::repeat) {
        at = put(at, " of ");
        at = put_number(at, static_cast<std::int64_t>(first) + 1);
        at = put(at, line_end);
    }
    return at;
}

}  // namespace

std::int64_t unshown_columns_height(std::size_t records) {
    if (records == 0) {
        return 0;
    }
    return title_height + reasons_height + static_cast<std::int64_t>(lines_per_column(records)) * line_pitch +
           2 * column_padding;
}

void write_unshown_columns(TextBuffer& out, const KeymapPlan& plan, const BindingRecords& records, std::int64_t top) {
    if (plan.unshown_count == 0) {
        return;
    }
    MarkupWriter svg(out);
    svg << "<g class=\"unplaced\" xml:space=\"preserve\">\n<text class=\"lh\" x=\"";
    svg.number(canvas::margin) << "\" y=\"";
    svg.number(top + 24) << "\">Not on the keyboards<tspan class=\"ln\" dx=\"14\">";
    svg.number(static_cast<std::int64_t>(plan.unshown_count)) << " records, in file order</tspan></text>\n";
    svg << "<text class=\"note mono\" x=\"";
    svg.number(canvas::margin) << "\" y=\"";
    svg.number(top + title_height + 14) << "\">";
    bool first = true;
    for (const Unshown why : {Unshown::unnamed_code, Unshown::no_command, Unshown::repeat}) {
        svg << (first ? "" : "     ") << unshown_reason(why) << (why == Unshown::repeat ? repeat_reason_tail : "")
            << ": " << unshown_explanation(why);
        first = false;
    }
    svg << "</text>\n";

    const std::size_t per_column = lines_per_column(plan.unshown_count);
    const std::int64_t columns_top = top + title_height + reasons_height;
    const std::int64_t first_baseline = columns_top + column_padding + line_font;
    // The columns' backgrounds, each as long as its lines.
    for (std::size_t column = 0; column < list_columns; ++column) {
        const std::size_t before = column * per_column;
        if (before >= plan.unshown_count) {
            break;
        }
        const std::size_t lines = std::min(per_column, plan.unshown_count - before);
        svg << "<rect class=\"col\" x=\"";
        svg.number(canvas::margin + static_cast<int>(column) * (column_width + column_gap)) << "\" y=\"";
        svg.number(columns_top) << "\" width=\"";
        svg.number(column_width) << "\" height=\"";
        svg.number(static_cast<std::int64_t>(lines) * line_pitch + 2 * column_padding) << "\"/>\n";
    }
    std::array<LineStart, list_columns> starts{};
    for (std::size_t column = 0; column < list_columns; ++column) {
        starts[column] =
            line_start(canvas::margin + static_cast<int>(column) * (column_width + column_gap) + column_padding);
    }
    std::size_t listed = 0;
    DecimalCounter<counted_y_digits> y(static_cast<std::uint64_t>(first_baseline));
    LineTail tail;
    auto place = plan.records.begin();
    for (const BindingRecord record : records) {
        const RecordPlace& at = *place++;
        const Unshown why = at.why;
        if (why == Unshown::shown) {
            continue;
        }
        const std::size_t column = listed / per_column;
        if (listed != 0 && listed % per_column == 0) {
            y = DecimalCounter<counted_y_digits>(static_cast<std::uint64_t>(first_baseline));
        }
        out.reserve(line_room);
        out.advance_to(put_line(out.cursor(), record, why, at.first, starts[column], y.view(), tail));
        y.add(line_pitch);
        ++listed;
    }
    svg << "</g>\n";
}

}  // namespace bindlist

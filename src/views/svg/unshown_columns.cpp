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
#include "views/keyboards/legend_fit.hpp"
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

// A line: its element's start, the key name padded to its field, the code,
// the command name and its id padded to theirs, the marks, then the reason.
//   <text class="u" x="X" y="Y" data-key-code="CODE">KEY (CODE)  COMMAND (ID)  MARKS  REASON</text>
namespace line {

constexpr std::string_view start = "<text class=\"u\" x=\"";
constexpr std::string_view before_y = "\" y=\"";
constexpr std::string_view before_code = "\" data-key-code=\"";
constexpr std::size_t code_digits = 4;
constexpr std::string_view before_text = "\">";
constexpr std::string_view before_shown_code = " (";
constexpr std::string_view after_shown_code = ")  ";
constexpr std::string_view before_id = " (";
constexpr std::string_view after_id = ")";
constexpr std::string_view before_marks = "  ";
constexpr std::string_view before_reason = "  ";
constexpr std::string_view end = "</text>\n";
// A repeat's reason goes on to the earlier record: "repeat of 12".
constexpr std::string_view before_first = " of ";
constexpr std::size_t first_room = before_first.size() + fixed_format::unsigned16_text_max;

// The fields, in characters: a key name padded to the longest there is, a
// command name to the longest of the table's (the table's names are at most
// 32 characters, its longest 21), an id with its parentheses to the widest.
constexpr std::size_t key_field = 16;
constexpr std::size_t command_field = 21;
constexpr std::size_t id_field = before_id.size() + fixed_format::int16_text_max + after_id.size();
constexpr std::size_t longest_command_name() {
    std::size_t longest = unknown_name.size();
    for (const CommandNameRow& row : command_name_table) {
        longest = std::max(longest, row.name.size());
    }
    return longest;
}
static_assert(longest_command_name() <= command_field, "every command name fits its field");
static_assert(key_name_max_length <= key_field, "every key name fits its field");

// The characters a line shows, which its column must hold.
constexpr std::size_t characters = key_field + before_shown_code.size() + code_digits + after_shown_code.size() +
                                   command_field + id_field + before_marks.size() + marks_max + before_reason.size() +
                                   unshown_reason_max_length + first_room;
static_assert(characters_within(column_width - 2 * column_padding, line_font) >= characters,
              "a line of the list fits its column");

// The room of a line's start, up to its y, which is the same for every line
// of a column: the element's start and the widest x.
constexpr std::size_t start_room = start.size() + number_room + before_y.size();

// The room of the part from the command on (the tail): the longest command
// name escaped and padded, the widest id, every mark and the longest reason,
// and the element's end.
constexpr std::size_t tail_room = xml_name_room(command_name_max_length) + command_field + id_field +
                                  before_marks.size() + marks_max + before_reason.size() + unshown_reason_max_length +
                                  end.size();
// A repeat's earlier record, written after its tail, whose end it then writes
// itself.

// The most one line takes: its start, the widest y, the code, the longest
// key name escaped and padded, the code again, then the tail.
constexpr std::size_t room = start_room + number_room + before_code.size() + code_digits + before_text.size() +
                             xml_name_room(key_name_max_length) + key_field + before_shown_code.size() + code_digits +
                             after_shown_code.size() + tail_room + first_room + end.size();
static_assert(room <= TextBuffer::capacity);

}  // namespace line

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
    std::array<char, line::start_room> chars{};
    std::size_t size = 0;
};

LineStart line_start(std::int64_t x) {
    LineStart start;
    char* at = fixed_format::put(start.chars.data(), line::start);
    at = fixed_format::put(put_number(at, x), line::before_y);
    start.size = static_cast<std::size_t>(at - start.chars.data());
    return start;
}

// The part of a line from the command on: its name and id, the marks and
// the reason. It rests on the record's command, flags, menu bit and reason
// alone, which most records of a large file share with the record before
// them, so it is made once and copied whole while they repeat.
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
            at = pad_to(at, 0, line::command_field + line::id_field);
        } else {
            const std::size_t command_slot = command_name_slot(record.command_id);
            const std::string_view command =
                command_slot == 0 ? unknown_name : command_name_table[command_slot - 1].name;
            at = pad_to(put_table_name(at, command, command_name_escaped[command_slot]), command.size(),
                        line::command_field);
            char* const id_start = at;
            at = put(at, line::before_id);
            at = fixed_format::put_decimal(at, record.command_id);
            at = put(at, line::after_id);
            at = pad_to(at, static_cast<std::size_t>(at - id_start), line::id_field);
        }
        const Marks marks = marks_of(record);
        at = put(at, line::before_marks);
        at = pad_to(put(at, marks.view()), marks.size, marks_max);
        at = put(at, line::before_reason);
        at = put(at, unshown_reason(why));
        if (why != Unshown::repeat) {
            at = put(at, line::end);
        }
        size_ = static_cast<std::size_t>(at - chars_.data());
        made_ = true;
        command_id_ = record.command_id;
        flags_ = record.flags;
        on_menu_ = record.on_menu != 0;
        why_ = why;
    }

    std::array<char, line::tail_room> chars_{};
    std::size_t size_ = 0;
    bool made_ = false;
    std::int16_t command_id_ = 0;
    std::uint8_t flags_ = 0;
    bool on_menu_ = false;
    Unshown why_ = Unshown::shown;
};

char* put_line(char* at, const BindingRecord& record, Unshown why, std::size_t first, const LineStart& start,
               std::string_view y, LineTail& tail) {
    using fixed_format::put;
    at = put(at, {start.chars.data(), start.size});
    at = put(at, y);
    at = put(at, line::before_code);
    char* const code = at;
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, line::before_text);
    const std::size_t key_slot = key_name_slot(record.key_code);
    if (key_name_escaped[key_slot]) {
        const std::string_view key = key_name_table[key_slot - 1].name;
        at = pad_to(put_xml_name(at, key), key.size(), line::key_field);
    } else {
        std::memcpy(at, padded_key_names<line::key_field>[key_slot].data(), line::key_field);
        at += line::key_field;
    }
    at = put(at, line::before_shown_code);
    std::memcpy(at, code, line::code_digits);
    at = put(at + line::code_digits, line::after_shown_code);
    at = tail.put(at, record, why);
    if (why == Unshown::repeat) {
        at = put(at, line::before_first);
        at = fixed_format::put_unsigned(at, static_cast<std::uint16_t>(first + 1));
        at = put(at, line::end);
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
    for (const Unshown why : unshown_reasons) {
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
        out.reserve(line::room);
        out.advance_to(put_line(out.cursor(), record, why, at.first, starts[column], y.view(), tail));
        y.add(line_pitch);
        ++listed;
    }
    svg << "</g>\n";
}

}  // namespace bindlist

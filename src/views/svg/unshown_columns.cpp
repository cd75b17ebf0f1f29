#include "views/svg/unshown_columns.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "text/xml_text.hpp"
#include "views/fixed_format.hpp"
#include "views/keyboards/binding_marks.hpp"
#include "views/keyboards/legend_fit.hpp"
#include "views/markup_writer.hpp"
#include "views/padded_key_names.hpp"
#include "views/padded_text.hpp"
#include "views/svg/canvas.hpp"
#include "views/svg/line_y.hpp"

namespace bindlist {
namespace {

// In px: the title and the reasons' explanation, then the columns.
constexpr int title_height = 34;
constexpr int reasons_height = 26;
constexpr int column_gap = 30;
constexpr int column_width =
    (canvas::inner_width - static_cast<int>(list_columns - 1) * column_gap) / static_cast<int>(list_columns);
constexpr int line_pitch = 15;
// The digits of a line's y, which the list counts up: ten, as the list
// stands below every keyboard there is (a few thousand px each) and holds
// at most 32,767 lines of 15 px, far below 10 to the power 10; a counter
// that ran past its room would stop the run with its check. Ten keep the
// hundreds' counter in one word, which it adds to as a whole (see
// DecimalCounter), so that the line's copy of it reads one store.
constexpr std::size_t counted_y_digits = 10;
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


}  // namespace line

using ListY = LineY<counted_y_digits>;
static_assert(line_pitch < ListY::step_limit);
static_assert(unshown_columns_least_top + title_height + reasons_height + column_padding + line_font >= ListY::least,
              "a line's y has 3 digits at least");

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

// A line's pieces are made once, as texts copied as fixed blocks
// (views/padded_text.hpp).
template <std::size_t Room>
constexpr void append(PaddedText<Room>& piece, std::string_view text) {
    for (const char c : text) {
        piece.chars[piece.size++] = c;
    }
}

template <std::size_t Room>
constexpr void pad(PaddedText<Room>& piece, std::size_t from, std::size_t field) {
    while (piece.size < from + field) {
        piece.chars[piece.size++] = ' ';
    }
}

// The command's field and its id's, by the slot the lookup gives: a named
// command's name escaped and padded, then its id in parentheses, padded.
// Slot 0, an unknown id, holds "Unknown" padded and the id's opening
// parenthesis, and the line puts the id's digits after it; the slot after
// the named ones leaves both fields blank, for a record with no command.
constexpr std::size_t longest_escaped_command_name() {
    std::size_t longest = 0;
    for (const CommandNameRow& row : command_name_table) {
        longest = std::max(longest, xml_name_length(row.name));
    }
    return longest;
}
// Rounded up to a whole number of 16-character moves.
constexpr std::size_t command_piece_room =
    (std::max(longest_escaped_command_name(), line::command_field) + line::id_field + 15) / 16 * 16;
using CommandPiece = PaddedText<command_piece_room>;

constexpr void append_escaped(CommandPiece& piece, std::string_view name) {
    for (const char c : name) {
        const std::string_view entity = xml_entity(c);
        if (entity.empty()) {
            piece.chars[piece.size++] = c;
        } else {
            append(piece, entity);
        }
    }
}

constexpr std::size_t unknown_command_slot = 0;
constexpr std::size_t no_command_slot = command_name_table.size() + 1;
static_assert(std::none_of(command_name_table.begin(), command_name_table.end(),
                           [](const CommandNameRow& row) { return row.id == 0; }),
              "id 0, no command, has no name");

constexpr auto command_pieces = [] {
    std::array<CommandPiece, no_command_slot + 1> pieces{};
    append(pieces[unknown_command_slot], unknown_name);
    pad(pieces[unknown_command_slot], 0, line::command_field);
    append(pieces[unknown_command_slot], line::before_id);
    for (std::size_t slot = 1; slot < no_command_slot; ++slot) {
        CommandPiece& piece = pieces[slot];
        const CommandNameRow& row = command_name_table[slot - 1];
        append_escaped(piece, row.name);
        pad(piece, piece.size - row.name.size(), line::command_field);
        const std::size_t id_start = piece.size;
        append(piece, line::before_id);
        append(piece, fixed_format::int16_text(row.id).view());
        append(piece, line::after_id);
        pad(piece, id_start, line::id_field);
    }
    pad(pieces[no_command_slot], 0, line::command_field + line::id_field);
    return pieces;
}();

// An unknown id's digits and what follows them to the end of its field: the
// closing parenthesis and spaces, stored as one block of the most it takes.
constexpr std::size_t unknown_id_room = line::id_field - line::before_id.size();
static_assert(fixed_format::int16_text_max + line::after_id.size() <= unknown_id_room,
              "every unknown id fits its field");
constexpr auto unknown_id_end = [] {
    std::array<char, unknown_id_room> end{};
    end.fill(' ');
    end[0] = line::after_id[0];
    return end;
}();
static_assert(line::after_id.size() == 1);
// What an unknown id's digits and their block's end write from the field's
// start; what lies past the field's end the line's next block covers.
constexpr std::size_t unknown_id_writes = fixed_format::decimal_room(1) + unknown_id_room;

// A record's command fields at `at`. The piece is chosen without a branch,
// as a key map's commands (none, named, unknown) come in no order; only an
// unknown id, which has its digits written, takes one.
char* put_command(char* at, const BindingRecord& record) {
    // Id 0 has no name, so its slot is 0: adding no_command_slot makes it
    // that slot. Whether the id is 0 comes from the borrow of subtracting 1
    // from its 16 bits, in arithmetic that the compiler keeps as such (from
    // a comparison it would branch to a copy of the code for id 0).
    const std::uint32_t id_bits = static_cast<std::uint16_t>(record.command_id);
    const std::size_t none = (id_bits - 1u) >> 31;
    const std::size_t piece = command_name_slot(record.command_id) + no_command_slot * none;
    char* const end = put_padded(at, command_pieces[piece]);
    if (piece != unknown_command_slot) {
        return end;
    }
    std::memcpy(fixed_format::put_decimal(end, record.command_id), unknown_id_end.data(), unknown_id_end.size());
    return end + unknown_id_room;
}

// The line's end from the marks on: the marks padded, the reason and the
// element's end tag, for every set of marks and every reason. The marks
// rest on the menu bit of a bound command, the three worded flag bits and
// whether any other bit is set: 32 sets, numbered by flag_marks_numbers and
// the menu's bit.
constexpr std::size_t marks_sets = 32;
constexpr std::size_t reason_slots = unshown_reasons.size() + 1;  // by Unshown, `shown` left empty
constexpr std::size_t end_piece_room = 32;
static_assert(line::before_marks.size() + marks_max + line::before_reason.size() + unshown_reason_max_length +
                      line::end.size() <=
                  end_piece_room,
              "every end of a line fits its block");
using EndPiece = PaddedText<end_piece_room>;

static_assert(worded_flag_bits == 0x07, "the worded bits are the three low bits");

// The set's number without the menu's bit, by flags byte: looked up, as a
// key map's flags follow no pattern.
constexpr auto flag_marks_numbers = [] {
    std::array<std::uint8_t, 256> numbers{};
    for (std::size_t flags = 0; flags < numbers.size(); ++flags) {
        numbers[flags] = static_cast<std::uint8_t>(((flags & ~std::size_t{worded_flag_bits}) != 0 ? 8u : 0u) |
                                                   (flags & worded_flag_bits));
    }
    return numbers;
}();
constexpr std::size_t menu_marks_bit = 16;

// Made once a list, from the marks and the reasons' words.
using EndPieces = std::array<std::array<EndPiece, reason_slots>, marks_sets>;

EndPieces make_end_pieces() {
    EndPieces pieces{};
    for (std::size_t number = 0; number < marks_sets; ++number) {
        // A bound record whose marks are those of the set's number.
        BindingRecord record{};
        record.command_id = 1;
        record.on_menu = (number & 16u) != 0 ? 1 : 0;
        record.flags = static_cast<std::uint8_t>((number & worded_flag_bits) | ((number & 8u) != 0 ? 0x80u : 0u));
        const Marks marks = marks_of(record);
        for (const Unshown why : unshown_reasons) {
            EndPiece& piece = pieces[number][static_cast<std::size_t>(why)];
            append(piece, line::before_marks);
            const std::size_t marks_start = piece.size;
            append(piece, marks.view());
            pad(piece, marks_start, marks_max);
            append(piece, line::before_reason);
            append(piece, unshown_reason(why));
            // A repeat's line goes on with its earlier record, then ends.
            if (why != Unshown::repeat) {
                append(piece, line::end);
            }
        }
    }
    return pieces;
}

namespace line {

// The most one line takes: its start's whole block, the y's, the code, the
// longest key name escaped and padded, the code again, then the command's
// block and the end's, and a repeat's earlier record with the element's end.
constexpr std::size_t room = start_room + counted_y_digits + before_code.size() + code_digits + before_text.size() +
                             xml_name_room(key_name_max_length) + key_field + before_shown_code.size() + code_digits +
                             after_shown_code.size() + command_piece_room + end_piece_room + first_room + end.size();
static_assert(room <= TextBuffer::capacity);
static_assert(command_pieces[unknown_command_slot].size + unknown_id_writes <= command_piece_room + end_piece_room &&
                  unknown_id_writes - unknown_id_room <= end_piece_room,
              "an unknown id's writes past its field lie inside the block of the line's end, which covers them");

}  // namespace line

char* put_line(char* at, const BindingRecord& record, Unshown why, std::size_t first, const LineStart& start,
               const ListY& y, const EndPieces& ends) {
    using fixed_format::put;
    std::memcpy(at, start.chars.data(), start.chars.size());
    at += start.size;
    at = y.put(at);
    at = put(at, line::before_code);
    const fixed_format::Hex4Chars code = fixed_format::hex4_chars(record.key_code);
    at = fixed_format::put_hex4(at, code);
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
    at = put(fixed_format::put_hex4(at, code), line::after_shown_code);
    at = put_command(at, record);
    const std::size_t menu = std::size_t{record.command_id != 0} & std::size_t{record.on_menu != 0};
    at = put_padded(at, ends[flag_marks_numbers[record.flags] | menu * menu_marks_bit][static_cast<std::size_t>(why)]);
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
    // Counted down to the next column's first line, not divided out: a
    // division a line costs more than the rest of its arithmetic.
    std::size_t column = 0;
    std::size_t left_in_column = per_column;
    ListY y(static_cast<std::uint64_t>(first_baseline));
    const EndPieces ends = make_end_pieces();
    auto place = plan.records.begin();
    for (const BindingRecord record : records) {
        const RecordPlace& where = *place++;
        const Unshown why = where.why;
        if (why == Unshown::shown) {
            continue;
        }
        if (left_in_column == 0) {
            ++column;
            left_in_column = per_column;
            y = ListY(static_cast<std::uint64_t>(first_baseline));
        }
        out.reserve(line::room);
        out.advance_to(put_line(out.cursor(), record, why, where.at, starts[column], y, ends));
        y.add(line_pitch);
        --left_in_column;
    }
    svg << "</g>\n";
}

}  // namespace bindlist

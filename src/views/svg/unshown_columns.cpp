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
#include "views/padded_text.hpp"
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
constexpr std::size_t reason_field = 10;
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
// Slot 0, an unknown id, is made as the line is written; a record with no
// command leaves both fields blank.
constexpr std::size_t command_fields = command_field + 1 + id_field;

// The most characters a name of the table takes once escaped.
constexpr std::size_t escaped_size(std::string_view name) {
    std::size_t size = 0;
    for (const char c : name) {
        size += xml_entity(c).empty() ? 1 : xml_entity(c).size();
    }
    return size;
}
constexpr std::size_t longest_escaped_command_name() {
    std::size_t longest = 0;
    for (const CommandNameRow& row : command_name_table) {
        longest = std::max(longest, escaped_size(row.name));
    }
    return longest;
}
// Rounded up to a whole number of 16-character moves.
constexpr std::size_t command_piece_room =
    (std::max(longest_escaped_command_name(), command_field) + 1 + id_field + 15) / 16 * 16;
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

constexpr auto named_command_pieces = [] {
    std::array<CommandPiece, command_name_table.size() + 1> pieces{};
    for (std::size_t slot = 1; slot < pieces.size(); ++slot) {
        CommandPiece& piece = pieces[slot];
        const CommandNameRow& row = command_name_table[slot - 1];
        append_escaped(piece, row.name);
        pad(piece, piece.size - row.name.size(), command_field);
        const std::size_t id_start = piece.size;
        append(piece, " (");
        append(piece, fixed_format::int16_text(row.id).view());
        piece.chars[piece.size++] = ')';
        pad(piece, id_start, 1 + id_field);
    }
    return pieces;
}();

constexpr auto blank_command_piece = [] {
    CommandPiece piece;
    pad(piece, 0, command_fields);
    return piece;
}();

// A record's command fields at `at`.
char* put_command(char* at, const BindingRecord& record) {
    if (record.command_id == 0) {
        return put_padded(at, blank_command_piece);
    }
    const std::size_t slot = command_name_slot(record.command_id);
    if (slot != 0) {
        return put_padded(at, named_command_pieces[slot]);
    }
    at = pad_to(fixed_format::put(at, unknown_name), unknown_name.size(), command_field);
    char* const id_start = at;
    at = fixed_format::put(at, " (");
    at = fixed_format::put_decimal(at, record.command_id);
    *at++ = ')';
    return pad_to(at, static_cast<std::size_t>(at - id_start), 1 + id_field);
}

// The line's end from the marks on: the marks padded, the reason and the
// element's end tag, for every set of marks and every reason. The marks
// rest on the menu bit of a bound command, the three worded flag bits and
// whether any other bit is set: 32 sets, numbered by marks_number().
constexpr std::size_t unshown_reasons = 4;  // by Unshown, `shown` left empty
constexpr std::size_t end_piece_room = 32;
static_assert(2 + marks_max + 2 + reason_field + 8 <= end_piece_room);
using EndPiece = PaddedText<end_piece_room>;

constexpr std::size_t marks_number(bool menu, std::uint8_t flags) {
    return (menu ? 16u : 0u) | ((flags & static_cast<std::uint8_t>(~worded_flag_bits)) != 0 ? 8u : 0u) |
           (flags & worded_flag_bits);
}

// Made once a list, from the reasons' words.
using EndPieces = std::array<std::array<EndPiece, unshown_reasons>, 32>;

EndPieces make_end_pieces() {
    EndPieces pieces{};
    for (std::size_t number = 0; number < pieces.size(); ++number) {
        const bool menu = (number & 16u) != 0;
        const auto flags = static_cast<std::uint8_t>((number & worded_flag_bits) | ((number & 8u) != 0 ? 0x80u : 0u));
        for (std::size_t why = 1; why < unshown_reasons; ++why) {
            EndPiece& piece = pieces[number][why];
            append(piece, "  ");
            const std::size_t marks_start = piece.size;
            if (menu) {
                piece.chars[piece.size++] = menu_mark;
            }
            for (const FlagMark& flag : flag_marks) {
                if ((flags & flag.mask) != 0) {
                    piece.chars[piece.size++] = flag.mark;
                }
            }
            if ((flags & static_cast<std::uint8_t>(~worded_flag_bits)) != 0) {
                piece.chars[piece.size++] = unworded_mark;
            }
            pad(piece, marks_start, marks_max);
            append(piece, "  ");
            append(piece, unshown_reason(static_cast<Unshown>(why)));
            append(piece, "</text>\n");
        }
    }
    return pieces;
}

// A line's start up to the command, then the command and the end, within
// its room.
static_assert(40 + number_room + 17 + 4 + 2 + xml_name_room(key_name_max_length) + key_field + 9 +
                  command_piece_room + end_piece_room <=
              line_room);

char* put_line(char* at, const BindingRecord& record, Unshown why, const LineStart& start,
               const PaddedText<counted_y_digits>& y, const EndPieces& ends) {
    using fixed_format::put;
    std::memcpy(at, start.chars.data(), start.chars.size());
    at += start.size;
    at = put_padded(at, y);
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
    at = put_command(at, record);
    const bool menu = record.command_id != 0 && record.on_menu != 0;
    return put_padded(at, ends[marks_number(menu, record.flags)][static_cast<std::size_t>(why)]);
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
        svg << (first ? "" : "     ") << unshown_reason(why) << ": " << unshown_explanation(why);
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
    const EndPieces ends = make_end_pieces();
    auto place = plan.records.begin();
    for (const BindingRecord record : records) {
        const Unshown why = (place++)->why;
        if (why == Unshown::shown) {
            continue;
        }
        const std::size_t column = listed / per_column;
        if (listed != 0 && listed % per_column == 0) {
            y = DecimalCounter<counted_y_digits>(static_cast<std::uint64_t>(first_baseline));
        }
        out.reserve(line_room);
        out.advance_to(put_line(out.cursor(), record, why, starts[column], y.text(), ends));
        y.add(line_pitch);
        ++listed;
    }
    svg << "</g>\n";
}

}  // namespace bindlist

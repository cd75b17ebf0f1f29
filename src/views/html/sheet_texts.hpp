#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "keymap/keymap_file.hpp"
#include "keymap/name_lookup.hpp"
#include "views/decimal_counter.hpp"
#include "views/fixed_format.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/padded_text.hpp"

namespace bindlist {

// A key's or a command's name as HTML text: the table's name, "<" and ">"
// of key names such as "ESC <" as entities, or "Unknown".
using NameText = PaddedText<32>;
const NameText& key_name_text(std::uint16_t key_code);
const NameText& command_name_text(std::int16_t command_id);

// A record's number, "1" to "32767", or a command id, "-32768" to "32767".
using NumberText = PaddedText<8>;

// A command id's text, "-32768" to "32767", with its length in one word of
// 8 bytes, copied whole, the length's byte too, which whatever is written
// next covers: the sheet keeps one for each id that a file binds, and a
// large file binds thousands.
struct IdText {
    static constexpr std::size_t room = 8;
    std::array<char, room - 1> chars{};
    std::uint8_t size = 0;
};
static_assert(sizeof(IdText) == IdText::room, "an id's text and its length in one word");
static_assert(fixed_format::decimal_room(1) <= IdText::room - 1, "every id's text fits before its length");

inline char* put_padded(char* at, const IdText& text) {
    std::memcpy(at, &text, IdText::room);
    return at + text.size;
}

// A link to record `number`'s row of the table of every binding, the number
// counted from 1 as its text: "<a href="#b5">5</a>", the number's text
// copied as a block twice. At most `record_link_room` bytes.
namespace record_link {

inline constexpr std::string_view start = "<a href=\"#b";
inline constexpr std::string_view text = "\">";
inline constexpr std::string_view end = "</a>";

}  // namespace record_link
inline constexpr std::size_t record_link_room = record_link::start.size() + NumberText::room +
                                                record_link::text.size() + NumberText::room + record_link::end.size();
char* put_record_link(char* at, const NumberText& number);
char* put_record_link(char* at, std::size_t number);

// The records' numbers in file order, counted up from 0 in decimal digits.
using RecordNumberCounter = DecimalCounter<NumberText::room>;

// The cells that both tables of records open their rows with: the row's id
// ends and the record's number cell opens, then the key's name, then a cell
// of plain text, such as the code.
namespace record_cells {

inline constexpr std::string_view number = "\"><td>";
inline constexpr std::string_view key = "<td class=\"k\">";
inline constexpr std::string_view plain = "<td>";

}  // namespace record_cells

// The three cells of a record's command in the sheet's tables: its name,
// bold where it is on the menu, its id, and "on menu" where it is; three
// empty cells where the record binds none. Their end tags left out, as HTML
// allows. Written without a branch on the record: a key map's commands and
// menu bytes follow no pattern. Every kind writes the same pieces, each
// copied as a whole block and chosen by the kind, the name and the id empty
// where there is no command:
//   OPENING NAME <td> ID <td> MENU
namespace command_cells {

// By kind: 0 no command, 1 a command, 2 a command on the menu.
using OpeningText = PaddedText<16>;
inline constexpr std::array<OpeningText, 3> openings = {padded<16>("<td>"), padded<16>("<td class=\"c\">"),
                                                        padded<16>("<td class=\"c m\">")};
inline constexpr std::string_view id = "<td>";
inline constexpr std::string_view menu = "<td>";
using MenuText = PaddedText<8>;
inline constexpr std::array<MenuText, 2> menu_words = {padded<8>(""), padded<8>("on menu")};

inline constexpr std::size_t room =
    OpeningText::room + NameText::room + id.size() + IdText::room + menu.size() + MenuText::room;

}  // namespace command_cells

// A command's name by the kind above: empty for no command, else the name
// or "Unknown".
const NameText& command_cell_name_text(std::int16_t command_id, std::size_t bound);

// `id` is the id's text, empty for no command.
inline char* put_command_cells(char* at, const BindingRecord& record, const IdText& id) {
    using fixed_format::put;
    const std::size_t bound = record.command_id != 0 ? 1 : 0;
    const std::size_t on_menu = bound & (record.on_menu != 0 ? 1 : 0);
    at = put_padded(at, command_cells::openings[bound + on_menu]);
    at = put_padded(at, command_cell_name_text(record.command_id, bound));
    at = put(at, command_cells::id);
    at = put_padded(at, id);
    at = put(at, command_cells::menu);
    return put_padded(at, command_cells::menu_words[on_menu]);
}

}  // namespace bindlist

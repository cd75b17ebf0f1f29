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

// "Unknown", which needs no escaping.
inline constexpr NameText unknown_name_text = [] {
    NameText text;
    std::copy(unknown_name.begin(), unknown_name.end(), text.chars.begin());
    text.size = unknown_name.size();
    return text;
}();

// A record's key name where the plan has placed it: a code that the plan
// found unnamed is "Unknown" without a second lookup, which is most records
// of a large file.
inline const NameText& placed_key_name_text(std::uint16_t key_code, Unshown why) {
    return why == Unshown::unnamed_code ? unknown_name_text : key_name_text(key_code);
}

// A record's number, "1" to "32767", or a command id, "-32768" to "32767".
using NumberText = PaddedText<8>;

// A link to record `number`'s row of the table of every binding, the number
// counted from 1 as its text: "<a href="#b5">5</a>". At most
// `record_link_room` bytes.
char* put_record_link(char* at, std::size_t number);
inline constexpr std::size_t record_link_room = 31;

// The records' numbers in file order, counted up from 0 in decimal digits.
using RecordNumberCounter = DecimalCounter<NumberText::room>;

// A bound command's name and id as the sheet writes them: a named command's
// made once, with the table, by the lookup's slot; an id without a name is
// "Unknown" and its own number.
struct CommandTexts {
    const NameText* name = nullptr;
    NumberText id;
};
CommandTexts command_texts(std::int16_t id);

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
// allows.
namespace command_cells {

inline constexpr std::string_view none = "<td><td><td>";
inline constexpr std::string_view name_on_menu = "<td class=\"c m\">";
inline constexpr std::string_view name = "<td class=\"c\">";
inline constexpr std::string_view id = "<td>";
inline constexpr std::string_view menu = "<td>";
inline constexpr std::string_view on_menu = "on menu";

inline constexpr std::size_t room =
    std::max(none.size(), std::max(name_on_menu.size(), name.size()) + NameText::room + id.size() + NumberText::room +
                              menu.size() + on_menu.size());

}  // namespace command_cells

inline char* put_command_cells(char* at, const BindingRecord& record) {
    using fixed_format::put;
    if (record.command_id == 0) {
        return put(at, command_cells::none);
    }
    const bool on_menu = record.on_menu != 0;
    at = put(at, on_menu ? command_cells::name_on_menu : command_cells::name);
    const CommandTexts texts = command_texts(record.command_id);
    at = put_padded(at, *texts.name);
    at = put(at, command_cells::id);
    at = put_padded(at, texts.id);
    at = put(at, command_cells::menu);
    return on_menu ? put(at, command_cells::on_menu) : at;
}

}  // namespace bindlist

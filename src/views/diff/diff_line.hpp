#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/binding_flags.hpp"
#include "keymap/keymap_file.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"

// One record as a line of the comparison, in the report's words: the report's
// first line (key name, code, flags byte and flag column), then what its
// second line would say or "no command", and after it what the report does
// not show but a record may differ by: a menu byte other than 0 and 1 (or
// any but 0 where no command is bound) and reserved bytes other than zero.
// Two records of one key code that differ in any stored byte give two
// different lines.
//
//   "-Ctrl-C             (0003) : 00                            : Copy (1300); on menu"
//   "+Ctrl-C             (0003) : 02         ALTERED            : no command; menu byte 01"
//   " Unknown            (0000) : 00                            : Cut (1350); reserved 01020304"
namespace bindlist::diff_line {

inline constexpr std::size_t key_name_field_width = 18;
inline constexpr std::string_view before_key_code = " (";
inline constexpr std::string_view after_key_code = ") : ";
inline constexpr std::string_view before_flag_column = " ";
inline constexpr std::string_view before_command = ": ";
inline constexpr std::string_view before_command_id = " (";
inline constexpr std::string_view after_command_id = ")";
inline constexpr std::string_view no_command = "no command";
inline constexpr std::string_view on_menu = "; on menu";
inline constexpr std::string_view before_menu_byte = "; menu byte ";
inline constexpr std::string_view before_reserved = "; reserved ";
inline constexpr std::string_view line_end = "\n";

inline constexpr std::size_t room_max =
    1 + key_name_field_width + before_key_code.size() + 4 + after_key_code.size() + 2 + before_flag_column.size() +
    flags_text_length + before_command.size() +
    std::max(command_name_max_length + before_command_id.size() + fixed_format::int16_text_max +
                 after_command_id.size() + on_menu.size(),
             no_command.size()) +
    before_menu_byte.size() + 2 + before_reserved.size() + 2 * reserved_size + line_end.size();

}  // namespace bindlist::diff_line

namespace bindlist {

inline constexpr std::size_t diff_line_room_max = diff_line::room_max;

// What every line of one key code starts with after its sign: the key name
// in its field and the code, "Enter              (800D) : ", made once for
// all the key's lines.
using DiffKeyLead = std::array<char, diff_line::key_name_field_width + diff_line::before_key_code.size() + 4 +
                                         diff_line::after_key_code.size()>;
DiffKeyLead diff_key_lead(std::uint16_t key_code);

// Writes the line of `record`, whose key's lead is `lead`, from `at`, `sign`
// first, within diff_line_room_max characters; gives its end.
char* put_diff_line(char* at, char sign, const DiffKeyLead& lead, const BindingRecord& record);

}  // namespace bindlist

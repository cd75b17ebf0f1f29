#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "keymap/binding_flags.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"

// The pieces of a report entry and the room they take. An entry is written
// straight into the output chunk, so the room reserved for it is counted
// here from the pieces themselves: editing a piece changes the reservation,
// or fails the build where the layout would break.
//
//   "%-18s (%04X) : %02X %s\n"                    the first line
//   "                          : %s (%d)"         the second, for a bound
//   then "; on menu\n" or "\n"                    command
namespace bindlist::report_layout {

inline constexpr std::size_t key_name_field_width = 18;
inline constexpr std::string_view before_key_code = " (";
inline constexpr std::size_t key_code_digits = 4;
inline constexpr std::string_view after_key_code = ") : ";
inline constexpr std::size_t flags_digits = 2;
inline constexpr std::string_view before_flag_column = " ";
inline constexpr std::string_view line_end = "\n";

// As many characters as stand before the first line's colon, then the colon,
// so the colons line up and the command name starts under the flags byte.
inline constexpr std::string_view command_lead = "                          : ";
inline constexpr std::string_view before_command_id = " (";
inline constexpr std::string_view after_command_id = ")";
inline constexpr std::string_view on_menu_end = "; on menu\n";

inline constexpr std::size_t first_line_length = key_name_field_width + before_key_code.size() + key_code_digits +
                                                 after_key_code.size() + flags_digits + before_flag_column.size() +
                                                 flags_text_length + line_end.size();

// The most a second line takes: the longest name a command may have, the
// widest id, and the longer of the two endings.
inline constexpr std::size_t second_line_room_max =
    command_lead.size() + command_name_max_length + before_command_id.size() + fixed_format::decimal_room(1) +
    after_command_id.size() + std::max(on_menu_end.size(), line_end.size());

inline constexpr std::size_t entry_room_max = first_line_length + second_line_room_max;

static_assert(key_name_max_length <= key_name_field_width, "a key name must fit its field");
static_assert(command_lead.size() ==
                  key_name_field_width + before_key_code.size() + key_code_digits + after_key_code.size(),
              "the second line's colon must stand under the first line's");
static_assert(command_lead.ends_with(": ") && after_key_code.ends_with(": "));
static_assert(first_line_length == 57 + line_end.size(), "the first line is 57 characters and its line end");

}  // namespace bindlist::report_layout

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/binding_flags.hpp"
#include "keymap/keymap_file.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"
#include "views/padded_text.hpp"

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

// What a line copies whole: the flags byte, its column and the colon after
// it ("05 NOREMAP         ALWAYSUSE : "), and a named command's name and id
// ("Copy (1300)") in a block of command_room.
inline constexpr std::size_t flags_part_length = 2 + before_flag_column.size() + flags_text_length + before_command.size();
inline constexpr std::size_t command_room = 48;
static_assert(command_name_max_length + before_command_id.size() + fixed_format::int16_text_max +
                  after_command_id.size() <=
              command_room);

inline constexpr std::size_t room_max = 1 + key_name_field_width + before_key_code.size() + 4 + after_key_code.size() +
                                        flags_part_length + std::max(command_room, no_command.size()) +
                                        on_menu.size() + before_menu_byte.size() + 2 + before_reserved.size() +
                                        2 * reserved_size + line_end.size();

}  // namespace bindlist::diff_line

namespace bindlist {

inline constexpr std::size_t diff_line_room_max = diff_line::room_max;

// What every line of one key code starts with after its sign: the key name
// in its field and the code, "Enter              (800D) : ", made once for
// all the key's lines.
using DiffKeyLead = std::array<char, diff_line::key_name_field_width + diff_line::before_key_code.size() + 4 +
                                         diff_line::after_key_code.size()>;
DiffKeyLead diff_key_lead(std::uint16_t key_code);

// The texts that the lines copy whole, made once for a comparison: the
// flags part for each of the 256 flags bytes, and the name and id of each
// command that the table names.
class DiffLineTexts {
public:
    using FlagsPart = std::array<char, diff_line::flags_part_length>;
    using CommandPart = PaddedText<diff_line::command_room>;

    DiffLineTexts();
    const FlagsPart& flags(std::uint8_t flags) const { return flags_[flags]; }
    // Nothing for an id that the table does not name.
    const CommandPart* command(std::int16_t command_id) const;

private:
    std::array<FlagsPart, 256> flags_;
    std::array<CommandPart, command_name_table.size() + 1> commands_;  // by name slot; 0 unused
};

// Writes the line of `record`, whose key's lead is `lead`, from `at`, `sign`
// first, within diff_line_room_max characters; gives its end.
char* put_diff_line(char* at, char sign, const DiffKeyLead& lead, const BindingRecord& record,
                    const DiffLineTexts& texts);

}  // namespace bindlist

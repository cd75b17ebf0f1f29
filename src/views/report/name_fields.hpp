#pragma once

#include <cstddef>
#include <cstdint>

#include "keymap/tables/table_rows.hpp"
#include "views/padded_key_names.hpp"
#include "views/report/report_layout.hpp"

// The report's key name field: every key name, "Unknown" among them, held
// padded with spaces to the 18 characters that an entry prints, so that an
// entry copies the whole field at once.
namespace bindlist {

using ReportKeyNameField = KeyNameField<report_layout::key_name_field_width>;

const ReportKeyNameField& key_name_field(std::uint16_t key_code);

// A bound command's part of its second line from the name to the id's end:
// "CaretLeft (350)" for a named command, made at compile time with NULs
// after it to the block's end, so that an entry copies the whole block in a
// few fixed moves and goes on from the text's own end; an id that no row
// names is "Unknown" and its own number.
inline constexpr std::size_t command_block_room = 48;
static_assert(command_name_max_length + report_layout::before_command_id.size() + fixed_format::int16_text_max +
                  report_layout::after_command_id.size() <=
              command_block_room);

// Writes the part at `at` and gives its end; up to command_block_room
// characters from `at` are touched.
char* put_command_part(char* at, std::int16_t command_id);

}  // namespace bindlist

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "keymap/tables/table_rows.hpp"
#include "views/report/report_layout.hpp"

// The report's key name field: every key name, "Unknown" among them, held
// padded with spaces to the 18 characters that an entry prints, so that an
// entry copies the whole field at once.
namespace bindlist {

using KeyNameField = std::array<char, report_layout::key_name_field_width>;

const KeyNameField& key_name_field(std::uint16_t key_code);

// Every command name, "Unknown" among them, NULs after it to the longest a
// name may be, so that an entry copies the whole block in a few fixed moves
// and goes on from the name's own end.
struct CommandNameBlock {
    std::array<char, command_name_max_length> chars{};
    std::size_t size = 0;
};

const CommandNameBlock& command_name_block(std::int16_t command_id);

}  // namespace bindlist

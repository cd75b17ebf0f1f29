#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "report_layout.hpp"

// The report's name fields: every key name and command name, "Unknown"
// among them, held padded with spaces to the width of its field, so that an
// entry copies a whole field at once and then counts only `length`
// characters.
namespace bindlist {

template <std::size_t Width>
struct PaddedName {
    std::array<char, Width> text{};
    std::size_t length = 0;
};

using KeyNameField = PaddedName<report_layout::key_name_field_width>;
using CommandNameField = PaddedName<report_layout::command_name_field_width>;

const KeyNameField& key_name_field(std::uint16_t key_code);
const CommandNameField& command_name_field(std::int16_t command_id);

}  // namespace bindlist

#pragma once

#include <array>
#include <cstdint>

#include "views/report/report_layout.hpp"

// The report's key name field: every key name, "Unknown" among them, held
// padded with spaces to the 18 characters that an entry prints, so that an
// entry copies the whole field at once.
namespace bindlist {

using KeyNameField = std::array<char, report_layout::key_name_field_width>;

const KeyNameField& key_name_field(std::uint16_t key_code);

}  // namespace bindlist

#pragma once

#include <cstdint>

#include "views/padded_key_names.hpp"
#include "views/report/report_layout.hpp"

// The report's key name field: every key name, "Unknown" among them, held
// padded with spaces to the 18 characters that an entry prints, so that an
// entry copies the whole field at once.
namespace bindlist {

using ReportKeyNameField = KeyNameField<report_layout::key_name_field_width>;

const ReportKeyNameField& key_name_field(std::uint16_t key_code);

}  // namespace bindlist

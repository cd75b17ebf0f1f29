/*
 * Finds the padded name for a key code.
 */
#include "views/report/name_fields.hpp"

#include "keymap/name_lookup.hpp"

namespace bindlist {

// The reference is to a static table, so it stays valid.
const ReportKeyNameField& key_name_field(std::uint16_t key_code) {
    return padded_key_names<report_layout::key_name_field_width>[key_name_slot(key_code)];
}

}  // namespace bindlist

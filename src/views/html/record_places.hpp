#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "keymap/keymap_file.hpp"

namespace bindlist {

// Where the sheet shows a record: on a keyboard, or in the list of records
// that no keyboard shows, with the reason.
enum class Unshown : std::uint8_t {
    no,             // on the keyboard `anchor` names
    no_command,     // command id 0
    unnamed_code,   // a key code that no row of the key name table carries
    repeated_code,  // an earlier record holds the same key code
};

struct RecordPlace {
    Unshown unshown = Unshown::no;
    // The anchor of the keyboard that shows the record, without "#".
    std::string_view anchor;
    // For a repeated code, the record, counted from 1, that holds it first.
    std::size_t first = 0;
};

struct RecordPlaces {
    std::vector<RecordPlace> places;  // one a record, in file order
    std::size_t unshown = 0;
};

RecordPlaces place_records(const BindingRecords& records);

// Why a record is not on a keyboard, as the list says it.
std::string_view unshown_reason(Unshown unshown);

}  // namespace bindlist

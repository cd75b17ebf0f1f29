/*
 * Decides for each record, in one pass in file order, whether a keyboard shows it: the record gets
 * either the anchor of its layer or the reason it is left out. The first record with a key code
 * claims that code, so the result depends on the order of the records.
 */
#include "views/html/record_places.hpp"

#include <array>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_codes.hpp"

namespace bindlist {
namespace {

// The keyboard of a named key code: the keys pressed alone, or the second
// key after a prefix key.
std::string_view layer_anchor(std::uint16_t key_code) {
    if ((key_code & KEY_PREFIX_ESC) != 0) {
        return "layer-esc";
    }
    if ((key_code & KEY_PREFIX_CTRL_B) != 0) {
        return "layer-ctrl-b";
    }
    if ((key_code & KEY_PREFIX_CTRL_F) != 0) {
        return "layer-ctrl-f";
    }
    if ((key_code & KEY_PREFIX_CTRL_X) != 0) {
        return "layer-ctrl-x";
    }
    return "layer-keys";
}

}  // namespace

RecordPlaces place_records(const BindingRecords& records) {
    RecordPlaces result;
    result.places.reserve(records.size());
    // The record, counted from 1, that holds each key code first.
    std::vector<std::uint16_t> first_of_code(65536);
    std::size_t number = 0;
    for (const BindingRecord record : records) {
        ++number;
        RecordPlace place;
        std::uint16_t& first = first_of_code[record.key_code];
        if (first != 0) {
            place.unshown = Unshown::repeated_code;
            place.first = first;
        } else {
            // The code is claimed before the command is looked at: if record 3 binds id 0 and
            // record 7 binds the same code to 1300, record 7 still counts as a repeat of record 3.
            first = static_cast<std::uint16_t>(number);
            if (record.command_id == 0) {
                place.unshown = Unshown::no_command;
            } else if (key_name_slot(record.key_code) == 0) {
                place.unshown = Unshown::unnamed_code;
            } else {
                place.anchor = layer_anchor(record.key_code);
            }
        }
        result.unshown += place.unshown == Unshown::no ? 0 : 1;
        result.places.push_back(place);
    }
    return result;
}

std::string_view unshown_reason(Unshown unshown) {
    switch (unshown) {
        case Unshown::no:
            return {};
        case Unshown::no_command:
            return "no command bound";
        case Unshown::unnamed_code:
            return "no key has this code";
        case Unshown::repeated_code:
            // Ends in a space, for the number in RecordPlace::first to follow.
            return "its key code is bound in record ";
    }
    return {};
}

}  // namespace bindlist

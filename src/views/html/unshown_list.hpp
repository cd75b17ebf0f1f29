#pragma once

#include "keymap/keymap_file.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/markup_writer.hpp"

#include <cstdint>
#include <vector>

namespace bindlist {

// The record, counted from 1, that holds each key code first, by key code:
// what a repeat's row names. Empty where the file repeats no key code, which
// spares such a file the 128 KiB.
struct FirstRecords {
    std::vector<std::uint16_t> by_code;
};
FirstRecords first_records(const BindingRecords& records, const KeymapPlan& plan);

// The records that no keyboard shows, in file order, each with the reason
// (for a repeat, the record that holds its key code first); each row is the
// target "#uN" of record N, counted from 1, and links to the record's row in
// the table of every binding.
void write_unshown_list(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan,
                        const FirstRecords& firsts);

}  // namespace bindlist

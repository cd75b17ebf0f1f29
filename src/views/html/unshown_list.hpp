#pragma once

#include "keymap/keymap_file.hpp"
#include "views/html/command_index.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// The records that no keyboard shows, in file order, each with the reason
// (for a repeat, the record that holds its key code first); each row is the
// target "#uN" of record N, counted from 1, and links to the record's row in
// the table of every binding.
void write_unshown_list(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan,
                        const CommandIndex& index);

}  // namespace bindlist

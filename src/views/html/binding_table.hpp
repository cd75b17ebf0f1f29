#pragma once

#include "keymap/keymap_file.hpp"
#include "views/html/command_index.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// Every record in file order with the report's fields: the key's name and
// code, the flags byte and its words, the command's name and id, and the
// menu; each row is the target "#bN" of record N, counted from 1.
void write_binding_table(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan,
                         const CommandIndex& index);

}  // namespace bindlist

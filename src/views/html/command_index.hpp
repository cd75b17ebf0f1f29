#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// The commands that a file binds, in the index's order, each with its
// records in file order.
struct CommandIndex {
    // Every command id bound, once, ordered by name as the report prints it
    // (letter case aside, then as the bytes run), an id's own number last.
    std::vector<std::int16_t> ids;
    // Where each id's entries end in `entries`, by id + 32768; they start
    // where the entries of the id before it in `ids` end. A file has at most
    // 32,767 records. Empty where the file holds no record.
    std::vector<std::uint16_t> end;
    // One a bound record, grouped by command id, each group in file order:
    // the record's number counted from 0 (bits 16 to 30), its key code (bits
    // 0 to 15), and whether it is on the menu (bit 31).
    std::vector<std::uint32_t> entries;
    // By id + 32768, a bit each: whether a record binds the id, and whether
    // a record on the menu does. Empty where the file holds no record.
    std::vector<std::uint64_t> bound_bits;
    std::vector<std::uint64_t> on_menu_bits;
};

CommandIndex index_commands(const BindingRecords& records);

// The index: one entry a command, "Copy (1300), on menu: Ctrl-C, Ctrl-Ins",
// each key linking to the keyboard that shows it, or to its line among the
// records that no keyboard shows.
void write_command_index(MarkupWriter& html, const CommandIndex& index, const KeymapPlan& plan);

}  // namespace bindlist

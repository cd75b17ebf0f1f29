#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "views/html/html_writer.hpp"
#include "views/keyboards/keyboard_figure.hpp"

namespace bindlist {

// The commands that a file binds, in the index's order, each with its
// records in file order.
struct CommandIndex {
    // Every command id bound, once, ordered by name as the report prints it
    // (letter case aside, then as the bytes run), an id's own number last.
    std::vector<std::int16_t> ids;
    // Where each id's records start in `records`, by id + 32768; one more
    // entry ends the last id's.
    std::vector<std::uint32_t> start;
    // Record numbers, counted from 0, grouped by command id.
    std::vector<std::uint16_t> records;
};

CommandIndex index_commands(const BindingRecords& records);

// The index: one entry a command, "Copy (1300), on menu: Ctrl-C, Ctrl-Ins",
// each key linking to the keyboard that shows it, or to its line among the
// records that no keyboard shows.
void write_command_index(HtmlWriter& html, const BindingRecords& records, const KeymapPlan& plan);

}  // namespace bindlist

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "keymap/value_table.hpp"
#include "views/html/sheet_texts.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// The commands that a file binds, in the index's order, each with its
// records in file order.
struct CommandIndex {
    // Every command id bound, once, ordered by name as the report prints it
    // (letter case aside, then as the bytes run), an id's own number last.
    std::vector<std::int16_t> ids;
    // Where each id's entries end in `entries`, by its place in `ids`; they
    // start where the entries of the id before it end.
    std::vector<std::uint16_t> ends;
    // One a bound record, grouped by command id, each group in file order:
    // the record's number counted from 0 (bits 16 to 30) and its key code
    // (bits 0 to 15).
    std::vector<std::uint32_t> entries;
    // Each id's text, "-32768" to "32767", by its place in `ids`, made once
    // for the rows of every record that binds it; then an empty text, for id
    // 0, the record that binds no command.
    std::vector<IdText> id_texts;
    // By id + 32768: the id's place in `ids`, or for id 0 that of the empty
    // text; of no meaning for an id that no record holds, and for any id
    // where the file holds no record.
    ValueTable place;
    // By id + 32768, a bit each: whether a record on the menu binds the id.
    std::vector<std::uint64_t> on_menu_bits;
};

// The texts of the records' command ids for the sheet's rows, empty for id
// 0: the index's two tables through pointers of their own, which a loop of
// rows keeps at hand. A row is stored as characters, and a character store
// may change any object as far as the compiler knows, so tables reached
// through the index itself would be looked up anew after every store.
struct IdTexts {
    const std::uint16_t* place;
    const IdText* texts;

    const IdText& of(std::int16_t command_id) const {
        return texts[place[static_cast<std::size_t>(static_cast<int>(command_id) + 32768)]];
    }
};
inline IdTexts id_texts_of(const CommandIndex& index) {
    return {index.place.entries.get(), index.id_texts.data()};
}

// Takes `table` on as the index's `place`.
CommandIndex index_commands(const BindingRecords& records, ValueTable table);

// The index: one entry a command, "Copy (1300), on menu: Ctrl-C, Ctrl-Ins",
// each key linking to the keyboard that shows it, or to its line among the
// records that no keyboard shows.
void write_command_index(MarkupWriter& html, const CommandIndex& index, const KeymapPlan& plan);

}  // namespace bindlist

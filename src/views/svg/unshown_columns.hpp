#pragma once

#include <cstddef>
#include <cstdint>

#include "keymap/keymap_file.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/text_buffer.hpp"

// The records that no keyboard shows, under the keyboards: a title, what
// each reason means, then one line a record in file order, in columns that
// fill from the top down, left to right, each as long as the most lines a
// column takes. However many records there are, the lines keep their size
// and the list grows the drawing downward.
namespace bindlist {

inline constexpr std::size_t list_columns = 2;

// Lines in each column but perhaps the last: the list's records shared out
// evenly, rounded up.
constexpr std::size_t lines_per_column(std::size_t records) {
    return (records + list_columns - 1) / list_columns;
}

// The list's height in px, for `records` records; 0 for none.
std::int64_t unshown_columns_height(std::size_t records);

// The least `top` the list is written from: it stands under the drawing's
// title and keyboards, and its lines' y count on from 3 digits.
inline constexpr std::int64_t unshown_columns_least_top = 100;

// Writes the list from `top` (px, at least unshown_columns_least_top) of the
// canvas; nothing where the plan shows every record.
void write_unshown_columns(TextBuffer& out, const KeymapPlan& plan, const BindingRecords& records, std::int64_t top);

}  // namespace bindlist

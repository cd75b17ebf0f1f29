#pragma once

#include "views/markup_writer.hpp"
#include "views/keyboards/keyboard_plan.hpp"

// The keys' layer on one keyboard, for paper: every key of a full-size US
// keyboard where it stands, each with its cap's label and, in fixed
// corners, the modifier states that run a command on it: "K" (the key
// alone) at the lower left, "S" (Shift) at the upper left, "C" (Ctrl) at the
// lower right and "SC" (Shift and Ctrl) at the upper right; "P" in a state
// where the key is a prefix key whose layer binds a command. The commands
// themselves are named in the layers' lines under it. 967 px wide, so that
// it prints whole and at its own size across a landscape page of A4 or US
// Letter inside the browser's default margins; every text at 8.5 px
// (6.4 pt).
namespace bindlist {

inline constexpr int card_width_px = 967;

// Writes it as an <svg class="card">, or nothing where the plan draws no
// layer.
void write_keyboard_card(MarkupWriter& html, const KeymapPlan& plan);

}  // namespace bindlist

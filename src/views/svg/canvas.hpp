#pragma once

#include "views/keyboards/keyboard_figure.hpp"
#include "views/keyboards/keyboard_layout.hpp"

// The drawing's canvas, in px at its own size: the keyboards' width and a
// narrow margin either side, so that it fits a laptop's window (1,280 px,
// less the window's margins and scroll bar) without sideways scrolling.
namespace bindlist::canvas {

inline constexpr int margin = 5;
inline constexpr int inner_width = main_block_width * key_unit_px / 100;
inline constexpr int width = inner_width + 2 * margin;
static_assert(width <= 1240);

}  // namespace bindlist::canvas

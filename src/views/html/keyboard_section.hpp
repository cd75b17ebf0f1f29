#pragma once

#include "views/keyboards/keyboard_figure.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// The keyboards of every layer that binds a command, each layer under its
// anchor (layer_anchor()) and each keyboard under its own
// (keyboard_anchor()), with the marks' explanation. On screen a keyboard is
// drawn whole; on paper the keys' keyboards, too wide for a page at a
// legible size, are drawn as two figures, the main block and the rest, each
// kept on one page.
void write_keyboard_section(MarkupWriter& html, const KeymapPlan& plan);

}  // namespace bindlist

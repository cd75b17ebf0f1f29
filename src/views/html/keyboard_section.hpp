#pragma once

#include "views/keyboards/keyboard_figure.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// The keyboards of every layer that binds a command, each layer under its
// anchor (layer_anchor()) and each keyboard under its own
// (keyboard_anchor()), with the marks' explanation; each layer's bindings
// again as lines of keys and commands, which a narrow screen and paper show
// in place of the keyboards; and for paper the card, the keys' layer on one
// keyboard.
void write_keyboard_section(MarkupWriter& html, const KeymapPlan& plan);

}  // namespace bindlist

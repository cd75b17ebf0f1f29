#pragma once

#include <cstdint>
#include <string_view>

#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/keyboard_layout.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/markup_writer.hpp"
#include "views/text_buffer.hpp"

// The keyboards of a key map as figures: once a view has planned the key
// map (views/keyboards/keyboard_plan.hpp), it writes each keyboard of the
// plan as an <svg> element of its own, styled by the classes of
// views/keyboards/keyboard_style.hpp, each key with the one command that it
// runs there.
//
// Sizes are CSS pixels (96 to the inch) at the figure's own width and
// height: command names at 11 or 12 px, every other text at 10 px or more,
// whatever the file holds; a figure's size depends only on its layer and
// its options, never on the bindings.
namespace bindlist {

// Which keys a figure shows. A keyboard of the keys' layer shows all of a
// full-size US keyboard, no wider than its main block: the editing and
// arrow keys and the keypad stand under the main block, at its right. A
// layer after a prefix shows only the keys that can follow a prefix (the
// number row's, the letters', the comma's, the full stop's and the space
// bar), from the number row down.
struct FigureOptions {
    // On the keys' keyboards, wrap each prefix key whose layer is drawn in
    // <a href="#ANCHOR">, ANCHOR being layer_anchor() of its layer, as it
    // stands: the page gives that id to where it shows the layer.
    bool link_prefix_keys = false;
};

struct FigureSize {
    int width = 0;  // px
    int height = 0;
};

// One key unit (the distance from one letter key to the next), in px.
inline constexpr int key_unit_px = 82;

// A keyboard's size with its title and note: the same for every keyboard of
// a layer, whatever it shows.
FigureSize keyboard_figure_size(Layer layer);

// Writes one keyboard as an <svg> element of its own: class "keyboard",
// id keyboard_anchor(), width and height in px, a viewBox of the
// same size, no XML declaration and no namespace declaration, so that it is
// valid both inside an SVG document and inline in an HTML5 page. Each key is
// a <g class="key ..."> with its cap and a <title> tooltip: the binding's
// key name, code, command name and id, menu and flags where it is bound,
// the key's name elsewhere. A shown binding's key carries data-key-code (4
// upper-case hex digits), data-slot (its modifier state) and its id. Classes:
//   keyboard   the figure         kt, kn   its title and note
//   key        every key          bound, unbound, menu, held, prefix
//   cap        the cap's label    mk       the marks (M N A U +)
//   nm         a command's name   sm       a name set at the smaller size
//   px, hd     the words of a prefix key and of a held modifier
// Writes nothing for a keyboard that the plan does not draw.
void write_keyboard_figure(TextBuffer& out, const KeymapPlan& plan, KeyboardId keyboard,
                           const FigureOptions& options = {});

// The parts of a key that every drawing of one draws alike, in px from the
// key's own top left corner: its cap inside the key's `width` and
// `height`, the label at its top left, the marks at its top right. The
// figures draw each key with them, the marks' explanation its samples.
void write_key_cap(MarkupWriter& svg, int width, int height);
void write_key_label(MarkupWriter& svg, std::string_view label);
void write_key_marks(MarkupWriter& svg, std::string_view marks, int width);

// The style that the figures' classes need, once per document
// (views/keyboards/keyboard_style.hpp): `keyboard_style_light`, dark on
// white; `keyboard_style_dark`, the same rules' colours for a dark screen,
// to go inside "@media (prefers-color-scheme:dark){ ... }" (a page that
// prints keeps paper dark on white by asking for "screen and" as well).
// Every text keeps a contrast of at least 4.5 : 1 against what is behind it
// in both.

}  // namespace bindlist

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/keyboard_layout.hpp"
#include "views/keyboards/keyboard_style.hpp"
#include "views/text_buffer.hpp"

// The keyboards of a key map, as every view that draws them shows them: one
// US keyboard for each way of pressing the keys that binds a command (a
// layer, and in it a modifier state), each key with the one command that it
// runs there. A view first plans the key map (which keyboards are drawn and
// where each record goes), then writes each keyboard as an <svg> element of
// its own, styled by the classes of `keyboard_style`.
//
// Sizes are CSS pixels (96 to the inch) at the figure's own width and
// height: command names at 11 or 12 px, every other text at 10 px or more,
// whatever the file holds; a figure's size depends only on its layer and
// its options, never on the bindings.
namespace bindlist {

// ---------------------------------------------------------------------------
// The plan of a key map.

// One keyboard: a layer (the keys alone, or the second key after one of the
// four prefix keys) in one modifier state. The keys' layer has the states
// plain, shift, ctrl and shift_ctrl; a layer after a prefix has plain, shift
// (the punctuation character that the key types with Shift on a US layout)
// and ctrl.
struct KeyboardId {
    Layer layer;
    Slot slot;
    bool operator==(const KeyboardId&) const = default;
};

// Why no keyboard shows a record. `shown`: a keyboard does.
enum class Unshown : std::uint8_t {
    shown,
    unnamed_code,  // no key name carries its key code
    no_command,    // command id 0: the key runs nothing
    repeat,        // a later record of a key code that an earlier one holds
};

// Where one record goes: on `key` of the keyboard {layer, slot}, or, where
// `why` is not `shown`, into the list of records that no keyboard shows
// (layer, key and slot are then of no meaning).
struct RecordPlace {
    Unshown why = Unshown::shown;
    Layer layer = Layer::keys;
    Key key = Key::esc;
    Slot slot = Slot::plain;
    // For a repeat, the number of the earlier record that holds its key code
    // first, counted from 0.
    std::uint16_t first = 0;
};

// The later records that repeat the key code of a shown binding: how many,
// and the number of the first of them, counted from 0.
struct PlaceRepeats {
    std::uint16_t count = 0;
    std::uint16_t first = 0;
};

// A layer that shows at least one binding, with its keyboards that do, in
// drawing order (plain, shift, ctrl, shift_ctrl).
struct LayerPlan {
    Layer layer;
    std::array<Slot, slot_count> keyboards{};
    std::size_t keyboard_count = 0;
};

// The plan: the layers that show a binding, in drawing order (keys, ESC,
// Ctrl-B, Ctrl-F, Ctrl-X), and for each record of the file, in file order,
// where it goes. A record is shown when it is the first record of its key
// code, its key code has a name and it binds a command; every other record
// goes to the list. A keyboard, and a layer, is drawn only where it shows a
// binding.
struct KeymapPlan {
    std::vector<LayerPlan> layers;
    std::vector<RecordPlace> records;  // one for each record, in file order
    std::size_t unshown_count = 0;     // records whose `why` is not `shown`

    // The record that each place shows, by place_number(); for the figures.
    std::vector<BindingRecord> at_place = std::vector<BindingRecord>(place_count);
    std::vector<bool> place_used = std::vector<bool>(place_count);
    std::vector<PlaceRepeats> repeats_at_place = std::vector<PlaceRepeats>(place_count);

    bool layer_drawn(Layer layer) const;
    bool keyboard_drawn(KeyboardId keyboard) const;
};

KeymapPlan plan_keymap(const BindingRecords& records);

// A layer's stable anchor, for an element id or a link: "layer-keys",
// "layer-esc", "layer-ctrl-b", "layer-ctrl-f", "layer-ctrl-x".
std::string_view layer_anchor(Layer layer);
// Its title: "Keys", "ESC pressed first", "Ctrl-X pressed first" ...
std::string_view layer_title(Layer layer);
// What its keyboards hold, in a line under the title.
std::string_view layer_note(Layer layer);

// A keyboard's stable anchor: "keyboard-keys-plain", "keyboard-keys-shift",
// "keyboard-esc-ctrl", "keyboard-ctrl-x-plain" ...
std::string_view keyboard_anchor(KeyboardId keyboard);
// Its title, which says what its legends need held or pressed first:
// "Keys alone", "Shift + key", "Ctrl-X, then Ctrl + key" ...
std::string_view keyboard_title(KeyboardId keyboard);
// The line beside the title that says it in words: "hold Ctrl, press the
// key", "press Ctrl-X and let go, then the key with Shift: the character on
// its cap" ...
std::string_view keyboard_note(KeyboardId keyboard);

// The list's word for why a record is on no keyboard: "unnamed",
// "no command", "repeat"; empty for `shown`. A list writes a repeat as
// "repeat of N", N the number of the earlier record, counted from 1.
std::string_view unshown_reason(Unshown why);
// The same in a sentence, for a key to the list; the repeat's speaks of N.
std::string_view unshown_explanation(Unshown why);
// What a key to the list puts after the reason: " of N" for a repeat.
inline constexpr std::string_view repeat_reason_tail = " of N";

// The element id of a shown binding inside a figure, after the figure's id
// prefix: "key-" and the key code in 4 upper-case hex digits ("key-1058").
// Every key code is shown at most once, so the id is unique in a document.
inline constexpr std::string_view binding_anchor_prefix = "key-";

// ---------------------------------------------------------------------------
// The figures.

// Which keys a figure shows. A keyboard of the keys' layer shows all of a
// full-size US keyboard; `main_block` is Esc to the right Ctrl, `rest` the
// editing and arrow keys and the keypad, so that a page can print a keyboard
// in two parts. A layer after a prefix has only the main block (no second
// key stands elsewhere): `whole` and `main_block` draw it alike, and `rest`
// draws nothing (keyboard_figure_size() gives 0 by 0).
enum class KeyboardPart : std::uint8_t { whole, main_block, rest };

struct FigureOptions {
    KeyboardPart part = KeyboardPart::whole;
    // On the keys' keyboards, wrap each prefix key whose layer is drawn in
    // <a href="#ANCHOR">, ANCHOR being layer_anchor() of its layer, as it
    // stands: the page gives that id to where it shows the layer.
    bool link_prefix_keys = false;
    // Put before every element id that the figure writes: the figure's own
    // (keyboard_anchor()) and each binding's (binding_anchor_prefix and the
    // code), so that a page can show the same keyboard twice.
    std::string_view id_prefix = {};
    // The keyboard's title and note above its keys; without it the figure
    // is the keys alone.
    bool heading = true;
};

struct FigureSize {
    int width = 0;  // px
    int height = 0;
};

// One key unit (the distance from one letter key to the next), in px.
inline constexpr int key_unit_px = 84;

FigureSize keyboard_figure_size(Layer layer, const FigureOptions& options);

// Writes one keyboard as an <svg> element of its own: class "keyboard", the
// id prefix and keyboard_anchor(), width and height in px, a viewBox of the
// same size, no XML declaration and no namespace declaration, so that it is
// valid both inside an SVG document and inline in an HTML5 page. Each key is
// a <g class="key ..."> with its cap and a <title> tooltip: the binding's
// key name, code, command name and id, menu and flags where it is bound,
// the key's name elsewhere. A shown binding's key carries data-key-code (4
// upper-case hex digits), data-slot and its id. Classes:
//   keyboard   the figure         kt, kn   its title and note
//   key        every key          bound, unbound, menu, held, prefix
//   cap        the cap's label    mk       the marks (M N A U +)
//   nm         a command's name   sm       a name set at the smaller size
//   px, hd     the words of a prefix key and of a held modifier
// Writes nothing for a keyboard that the plan does not draw, nor for the
// `rest` of a layer after a prefix.
void write_keyboard_figure(TextBuffer& out, const KeymapPlan& plan, KeyboardId keyboard,
                           const FigureOptions& options = {});

// The style that the figures' classes need, once per document
// (views/keyboards/keyboard_style.hpp): `keyboard_style_light`, dark on
// white; `keyboard_style_dark`, the same rules' colours for a dark screen,
// to go inside "@media (prefers-color-scheme: dark) { ... }" (a page that
// prints keeps paper dark on white by asking for "screen and" as well);
// `keyboard_style`, both, the dark rules under that media query, for an SVG
// document's <style>. Every text keeps a contrast of at least 4.5 : 1
// against what is behind it in both.

}  // namespace bindlist

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "keymap/value_table.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/keyboard_layout.hpp"

// The plan of a key map, as every view that draws keyboards shows it: one US
// keyboard for each way of pressing the keys that binds a command (a layer,
// and in it a modifier state), and for each record the keyboard and key that
// show it, or why none does. The figures (views/keyboards/keyboard_figure.hpp)
// draw what the plan says; the views that list records read it too.
namespace bindlist {

// One keyboard: a layer (the keys alone, or the second key after one of the
// four prefix keys) in one modifier state. The keys' layer has the states
// plain, shift, ctrl and shift_ctrl; a layer after a prefix has plain, shift
// (the punctuation character that the key types with Shift on a US layout)
// and ctrl.
struct KeyboardId {
    Layer layer;
    ModifierState state;
    bool operator==(const KeyboardId&) const = default;
};

// Why no keyboard shows a record. `shown`: a keyboard does.
enum class Unshown : std::uint8_t {
    shown,
    unnamed_code,  // no key name carries its key code
    no_command,    // command id 0: the key runs nothing
    repeat,        // a later record of a key code that an earlier one holds
};

// Where one record goes: onto a key of a keyboard, or, where `why` is not
// `shown`, into the list of records that no keyboard shows. In 4 bytes, as
// a large file has 32,767 of them, and without default values of its own,
// so that a table of them is made zero, `shown` at 0, in one fill rather
// than one record at a time.
struct RecordPlace {
    Unshown why;
    // For a shown record, its key of its keyboard as a place number
    // (place_number(), layer_of_place() and the rest); for a repeat, the
    // number of the earlier record that holds its key code first, counted
    // from 0; else 0.
    std::uint16_t at;
};
static_assert(static_cast<int>(Unshown::shown) == 0, "a place made zero is shown");
static_assert(place_count <= 65536, "every place number fits a record's place");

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
    std::array<ModifierState, modifier_state_count> keyboards{};
    std::size_t keyboard_count = 0;
};

// The plan: the layers that show a binding, in drawing order (keys, ESC,
// Ctrl-B, Ctrl-F, Ctrl-X), and for each record of the file, in file order,
// where it goes. A record is shown when it is the first record of its key
// code, its key code has a name and it binds a command; every other record
// goes to the list. A keyboard, and a layer, is drawn only where it shows a
// binding.
struct KeymapPlan {
    // The layout the keyboards are drawn on.
    const KeyboardLayout* layout = &us_keyboard_layout;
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

// `scratch` is written and read while the plan is made, and of no meaning
// after; a view that needs such a table next takes it on.
KeymapPlan plan_keymap(const BindingRecords& records, ValueTable& scratch);
// The same with a table of its own.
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
inline constexpr std::size_t keyboard_anchor_max_length = 32;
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
constexpr std::string_view unshown_reason(Unshown why) {
    switch (why) {
        case Unshown::shown:
            return {};
        case Unshown::unnamed_code:
            return "unnamed";
        case Unshown::no_command:
            return "no command";
        case Unshown::repeat:
            return "repeat";
    }
    return {};
}
// The same in a sentence, for the list's explanation of its reasons; the
// repeat's speaks of N.
constexpr std::string_view unshown_explanation(Unshown why) {
    switch (why) {
        case Unshown::shown:
            return {};
        case Unshown::unnamed_code:
            return "no key name carries the key code";
        case Unshown::no_command:
            return "the record binds no command (id 0)";
        case Unshown::repeat:
            return "record N holds the same key code first";
    }
    return {};
}

// What the explanation puts after a repeat's reason: " of N".
inline constexpr std::string_view repeat_reason_tail = " of N";

// Every reason a record is on no keyboard, and the longest reason's word.
inline constexpr std::array<Unshown, 3> unshown_reasons = {Unshown::unnamed_code, Unshown::no_command, Unshown::repeat};
inline constexpr std::size_t unshown_reason_max_length = [] {
    std::size_t longest = 0;
    for (const Unshown why : unshown_reasons) {
        longest = std::max(longest, unshown_reason(why).size());
    }
    return longest;
}();

// The element id of a shown binding inside a figure, after the figure's id
// prefix: "key-" and the key code in 4 upper-case hex digits ("key-1058").
// Every key code is shown at most once, so the id is unique in a document.
inline constexpr std::string_view binding_anchor_prefix = "key-";

}  // namespace bindlist

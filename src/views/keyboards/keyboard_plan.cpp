/*
 * Sorts the records of a key map onto the keys of the drawn keyboards, and holds the fixed texts
 * that go with each layer and keyboard. One pass over the records gives each a place or a reason
 * for having none, and marks which layer and state pairs show something. A second pass over the
 * layer table turns those marks into the ordered list of layers and keyboards that layer_drawn()
 * and keyboard_drawn() search. The text functions are plain lookups by layer and state, and need
 * no plan. Checks at compile time hold the keyboards' texts to the layer table.
 */
#include "views/keyboards/keyboard_plan.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "keymap/repeated_codes.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/key_placement_lookup.hpp"

namespace bindlist {
namespace {

// The number doubles as the column in the text tables and in the plan's marks, and plan_keymap()
// casts it back to a state, so the columns must keep the order of ModifierState.
constexpr std::size_t state_index(ModifierState state) {
    return static_cast<std::size_t>(state);
}

// By layer, in the order of Layer.
constexpr std::array<std::string_view, layer_count> layer_anchors = {
    "layer-keys", "layer-esc", "layer-ctrl-b", "layer-ctrl-f", "layer-ctrl-x",
};
// Rows are matched by position alone: a new layer needs its text at the same place in the anchors,
// titles and notes, and an entry left out at the end would read as an empty text.
constexpr std::array<std::string_view, layer_count> layer_titles = {
    "Keys", "ESC pressed first", "Ctrl-B pressed first", "Ctrl-F pressed first", "Ctrl-X pressed first",
};
constexpr std::array<std::string_view, layer_count> layer_notes = {
    "each key pressed alone, with Shift, with Ctrl, or with both: a keyboard for each",
    "ESC pressed and let go, then a second key: a keyboard for each way of pressing it",
    "Ctrl-B pressed and let go, then a second key: a keyboard for each way of pressing it",
    "Ctrl-F pressed and let go, then a second key: a keyboard for each way of pressing it",
    "Ctrl-X pressed and let go, then a second key: a keyboard for each way of pressing it",
};

// By layer, then by modifier state; a layer after a prefix has no
// keyboard with Shift and Ctrl.
using KeyboardTexts = std::array<std::array<std::string_view, modifier_state_count>, layer_count>;
constexpr KeyboardTexts keyboard_anchors = {{
    {"keyboard-keys-plain", "keyboard-keys-shift", "keyboard-keys-ctrl", "keyboard-keys-shift-ctrl"},
    {"keyboard-esc-plain", "keyboard-esc-shift", "keyboard-esc-ctrl", ""},
    {"keyboard-ctrl-b-plain", "keyboard-ctrl-b-shift", "keyboard-ctrl-b-ctrl", ""},
    {"keyboard-ctrl-f-plain", "keyboard-ctrl-f-shift", "keyboard-ctrl-f-ctrl", ""},
    {"keyboard-ctrl-x-plain", "keyboard-ctrl-x-shift", "keyboard-ctrl-x-ctrl", ""},
}};
constexpr KeyboardTexts keyboard_titles = {{
    {"Keys alone", "Shift + key", "Ctrl + key", "Shift + Ctrl + key"},
    {"ESC, then key", "ESC, then Shift + key", "ESC, then Ctrl + key", ""},
    {"Ctrl-B, then key", "Ctrl-B, then Shift + key", "Ctrl-B, then Ctrl + key", ""},
    {"Ctrl-F, then key", "Ctrl-F, then Shift + key", "Ctrl-F, then Ctrl + key", ""},
    {"Ctrl-X, then key", "Ctrl-X, then Shift + key", "Ctrl-X, then Ctrl + key", ""},
}};
constexpr KeyboardTexts keyboard_notes = {{
    {"no modifier held", "hold Shift, press the key", "hold Ctrl, press the key", "hold Shift and Ctrl, press the key"},
    {"press ESC and let go, then the key alone",
     "press ESC and let go, then the key with Shift: the character on its cap",
     "press ESC and let go, then the key with Ctrl held", ""},
    {"press Ctrl-B and let go, then the key alone",
     "press Ctrl-B and let go, then the key with Shift: the character on its cap",
     "press Ctrl-B and let go, then the key with Ctrl held", ""},
    {"press Ctrl-F and let go, then the key alone",
     "press Ctrl-F and let go, then the key with Shift: the character on its cap",
     "press Ctrl-F and let go, then the key with Ctrl held", ""},
    {"press Ctrl-X and let go, then the key alone",
     "press Ctrl-X and let go, then the key with Shift: the character on its cap",
     "press Ctrl-X and let go, then the key with Ctrl held", ""},
}};

// Checks both directions, since `empty() == has` is true for a missing text and for a surplus one.
// After ESC, state 3 lies outside the layer's states, so `has` is false and the three texts there
// must be empty; states 0 to 2 must each have all three.
constexpr bool keyboard_texts_complete() {
    for (const LayerInfo& info : layers) {
        for (std::size_t state = 0; state < modifier_state_count; ++state) {
            const std::size_t layer = layer_index(info.layer);
            const bool has = state < info.state_count;
            if (keyboard_anchors[layer][state].empty() == has || keyboard_titles[layer][state].empty() == has ||
                keyboard_notes[layer][state].empty() == has) {
                return false;
            }
        }
    }
    return true;
}
static_assert(keyboard_texts_complete(), "an anchor, a title and a note for each keyboard that a layer has");

// The longest anchor now is "keyboard-keys-shift-ctrl", 24 characters against the limit of 32.
constexpr bool anchors_within_their_length() {
    for (const auto& layer : keyboard_anchors) {
        for (const std::string_view anchor : layer) {
            if (anchor.size() > keyboard_anchor_max_length) {
                return false;
            }
        }
    }
    return true;
}
static_assert(anchors_within_their_length(), "a keyboard's anchor longer than keyboard_anchor_max_length");

}  // namespace

// Here `layers` is the plan's own list, which hides the namespace's table of the same name.
// plan_keymap() puts a layer in it only with at least one keyboard, so being listed is enough.
bool KeymapPlan::layer_drawn(Layer layer) const {
    for (const LayerPlan& drawn : layers) {
        if (drawn.layer == layer) {
            return true;
        }
    }
    return false;
}

bool KeymapPlan::keyboard_drawn(KeyboardId keyboard) const {
    for (const LayerPlan& drawn : layers) {
        if (drawn.layer != keyboard.layer) {
            continue;
        }
        // Stops at keyboard_count because the entries after it are still zero, which would read as
        // a state that the layer may not draw.
        for (std::size_t i = 0; i < drawn.keyboard_count; ++i) {
            if (drawn.keyboards[i] == keyboard.state) {
                return true;
            }
        }
    }
    return false;
}

// The table can go at the return, as the plan keeps no pointer to it.
KeymapPlan plan_keymap(const BindingRecords& records) {
    ValueTable scratch;
    return plan_keymap(records, scratch);
}

KeymapPlan plan_keymap(const BindingRecords& records, ValueTable& scratch) {
    KeymapPlan plan;
    // Made at their full length and filled in place, a field at a time: a
    // place put together first and copied in would be read back whole just
    // after its fields were stored one by one, which stalls the processor
    // on every record.
    plan.records.resize(records.size());
    RepeatedCodes repeated(scratch);
    std::array<std::array<bool, modifier_state_count>, layer_count> shows{};
    // The tables are reached through pointers of their own and the count
    // kept here: a reason is stored as a byte, which the compiler takes for
    // one that may change any object, the plan's vectors and count among
    // them, and would read those back after every record.
    RecordPlace* const places = plan.records.data();
    PlaceRepeats* const repeats_at_place = plan.repeats_at_place.data();
    BindingRecord* const at_place = plan.at_place.data();
    std::size_t unshown_count = 0;
    std::size_t number = 0;
    for (const BindingRecord record : records) {
        RecordPlace& place = places[number];
        Unshown why = Unshown::shown;
        // Every record is offered, before its name or command is looked at, so the first record of
        // a code holds it even when no keyboard shows that one. If record 0 has command 0 and
        // record 1 the same code with a command, record 1 is still a repeat, with `at` 0.
        if (const auto first = repeated.offer(record.key_code, number)) {
            why = Unshown::repeat;
            place.at = static_cast<std::uint16_t>(*first);
            // The holder comes earlier in the file, so its place is already final. Its `at` is a
            // place number only when it is shown, hence the test before it is used as an index.
            const RecordPlace& held = places[*first];
            if (held.why == Unshown::shown) {
                PlaceRepeats& repeats = repeats_at_place[held.at];
                // Only the first repeat finds the count at 0 and leaves its number. With one shown
                // code at records 2, 5 and 9, the place ends with count 2 and first 5.
                if (repeats.count++ == 0) {
                    repeats.first = static_cast<std::uint16_t>(number);
                }
            }
        } else {
            // For an unnamed code or a missing command `at` keeps the 0 from the resize; `why`
            // must be read first, as 0 is also a valid number.
            const KeyPlacement* const placement = placement_of(record.key_code);
            if (!placement) {
                why = Unshown::unnamed_code;
            } else if (record.command_id == 0) {
                why = Unshown::no_command;
            } else {
                const std::size_t at = place_number(placement->layer, placement->key, placement->state);
                place.at = static_cast<std::uint16_t>(at);
                at_place[at] = record;
                plan.place_used[at] = true;
                shows[layer_index(placement->layer)][state_index(placement->state)] = true;
            }
        }
        place.why = why;
        unshown_count += why != Unshown::shown ? 1 : 0;
        ++number;
    }
    plan.unshown_count = unshown_count;
    // Walking the table rather than the records gives the drawing order, whatever the order of the
    // file.
    for (const LayerInfo& info : layers) {
        LayerPlan layer{info.layer, {}, 0};
        for (std::size_t state = 0; state < info.state_count; ++state) {
            if (shows[layer_index(info.layer)][state]) {
                // Packs the states that show a binding to the front: marks for states 0 and 2
                // alone give two keyboards, in entries 0 and 1.
                layer.keyboards[layer.keyboard_count++] = static_cast<ModifierState>(state);
            }
        }
        if (layer.keyboard_count != 0) {
            plan.layers.push_back(layer);
        }
    }
    return plan;
}

std::string_view layer_anchor(Layer layer) {
    return layer_anchors[layer_index(layer)];
}
std::string_view layer_title(Layer layer) {
    return layer_titles[layer_index(layer)];
}
std::string_view layer_note(Layer layer) {
    return layer_notes[layer_index(layer)];
}
// The view is of a literal, so it outlives any plan. For Shift and Ctrl together after a prefix it
// is empty.
std::string_view keyboard_anchor(KeyboardId keyboard) {
    return keyboard_anchors[layer_index(keyboard.layer)][state_index(keyboard.state)];
}
std::string_view keyboard_title(KeyboardId keyboard) {
    return keyboard_titles[layer_index(keyboard.layer)][state_index(keyboard.state)];
}
std::string_view keyboard_note(KeyboardId keyboard) {
    return keyboard_notes[layer_index(keyboard.layer)][state_index(keyboard.state)];
}

}  // namespace bindlist

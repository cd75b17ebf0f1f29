#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/tables/key_codes.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "views/keyboards/keyboard_layout.hpp"

// Where the drawing shows each named key code: on which keyboard (the keys
// pressed alone, or the second key after one of the four prefix keys), on
// which key, and in which modifier state. The drawing places a code only
// where this table lists it; the checks below hold it to the key name table.
namespace bindlist {

// One keyboard each, in the order the drawing shows them.
enum class Layer : std::uint8_t { keys, esc, ctrl_b, ctrl_f, ctrl_x };
inline constexpr std::size_t layer_count = 5;

// The modifiers held with the key. After a prefix key only plain, Shift (the
// punctuation character that the key types with Shift on a US layout) and
// Ctrl occur.
enum class ModifierState : std::uint8_t { plain, shift, ctrl, shift_ctrl };
inline constexpr std::size_t modifier_state_count = 4;
// Each state's name as the drawing writes it for scripts, in the order of
// ModifierState.
inline constexpr std::array<std::string_view, modifier_state_count> modifier_state_ids = {"plain", "shift", "ctrl",
                                                                                          "shift-ctrl"};

struct KeyPlacement {
    std::uint16_t code;
    Layer layer;
    Key key;
    ModifierState state;
};

struct LayerInfo {
    Layer layer;
    std::string_view name;  // as the key names spell the prefix
    std::uint16_t prefix_bit;
    // The prefix key on the keys' keyboards: the key, and the modifier state
    // it is pressed in (ESC alone; Ctrl-B, Ctrl-F and Ctrl-X with Ctrl).
    Key prefix_key;
    ModifierState prefix_state;
    // The modifier states of its keyboards: four for the keys, three after
    // a prefix (plain, shift and ctrl).
    std::size_t state_count;
};

inline constexpr std::array<LayerInfo, layer_count> layers = {{
    {Layer::keys, "Keys", 0, Key::esc, ModifierState::plain, 4},
    {Layer::esc, "ESC", KEY_PREFIX_ESC, Key::esc, ModifierState::plain, 3},
    {Layer::ctrl_b, "Ctrl-B", KEY_PREFIX_CTRL_B, Key::b, ModifierState::ctrl, 3},
    {Layer::ctrl_f, "Ctrl-F", KEY_PREFIX_CTRL_F, Key::f, ModifierState::ctrl, 3},
    {Layer::ctrl_x, "Ctrl-X", KEY_PREFIX_CTRL_X, Key::x, ModifierState::ctrl, 3},
}};

constexpr std::size_t layer_index(Layer layer) {
    return static_cast<std::size_t>(layer);
}

// A punctuation character after a prefix key, and the key that types it on a
// US layout: with Shift, but "=" and "-", which stand on their keys.
struct PunctuationKey {
    char character;
    Key key;
    ModifierState state;
};

inline constexpr std::array<PunctuationKey, 10> prefix_punctuation = {{
    {'@', Key::digit_2, ModifierState::shift},
    {'>', Key::period, ModifierState::shift},
    {'<', Key::comma, ModifierState::shift},
    {'!', Key::digit_1, ModifierState::shift},
    {'=', Key::equals, ModifierState::plain},
    {'#', Key::digit_3, ModifierState::shift},
    {'(', Key::digit_9, ModifierState::shift},
    {')', Key::digit_0, ModifierState::shift},
    {'-', Key::minus, ModifierState::plain},
    {'~', Key::grave, ModifierState::shift},
}};

namespace placement_rows {

inline constexpr std::uint16_t shift_ctrl = KEY_SHIFT | KEY_CTRL;

// The editing and movement keys, Enter, BackSpace and Keypad 5, with the
// modifiers that the name table holds for them.
inline constexpr auto editing_keys = std::to_array<KeyPlacement>({
    {KEY_VIRTUAL | vk_enter, Layer::keys, Key::enter, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_enter, Layer::keys, Key::enter, ModifierState::shift},
    {KEY_VIRTUAL | KEY_CTRL | vk_enter, Layer::keys, Key::enter, ModifierState::ctrl},
    {KEY_VIRTUAL | vk_down, Layer::keys, Key::down, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_down, Layer::keys, Key::down, ModifierState::shift},
    {KEY_VIRTUAL | vk_up, Layer::keys, Key::up, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_up, Layer::keys, Key::up, ModifierState::shift},
    {KEY_VIRTUAL | vk_home, Layer::keys, Key::home, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_home, Layer::keys, Key::home, ModifierState::shift},
    {KEY_VIRTUAL | vk_end, Layer::keys, Key::end, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_end, Layer::keys, Key::end, ModifierState::shift},
    {KEY_VIRTUAL | vk_left, Layer::keys, Key::left, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_left, Layer::keys, Key::left, ModifierState::shift},
    {KEY_VIRTUAL | KEY_CTRL | vk_left, Layer::keys, Key::left, ModifierState::ctrl},
    {KEY_VIRTUAL | shift_ctrl | vk_left, Layer::keys, Key::left, ModifierState::shift_ctrl},
    {KEY_VIRTUAL | vk_right, Layer::keys, Key::right, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_right, Layer::keys, Key::right, ModifierState::shift},
    {KEY_VIRTUAL | KEY_CTRL | vk_right, Layer::keys, Key::right, ModifierState::ctrl},
    {KEY_VIRTUAL | shift_ctrl | vk_right, Layer::keys, Key::right, ModifierState::shift_ctrl},
    {KEY_VIRTUAL | vk_page_up, Layer::keys, Key::page_up, ModifierState::plain},
    {KEY_VIRTUAL | KEY_CTRL | vk_page_up, Layer::keys, Key::page_up, ModifierState::ctrl},
    {KEY_VIRTUAL | shift_ctrl | vk_page_up, Layer::keys, Key::page_up, ModifierState::shift_ctrl},
    {KEY_VIRTUAL | vk_page_down, Layer::keys, Key::page_down, ModifierState::plain},
    {KEY_VIRTUAL | KEY_CTRL | vk_page_down, Layer::keys, Key::page_down, ModifierState::ctrl},
    {KEY_VIRTUAL | shift_ctrl | vk_page_down, Layer::keys, Key::page_down, ModifierState::shift_ctrl},
    {backspace, Layer::keys, Key::back_space, ModifierState::plain},
    {KEY_CTRL | backspace, Layer::keys, Key::back_space, ModifierState::ctrl},
    {KEY_VIRTUAL | vk_delete, Layer::keys, Key::del, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_delete, Layer::keys, Key::del, ModifierState::shift},
    {KEY_VIRTUAL | KEY_CTRL | vk_delete, Layer::keys, Key::del, ModifierState::ctrl},
    {KEY_VIRTUAL | vk_insert, Layer::keys, Key::insert, ModifierState::plain},
    {KEY_VIRTUAL | KEY_SHIFT | vk_insert, Layer::keys, Key::insert, ModifierState::shift},
    {KEY_VIRTUAL | KEY_CTRL | vk_insert, Layer::keys, Key::insert, ModifierState::ctrl},
    {KEY_VIRTUAL | vk_clear, Layer::keys, Key::keypad_5, ModifierState::plain},
    {KEY_VIRTUAL | KEY_CTRL | vk_clear, Layer::keys, Key::keypad_5, ModifierState::ctrl},
});

// The function keys that the name table holds with each modifier state.
inline constexpr std::array<int, 11> function_keys_alone = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
inline constexpr std::array<int, 9> function_keys_with_ctrl = {1, 2, 3, 5, 7, 8, 9, 11, 12};

// Ctrl with a letter has no row for these, the prefix keys and the keys that
// are BackSpace and Tab.
inline constexpr std::string_view ctrl_letters = "ACDEGJKLMNOPQRSTUVWYZ";

// The second keys after each prefix key, without a row after Ctrl-X: Ctrl-S.
constexpr bool second_key_has_row(Layer layer, std::uint16_t character) {
    return !(layer == Layer::ctrl_x && character == ctrl('S'));
}

constexpr std::size_t count_rows() {
    std::size_t count = editing_keys.size() + ctrl_letters.size() + 26;
    count += 2 * (function_keys_alone.size() + function_keys_with_ctrl.size());
    for (const LayerInfo& info : layers) {
        if (info.prefix_bit == 0) {
            continue;
        }
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            count += second_key_has_row(info.layer, ctrl(letter)) ? 2u : 1u;
        }
        count += 10 + prefix_punctuation.size() + 1;
    }
    return count;
}

}  // namespace placement_rows

inline constexpr auto key_placement_table = [] {
    using namespace placement_rows;
    std::array<KeyPlacement, count_rows()> rows{};
    std::size_t next = 0;
    auto add = [&rows, &next](std::uint16_t code, Layer layer, Key key, ModifierState state) {
        rows[next++] = {code, layer, key, state};
    };
    for (const KeyPlacement& row : editing_keys) {
        add(row.code, row.layer, row.key, row.state);
    }
    for (char letter : ctrl_letters) {
        add(ctrl(letter), Layer::keys, letter_key(letter), ModifierState::ctrl);
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        add(static_cast<std::uint16_t>(KEY_SHIFT | ctrl(letter)), Layer::keys, letter_key(letter),
            ModifierState::shift_ctrl);
    }
    auto function_keys = [&add](auto numbers, std::uint16_t modifiers, ModifierState state) {
        for (int n : numbers) {
            add(static_cast<std::uint16_t>(KEY_VIRTUAL | modifiers | function_key(n)), Layer::keys,
                static_cast<Key>(key_index(Key::f1) + static_cast<std::size_t>(n - 1)), state);
        }
    };
    function_keys(function_keys_alone, 0, ModifierState::plain);
    function_keys(function_keys_alone, KEY_SHIFT, ModifierState::shift);
    function_keys(function_keys_with_ctrl, KEY_CTRL, ModifierState::ctrl);
    function_keys(function_keys_with_ctrl, shift_ctrl, ModifierState::shift_ctrl);

    for (const LayerInfo& info : layers) {
        if (info.prefix_bit == 0) {
            continue;
        }
        const auto second = [&info](std::uint16_t character) {
            return static_cast<std::uint16_t>(info.prefix_bit | character);
        };
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            add(second(static_cast<std::uint16_t>(letter)), info.layer, letter_key(letter), ModifierState::plain);
            if (second_key_has_row(info.layer, ctrl(letter))) {
                add(second(ctrl(letter)), info.layer, letter_key(letter), ModifierState::ctrl);
            }
        }
        for (char digit = '0'; digit <= '9'; ++digit) {
            const Key key = digit == '0'
                                ? Key::digit_0
                                : static_cast<Key>(key_index(Key::digit_1) + static_cast<std::size_t>(digit - '1'));
            add(second(static_cast<std::uint16_t>(digit)), info.layer, key, ModifierState::plain);
        }
        for (const PunctuationKey& mark : prefix_punctuation) {
            add(second(static_cast<std::uint16_t>(mark.character)), info.layer, mark.key, mark.state);
        }
        add(second(' '), info.layer, Key::space, ModifierState::plain);
    }
    return rows;
}();

// A place as one number, for the checks and for lookups by place.
constexpr std::size_t place_number(Layer layer, Key key, ModifierState state) {
    return (layer_index(layer) * key_count + key_index(key)) * modifier_state_count + static_cast<std::size_t>(state);
}
inline constexpr std::size_t place_count = layer_count * key_count * modifier_state_count;
// And back: the layer, the key and the modifier state of a place number.
constexpr Layer layer_of_place(std::size_t place) {
    return static_cast<Layer>(place / modifier_state_count / key_count);
}
constexpr Key key_of_place(std::size_t place) {
    return static_cast<Key>(place / modifier_state_count % key_count);
}
constexpr ModifierState state_of_place(std::size_t place) {
    return static_cast<ModifierState>(place % modifier_state_count);
}
static_assert(layer_of_place(place_number(Layer::ctrl_x, Key::keypad_decimal, ModifierState::ctrl)) == Layer::ctrl_x &&
                  key_of_place(place_number(Layer::esc, Key::keypad_decimal, ModifierState::shift)) ==
                      Key::keypad_decimal &&
                  state_of_place(place_number(Layer::keys, Key::esc, ModifierState::shift_ctrl)) ==
                      ModifierState::shift_ctrl,
              "a place number gives back its layer, key and state");

// The key code that each place stands for, by place number; 0, which no
// key name carries, where none does.
inline constexpr auto code_at_place = [] {
    std::array<std::uint16_t, place_count> codes{};
    for (const KeyPlacement& row : key_placement_table) {
        codes[place_number(row.layer, row.key, row.state)] = row.code;
    }
    return codes;
}();

// The layer that a prefix key on the keys' keyboards opens, if the place is
// one.
constexpr const LayerInfo* prefix_opened_at(Key key, ModifierState state) {
    for (const LayerInfo& info : layers) {
        if (info.prefix_bit != 0 && info.prefix_key == key && info.prefix_state == state) {
            return &info;
        }
    }
    return nullptr;
}

// The modifier keys held for a modifier state: both Shift keys, both Ctrl
// keys, or all four.
constexpr bool held_in(ModifierState state, Key key) {
    const bool shift = key == Key::left_shift || key == Key::right_shift;
    const bool ctrl = key == Key::left_ctrl || key == Key::right_ctrl;
    switch (state) {
        case ModifierState::plain:
            return false;
        case ModifierState::shift:
            return shift;
        case ModifierState::ctrl:
            return ctrl;
        case ModifierState::shift_ctrl:
            return shift || ctrl;
    }
    return false;
}

// The character that a key types with Shift after a prefix, or 0.
constexpr char shifted_after_prefix(Key key) {
    for (const PunctuationKey& mark : prefix_punctuation) {
        if (mark.key == key && mark.state == ModifierState::shift) {
            return mark.character;
        }
    }
    return 0;
}

// Whether a key can be the second key after a prefix: one that some code
// of a prefix's layer is placed on. A prefix's keyboards show these keys
// alone.
inline constexpr auto follows_prefix = [] {
    std::array<bool, key_count> follows{};
    for (const KeyPlacement& row : key_placement_table) {
        if (row.layer != Layer::keys) {
            follows[key_index(row.key)] = true;
        }
    }
    return follows;
}();

constexpr bool can_follow_prefix(Key key) {
    return follows_prefix[key_index(key)];
}

namespace placement_checks {

template <std::size_t N>
constexpr std::array<std::uint16_t, N> sorted_codes(const std::array<KeyPlacement, N>& rows) {
    std::array<std::uint16_t, N> codes{};
    std::transform(rows.begin(), rows.end(), codes.begin(), [](const KeyPlacement& row) { return row.code; });
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The placed codes and the named codes are the same set, each once.
constexpr bool places_every_named_code_once() {
    if (key_placement_table.size() != key_name_table.size()) {
        return false;
    }
    const auto placed = sorted_codes(key_placement_table);
    std::array<std::uint16_t, key_name_table.size()> named{};
    std::transform(key_name_table.begin(), key_name_table.end(), named.begin(),
                   [](const KeyNameRow& row) { return row.code; });
    std::sort(named.begin(), named.end());
    return std::adjacent_find(placed.begin(), placed.end()) == placed.end() && placed == named;
}

constexpr bool no_place_taken_twice() {
    std::array<std::size_t, key_placement_table.size()> places{};
    std::transform(key_placement_table.begin(), key_placement_table.end(), places.begin(),
                   [](const KeyPlacement& row) { return place_number(row.layer, row.key, row.state); });
    std::sort(places.begin(), places.end());
    return std::adjacent_find(places.begin(), places.end()) == places.end();
}

// A prefix's keyboard shows the main block from the number row down, so
// every second key must stand there.
constexpr bool second_keys_in_main_block() {
    return std::all_of(key_placement_table.begin(), key_placement_table.end(), [](const KeyPlacement& row) {
        const KeyCap& cap = keyboard_layout[key_index(row.key)];
        return row.layer == Layer::keys || (in_main_block(cap) && cap.y >= keyboard_rows::number_row);
    });
}

constexpr bool every_key_at_its_index() {
    for (std::size_t i = 0; i < keyboard_layout.size(); ++i) {
        const KeyCap& cap = keyboard_layout[i];
        if (key_index(cap.key) != i || cap.label.empty() || cap.width <= 0 || cap.height <= 0 ||
            cap.x + cap.width > board_width || cap.y + cap.height > board_height) {
            return false;
        }
    }
    return true;
}

// No two keys overlap.
constexpr bool no_keys_overlap() {
    for (std::size_t i = 0; i < keyboard_layout.size(); ++i) {
        const KeyCap& a = keyboard_layout[i];
        for (std::size_t j = i + 1; j < keyboard_layout.size(); ++j) {
            const KeyCap& b = keyboard_layout[j];
            if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height) {
                return false;
            }
        }
    }
    return true;
}

// A prefix key on the keys' keyboards is a place that no key code takes,
// so that it never hides a binding.
constexpr bool prefix_keys_hold_no_code() {
    for (const LayerInfo& info : layers) {
        if (info.prefix_bit != 0 && code_at_place[place_number(Layer::keys, info.prefix_key, info.prefix_state)] != 0) {
            return false;
        }
    }
    return true;
}

// Every placement uses a modifier state that its layer's keyboards have.
constexpr bool states_within_their_layer() {
    return std::all_of(key_placement_table.begin(), key_placement_table.end(), [](const KeyPlacement& row) {
        return static_cast<std::size_t>(row.state) < layers[layer_index(row.layer)].state_count;
    });
}

}  // namespace placement_checks

static_assert(key_placement_table.size() == 413);
static_assert(placement_checks::places_every_named_code_once(),
              "every named key code is placed once, and every placed code is named");
static_assert(placement_checks::no_place_taken_twice(), "two codes in one state of one key");
static_assert(placement_checks::second_keys_in_main_block());
static_assert(placement_checks::every_key_at_its_index(), "each key of the layout once, in the order of Key");
static_assert(placement_checks::no_keys_overlap(), "two keys of the layout overlap");
static_assert(placement_checks::prefix_keys_hold_no_code(), "a prefix key stands where a key code is placed");
static_assert(placement_checks::states_within_their_layer(), "a code placed in a modifier state its layer lacks");

}  // namespace bindlist

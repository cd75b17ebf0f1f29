#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A full-size US keyboard (ANSI, 104 keys) as the drawing shows it: where each
// key stands and what its cap says. Positions and sizes are in hundredths of
// a key unit (the distance from one letter key to the next), from the top
// left corner of the Esc key; the function row stands half a unit above the
// number row, and the editing keys and the keypad a quarter unit right of
// the main block.
namespace bindlist {

// clang-format off
enum class Key : std::uint8_t {
    // function row
    esc, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, print_screen, scroll_lock, pause,
    // number row
    grave, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9, digit_0, minus, equals,
    back_space, insert, home, page_up, num_lock, keypad_divide, keypad_multiply, keypad_subtract,
    // the letters, A to Z in order, wherever they stand
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    // the rest of the main block
    tab, left_bracket, right_bracket, backslash, caps_lock, semicolon, quote, enter, left_shift, comma, period, slash,
    right_shift, left_ctrl, left_win, left_alt, space, right_alt, right_win, menu, right_ctrl,
    // editing keys, arrows and keypad
    del, end, page_down, up, left, down, right, keypad_7, keypad_8, keypad_9, keypad_add, keypad_4, keypad_5,
    keypad_6, keypad_1, keypad_2, keypad_3, keypad_enter, keypad_0, keypad_decimal,
};
// clang-format on

inline constexpr std::size_t key_count = static_cast<std::size_t>(Key::keypad_decimal) + 1;

// Each key's name as the drawing writes it for scripts, in the order of Key.
// clang-format off
inline constexpr std::array<std::string_view, key_count> key_ids = {
    "esc", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "print_screen", "scroll_lock",
    "pause", "grave", "digit_1", "digit_2", "digit_3", "digit_4", "digit_5", "digit_6", "digit_7", "digit_8",
    "digit_9", "digit_0", "minus", "equals", "backspace", "insert", "home", "page_up", "num_lock", "keypad_divide",
    "keypad_multiply", "keypad_subtract", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "tab", "left_bracket", "right_bracket", "backslash",
    "caps_lock", "semicolon", "quote", "enter", "left_shift", "comma", "period", "slash", "right_shift", "left_ctrl",
    "left_win", "left_alt", "space", "right_alt", "right_win", "menu", "right_ctrl", "del", "end", "page_down", "up",
    "left", "down", "right", "keypad_7", "keypad_8", "keypad_9", "keypad_add", "keypad_4", "keypad_5", "keypad_6",
    "keypad_1", "keypad_2", "keypad_3", "keypad_enter", "keypad_0", "keypad_decimal",
};
// clang-format on

// Each key's name as a tooltip gives it where no binding's key name does,
// in the order of Key.
// clang-format off
inline constexpr std::array<std::string_view, key_count> key_titles = {
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Print Screen", "Scroll Lock",
    "Pause", "Grave accent (`)", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Minus (-)", "Equals (=)",
    "Backspace", "Ins", "Home", "PgUp", "Num Lock", "Keypad /", "Keypad *", "Keypad -", "A", "B", "C", "D", "E",
    "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Tab",
    "Left bracket ([)", "Right bracket (])", "Backslash (\\)", "Caps Lock", "Semicolon (;)", "Quote (')", "Enter",
    "Left Shift", "Comma (,)", "Full stop (.)", "Slash (/)", "Right Shift", "Left Ctrl", "Left Windows", "Left Alt",
    "Space", "Right Alt", "Right Windows", "Menu", "Right Ctrl", "Del", "End", "PgDn", "Up", "Left", "Down", "Right",
    "Keypad 7", "Keypad 8", "Keypad 9", "Keypad +", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 1", "Keypad 2",
    "Keypad 3", "Keypad Enter", "Keypad 0", "Keypad .",
};
// clang-format on

constexpr std::size_t key_index(Key key) {
    return static_cast<std::size_t>(key);
}

// The key of a letter, 'A' to 'Z'.
constexpr Key letter_key(char upper_case_letter) {
    return static_cast<Key>(key_index(Key::a) + static_cast<std::size_t>(upper_case_letter - 'A'));
}

struct KeyCap {
    Key key;
    std::string_view label;  // what the cap says
    std::int16_t x, y, width, height;
};

// One unit, and the parts of the board.
inline constexpr std::int16_t key_unit = 100;
inline constexpr std::int16_t main_block_width = 1500;  // Esc to the right Ctrl
inline constexpr std::int16_t board_width = 2250;       // to the keypad's right edge
inline constexpr std::int16_t board_height = 650;       // function row, gap, five rows

namespace keyboard_rows {

inline constexpr std::int16_t function_row = 0;
inline constexpr std::int16_t number_row = 150;
inline constexpr std::int16_t top_row = 250;
inline constexpr std::int16_t home_row = 350;
inline constexpr std::int16_t bottom_row = 450;
inline constexpr std::int16_t space_row = 550;
inline constexpr std::int16_t editing_keys = 1525;
inline constexpr std::int16_t keypad = 1850;

}  // namespace keyboard_rows

// Every key once, in the order of `Key`.
inline constexpr auto keyboard_layout = [] {
    using namespace keyboard_rows;
    std::array<KeyCap, key_count> caps{};
    auto put = [&caps](Key key, std::string_view label, int x, int y, int width = 100, int height = 100) {
        caps[key_index(key)] = {key,
                                label,
                                static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y),
                                static_cast<std::int16_t>(width),
                                static_cast<std::int16_t>(height)};
    };
    // A row of letter keys of one unit each, from `x`.
    auto letter_row = [&put](std::string_view letters, int x, int y) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            put(letter_key(letters[i]), letters.substr(i, 1), x + static_cast<int>(i) * 100, y);
        }
    };

    put(Key::esc, "Esc", 0, function_row);
    constexpr std::array<std::string_view, 12> f_labels = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                           "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int n = 0; n < 12; ++n) {
        // three groups of four, half a unit apart
        put(static_cast<Key>(key_index(Key::f1) + static_cast<std::size_t>(n)), f_labels[static_cast<std::size_t>(n)],
            200 + n * 100 + (n / 4) * 50, function_row);
    }
    put(Key::print_screen, "PrtSc", editing_keys, function_row);
    put(Key::scroll_lock, "ScrLk", editing_keys + 100, function_row);
    put(Key::pause, "Pause", editing_keys + 200, function_row);

    put(Key::grave, "`", 0, number_row);
    constexpr std::string_view digit_labels = "1234567890";
    for (std::size_t i = 0; i < digit_labels.size(); ++i) {
        put(static_cast<Key>(key_index(Key::digit_1) + i), digit_labels.substr(i, 1), 100 + static_cast<int>(i) * 100,
            number_row);
    }
    put(Key::minus, "-", 1100, number_row);
    put(Key::equals, "=", 1200, number_row);
    put(Key::back_space, "Backspace", 1300, number_row, 200);
    put(Key::insert, "Ins", editing_keys, number_row);
    put(Key::home, "Home", editing_keys + 100, number_row);
    put(Key::page_up, "PgUp", editing_keys + 200, number_row);
    put(Key::num_lock, "Num", keypad, number_row);
    put(Key::keypad_divide, "/", keypad + 100, number_row);
    put(Key::keypad_multiply, "*", keypad + 200, number_row);
    put(Key::keypad_subtract, "-", keypad + 300, number_row);

    put(Key::tab, "Tab", 0, top_row, 150);
    letter_row("QWERTYUIOP", 150, top_row);
    put(Key::left_bracket, "[", 1150, top_row);
    put(Key::right_bracket, "]", 1250, top_row);
    put(Key::backslash, "\\", 1350, top_row, 150);
    put(Key::del, "Del", editing_keys, top_row);
    put(Key::end, "End", editing_keys + 100, top_row);
    put(Key::page_down, "PgDn", editing_keys + 200, top_row);
    put(Key::keypad_7, "7", keypad, top_row);
    put(Key::keypad_8, "8", keypad + 100, top_row);
    put(Key::keypad_9, "9", keypad + 200, top_row);
    put(Key::keypad_add, "+", keypad + 300, top_row, 100, 200);

    put(Key::caps_lock, "Caps", 0, home_row, 175);
    letter_row("ASDFGHJKL", 175, home_row);
    put(Key::semicolon, ";", 1075, home_row);
    put(Key::quote, "'", 1175, home_row);
    put(Key::enter, "Enter", 1275, home_row, 225);
    put(Key::keypad_4, "4", keypad, home_row);
    put(Key::keypad_5, "5", keypad + 100, home_row);
    put(Key::keypad_6, "6", keypad + 200, home_row);

    put(Key::left_shift, "Shift", 0, bottom_row, 225);
    letter_row("ZXCVBNM", 225, bottom_row);
    put(Key::comma, ",", 925, bottom_row);
    put(Key::period, ".", 1025, bottom_row);
    put(Key::slash, "/", 1125, bottom_row);
    put(Key::right_shift, "Shift", 1225, bottom_row, 275);
    put(Key::up, "Up", editing_keys + 100, bottom_row);
    put(Key::keypad_1, "1", keypad, bottom_row);
    put(Key::keypad_2, "2", keypad + 100, bottom_row);
    put(Key::keypad_3, "3", keypad + 200, bottom_row);
    put(Key::keypad_enter, "Enter", keypad + 300, bottom_row, 100, 200);

    put(Key::left_ctrl, "Ctrl", 0, space_row, 125);
    put(Key::left_win, "Win", 125, space_row, 125);
    put(Key::left_alt, "Alt", 250, space_row, 125);
    put(Key::space, "Space", 375, space_row, 625);
    put(Key::right_alt, "Alt", 1000, space_row, 125);
    put(Key::right_win, "Win", 1125, space_row, 125);
    put(Key::menu, "Menu", 1250, space_row, 125);
    put(Key::right_ctrl, "Ctrl", 1375, space_row, 125);
    put(Key::left, "Left", editing_keys, space_row);
    put(Key::down, "Down", editing_keys + 100, space_row);
    put(Key::right, "Right", editing_keys + 200, space_row);
    put(Key::keypad_0, "0", keypad, space_row, 200);
    put(Key::keypad_decimal, ".", keypad + 200, space_row);
    return caps;
}();

// A keyboard layout as the views draw it: its name, as a drawing's header
// says it, and each key's place and cap. The plan holds the layout that its
// figures read. The US one is the only layout; a second would come in as
// another value of this, with its own caps and, for key_placement.hpp,
// the characters its keys type with Shift after a prefix.
struct KeyboardLayout {
    std::string_view name;
    const std::array<KeyCap, key_count>* caps;
};
inline constexpr KeyboardLayout us_keyboard_layout = {"US", &keyboard_layout};

// Whether the key stands in the main block (Esc to the right Ctrl).
constexpr bool in_main_block(const KeyCap& cap) {
    return cap.x < main_block_width;
}

// A whole keyboard as the figures draw it, no wider than its main block:
// the editing keys and the keypad stand under the main block, half a unit
// below it and flush with its right edge, as they stand to its right on the
// board.
inline constexpr std::int16_t rest_band_top = board_height + 50;
inline constexpr std::int16_t rest_band_shift = board_width - main_block_width;
static_assert(keyboard_rows::editing_keys - rest_band_shift >= 0, "the editing keys stand under the main block");

}  // namespace bindlist

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/tables/key_codes.hpp"
#include "keymap/tables/key_name_table.hpp"

// The parts of each name of the key name table, as the name says them: the
// prefix key pressed first ("Ctrl-X" of "Ctrl-X Ctrl-S"), the modifiers held
// with the key ("Shift-Ctrl-" of "Shift-Ctrl-PgDn") and the key itself
// ("PgDn", "Keypad 5", ")"). Made from the names at compile time and checked
// against every name and its key code.
namespace bindlist {

enum class KeyModifiers : std::uint8_t { none, shift, ctrl, shift_ctrl };

struct KeyParts {
    std::string_view prefix;  // empty for a key pressed alone
    KeyModifiers modifiers = KeyModifiers::none;
    std::string_view key;
};

// The four prefix keys by name, each with its bit of the key code.
struct PrefixName {
    std::string_view name;
    std::uint16_t bit;
};
inline constexpr std::array<PrefixName, 4> prefix_names = {{
    {"ESC", KEY_PREFIX_ESC},
    {"Ctrl-B", KEY_PREFIX_CTRL_B},
    {"Ctrl-F", KEY_PREFIX_CTRL_F},
    {"Ctrl-X", KEY_PREFIX_CTRL_X},
}};

inline constexpr std::string_view shift_word = "Shift-";
inline constexpr std::string_view ctrl_word = "Ctrl-";

// A name taken apart: a prefix and one space, then "Shift-" and "Ctrl-" in
// that order, each only where something follows it, then the key.
constexpr KeyParts key_parts_of(std::string_view name) {
    KeyParts parts;
    for (const PrefixName& prefix : prefix_names) {
        if (name.size() > prefix.name.size() + 1 && name.starts_with(prefix.name) && name[prefix.name.size()] == ' ') {
            parts.prefix = name.substr(0, prefix.name.size());
            name.remove_prefix(prefix.name.size() + 1);
            break;
        }
    }
    bool shift = false;
    bool ctrl = false;
    if (name.size() > shift_word.size() && name.starts_with(shift_word)) {
        shift = true;
        name.remove_prefix(shift_word.size());
    }
    if (name.size() > ctrl_word.size() && name.starts_with(ctrl_word)) {
        ctrl = true;
        name.remove_prefix(ctrl_word.size());
    }
    parts.modifiers = shift ? (ctrl ? KeyModifiers::shift_ctrl : KeyModifiers::shift)
                            : (ctrl ? KeyModifiers::ctrl : KeyModifiers::none);
    parts.key = name;
    return parts;
}

// By row of the key name table.
inline constexpr auto key_parts_table = [] {
    std::array<KeyParts, key_name_table.size()> parts{};
    for (std::size_t row = 0; row < key_name_table.size(); ++row) {
        parts[row] = key_parts_of(key_name_table[row].name);
    }
    return parts;
}();

constexpr bool has_shift(KeyModifiers modifiers) {
    return modifiers == KeyModifiers::shift || modifiers == KeyModifiers::shift_ctrl;
}
constexpr bool has_ctrl(KeyModifiers modifiers) {
    return modifiers == KeyModifiers::ctrl || modifiers == KeyModifiers::shift_ctrl;
}

namespace key_parts_checks {

// The parts put together again give the name back.
constexpr bool rebuilds(const KeyParts& parts, std::string_view name) {
    std::size_t at = 0;
    auto take = [&](std::string_view part) {
        if (name.substr(at, part.size()) != part) {
            return false;
        }
        at += part.size();
        return true;
    };
    if (!parts.prefix.empty() && !(take(parts.prefix) && take(" "))) {
        return false;
    }
    if (has_shift(parts.modifiers) && !take(shift_word)) {
        return false;
    }
    if (has_ctrl(parts.modifiers) && !take(ctrl_word)) {
        return false;
    }
    return !parts.key.empty() && take(parts.key) && at == name.size();
}

// The parts say what the code's bits say: the prefix by its bit, Shift by
// KEY_SHIFT, and Ctrl by KEY_CTRL or, for a character code, by a control
// character (Ctrl-A is 0x01), BackSpace's 0x08 alone excepted.
constexpr bool agrees_with_code(const KeyParts& parts, std::uint16_t code) {
    std::uint16_t prefix_bit = 0;
    for (const PrefixName& prefix : prefix_names) {
        if (prefix.name == parts.prefix) {
            prefix_bit = prefix.bit;
        }
    }
    constexpr std::uint16_t prefix_bits = KEY_PREFIX_ESC | KEY_PREFIX_CTRL_B | KEY_PREFIX_CTRL_F | KEY_PREFIX_CTRL_X;
    const unsigned low = code & 0xFFu;
    const bool control_character = (code & KEY_VIRTUAL) == 0 && low >= 0x01 && low <= 0x1A && parts.key != "BackSpace";
    return (code & prefix_bits) == prefix_bit && ((code & KEY_SHIFT) != 0) == has_shift(parts.modifiers) &&
           ((code & KEY_CTRL) != 0 || control_character) == has_ctrl(parts.modifiers);
}

constexpr bool every_row_agrees() {
    for (std::size_t row = 0; row < key_name_table.size(); ++row) {
        if (!rebuilds(key_parts_table[row], key_name_table[row].name) ||
            !agrees_with_code(key_parts_table[row], key_name_table[row].code)) {
            return false;
        }
    }
    return true;
}
static_assert(every_row_agrees(), "every key name's parts give back the name and agree with its code's bits");

}  // namespace key_parts_checks

}  // namespace bindlist

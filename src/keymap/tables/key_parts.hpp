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

// Whether `name` has `word` at `at`, compared character by character: the
// table's parts are made at compile time, within a compiler's budget of
// steps, so the tests are kept to few of them.
constexpr bool has_at(std::string_view name, std::size_t at, std::string_view word) {
    if (name.size() < at + word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (name[at + i] != word[i]) {
            return false;
        }
    }
    return true;
}

// A name taken apart: a prefix and one space, then "Shift-" and "Ctrl-" in
// that order, each only where something follows it, then the key.
constexpr KeyParts key_parts_of(std::string_view name) {
    KeyParts parts;
    // Every prefix's name is "ESC" or "Ctrl-" and a letter; the space after
    // it is looked at first, which rules out all but a few names.
    for (const PrefixName& prefix : prefix_names) {
        const std::size_t length = prefix.name.size();
        if (name.size() > length + 1 && name[length] == ' ' && has_at(name, 0, prefix.name)) {
            parts.prefix = name.substr(0, length);
            name.remove_prefix(length + 1);
            break;
        }
    }
    const bool shift = name.size() > shift_word.size() && name[0] == 'S' && has_at(name, 0, shift_word);
    if (shift) {
        name.remove_prefix(shift_word.size());
    }
    const bool ctrl = name.size() > ctrl_word.size() && name[0] == 'C' && has_at(name, 0, ctrl_word);
    if (ctrl) {
        name.remove_prefix(ctrl_word.size());
    }
    parts.modifiers = shift ? (ctrl ? KeyModifiers::shift_ctrl : KeyModifiers::shift)
                            : (ctrl ? KeyModifiers::ctrl : KeyModifiers::none);
    parts.key = name;
    return parts;
}

// The parts of rows `first` to `first + count - 1`, made in a separate
// evaluation for each quarter of the table, since one evaluation of all 413
// would take more steps than a compiler's default budget.
template <std::size_t first, std::size_t count>
constexpr std::array<KeyParts, count> key_parts_of_rows() {
    std::array<KeyParts, count> parts{};
    for (std::size_t row = 0; row < count; ++row) {
        parts[row] = key_parts_of(key_name_table[first + row].name);
    }
    return parts;
}

inline constexpr std::size_t key_parts_quarter = (key_name_table.size() + 3) / 4;
inline constexpr auto key_parts_1 = key_parts_of_rows<0, key_parts_quarter>();
inline constexpr auto key_parts_2 = key_parts_of_rows<key_parts_quarter, key_parts_quarter>();
inline constexpr auto key_parts_3 = key_parts_of_rows<2 * key_parts_quarter, key_parts_quarter>();
inline constexpr auto key_parts_4 =
    key_parts_of_rows<3 * key_parts_quarter, key_name_table.size() - 3 * key_parts_quarter>();

// By row of the key name table.
inline constexpr auto key_parts_table = [] {
    std::array<KeyParts, key_name_table.size()> parts{};
    std::size_t row = 0;
    for (const auto* quarter : {key_parts_1.data(), key_parts_2.data(), key_parts_3.data()}) {
        for (std::size_t i = 0; i < key_parts_quarter; ++i) {
            parts[row++] = quarter[i];
        }
    }
    for (const KeyParts& each : key_parts_4) {
        parts[row++] = each;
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

// Rows `first` up to `end`, a quarter of the table in each evaluation.
constexpr bool rows_agree(std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < end && row < key_name_table.size(); ++row) {
        if (!rebuilds(key_parts_table[row], key_name_table[row].name) ||
            !agrees_with_code(key_parts_table[row], key_name_table[row].code)) {
            return false;
        }
    }
    return true;
}
static_assert(rows_agree(0, key_parts_quarter) && rows_agree(key_parts_quarter, 2 * key_parts_quarter),
              "every key name's parts give back the name and agree with its code's bits");
static_assert(rows_agree(2 * key_parts_quarter, 3 * key_parts_quarter) &&
                  rows_agree(3 * key_parts_quarter, key_name_table.size()),
              "every key name's parts give back the name and agree with its code's bits");

}  // namespace key_parts_checks

}  // namespace bindlist

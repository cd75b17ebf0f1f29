// The placement table read against the key names: where a name says a key
// stands, on a US keyboard, the drawing must put its code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/key_placement_lookup.hpp"
#include "views/keyboards/keyboard_layout.hpp"

namespace bindlist {
namespace {

struct Place {
    std::string layer;
    std::string key;  // as key_ids spells it
    std::string state;

    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << place.layer << '/' << place.key << '/' << place.state;
}

constexpr const char* state_names[] = {"plain", "shift", "ctrl", "shift_ctrl"};

std::optional<Place> placed(std::uint16_t code) {
    const auto placement = placement_of(code);
    if (!placement) {
        return std::nullopt;
    }
    return Place{std::string(layers[layer_index(placement->layer)].name),
                 std::string(key_ids[key_index(placement->key)]),
                 state_names[static_cast<std::size_t>(placement->state)]};
}

// The key that a key name's last word stands for.
std::string key_of(const std::string& key) {
    static const std::map<std::string, std::string> named = {
        {"Enter", "enter"},
        {"Down", "down"},
        {"Up", "up"},
        {"Home", "home"},
        {"End", "end"},
        {"Left", "left"},
        {"Right", "right"},
        {"PgUp", "page_up"},
        {"PgDn", "page_down"},
        {"BackSpace", "backspace"},
        {"Del", "del"},
        {"Ins", "insert"},
        {"Keypad 5", "keypad_5"},
        {"Space", "space"},
        // the punctuation after a prefix, on the key that types it
        {"@", "digit_2"},
        {">", "period"},
        {"<", "comma"},
        {"!", "digit_1"},
        {"=", "equals"},
        {"#", "digit_3"},
        {"(", "digit_9"},
        {")", "digit_0"},
        {"-", "minus"},
        {"~", "grave"},
    };
    if (const auto found = named.find(key); found != named.end()) {
        return found->second;
    }
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        return std::string(1, static_cast<char>(key[0] - 'A' + 'a'));
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        return std::string("digit_") + key;
    }
    if (key.size() >= 2 && key[0] == 'F') {
        return "f" + key.substr(1);
    }
    return "?" + key;
}

// Where a key name says its key stands: its prefix picks the keyboard, its
// modifier words the state; after a prefix, a punctuation character is the
// Shift state of the key that types it, but "=" and "-".
Place place_by_name(std::string name) {
    Place place{"Keys", "", "plain"};
    for (const char* prefix : {"ESC", "Ctrl-B", "Ctrl-F", "Ctrl-X"}) {
        const std::string lead = std::string(prefix) + " ";
        if (name.starts_with(lead)) {
            place.layer = prefix;
            name = name.substr(lead.size());
        }
    }
    bool shift = false;
    bool ctrl = false;
    if (name.starts_with("Shift-")) {
        shift = true;
        name = name.substr(6);
    }
    if (name.starts_with("Ctrl-")) {
        ctrl = true;
        name = name.substr(5);
    }
    if (place.layer != "Keys" && name.size() == 1 && std::string("@><!#()~").find(name) != std::string::npos) {
        shift = true;
    }
    place.key = key_of(name);
    place.state = shift && ctrl ? "shift_ctrl" : shift ? "shift" : ctrl ? "ctrl" : "plain";
    return place;
}

TEST(KeyPlacement, EveryNamedCodeStandsWhereItsNameSays) {
    for (const KeyNameRow& row : key_name_table) {
        const std::string name(row.name);
        EXPECT_EQ(placed(row.code), place_by_name(name)) << name;
    }
}

// Codes as the key map stores them, and where the drawing shows each.
TEST(KeyPlacement, CodesAndTheirPlaces) {
    struct Case {
        std::uint16_t code;
        std::optional<Place> place;
    };
    const Case cases[] = {
        {0x0240, Place{"ESC", "digit_2", "shift"}},        // ESC @
        {0x083E, Place{"Ctrl-B", "period", "shift"}},      // Ctrl-B >
        {0x043C, Place{"Ctrl-F", "comma", "shift"}},       // Ctrl-F <
        {0x027E, Place{"ESC", "grave", "shift"}},          // ESC ~
        {0x1021, Place{"Ctrl-X", "digit_1", "shift"}},     // Ctrl-X !
        {0x1029, Place{"Ctrl-X", "digit_0", "shift"}},     // Ctrl-X )
        {0x043D, Place{"Ctrl-F", "equals", "plain"}},      // Ctrl-F =
        {0x102D, Place{"Ctrl-X", "minus", "plain"}},       // Ctrl-X -
        {0x0220, Place{"ESC", "space", "plain"}},          // ESC Space
        {0x0830, Place{"Ctrl-B", "digit_0", "plain"}},     // Ctrl-B 0
        {0x0208, Place{"ESC", "h", "ctrl"}},               // ESC Ctrl-H
        {0x1018, Place{"Ctrl-X", "x", "ctrl"}},            // Ctrl-X Ctrl-X
        {0x1058, Place{"Ctrl-X", "x", "plain"}},           // Ctrl-X X
        {0x0001, Place{"Keys", "a", "ctrl"}},              // Ctrl-A
        {0x4002, Place{"Keys", "b", "shift_ctrl"}},        // Shift-Ctrl-B
        {0x0008, Place{"Keys", "backspace", "plain"}},     // BackSpace
        {0x2008, Place{"Keys", "backspace", "ctrl"}},      // Ctrl-BackSpace
        {0x4008, Place{"Keys", "h", "shift_ctrl"}},        // Shift-Ctrl-H
        {0x800D, Place{"Keys", "enter", "plain"}},         // Enter
        {0xA00D, Place{"Keys", "enter", "ctrl"}},          // Ctrl-Enter
        {0xC028, Place{"Keys", "down", "shift"}},          // Shift-Down
        {0xE021, Place{"Keys", "page_up", "shift_ctrl"}},  // Shift-Ctrl-PgUp
        {0x800C, Place{"Keys", "keypad_5", "plain"}},      // Keypad 5
        {0xA00C, Place{"Keys", "keypad_5", "ctrl"}},       // Ctrl-Keypad 5
        {0xC02D, Place{"Keys", "insert", "shift"}},        // Shift-Ins
        {0x8070, Place{"Keys", "f1", "plain"}},            // F1
        {0xE07B, Place{"Keys", "f12", "shift_ctrl"}},      // Shift-Ctrl-F12
        // codes that no row names: nowhere
        {0x8079, std::nullopt},  // F10
        {0xA073, std::nullopt},  // Ctrl-F4
        {0x1013, std::nullopt},  // Ctrl-X Ctrl-S
        {0x0261, std::nullopt},  // ESC a
        {0xC021, std::nullopt},  // Shift-PgUp
        {0x0041, std::nullopt},  // A alone
        {0x0000, std::nullopt},
        {0xFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placed(c.code), c.place) << std::hex << c.code;
    }
}

TEST(KeyPlacement, OnlyNamedCodesArePlaced) {
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const auto value = static_cast<std::uint16_t>(code);
        ASSERT_EQ(placement_of(value) != nullptr, key_name(value) != unknown_name) << std::hex << code;
    }
}

// The main block's rows are 15 units wide without a gap, as on a US
// keyboard; the function row's groups end where the main block does.
TEST(KeyboardLayout, RowsOfTheMainBlockFillItsWidth) {
    std::map<int, int> width_of_row;
    std::map<int, int> end_of_row;
    for (const KeyCap& cap : keyboard_layout) {
        if (in_main_block(cap)) {
            width_of_row[cap.y] += cap.width;
            end_of_row[cap.y] = std::max(end_of_row[cap.y], cap.x + cap.width);
        }
    }
    for (const int row : {150, 250, 350, 450, 550}) {
        EXPECT_EQ(width_of_row[row], 1500) << row;
        EXPECT_EQ(end_of_row[row], 1500) << row;
    }
    EXPECT_EQ(end_of_row[0], 1500);
    std::map<std::string, int> seen;
    for (const auto id : key_ids) {
        EXPECT_EQ(++seen[std::string(id)], 1) << id;
    }
}

}  // namespace
}  // namespace bindlist

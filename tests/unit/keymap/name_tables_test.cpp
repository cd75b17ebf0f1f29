// The name tables checked against the key code encoding and the command
// numbering, through the lookups the report uses.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"

namespace bindlist {
namespace {

using Row = std::pair<std::string, unsigned>;

// The 413 key rows in order, derived from the encoding: the editing keys as
// listed, then the groups that follow rules.
std::vector<Row> keys_by_the_rules() {
    // In these codes 0x8000 marks the editing keys, 0x4000 adds Shift and 0x2000 adds Ctrl:
    // Shift-Ctrl-Left is 0x8000 + 0x4000 + 0x2000 + 0x25, or 0xE025. BackSpace is the exception
    // without 0x8000. The order counts, because the table is compared row by row.
    std::vector<Row> rows = {
        {"Enter", 0x800D},
        {"Shift-Enter", 0xC00D},
        {"Ctrl-Enter", 0xA00D},
        {"Down", 0x8028},
        {"Up", 0x8026},
        {"Home", 0x8024},
        {"End", 0x8023},
        {"Left", 0x8025},
        {"Right", 0x8027},
        {"PgUp", 0x8021},
        {"PgDn", 0x8022},
        {"BackSpace", 0x0008},
        {"Ctrl-BackSpace", 0x2008},
        {"Del", 0x802E},
        {"Ctrl-Del", 0xA02E},
        {"Shift-Del", 0xC02E},
        {"Ins", 0x802D},
        {"Shift-Ins", 0xC02D},
        {"Ctrl-Ins", 0xA02D},
        {"Keypad 5", 0x800C},
        {"Ctrl-Keypad 5", 0xA00C},
        {"Shift-Down", 0xC028},
        {"Shift-End", 0xC023},
        {"Shift-Home", 0xC024},
        {"Shift-Left", 0xC025},
        {"Shift-Right", 0xC027},
        {"Shift-Up", 0xC026},
        {"Ctrl-Left", 0xA025},
        {"Ctrl-Right", 0xA027},
        {"Shift-Ctrl-Left", 0xE025},
        {"Shift-Ctrl-Right", 0xE027},
        {"Ctrl-PgDn", 0xA022},
        {"Ctrl-PgUp", 0xA021},
        {"Shift-Ctrl-PgDn", 0xE022},
        {"Shift-Ctrl-PgUp", 0xE021},
    };
    for (char letter : std::string("ACDEGJKLMNOPQRSTUVWYZ")) {
        rows.emplace_back(std::string("Ctrl-") + letter, static_cast<unsigned>(letter - '@'));
    }
    // All 26 letters are present here: with 0x4000 set, H becomes 0x4008 and no longer meets
    // BackSpace.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        rows.emplace_back(std::string("Shift-Ctrl-") + letter, 0x4000u + static_cast<unsigned>(letter - '@'));
    }
    // The keys that may follow a prefix: 26 letters, 10 digits, 10 marks, Space and 26 Ctrl
    // letters, 73 in all. Unlike the single Ctrl keys above, the Ctrl letters have no gaps.
    std::vector<Row> second_keys;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        second_keys.emplace_back(std::string(1, letter), static_cast<unsigned>(letter));
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        second_keys.emplace_back(std::string(1, digit), static_cast<unsigned>(digit));
    }
    for (char mark : std::string("@><!=#()-~")) {
        second_keys.emplace_back(std::string(1, mark), static_cast<unsigned>(mark));
    }
    second_keys.emplace_back("Space", 0x20);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        second_keys.emplace_back(std::string("Ctrl-") + letter, static_cast<unsigned>(letter - '@'));
    }
    // Each prefix has one bit above the low byte, and every second key is below 0x80, so the two
    // parts never overlap: Ctrl-X followed by ')' is 0x1000 | 0x29 = 0x1029.
    const std::vector<Row> prefixes = {{"ESC", 0x0200}, {"Ctrl-B", 0x0800}, {"Ctrl-F", 0x0400}, {"Ctrl-X", 0x1000}};
    for (const auto& [prefix, bit] : prefixes) {
        for (const auto& [second, code] : second_keys) {
            // This pair, code 0x1013, has no row, so Ctrl-X contributes 72 rows where the other
            // prefixes contribute 73.
            if (prefix == "Ctrl-X" && second == "Ctrl-S") {
                continue;
            }
            rows.emplace_back(prefix + " " + second, bit | code);
        }
    }
    // F10 is missing from both lists; F4 and F6 are missing only where Ctrl is held.
    const std::vector<int> all_but_f10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
    const std::vector<int> with_ctrl = {1, 2, 3, 5, 7, 8, 9, 11, 12};
    // Row is used here for the start of a name and its modifier bits, not for a finished key. The
    // four groups give 11 + 11 + 9 + 9 = 40 rows.
    const std::vector<std::pair<Row, std::vector<int>>> function_groups = {
        {{"", 0x8000}, all_but_f10},
        {{"Shift-", 0xC000}, all_but_f10},
        {{"Ctrl-", 0xA000}, with_ctrl},
        {{"Shift-Ctrl-", 0xE000}, with_ctrl},
    };
    for (const auto& [modifiers, keys] : function_groups) {
        for (int n : keys) {
            // F1 is 0x70, so Fn is 0x6F + n. Shift-Ctrl-F12 comes to 0xE000 + 0x6F + 12 = 0xE07B.
            rows.emplace_back(modifiers.first + "F" + std::to_string(n), modifiers.second + 0x6Fu + unsigned(n));
        }
    }
    return rows;
}

TEST(KeyNames, TableHoldsTheRowsOfTheEncodingInOrder) {
    const std::vector<Row> expected = keys_by_the_rules();
    ASSERT_EQ(expected.size(), 413u);
    // Has to stop the test on a mismatch, since the loop indexes the table by the expected size.
    ASSERT_EQ(key_name_table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(key_name_table[i].name, expected[i].first) << "row " << i;
        EXPECT_EQ(key_name_table[i].code, expected[i].second) << "row " << i;
    }
}

TEST(KeyNames, EveryCodeGivesItsRowOrUnknown) {
    std::map<unsigned, std::string> named;
    for (const auto& [name, code] : keys_by_the_rules()) {
        // emplace keeps the entry already there, so if a code came twice the earlier row would
        // win, as it does in the lookup.
        named.emplace(code, name);
    }
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const auto found = named.find(code);
        ASSERT_EQ(key_name(static_cast<std::uint16_t>(code)), found == named.end() ? "Unknown" : found->second)
            << std::hex << code;
    }
}

TEST(KeyNames, CodesThatAreNamedAndCodesThatAreNot) {
    // Many of these are near misses of a valid code. 0x0641 carries the ESC and Ctrl-F bits
    // together, 0x0141 a bit that belongs to no prefix, and 0x8241 and 0x4241 add a modifier bit
    // to ESC A. 0x1013 is the one prefix pair left out, and its neighbours 0x1012 and 0x1014 must
    // still be found.
    const std::vector<std::pair<unsigned, const char*>> cases = {
        {0x8079, "Unknown"},
        {0xC079, "Unknown"},  // F10 in every form
        {0xA073, "Unknown"},
        {0xA075, "Unknown"},
        {0xA079, "Unknown"},
        {0xE073, "Unknown"},
        {0xE075, "Unknown"},
        {0xE079, "Unknown"},
        {0x8073, "F4"},
        {0xC075, "Shift-F6"},
        {0x0002, "Unknown"},
        {0x0006, "Unknown"},
        {0x0018, "Unknown"},  // prefix keys alone
        {0x0009, "Unknown"},  // Ctrl-I
        {0x0008, "BackSpace"},
        {0x0208, "ESC Ctrl-H"},
        {0x4008, "Shift-Ctrl-H"},
        {0xC021, "Unknown"},
        {0xC022, "Unknown"},
        {0xC028, "Shift-Down"},
        {0x1013, "Unknown"},
        {0x0213, "ESC Ctrl-S"},
        {0x0813, "Ctrl-B Ctrl-S"},
        {0x0413, "Ctrl-F Ctrl-S"},
        {0x1012, "Ctrl-X Ctrl-R"},
        {0x1014, "Ctrl-X Ctrl-T"},
        {0x027E, "ESC ~"},
        {0x0840, "Ctrl-B @"},
        {0x1029, "Ctrl-X )"},
        {0x0220, "ESC Space"},
        {0x0261, "Unknown"},  // letters after a prefix are upper case only
        {0x2001, "Unknown"},
        {0x0001, "Ctrl-A"},
        {0x4001, "Shift-Ctrl-A"},
        {0x0141, "Unknown"},
        {0x0641, "Unknown"},
        {0x8241, "Unknown"},
        {0x4241, "Unknown"},
        {0x0000, "Unknown"},
        {0xFFFF, "Unknown"},
        {0xE027, "Shift-Ctrl-Right"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(key_name(static_cast<std::uint16_t>(code)), name) << std::hex << code;
    }
}

TEST(KeyNames, FirstAndLastRowOfEveryGroup) {
    struct Case {
        std::size_t row;
        const char* name;
        unsigned code;
    };
    // The row numbers follow from the group sizes: 35 editing keys, 21 Ctrl letters and 26
    // Shift-Ctrl letters put ESC A at row 82, and 73 rows later Ctrl-B A is at 155. A row inserted
    // in or removed from a group shifts every number after it.
    const Case cases[] = {
        {0, "Enter", 0x800D},         {34, "Shift-Ctrl-PgUp", 0xE021},
        {35, "Ctrl-A", 0x0001},       {55, "Ctrl-Z", 0x001A},
        {56, "Shift-Ctrl-A", 0x4001}, {81, "Shift-Ctrl-Z", 0x401A},
        {82, "ESC A", 0x0241},        {154, "ESC Ctrl-Z", 0x021A},
        {155, "Ctrl-B A", 0x0841},    {227, "Ctrl-B Ctrl-Z", 0x081A},
        {228, "Ctrl-F A", 0x0441},    {300, "Ctrl-F Ctrl-Z", 0x041A},
        {301, "Ctrl-X A", 0x1041},    {372, "Ctrl-X Ctrl-Z", 0x101A},
        {373, "F1", 0x8070},          {412, "Shift-Ctrl-F12", 0xE07B},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_name_table[c.row].name, c.name);
        EXPECT_EQ(key_name_table[c.row].code, c.code);
        // Goes through the lookup as well, which shows that no earlier row takes the same code.
        EXPECT_EQ(key_name(static_cast<std::uint16_t>(c.code)), c.name);
    }
}

// The ids with a name: the multiples of 50 from 100 to 6200 but 19 of them,
// and the three recorder commands in steps of 10.
std::set<int> named_ids() {
    // From 100 to 6200 in steps of 50 there are 123 ids; without these 19 and with the three
    // recorder ids, 107 remain.
    const std::set<int> unnamed = {1000, 1200, 1400, 1650, 2750, 2800, 2900, 2950, 3250, 3350,
                                   3550, 3700, 3850, 4100, 4300, 4350, 4750, 4800, 5000};
    std::set<int> ids = {3610, 3620, 3630};
    for (int id = 100; id <= 6200; id += 50) {
        if (unnamed.count(id) == 0) {
            ids.insert(id);
        }
    }
    return ids;
}

TEST(CommandNames, ExactlyTheNumberedIdsHaveNames) {
    const std::set<int> ids = named_ids();
    ASSERT_EQ(ids.size(), 107u);
    for (int id = -32768; id <= 32767; ++id) {
        const std::string_view name = command_name(static_cast<std::int16_t>(id));
        // Compares both ways: an id outside the set that has a name fails, and so does an id in
        // the set without one. It relies on no command being named "Unknown" itself.
        ASSERT_EQ(name != "Unknown", ids.count(id) == 1) << id;
    }
}

TEST(CommandNames, NamesAsNumbered) {
    // 550 and 950 share a name, so command names, unlike key names, may repeat. 50 and 6250 are
    // one step outside the numbered range, and 3640 follows the last recorder id.
    const std::vector<std::pair<int, const char*>> cases = {
        {100, "CMatchBrace"},
        {6200, "WindowWiden"},
        {50, "Unknown"},
        {6250, "Unknown"},
        {550, "CaretUpSelect"},
        {950, "CaretUpSelect"},
        {150, "CaretCentre"},
        {900, "CaretRightWordSelect"},
        {3610, "RecorderPlay"},
        {3620, "RecorderStart"},
        {3630, "RecorderStop"},
        {3640, "Unknown"},
        {3700, "Unknown"},
        {3650, "Replace"},
        {5200, "ToolBarHide"},
        {5300, "ToolBarFloat"},
        {3800, "RepeatSearch"},
        {3750, "RepeatReplace"},
        {1150, "CancelSelection"},
        {1050, "ChangeCurrentSettings"},
        {1100, "ChangeDefaultSettings"},
        {2550, "GotoStartOfFileSelect"},
        {1350, "Cut"},
        {3950, "RunDOSCommand"},
        {2850, "HelpOnSDK"},
        {3400, "Paste"},
        {3450, "PageUp"},
        {3500, "PageDown"},
        {5650, "Undo"},
        {6000, "WindowNext"},
        {6050, "WindowMaximize"},
        {4400, "TemplateFileAttach"},
        {4600, "TemplateDelete"},
        {-100, "Unknown"},
        {-1, "Unknown"},
        {-32768, "Unknown"},
        {32767, "Unknown"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(command_name(static_cast<std::int16_t>(id)), name) << id;
    }
}

// The table checks themselves, held to small tables that keep each promise
// and tables that break one. They are evaluated by the compiler, so a check
// that stopped refusing what it must fails the build of these tests.
namespace table_check_cases {

// "AB" and "BA" share letters with each other and with the single-letter names, so only a
// comparison of whole names finds all four distinct.
constexpr auto distinct = std::to_array<KeyNameRow>({{"A", 1}, {"B", 2}, {"AB", 3}, {"BA", 4}});
// The equal names are not neighbours and their codes differ, so the check must compare every pair
// of rows and look at the name alone.
constexpr auto same_name = std::to_array<KeyNameRow>({{"A", 1}, {"Ctrl-A", 2}, {"B", 3}, {"Ctrl-A", 4}});
constexpr auto same_code = std::to_array<KeyNameRow>({{"A", 1}, {"B", 2}, {"C", 1}});
constexpr auto empty_name = std::to_array<KeyNameRow>({{"A", 1}, {"", 2}, {"B", 3}});

static_assert(table_checks::all_names_distinct(distinct));
static_assert(!table_checks::all_names_distinct(same_name));
// The member pointer selects the field to compare; in same_code the names all differ and only the
// code 1 comes back.
static_assert(table_checks::all_distinct(distinct, &KeyNameRow::code));
static_assert(!table_checks::all_distinct(same_code, &KeyNameRow::code));
// A table without rows has nothing to repeat and must pass.
static_assert(table_checks::all_names_distinct(std::array<KeyNameRow, 0>{}));

// The limit is inclusive: two-letter names fit a field of 2 and fail a field of 1.
static_assert(table_checks::names_fit(distinct, 2), "names as long as the field fit it");
static_assert(!table_checks::names_fit(distinct, 1), "a name longer than the field");
// The other names are single letters, so the empty one is the only ground for refusal.
static_assert(!table_checks::names_fit(empty_name, key_name_max_length), "an empty name");

}  // namespace table_check_cases

// Digits, spaces and hyphens are refused, although key names use them. Comparing against letter
// ranges keeps the result independent of the locale, and EXPECT lets the loop go on to report
// every offending name.
TEST(CommandNames, NamesAreSingleWordsOfLetters) {
    for (const CommandNameRow& row : command_name_table) {
        for (char c : row.name) {
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << row.name;
        }
    }
}

}  // namespace
}  // namespace bindlist

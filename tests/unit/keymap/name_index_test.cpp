/*
 * Checks that the key and command name indexes give the same answer as a plain scan of the table
 * they were built from. An index turns a value into a slot, the slot is turned into a name, and
 * that name is compared with the scan's for every 16-bit value. Small tables cover duplicates, the
 * ends of the range, no rows at all and codes under every high byte; the real tables follow.
 * Several checks are also evaluated at compile time, which needs the build and lookup functions to
 * stay constexpr.
 */
#include "keymap/name_index.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"

namespace bindlist {
namespace {

// What a lookup must give: the first row, in table order, carrying the value.
std::string_view scan_keys(std::span<const KeyNameRow> rows, std::uint16_t code) {
    // Returning at the first match is what makes the earliest of several rows with one code the
    // expected answer. The scan uses no index, so it can serve as an independent reference.
    for (const KeyNameRow& row : rows) {
        if (row.code == code) {
            return row.name;
        }
    }
    return "Unknown";
}

std::string_view scan_commands(std::span<const CommandNameRow> rows, std::int16_t id) {
    for (const CommandNameRow& row : rows) {
        if (row.id == id) {
            return row.name;
        }
    }
    return "Unknown";
}

// The name a slot stands for, as the report's lookups turn it into text.
template <typename Row>
constexpr std::string_view name_of(std::span<const Row> rows, std::size_t slot) {
    // Slot 0 means no row, so slots are one higher than row numbers: slot 1 is rows[0]. The rows
    // must be the ones the index was built from, in the same order.
    return slot == 0 ? "Unknown" : rows[slot - 1].name;
}

template <std::size_t Blocks>
constexpr std::string_view find_key_name(const KeyNameIndex<Blocks>& index, std::span<const KeyNameRow> rows,
                                         std::uint16_t code) {
    return name_of(rows, find_key_slot(index, code));
}

template <std::size_t Slots>
constexpr std::string_view find_command_name(const CommandNameIndex<Slots>& index, std::span<const CommandNameRow> rows,
                                             std::int16_t id) {
    return name_of(rows, find_command_slot(index, id));
}

template <std::size_t N>
void expect_key_index_matches_scan(const std::array<KeyNameRow, N>& table) {
    const std::span<const KeyNameRow> rows(table);
    // The function parameter cannot supply a template argument here, so the index gets room for
    // the largest case: 256 possible high bytes and the empty block make 257.
    static constexpr std::size_t max_blocks = 257;
    const auto index = build_key_name_index<max_blocks>(rows);
    // The counter is wider than the key code; a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const auto key = static_cast<std::uint16_t>(code);
        ASSERT_EQ(find_key_name(index, rows, key), scan_keys(rows, key)) << std::hex << code;
    }
}

template <std::size_t N>
void expect_command_index_matches_scan(const std::array<CommandNameRow, N>& table) {
    const std::span<const CommandNameRow> rows(table);
    // One slot for each id from -32768 to 32767, enough whatever ids the table holds.
    static constexpr std::size_t all_ids = 65536;
    const auto index = build_command_name_index<all_ids>(rows);
    for (int id = -32768; id <= 32767; ++id) {
        const auto command = static_cast<std::int16_t>(id);
        ASSERT_EQ(find_command_name(index, rows, command), scan_commands(rows, command)) << id;
    }
}

// The repeated code stands in rows 0, 2 and 4 with other rows between, so a check of neighbouring
// rows alone would not find it. The other two codes are the ends of the range.
constexpr auto keys_with_duplicates = std::to_array<KeyNameRow>({
    {"First", 0x1234},
    {"Low", 0x0000},
    {"Second", 0x1234},
    {"High", 0xFFFF},
    {"Third", 0x1234},
});

constexpr auto commands_with_duplicates = std::to_array<CommandNameRow>({
    {500, "Early"},
    {-32768, "Lowest"},
    {500, "Late"},
    {32767, "Highest"},
});

// Two rows in every block of 256 codes: the index needs all 256 blocks and
// its empty one.
constexpr auto two_hex_digits = [] {
    // The characters need static storage because the key rows below only view them. There is no
    // terminating zero, so a view must be given the length 2. Entry 0x3F holds '3' and 'F'.
    std::array<std::array<char, 2>, 256> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = {"0123456789ABCDEF"[i >> 4], "0123456789ABCDEF"[i & 0xF]};
    }
    return names;
}();

constexpr auto keys_in_every_block = [] {
    std::array<KeyNameRow, 512> rows{};
    for (std::size_t high = 0; high < 256; ++high) {
        const std::string_view name(two_hex_digits[high].data(), 2);
        // The low bytes are high and 255 - high, which can never be equal because 255 is odd. For
        // 0x12 the codes are 0x1212 and 0x12ED, so all 512 codes differ.
        rows[2 * high] = {name, static_cast<std::uint16_t>(high << 8 | high)};
        rows[2 * high + 1] = {name, static_cast<std::uint16_t>(high << 8 | (255 - high))};
    }
    return rows;
}();

TEST(NameIndex, TableThatUsesEveryHighByte) {
    constexpr std::span<const KeyNameRow> rows(keys_in_every_block);
    static_assert(key_index_blocks(rows) == 257);
    static const auto index = build_key_name_index<key_index_blocks(rows)>(rows);
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const auto key = static_cast<std::uint16_t>(code);
        ASSERT_EQ(find_key_name(index, rows, key), scan_keys(rows, key)) << std::hex << code;
    }
}

TEST(NameIndex, EarliestRowWinsForKeys) {
    constexpr std::span<const KeyNameRow> rows(keys_with_duplicates);
    // Built here at the exact size the table asks for; the scan comparison at the end builds it
    // again at full capacity, so both sizes are covered.
    constexpr auto index = build_key_name_index<key_index_blocks(rows)>(rows);
    static_assert(find_key_name(index, rows, 0x1234) == "First");
    static_assert(find_key_name(index, rows, 0x0000) == "Low");
    static_assert(find_key_name(index, rows, 0xFFFF) == "High");
    // Shares its high byte with a named code, so a lookup that ignored the low byte would wrongly
    // find a name.
    static_assert(find_key_name(index, rows, 0x1235) == "Unknown");
    expect_key_index_matches_scan(keys_with_duplicates);
}

TEST(NameIndex, EarliestRowWinsForCommands) {
    constexpr std::span<const CommandNameRow> rows(commands_with_duplicates);
    constexpr auto index = build_command_name_index<command_index_slots(rows)>(rows);
    static_assert(find_command_name(index, rows, 500) == "Early");
    static_assert(find_command_name(index, rows, -32768) == "Lowest");
    static_assert(find_command_name(index, rows, 32767) == "Highest");
    static_assert(find_command_name(index, rows, 0) == "Unknown");
    expect_command_index_matches_scan(commands_with_duplicates);
}

TEST(NameIndex, EmptyTablesNameNothing) {
    constexpr std::array<KeyNameRow, 0> no_keys{};
    constexpr std::array<CommandNameRow, 0> no_commands{};
    constexpr std::span<const KeyNameRow> key_rows(no_keys);
    constexpr std::span<const CommandNameRow> command_rows(no_commands);
    constexpr auto keys = build_key_name_index<key_index_blocks(key_rows)>(key_rows);
    constexpr auto commands = build_command_name_index<command_index_slots(command_rows)>(command_rows);
    // With no slots, the command lookup has to return 0 without reading one, and name_of then
    // leaves the empty rows alone.
    static_assert(command_index_slots(command_rows) == 0);
    for (unsigned value = 0; value <= 0xFFFF; ++value) {
        ASSERT_EQ(find_key_name(keys, key_rows, static_cast<std::uint16_t>(value)), "Unknown");
        ASSERT_EQ(find_command_name(commands, command_rows, static_cast<std::int16_t>(value)), "Unknown");
    }
}

// The table size is deduced, so rows added to either table are compared without a change here.
TEST(NameIndex, MatchesAScanOfTheRealTables) {
    expect_key_index_matches_scan(key_name_table);
    expect_command_index_matches_scan(command_name_table);
}

}  // namespace
}  // namespace bindlist

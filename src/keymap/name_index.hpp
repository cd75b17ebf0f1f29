#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "keymap/tables/table_rows.hpp"

// Indexes from a key code or a command id to the first table row that carries
// it, built from the tables at compile time. Every lookup finds the row that a
// scan of the table from its first row would find, in a few loads instead of
// up to 413 comparisons.
namespace bindlist {

// Key codes, in two levels: the code's high byte picks a block of 256 slots
// (block 0 is empty and shared by every high byte no row uses), the low byte
// picks the slot, and the slot holds the row number plus one, or 0. A table
// that uses every high byte needs 257 blocks, so block numbers take 16 bits.
template <std::size_t Blocks>
struct KeyNameIndex {
    std::array<std::uint16_t, 256> block_of_high_byte{};
    std::array<std::array<std::uint16_t, 256>, Blocks> slots{};
};

constexpr std::size_t key_index_blocks(std::span<const KeyNameRow> rows) {
    std::array<bool, 256> used{};
    std::size_t blocks = 1;
    for (const KeyNameRow& row : rows) {
        auto high = static_cast<std::size_t>(row.code >> 8);
        if (!used[high]) {
            used[high] = true;
            ++blocks;
        }
    }
    return blocks;
}

template <std::size_t Blocks>
constexpr KeyNameIndex<Blocks> build_key_name_index(std::span<const KeyNameRow> rows) {
    static_assert(Blocks <= 257);
    KeyNameIndex<Blocks> index{};
    std::size_t next_block = 1;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::uint16_t code = rows[row].code;
        auto high = static_cast<std::size_t>(code >> 8);
        if (index.block_of_high_byte[high] == 0) {
            index.block_of_high_byte[high] = static_cast<std::uint16_t>(next_block++);
        }
        std::uint16_t& slot = index.slots[index.block_of_high_byte[high]][code & 0xFFu];
        if (slot == 0) {  // an earlier row with this code wins
            slot = static_cast<std::uint16_t>(row + 1);
        }
    }
    return index;
}

// The number of the first row carrying the code, plus one; 0 for none.
template <std::size_t Blocks>
constexpr std::size_t find_key_slot(const KeyNameIndex<Blocks>& index, std::uint16_t code) {
    return index.slots[index.block_of_high_byte[code >> 8]][code & 0xFFu];
}

// Command ids: one slot for each id from the smallest to the largest that a
// row carries, holding the row number plus one, or 0; then one slot more,
// always 0, that every id outside that range finds.
template <std::size_t Slots>
struct CommandNameIndex {
    int first_id = 0;
    std::array<std::uint16_t, Slots + 1> slots{};
};

constexpr int smallest_id(std::span<const CommandNameRow> rows) {
    int smallest = std::numeric_limits<int>::max();
    for (const CommandNameRow& row : rows) {
        smallest = row.id < smallest ? row.id : smallest;
    }
    return rows.empty() ? 0 : smallest;
}

constexpr std::size_t command_index_slots(std::span<const CommandNameRow> rows) {
    int largest = std::numeric_limits<int>::min();
    for (const CommandNameRow& row : rows) {
        largest = row.id > largest ? row.id : largest;
    }
    return rows.empty() ? 0 : static_cast<std::size_t>(largest - smallest_id(rows) + 1);
}

template <std::size_t Slots>
constexpr CommandNameIndex<Slots> build_command_name_index(std::span<const CommandNameRow> rows) {
    CommandNameIndex<Slots> index{};
    index.first_id = smallest_id(rows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::uint16_t& slot = index.slots[static_cast<std::size_t>(rows[row].id - index.first_id)];
        if (slot == 0) {  // an earlier row with this id wins
            slot = static_cast<std::uint16_t>(row + 1);
        }
    }
    return index;
}

// The number of the first row carrying the id, plus one; 0 for none. An id
// outside the range reads the last slot: chosen, not branched to, as a key
// map's named and unknown ids come in no order.
template <std::size_t Slots>
constexpr std::size_t find_command_slot(const CommandNameIndex<Slots>& index, std::int16_t id) {
    // Below the range, the offset wraps round to a large value.
    const auto offset = static_cast<std::size_t>(static_cast<unsigned>(id - index.first_id));
    return index.slots[offset < Slots ? offset : Slots];
}

}  // namespace bindlist

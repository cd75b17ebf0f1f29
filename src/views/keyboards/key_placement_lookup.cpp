#include "views/keyboards/key_placement_lookup.hpp"

#include <array>
#include <cstddef>
#include <span>

#include "keymap/name_index.hpp"
#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_name_table.hpp"

namespace bindlist {
namespace {

constexpr std::span<const KeyNameRow> key_rows{key_name_table};
constexpr auto row_of_code = build_key_name_index<key_index_blocks(key_rows)>(key_rows);

// For each row of the key name table, the placement of its code: each
// placement row goes to the name row of its code, found through the same
// index the lookups use. Both tables hold the same codes once each, as the
// checks where the placement table stands make sure.
constexpr auto placement_of_name_row = [] {
    std::array<KeyPlacement, key_name_table.size()> placements{};
    for (const KeyPlacement& row : key_placement_table) {
        placements[find_key_slot(row_of_code, row.code) - 1] = row;
    }
    return placements;
}();

}  // namespace

const KeyPlacement* placement_of(std::uint16_t key_code) {
    const std::size_t slot = key_name_slot(key_code);
    if (slot == 0) {
        return nullptr;
    }
    return &placement_of_name_row[slot - 1];
}

}  // namespace bindlist

#include "key_placement_lookup.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "key_name_table.hpp"
#include "name_lookup.hpp"

namespace bindlist {
namespace {

// For each row of the key name table, the placement of its code. Both tables
// hold the same codes once each (checked where the placement table stands),
// so the two lists sorted by code pair off one to one.
constexpr auto placement_of_name_row = [] {
    constexpr std::size_t rows = key_name_table.size();
    std::array<std::size_t, rows> by_name{};
    std::array<std::size_t, rows> by_place{};
    for (std::size_t i = 0; i < rows; ++i) {
        by_name[i] = i;
        by_place[i] = i;
    }
    std::sort(by_name.begin(), by_name.end(),
              [](std::size_t a, std::size_t b) { return key_name_table[a].code < key_name_table[b].code; });
    std::sort(by_place.begin(), by_place.end(),
              [](std::size_t a, std::size_t b) { return key_placement_table[a].code < key_placement_table[b].code; });
    std::array<KeyPlacement, rows> placements{};
    for (std::size_t i = 0; i < rows; ++i) {
        placements[by_name[i]] = key_placement_table[by_place[i]];
    }
    return placements;
}();

}  // namespace

std::optional<KeyPlacement> placement_of(std::uint16_t key_code) {
    const std::size_t slot = key_name_slot(key_code);
    if (slot == 0) {
        return std::nullopt;
    }
    return placement_of_name_row[slot - 1];
}

}  // namespace bindlist

#include "views/diff/diff_order.hpp"

#include <optional>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/key_placement_lookup.hpp"
#include "views/keyboards/keyboard_figure.hpp"

namespace bindlist {
namespace {

// A layer's named codes take as many places as the table has rows, one for
// each row in table order; the codes without a name follow, one for each
// code.
constexpr std::uint32_t layer_places = key_name_table.size();
constexpr std::uint32_t unnamed_start = layer_count * layer_places;
static_assert(unnamed_start + 0xFFFFu < (1u << diff_place_bits), "every place fits its bits");

}  // namespace

std::uint32_t diff_place(std::uint16_t key_code) {
    // Every named code is placed on one of the drawing's layers.
    const std::optional<KeyPlacement> placement = placement_of(key_code);
    if (!placement) {
        return unnamed_start + key_code;
    }
    return static_cast<std::uint32_t>(layer_index(placement->layer)) * layer_places +
           static_cast<std::uint32_t>(key_name_slot(key_code) - 1);
}

std::size_t diff_group(std::uint32_t place) {
    return place >= unnamed_start ? layer_count : place / layer_places;
}

std::string_view diff_group_title(std::size_t group) {
    if (group >= layer_count) {
        return "Codes without a name";
    }
    return layer_title(static_cast<Layer>(group));
}

}  // namespace bindlist

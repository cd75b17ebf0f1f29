#include "views/diff/diff_order.hpp"

#include <optional>

#include "keymap/name_lookup.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/key_placement_lookup.hpp"
#include "views/keyboards/keyboard_figure.hpp"

namespace bindlist {
namespace {

constexpr std::uint32_t unnamed_group = layer_count;

}  // namespace

std::uint32_t diff_order(std::uint16_t key_code) {
    // Every named code has a place on one of the drawing's layers.
    const std::optional<KeyPlacement> placement = placement_of(key_code);
    if (!placement) {
        return unnamed_group << 16 | key_code;
    }
    return static_cast<std::uint32_t>(layer_index(placement->layer)) << 16 |
           static_cast<std::uint32_t>(key_name_slot(key_code));
}

std::string_view diff_group_title(std::uint32_t group) {
    if (group >= unnamed_group) {
        return "Codes without a name";
    }
    return layer_title(static_cast<Layer>(group));
}

}  // namespace bindlist

#include "views/diff/diff_order.hpp"

#include <array>
#include <optional>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/key_placement_lookup.hpp"
#include "views/keyboards/keyboard_plan.hpp"

namespace bindlist {
namespace {

static_assert(unnamed_group == layer_count, "the codes without a name come after the last layer");

struct NamedKeys {
    std::array<OrderedKey, key_name_table.size()> keys{};
    std::size_t count = 0;
};

// Layer by layer, the rows of the table whose code is placed on that layer,
// each code at its first row, where the lookups find it.
NamedKeys order_named_keys() {
    NamedKeys named;
    for (std::size_t layer = 0; layer < layer_count; ++layer) {
        for (std::size_t row = 0; row < key_name_table.size(); ++row) {
            const std::uint16_t code = key_name_table[row].code;
            const KeyPlacement* const placement = placement_of(code);
            if (key_name_slot(code) == row + 1 && placement && layer_index(placement->layer) == layer) {
                named.keys[named.count++] = {code, static_cast<std::uint8_t>(layer)};
            }
        }
    }
    return named;
}

}  // namespace

std::span<const OrderedKey> named_keys_in_order() {
    static const NamedKeys named = order_named_keys();
    return {named.keys.data(), named.count};
}

std::string_view diff_group_title(std::size_t group) {
    if (group >= unnamed_group) {
        return "Codes without a name";
    }
    return layer_title(static_cast<Layer>(group));
}

}  // namespace bindlist

#pragma once

#include <cstdint>
#include <optional>

#include "views/keyboards/key_placement.hpp"

namespace bindlist {

// Where the drawing shows a key code: the placement table's row for it, found
// through the key name index, or nothing for a code that no row names.
std::optional<KeyPlacement> placement_of(std::uint16_t key_code);

}  // namespace bindlist

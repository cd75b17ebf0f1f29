#pragma once

#include <cstdint>

#include "views/keyboards/key_placement.hpp"

namespace bindlist {

// Where the drawing shows a key code: the placement table's row for it, found
// through the key name index, or nullptr for a code that no row names. The
// row itself, not a copy in an optional: the plan reads it for every record,
// and an optional made on the stack a byte at a time and read back whole
// stalls the processor each time.
const KeyPlacement* placement_of(std::uint16_t key_code);

}  // namespace bindlist

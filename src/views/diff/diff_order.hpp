#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The order in which a comparison of two key maps lists its keys: the layers
// as the drawing stacks them (the keys alone, then the second keys after ESC,
// Ctrl-B, Ctrl-F and Ctrl-X), the keys of a layer in the order of the key
// name table, by which the report names them, and the codes that no name
// carries last, by code.
namespace bindlist {

// A key code's place in that order, below 2^17: two codes share a place
// only where they are equal.
std::uint32_t diff_place(std::uint16_t key_code);
inline constexpr unsigned diff_place_bits = 17;

// The group of a place: 0 to 4 for the layers in drawing order, 5 for the
// codes without a name.
std::size_t diff_group(std::uint32_t place);

// A group's heading: the drawing's title of its layer ("Keys", "ESC pressed
// first" ...), or "Codes without a name".
std::string_view diff_group_title(std::size_t group);

}  // namespace bindlist

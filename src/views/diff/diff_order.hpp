#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The order in which a comparison of two key maps lists its keys: the layers
// as the drawing stacks them (the keys alone, then the second keys after ESC,
// Ctrl-B, Ctrl-F and Ctrl-X), the keys of a layer in the order of the key
// name table, by which the report names them, and the codes that no name
// carries last, by code.
namespace bindlist {

// A group of keys under one heading: 0 to 4 for the layers in drawing
// order, unnamed_group for the codes without a name.
inline constexpr std::size_t unnamed_group = 5;

struct OrderedKey {
    std::uint16_t code;
    std::uint8_t group;
};

// Every named key code once, in that order, with its layer's group; the
// codes that are not among them follow, by code, in unnamed_group.
std::span<const OrderedKey> named_keys_in_order();

// A group's heading: the drawing's title of its layer ("Keys", "ESC pressed
// first" ...), or "Codes without a name".
std::string_view diff_group_title(std::size_t group);

}  // namespace bindlist

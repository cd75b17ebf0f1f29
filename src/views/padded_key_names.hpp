#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_name_table.hpp"

// Every key name, "Unknown" among them, padded with spaces to a field of
// `Width` characters, by the slot that key_name_slot() gives (0 for
// "Unknown", n for the table's row n - 1): a view that prints names in a
// column copies the whole field at once.
namespace bindlist {

template <std::size_t Width>
using KeyNameField = std::array<char, Width>;

template <std::size_t Width>
inline constexpr auto padded_key_names = [] {
    static_assert(key_name_max_length <= Width, "a key name must fit its field");
    static_assert(unknown_name.size() <= Width, "\"Unknown\" must fit the key name field");
    std::array<KeyNameField<Width>, key_name_table.size() + 1> fields{};
    auto pad = [](KeyNameField<Width>& field, std::string_view name) {
        field.fill(' ');
        for (std::size_t i = 0; i < name.size(); ++i) {
            field[i] = name[i];
        }
    };
    pad(fields[0], unknown_name);
    for (std::size_t row = 0; row < key_name_table.size(); ++row) {
        pad(fields[row + 1], key_name_table[row].name);
    }
    return fields;
}();

}  // namespace bindlist

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/table_rows.hpp"

// The names the report prints: the name of the first table row that carries
// the whole 16-bit code or id, else "Unknown". The text lives as long as the
// program.
namespace bindlist {

std::string_view key_name(std::uint16_t key_code);
std::string_view command_name(std::int16_t command_id);

// The same names held in fixed fields padded with spaces, so that the report
// copies a whole field at once and then counts only `length` characters.
template <std::size_t Width>
struct PaddedName {
    std::array<char, Width> text{};
    std::size_t length = 0;
};

// The key name field of the report's first line; command names are padded
// to the longest a command name may be.
inline constexpr std::size_t key_name_field_width = 18;

const PaddedName<key_name_field_width>& padded_key_name(std::uint16_t key_code);
const PaddedName<command_name_max_length>& padded_command_name(std::int16_t command_id);

}  // namespace bindlist

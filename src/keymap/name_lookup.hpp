#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The names the report prints: the name of the first table row that carries
// the whole 16-bit code or id, else "Unknown". The text lives as long as the
// program.
namespace bindlist {

inline constexpr std::string_view unknown_name = "Unknown";

std::string_view key_name(std::uint16_t key_code);
std::string_view command_name(std::int16_t command_id);

// The same lookups as a row number: the first row carrying the code or id,
// counted from 1, or 0 where no row does and the name is "Unknown".
std::size_t key_name_slot(std::uint16_t key_code);
std::size_t command_name_slot(std::int16_t command_id);

}  // namespace bindlist

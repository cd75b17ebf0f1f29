#pragma once

#include <cstdint>
#include <string_view>

// The names the report prints: the name of the first table row that carries
// the whole 16-bit code or id, else "Unknown". The text lives as long as the
// program.
namespace bindlist {

std::string_view key_name(std::uint16_t key_code);
std::string_view command_name(std::int16_t command_id);

}  // namespace bindlist

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bindlist {

// A row of the key name table: the printed name (at most 16 characters) and
// the whole 16-bit key code it stands for.
struct KeyNameRow {
    std::string_view name;
    std::uint16_t code;
};

// A row of the command name table: the command id and its printed name (at
// most 32 characters).
struct CommandNameRow {
    std::int16_t id;
    std::string_view name;
};

inline constexpr std::size_t key_name_max_length = 16;
inline constexpr std::size_t command_name_max_length = 32;

}  // namespace bindlist

#include "name_lookup.hpp"

#include <span>

#include "name_index.hpp"
#include "tables/command_name_table.hpp"
#include "tables/key_name_table.hpp"

namespace bindlist {
namespace {

constexpr std::span<const KeyNameRow> key_rows{key_name_table};
constexpr std::span<const CommandNameRow> command_rows{command_name_table};

constexpr auto key_index = build_key_name_index<key_index_blocks(key_rows)>(key_rows);
constexpr auto command_index = build_command_name_index<command_index_slots(command_rows)>(command_rows);

}  // namespace

std::string_view key_name(std::uint16_t key_code) {
    return find_key_name(key_index, key_rows, key_code);
}

std::string_view command_name(std::int16_t command_id) {
    return find_command_name(command_index, command_rows, command_id);
}

}  // namespace bindlist

/*
 * Turns key codes and command ids into printed names through two indexes computed at compile time
 * from the name tables. A lookup first gets a slot, then reads the row that the slot points to.
 */
#include "keymap/name_lookup.hpp"

#include <span>

#include "keymap/name_index.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"

namespace bindlist {
namespace {

constexpr std::span<const KeyNameRow> key_rows{key_name_table};
constexpr std::span<const CommandNameRow> command_rows{command_name_table};

constexpr auto key_index = build_key_name_index<key_index_blocks(key_rows)>(key_rows);
constexpr auto command_index = build_command_name_index<command_index_slots(command_rows)>(command_rows);

template <typename Row>
std::string_view name_in_slot(std::span<const Row> rows, std::size_t slot) {
    // Slots count from 1, so id 150 gives slot 2 and reads rows[1], "CaretCentre"; slot 0 must not
    // reach the subtraction.
    return slot == 0 ? unknown_name : rows[slot - 1].name;
}

}  // namespace

std::size_t key_name_slot(std::uint16_t key_code) {
    return find_key_slot(key_index, key_code);
}

std::size_t command_name_slot(std::int16_t command_id) {
    return find_command_slot(command_index, command_id);
}

std::string_view key_name(std::uint16_t key_code) {
    return name_in_slot(key_rows, key_name_slot(key_code));
}

std::string_view command_name(std::int16_t command_id) {
    return name_in_slot(command_rows, command_name_slot(command_id));
}

}  // namespace bindlist

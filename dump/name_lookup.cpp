/*
 * Turns key codes and command ids into names through indexes and padded fields that are all built
 * at compile time, so nothing needs setting up before the first call. An index gives a slot, the
 * slot picks a field, and the unpadded functions return a view of that same field cut to its
 * length.
 */
#include "name_lookup.hpp"

#include <span>

#include "name_index.hpp"
#include "tables/command_name_table.hpp"
#include "tables/key_name_table.hpp"

namespace bindlist {
namespace {

constexpr std::span<const KeyNameRow> key_rows{key_name_table};
constexpr std::span<const CommandNameRow> command_rows{command_name_table};

// The index's size is a template argument, so the rows are measured in one pass and the index is
// built to that size in a second.
constexpr auto key_index = build_key_name_index<key_index_blocks(key_rows)>(key_rows);
constexpr auto command_index = build_command_name_index<command_index_slots(command_rows)>(command_rows);

static_assert(key_name_max_length <= key_name_field_width);

constexpr std::string_view unknown_name = "Unknown";

// Field 0 holds "Unknown"; field n the name of row n - 1, as the indexes
// number their slots.
template <std::size_t Width, typename Row, std::size_t Rows>
constexpr std::array<PaddedName<Width>, Rows + 1> padded_names(const std::array<Row, Rows>& rows) {
    std::array<PaddedName<Width>, Rows + 1> fields{};
    auto fill = [](PaddedName<Width>& field, std::string_view name) {
        field.text.fill(' ');
        for (std::size_t i = 0; i < name.size(); ++i) {
            field.text[i] = name[i];
        }
        // In an 18-wide field, "Unknown" is 7 letters and 11 spaces, with length 7.
        field.length = name.size();
    };
    fill(fields[0], unknown_name);
    for (std::size_t row = 0; row < Rows; ++row) {
        fill(fields[row + 1], rows[row].name);
    }
    return fields;
}

constexpr auto key_fields = padded_names<key_name_field_width>(key_name_table);
constexpr auto command_fields = padded_names<command_name_max_length>(command_name_table);

}  // namespace

const PaddedName<key_name_field_width>& padded_key_name(std::uint16_t key_code) {
    return key_fields[find_key_slot(key_index, key_code)];
}

const PaddedName<command_name_max_length>& padded_command_name(std::int16_t command_id) {
    return command_fields[find_command_slot(command_index, command_id)];
}

std::string_view key_name(std::uint16_t key_code) {
    const auto& field = padded_key_name(key_code);
    // The view points into the static table and has no NUL after the name, so use its size.
    return {field.text.data(), field.length};
}

std::string_view command_name(std::int16_t command_id) {
    const auto& field = padded_command_name(command_id);
    return {field.text.data(), field.length};
}

}  // namespace bindlist

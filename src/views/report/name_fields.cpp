#include "views/report/name_fields.hpp"

#include <cstddef>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"

namespace bindlist {
namespace {

// Field 0 holds "Unknown"; field n the name of row n - 1, as the lookup
// numbers its slots.
constexpr auto key_fields = [] {
    std::array<KeyNameField, key_name_table.size() + 1> fields{};
    auto fill = [](KeyNameField& field, std::string_view name) {
        field.fill(' ');
        for (std::size_t i = 0; i < name.size(); ++i) {
            field[i] = name[i];
        }
    };
    fill(fields[0], unknown_name);
    for (std::size_t row = 0; row < key_name_table.size(); ++row) {
        fill(fields[row + 1], key_name_table[row].name);
    }
    return fields;
}();

static_assert(unknown_name.size() <= report_layout::key_name_field_width);

// Block 0 holds "Unknown"; block n the name of row n - 1.
constexpr auto command_blocks = [] {
    std::array<CommandNameBlock, command_name_table.size() + 1> blocks{};
    auto fill = [](CommandNameBlock& block, std::string_view name) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            block.chars[i] = name[i];
        }
        block.size = name.size();
    };
    fill(blocks[0], unknown_name);
    for (std::size_t row = 0; row < command_name_table.size(); ++row) {
        fill(blocks[row + 1], command_name_table[row].name);
    }
    return blocks;
}();

}  // namespace

const KeyNameField& key_name_field(std::uint16_t key_code) {
    return key_fields[key_name_slot(key_code)];
}

const CommandNameBlock& command_name_block(std::int16_t command_id) {
    return command_blocks[command_name_slot(command_id)];
}

}  // namespace bindlist

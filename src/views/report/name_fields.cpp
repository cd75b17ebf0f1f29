#include "views/report/name_fields.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "views/fixed_format.hpp"
#include "views/padded_text.hpp"

namespace bindlist {
namespace {

using CommandBlock = PaddedText<command_block_room>;

// Block n for the row n - 1 of the table: its name, " (", its id, ")".
constexpr auto command_blocks = [] {
    std::array<CommandBlock, command_name_table.size() + 1> blocks{};
    for (std::size_t row = 0; row < command_name_table.size(); ++row) {
        CommandBlock& block = blocks[row + 1];
        auto add = [&block](std::string_view text) {
            for (const char c : text) {
                block.chars[block.size++] = c;
            }
        };
        add(command_name_table[row].name);
        add(report_layout::before_command_id);
        add(fixed_format::int16_text(command_name_table[row].id).view());
        add(report_layout::after_command_id);
    }
    return blocks;
}();

}  // namespace

const ReportKeyNameField& key_name_field(std::uint16_t key_code) {
    return padded_key_names<report_layout::key_name_field_width>[key_name_slot(key_code)];
}

char* put_command_part(char* at, std::int16_t command_id) {
    using fixed_format::put;
    const std::size_t slot = command_name_slot(command_id);
    if (slot != 0) {
        return put_padded(at, command_blocks[slot]);
    }
    at = put(at, unknown_name);
    at = put(at, report_layout::before_command_id);
    at = fixed_format::put_decimal(at, command_id);
    return put(at, report_layout::after_command_id);
}

}  // namespace bindlist

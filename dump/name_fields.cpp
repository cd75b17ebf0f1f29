/*
 * Builds at compile time one table of space-padded key names and one of command names, and answers
 * each lookup with a reference into them. The slot from name_lookup.hpp is the index as it stands,
 * 0 for a code without a row, so the accessors need no branch for unknown codes.
 */
#include "name_fields.hpp"

#include <string_view>

#include "command_name_table.hpp"
#include "key_name_table.hpp"
#include "name_lookup.hpp"

namespace bindlist {
namespace {

// Field 0 holds "Unknown"; field n the name of row n - 1, as the lookups
// number their slots.
template <std::size_t Width, typename Row, std::size_t Rows>
constexpr std::array<PaddedName<Width>, Rows + 1> padded_names(const std::array<Row, Rows>& rows) {
    std::array<PaddedName<Width>, Rows + 1> fields{};
    auto fill = [](PaddedName<Width>& field, std::string_view name) {
        field.text.fill(' ');
        for (std::size_t i = 0; i < name.size(); ++i) {
            // A name longer than Width would index past the array, which stops the build because
            // both tables are constexpr.
            field.text[i] = name[i];
        }
        field.length = name.size();
    };
    fill(fields[0], unknown_name);
    for (std::size_t row = 0; row < Rows; ++row) {
        fill(fields[row + 1], rows[row].name);
    }
    return fields;
}

static_assert(unknown_name.size() <= report_layout::key_name_field_width &&
              unknown_name.size() <= report_layout::command_name_field_width);

constexpr auto key_fields = padded_names<report_layout::key_name_field_width>(key_name_table);
constexpr auto command_fields = padded_names<report_layout::command_name_field_width>(command_name_table);

}  // namespace

const KeyNameField& key_name_field(std::uint16_t key_code) {
    return key_fields[key_name_slot(key_code)];
}

const CommandNameField& command_name_field(std::int16_t command_id) {
    return command_fields[command_name_slot(command_id)];
}

}  // namespace bindlist

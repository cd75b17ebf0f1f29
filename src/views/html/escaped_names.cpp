/*
 * Turns key codes and command ids into names ready to be copied into HTML. Key names are escaped
 * into a table that is built at the first lookup and kept for the rest of the run, while command
 * names pass straight through, because compile-time checks prove them to be plain letters.
 */
#include "views/html/escaped_names.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "text/xml_text.hpp"

namespace bindlist {
namespace {

constexpr bool letters_only(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}
// Slot 0 takes this name unescaped, so it has to pass the same test.
static_assert(letters_only(unknown_name));
static_assert(std::all_of(command_name_table.begin(), command_name_table.end(),
                          [](const CommandNameRow& row) { return letters_only(row.name); }),
              "a command name needs no escaping in HTML");

// Slot 0 is "Unknown", slot n the key name table's row n - 1.
struct EscapedKeyNames {
    std::array<std::string, key_name_table.size() + 1> names;

    EscapedKeyNames() {
        names[0] = std::string(unknown_name);
        for (std::size_t row = 0; row < key_name_table.size(); ++row) {
            // The string first gets the room that escaping may need, then shrinks to what
            // put_xml_name wrote.
            std::string escaped(xml_name_room(key_name_table[row].name.size()), '\0');
            escaped.resize(
                static_cast<std::size_t>(put_xml_name(escaped.data(), key_name_table[row].name) - escaped.data()));
            names[row + 1] = escaped;
        }
    }
};

}  // namespace

std::string_view escaped_key_name(std::uint16_t key_code) {
    static const EscapedKeyNames escaped;
    return escaped.names[key_name_slot(key_code)];
}

std::string_view escaped_command_name(std::int16_t command_id) {
    return command_name(command_id);
}

}  // namespace bindlist

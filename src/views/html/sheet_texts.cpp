#include "views/html/sheet_texts.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "text/xml_text.hpp"
#include "views/fixed_format.hpp"

namespace bindlist {
namespace {

// The longest name of a table, escaped: each is made once into its block.
template <typename Row, std::size_t N>
constexpr std::size_t longest_escaped(const std::array<Row, N>& rows) {
    std::size_t longest = xml_name_length(unknown_name);
    for (const Row& row : rows) {
        longest = std::max(longest, xml_name_length(row.name));
    }
    return longest;
}
static_assert(longest_escaped(key_name_table) <= NameText::room, "every key name, escaped, fits its block");
static_assert(longest_escaped(command_name_table) <= NameText::room, "every command name, escaped, fits its block");

constexpr bool letters_only(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}
static_assert(letters_only(unknown_name));
static_assert(std::all_of(command_name_table.begin(), command_name_table.end(),
                          [](const CommandNameRow& row) { return letters_only(row.name); }),
              "a command name needs no escaping in HTML");

// A name escaped once, at compile time, into its block; the names of the
// tables escape to far fewer characters than the block's room, and a name
// that did not fit would stop the build.
constexpr void escape_into(NameText& text, std::string_view name) {
    for (const char c : name) {
        const std::string_view entity = xml_entity(c);
        if (entity.empty()) {
            text.chars[text.size++] = c;
        } else {
            for (const char e : entity) {
                text.chars[text.size++] = e;
            }
        }
    }
}

// By the lookups' slots: 0 for "Unknown", n for the table's row n - 1.
template <typename Row, std::size_t N>
constexpr std::array<NameText, N + 1> texts_by_slot(const std::array<Row, N>& table) {
    std::array<NameText, N + 1> texts{};
    escape_into(texts[0], unknown_name);
    for (std::size_t row = 0; row < N; ++row) {
        escape_into(texts[row + 1], table[row].name);
    }
    return texts;
}

constexpr auto key_name_texts = texts_by_slot(key_name_table);

// By the lookup's slot plus one: an empty text in front, for no command.
constexpr auto command_cell_names = [] {
    const auto by_slot = texts_by_slot(command_name_table);
    std::array<NameText, by_slot.size() + 1> texts{};
    std::copy(by_slot.begin(), by_slot.end(), texts.begin() + 1);
    return texts;
}();
static_assert(command_cell_names[0].size == 0 &&
              std::string_view(command_cell_names[1].chars.data(), command_cell_names[1].size) == unknown_name);

}  // namespace

const NameText& key_name_text(std::uint16_t key_code) {
    return key_name_texts[key_name_slot(key_code)];
}

const NameText& command_name_text(std::int16_t command_id) {
    return command_cell_names[command_name_slot(command_id) + 1];
}

const NameText& command_cell_name_text(std::int16_t command_id, std::size_t bound) {
    return command_cell_names[(command_name_slot(command_id) + 1) & (0 - bound)];
}

char* put_record_link(char* at, const NumberText& number) {
    at = fixed_format::put(at, record_link::start);
    at = put_padded(at, number);
    at = fixed_format::put(at, record_link::text);
    at = put_padded(at, number);
    return fixed_format::put(at, record_link::end);
}

char* put_record_link(char* at, std::size_t number) {
    // The digits are made once in a register and stored twice as a whole
    // word, NULs after them: a text stored a byte at a time and copied on
    // as a block just after would wait for its bytes to reach the cache.
    const auto value = static_cast<std::uint16_t>(number);
    const std::size_t count = fixed_format::digit_count(value);
    const std::uint64_t digits = fixed_format::digits_word(value, count);
    at = fixed_format::put(at, record_link::start);
    fixed_format::store_chars<NumberText::room>(at, digits);
    at = fixed_format::put(at + count, record_link::text);
    fixed_format::store_chars<NumberText::room>(at, digits);
    return fixed_format::put(at + count, record_link::end);
}

}  // namespace bindlist

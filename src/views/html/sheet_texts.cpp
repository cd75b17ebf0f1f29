#include "views/html/sheet_texts.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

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

// A name of the tables, whose escaped text fits the block, as checked above.
NameText escaped(std::string_view name) {
    std::array<char, xml_name_room(std::max(key_name_max_length, command_name_max_length))> chars{};
    const char* end = put_xml_name(chars.data(), name);
    NameText text;
    text.size = static_cast<std::size_t>(end - chars.data());
    std::copy_n(chars.data(), text.size, text.chars.data());
    return text;
}

// By the lookups' slots: 0 for "Unknown", n for the table's row n - 1.
template <typename Table>
std::vector<NameText> texts_by_slot(const Table& table) {
    std::vector<NameText> texts;
    texts.reserve(table.size() + 1);
    texts.push_back(escaped(unknown_name));
    for (const auto& row : table) {
        texts.push_back(escaped(row.name));
    }
    return texts;
}

const NameText& key_name_text_in_slot(std::size_t slot) {
    static const std::vector<NameText> texts = texts_by_slot(key_name_table);
    return texts[slot];
}

}  // namespace

const NameText& key_name_text(std::uint16_t key_code) {
    return key_name_text_in_slot(key_name_slot(key_code));
}

const NameText& command_name_text(std::int16_t command_id) {
    static const std::vector<NameText> texts = texts_by_slot(command_name_table);
    return texts[command_name_slot(command_id)];
}

char* put_record_link(char* at, std::size_t number) {
    at = fixed_format::put(at, "<a href=\"#b");
    char* const digits = at;
    at = fixed_format::put_unsigned(at, static_cast<std::uint16_t>(number));
    const std::string_view text(digits, static_cast<std::size_t>(at - digits));
    at = fixed_format::put(at, "\">");
    at = fixed_format::put(at, text);
    return fixed_format::put(at, "</a>");
}

const CommandTexts::Texts& CommandTexts::of(std::int16_t id) {
    if (id != id_ || texts_.name == nullptr) {
        id_ = id;
        texts_.name = &command_name_text(id);
        texts_.id = NumberText{};
        texts_.id.size =
            static_cast<std::size_t>(fixed_format::put_decimal(texts_.id.chars.data(), id) - texts_.id.chars.data());
    }
    return texts_;
}

}  // namespace bindlist

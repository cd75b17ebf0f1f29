#include "views/json/json_document.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "keymap/binding_flags.hpp"
#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "keymap/repeated_codes.hpp"
#include "keymap/value_table.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "keymap/tables/key_parts.hpp"
#include "views/fixed_format.hpp"
#include "views/json/json_string.hpp"
#include "views/padded_text.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

using fixed_format::put;
using fixed_format::put_decimal;
using fixed_format::put_hex2;
using fixed_format::put_hex4;
using fixed_format::put_unsigned;

// The names go out between quotes as the tables hold them, which is right
// only for names that JSON takes unescaped.
constexpr bool plain_json_text(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}
template <typename Row, std::size_t N>
constexpr bool all_plain(const std::array<Row, N>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const Row& row) { return plain_json_text(row.name); });
}
static_assert(all_plain(key_name_table) && all_plain(command_name_table), "every name must need no JSON escape");

// The flag_words array of each value of the three bits that have words,
// made from the worded flags: ["NOREMAP", "ALWAYSUSE"] for 0x05. Copied as
// a whole block, as the flags of a key map's records follow no pattern.
using FlagWords = PaddedText<64>;

constexpr auto flag_words = [] {
    constexpr std::size_t values = std::size_t{1} << worded_flags.size();
    std::array<FlagWords, values> all{};
    for (std::size_t value = 0; value < values; ++value) {
        FlagWords& words = all[value];
        auto add = [&words](std::string_view text) {
            for (char c : text) {
                words.chars[words.size++] = c;
            }
        };
        add("[");
        bool first = true;
        for (const WordedFlag& flag : worded_flags) {
            if ((value & flag.mask) != 0) {
                add(first ? "\"" : ", \"");
                add(flag.word);
                add("\"");
                first = false;
            }
        }
        add("]");
    }
    return all;
}();
static_assert(worded_flag_bits == flag_words.size() - 1, "the worded bits are the low bits");

// The pieces of a binding's line, in the order they are written.
constexpr std::string_view binding_lead = "    {\"key_code\": ";
constexpr std::string_view before_key_code_hex = ", \"key_code_hex\": \"";
constexpr std::string_view before_key_name = "\", \"key_name\": ";
constexpr std::string_view before_prefix = ", \"prefix\": ";
constexpr std::string_view before_modifiers = ", \"modifiers\": ";
constexpr std::string_view before_key = ", \"key\": ";
constexpr std::string_view before_reserved_hex = ", \"reserved_hex\": \"";
constexpr std::string_view before_flags = "\", \"flags\": ";
constexpr std::string_view before_flag_words = ", \"flag_words\": ";
constexpr std::string_view before_command_id = ", \"command_id\": ";
constexpr std::string_view before_command_name = ", \"command_name\": ";
constexpr std::string_view before_on_menu = ", \"on_menu\": ";
constexpr std::string_view before_repeat_of = ", \"repeat_of\": ";
constexpr std::string_view binding_end = "}";
// The end of a binding that repeats no earlier record, in one piece.
constexpr std::string_view no_repeat_end = ", \"repeat_of\": null}";
constexpr std::string_view between_bindings = ",\n";
constexpr std::string_view null_name = "null";

constexpr std::size_t quoted_room(std::size_t length) {
    return std::max(length + 2, null_name.size());
}

// Each command's name between quotes by its slot, and null for slot 0, as
// blocks that a binding copies whole: in a key map named, unknown and empty
// commands come in no order.
using QuotedCommandName = PaddedText<40>;
static_assert(quoted_room(command_name_max_length) <= QuotedCommandName::room, "every name fits its block");
constexpr auto quoted_command_names = [] {
    std::array<QuotedCommandName, command_name_table.size() + 1> made{};
    auto add = [](QuotedCommandName& block, std::string_view text) {
        for (const char c : text) {
            block.chars[block.size++] = c;
        }
    };
    add(made[0], null_name);
    for (std::size_t row = 0; row < command_name_table.size(); ++row) {
        add(made[row + 1], "\"");
        add(made[row + 1], command_name_table[row].name);
        add(made[row + 1], "\"");
    }
    return made;
}();

// The modifiers array by KeyModifiers, as the names say them.
constexpr std::array<std::string_view, 4> modifier_arrays = {
    "[]",
    "[\"Shift\"]",
    "[\"Ctrl\"]",
    "[\"Shift\", \"Ctrl\"]",
};
constexpr std::size_t modifiers_room = std::max(modifier_arrays[3].size(), null_name.size());

// The most one binding's line takes, with the separator before it.
constexpr std::size_t binding_room_max = [] {
    using namespace fixed_format;
    return between_bindings.size() + binding_lead.size() + unsigned16_text_max + before_key_code_hex.size() +
           hex4_digits + before_key_name.size() + quoted_room(key_name_max_length) + before_prefix.size() +
           quoted_room(key_name_max_length) + before_modifiers.size() + modifiers_room + before_key.size() +
           quoted_room(key_name_max_length) + before_reserved_hex.size() + hex2_digits * reserved_size +
           before_flags.size() + unsigned8_text_max + before_flag_words.size() + FlagWords::room + before_command_id.size() +
           int16_text_max + before_command_name.size() + QuotedCommandName::room + before_on_menu.size() +
           unsigned8_text_max + before_repeat_of.size() + unsigned16_text_max + binding_end.size();
}();
static_assert(binding_room_max <= TextBuffer::capacity);

// A name between quotes, or null for "Unknown".
char* put_name(char* at, std::size_t slot, std::string_view name) {
    if (slot == 0) {
        return put(at, null_name);
    }
    *at++ = '"';
    at = put(at, name);
    *at++ = '"';
    return at;
}

// From the key name to the reserved bytes for a code without a name, in one
// piece: most records of a large file have none.
constexpr std::string_view unnamed_key_fields =
    "\", \"key_name\": null, \"prefix\": null, \"modifiers\": null, \"key\": null, \"reserved_hex\": \"";
static_assert(
    [] {
        std::string_view rest = unnamed_key_fields;
        for (const std::string_view piece :
             {before_key_name, null_name, before_prefix, null_name, before_modifiers, null_name, before_key, null_name,
              before_reserved_hex}) {
            if (!rest.starts_with(piece)) {
                return false;
            }
            rest.remove_prefix(piece.size());
        }
        return rest.empty();
    }(),
    "the pieces of a binding's line, for a code without a name");

// The key's parts by the name's, for a code with a name.
char* put_key_parts(char* at, std::size_t key_slot) {
    const KeyParts& parts = key_parts_table[key_slot - 1];
    at = put(at, before_prefix);
    at = put_name(at, parts.prefix.empty() ? 0 : key_slot, parts.prefix);
    at = put(at, before_modifiers);
    at = put(at, modifier_arrays[static_cast<std::size_t>(parts.modifiers)]);
    at = put(at, before_key);
    return put_name(at, key_slot, parts.key);
}

char* put_binding(char* at, const BindingRecord& record, std::optional<std::size_t> repeat_of) {
    at = put(at, binding_lead);
    at = put_unsigned(at, record.key_code);
    at = put(at, before_key_code_hex);
    at = put_hex4(at, record.key_code);
    const std::size_t key_slot = key_name_slot(record.key_code);
    if (key_slot == 0) {
        at = put(at, unnamed_key_fields);
    } else {
        at = put(at, before_key_name);
        at = put_name(at, key_slot, key_name_table[key_slot - 1].name);
        at = put_key_parts(at, key_slot);
        at = put(at, before_reserved_hex);
    }
    for (const std::uint8_t byte : record.reserved) {
        at = put_hex2(at, byte);
    }
    at = put(at, before_flags);
    at = put_unsigned(at, record.flags);
    at = put(at, before_flag_words);
    at = put_padded(at, flag_words[static_cast<std::size_t>(record.flags & worded_flag_bits)]);
    at = put(at, before_command_id);
    at = put_decimal(at, record.command_id);
    at = put(at, before_command_name);
    // Command id 0 binds no command, so it has no name: its slot is 0,
    // chosen by a multiplication rather than a branch.
    const std::size_t command_slot =
        command_name_slot(record.command_id) * static_cast<std::size_t>(record.command_id != 0);
    at = put_padded(at, quoted_command_names[command_slot]);
    at = put(at, before_on_menu);
    at = put_unsigned(at, record.on_menu);
    if (!repeat_of) {
        return put(at, no_repeat_end);
    }
    at = put(at, before_repeat_of);
    at = put_unsigned(at, static_cast<std::uint16_t>(*repeat_of));
    return put(at, binding_end);
}

void decimal_field(TextBuffer& out, std::string_view lead, std::int16_t value) {
    out.text(lead);
    out.reserve(fixed_format::int16_text_max);
    out.advance_to(put_decimal(out.cursor(), value));
}

}  // namespace

void print_json(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    TextBuffer buffer(out);
    buffer.text("{\n  \"schema\": 1,\n  \"path\": ");
    buffer.text(json_string(path));
    decimal_field(buffer, ",\n  \"format_version\": ", header.format_version);
    decimal_field(buffer, ",\n  \"writer\": {\"major\": ", header.writer_major);
    decimal_field(buffer, ", \"minor\": ", header.writer_minor);
    decimal_field(buffer, ", \"build\": ", header.writer_build);
    decimal_field(buffer, "},\n  \"key_count\": ", header.key_count);
    buffer.text(",\n  \"bindings\": [");
    std::string_view separator = "\n";
    ValueTable first_of_code;
    RepeatedCodes repeated(first_of_code);
    std::size_t number = 0;
    for (const BindingRecord record : records) {
        buffer.reserve(binding_room_max);
        char* at = put(buffer.cursor(), separator);
        buffer.advance_to(put_binding(at, record, repeated.offer(record.key_code, number++)));
        separator = between_bindings;
    }
    buffer.text(records.size() == 0 ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace bindlist

#include "report.hpp"

#include <array>
#include <cstring>

#include "binding_flags.hpp"
#include "name_lookup.hpp"
#include "tables/table_rows.hpp"
#include "text_buffer.hpp"

namespace bindlist {
namespace {

// The key name field: every key name fits it, so the first line of an entry
// always has the same layout.
constexpr std::size_t key_name_width = 18;
static_assert(key_name_max_length <= key_name_width);

// The second line starts with as many spaces as stand before the first
// line's colon, so the two colons line up and the command name starts under
// the flags byte.
constexpr std::string_view command_lead = "                          : ";

constexpr std::string_view on_menu_end = "; on menu\n";
constexpr std::size_t int16_digits_max = 6;  // "-32768"
constexpr std::size_t first_line_length = key_name_width + 8 + 3 + flags_text_length + 1;
constexpr std::size_t entry_length_max = first_line_length + command_lead.size() + command_name_max_length + 2 +
                                         int16_digits_max + 1 + on_menu_end.size();

// Two decimal digits for each value from 0 to 99.
constexpr auto decimal_pairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    }
    return pairs;
}();

// Two upper-case hex digits for each byte value.
constexpr auto hex_pairs = [] {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = {digits[value >> 4], digits[value & 0xF]};
    }
    return pairs;
}();

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

char* put_hex_byte(char* at, unsigned value) {
    std::memcpy(at, hex_pairs[value & 0xFFu].data(), 2);
    return at + 2;
}

// "%d" of a 16-bit value, two digits at a time from the right.
char* put_decimal(char* at, std::int16_t value) {
    std::array<char, int16_digits_max> digits{};
    std::size_t first = digits.size();
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    while (magnitude >= 100) {
        first -= 2;
        std::memcpy(&digits[first], decimal_pairs[magnitude % 100].data(), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        first -= 2;
        std::memcpy(&digits[first], decimal_pairs[magnitude].data(), 2);
    } else {
        digits[--first] = static_cast<char>('0' + magnitude);
    }
    if (value < 0) {
        digits[--first] = '-';
    }
    return put(at, {digits.data() + first, digits.size() - first});
}

void print_header_block(TextBuffer& out, std::string_view path, const KeymapHeader& header) {
    out.text("Key mapping file ");
    out.text(path);
    out.text("\n\nFile format ");
    out.decimal(header.format_version);
    out.text("\nWritten by XOL ");
    out.decimal(header.writer_major);
    out.character('.');
    out.decimal(header.writer_minor, 2);
    out.character('.');
    out.decimal(header.writer_build, 3);
    out.text("\nFile contains ");
    out.decimal(header.key_count);
    out.text(" keys\n\n");
}

// "%-18s (%04X) : %02X %s\n", then for a bound command
// "                          : %s (%d)" and "; on menu\n" or "\n". Written
// field by field at fixed places: this runs once per record.
char* put_entry(char* at, const BindingRecord& record) {
    const std::string_view key = key_name(record.key_code);
    std::memset(at, ' ', key_name_width);
    std::memcpy(at, key.data(), key.size());
    at += key_name_width;
    at = put(at, " (");
    at = put_hex_byte(at, record.key_code >> 8);
    at = put_hex_byte(at, record.key_code);
    at = put(at, ") : ");
    at = put_hex_byte(at, record.flags);
    *at++ = ' ';
    std::memcpy(at, flags_text(record.flags).data(), flags_text_length);
    at += flags_text_length;
    *at++ = '\n';
    if (record.command_id == 0) {
        return at;
    }
    at = put(at, command_lead);
    at = put(at, command_name(record.command_id));
    at = put(at, " (");
    at = put_decimal(at, record.command_id);
    *at++ = ')';
    return record.on_menu != 0 ? put(at, on_menu_end) : put(at, "\n");
}

}  // namespace

void print_report(TextSink& out, std::string_view path, const KeymapHeader& header,
                  std::span<const std::uint8_t> body) {
    TextBuffer buffer(out);
    print_header_block(buffer, path, header);
    for (std::size_t at = 0; at + record_size <= body.size(); at += record_size) {
        buffer.reserve(entry_length_max);
        buffer.advance_to(put_entry(buffer.cursor(), decode_record(body.subspan(at).first<record_size>())));
    }
}

}  // namespace bindlist

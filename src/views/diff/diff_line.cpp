/*
 * Writes the lines of a comparison, mostly by copying blocks made beforehand. diff_key_lead()
 * makes the part that one key's lines share and DiffLineTexts the flags and command texts;
 * put_diff_line() joins them with the sign, the menu byte and the reserved bytes. It is given no
 * end of the buffer, so the caller must have diff_line_room_max characters ready.
 */
#include "views/diff/diff_line.hpp"

#include <algorithm>
#include <cstring>

#include "keymap/name_lookup.hpp"
#include "views/padded_key_names.hpp"

namespace bindlist {

namespace line = diff_line;
using fixed_format::put;

DiffKeyLead diff_key_lead(std::uint16_t key_code) {
    DiffKeyLead lead;
    const auto& name = padded_key_names<line::key_name_field_width>[key_name_slot(key_code)];
    char* at = std::copy(name.begin(), name.end(), lead.data());
    at = put(at, line::before_key_code);
    at = fixed_format::put_hex4(at, key_code);
    put(at, line::after_key_code);
    return lead;
}

DiffLineTexts::DiffLineTexts() {
    // The counter is wider than a byte: a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (std::size_t value = 0; value < flags_.size(); ++value) {
        const auto flags = static_cast<std::uint8_t>(value);
        char* at = fixed_format::put_hex2(flags_[value].data(), flags);
        at = put(at, line::before_flag_column);
        at = put(at, flags_text(flags));
        put(at, line::before_command);
    }
    for (const CommandNameRow& row : command_name_table) {
        CommandPart& part = commands_[command_name_slot(row.id)];
        char* const start = part.chars.data();
        char* at = put(start, row.name);
        at = put(at, line::before_command_id);
        at = fixed_format::put_decimal(at, row.id);
        at = put(at, line::after_command_id);
        // The size counts the text alone: "Copy (1300)" gives 11, whatever the block's room.
        part.size = static_cast<std::size_t>(at - start);
    }
}

const DiffLineTexts::CommandPart* DiffLineTexts::command(std::int16_t command_id) const {
    const std::size_t slot = command_name_slot(command_id);
    // Slot 0 means that the table does not name the id; the line then gives unknown_name and the
    // id.
    return slot == 0 ? nullptr : &commands_[slot];
}

char* put_diff_line(char* at, char sign, const DiffKeyLead& lead, const BindingRecord& record,
                    const DiffLineTexts& texts) {
    *at++ = sign;
    std::memcpy(at, lead.data(), lead.size());
    at += lead.size();
    std::memcpy(at, texts.flags(record.flags).data(), line::flags_part_length);
    at += line::flags_part_length;
    // The report marks a bound command on the menu for any menu byte but 0;
    // the byte itself shows where that mark does not tell it.
    bool menu_byte_told = record.on_menu == 0;
    if (record.command_id != 0) {
        if (const DiffLineTexts::CommandPart* const named = texts.command(record.command_id)) {
            at = put_padded(at, *named);
        } else {
            at = put(at, unknown_name);
            at = put(at, line::before_command_id);
            at = fixed_format::put_decimal(at, record.command_id);
            at = put(at, line::after_command_id);
        }
        if (record.on_menu != 0) {
            at = put(at, line::on_menu);
            // The mark alone stands for 1, so a byte of 2 gives "; on menu; menu byte 02".
            menu_byte_told = record.on_menu == 1;
        }
    } else {
        at = put(at, line::no_command);
    }
    if (!menu_byte_told) {
        at = put(at, line::before_menu_byte);
        at = fixed_format::put_hex2(at, record.on_menu);
    }
    // One byte other than zero brings out all of them, zeros included, so that each keeps its
    // place.
    if (record.reserved != decltype(record.reserved){}) {
        at = put(at, line::before_reserved);
        for (const std::uint8_t byte : record.reserved) {
            at = fixed_format::put_hex2(at, byte);
        }
    }
    return put(at, line::line_end);
}

}  // namespace bindlist

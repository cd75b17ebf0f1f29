/*
 * Turns one binding record into short marks for its key and a tooltip in words. The repeats note
 * begins with a semicolon because it continues the tooltip, so it must be written after it.
 */
#include "views/keyboards/binding_marks.hpp"

#include "keymap/name_lookup.hpp"

namespace bindlist {

Marks marks_of(const BindingRecord& record) {
    Marks marks;
    if (record.command_id != 0 && record.on_menu != 0) {
        // One menu mark, one per flag_marks row and one plus fill marks_max exactly; another kind
        // of mark needs a larger array.
        marks.chars[marks.size++] = menu_mark;
    }
    for (const FlagMark& flag : flag_marks) {
        if ((record.flags & flag.mask) != 0) {
            marks.chars[marks.size++] = flag.mark;
        }
    }
    if ((record.flags & static_cast<std::uint8_t>(~worded_flag_bits)) != 0) {
        marks.chars[marks.size++] = unworded_mark;
    }
    return marks;
}

void write_binding_tooltip(MarkupWriter& svg, const BindingRecord& record) {
    svg.name(key_name(record.key_code)) << " (";
    svg.hex4(record.key_code) << "): ";
    svg.name(command_name(record.command_id)) << " (";
    svg.number(record.command_id) << ')';
    // Unlike the M mark, this ignores the command: a menu record with command 0 still says so
    // here.
    if (record.on_menu != 0) {
        svg << "; on menu";
    }
    svg << "; flags ";
    svg.hex2(record.flags);
    for (const WordedFlag& flag : worded_flags) {
        if ((record.flags & flag.mask) != 0) {
            svg << ' ' << flag.word;
        }
    }
}

void write_repeats_note(MarkupWriter& svg, std::size_t count, std::size_t first_number) {
    if (count == 0) {
        return;
    }
    svg << "; repeated by record ";
    svg.number(static_cast<std::int64_t>(first_number));
    // The first repeat is already named, so count 2 adds "and 1 later one".
    if (count > 1) {
        svg << " and ";
        svg.number(static_cast<std::int64_t>(count - 1)) << (count == 2 ? " later one" : " later ones");
    }
}

}  // namespace bindlist

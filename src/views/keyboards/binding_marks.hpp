#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/binding_flags.hpp"
#include "keymap/keymap_file.hpp"
#include "views/markup_writer.hpp"

// What the keyboards say of a binding besides its command: a letter for the
// menu and for each flag word, "+" for the flag bits that have none, and the
// tooltip that tells it all in words.
namespace bindlist {

struct FlagMark {
    std::uint8_t mask;
    char mark;
};
inline constexpr std::array<FlagMark, 3> flag_marks = {{
    {FLAG_NOREMAP, 'N'},
    {FLAG_ALTERED, 'A'},
    {FLAG_ALWAYSUSE, 'U'},
}};
inline constexpr char menu_mark = 'M';
inline constexpr char unworded_mark = '+';
inline constexpr std::size_t marks_max = 2 + flag_marks.size();  // M, N, A, U and +

struct Marks {
    std::array<char, marks_max> chars{};
    std::size_t size = 0;
    std::string_view view() const { return {chars.data(), size}; }
};

// M where a command is bound and on the menu, then N, A and U for the flag
// words, then + where any bit without a word is set.
Marks marks_of(const BindingRecord& record);

// The tooltip's text: "Enter (800D): NewLine (3300); on menu; flags 05
// NOREMAP ALWAYSUSE", the key and command names as the report prints them.
void write_binding_tooltip(MarkupWriter& svg, const BindingRecord& record);

// What the tooltip adds where later records repeat the binding's key code,
// their numbers counted from 1: "; repeated by record 5", "; repeated by
// record 5 and 2 later ones"; nothing where none does.
void write_repeats_note(MarkupWriter& svg, std::size_t count, std::size_t first_number);

}  // namespace bindlist

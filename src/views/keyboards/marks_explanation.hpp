#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "keymap/binding_flags.hpp"
#include "views/keyboards/binding_marks.hpp"

// What the keyboards' marks and looks mean, in the words that every view
// drawing keyboards writes beside them; each view sets them its own way.
namespace bindlist {

inline constexpr std::string_view keyboards_sentence =
    "Each keyboard shows one way of pressing the keys: its title says what to hold, or which prefix key to press "
    "first.";

// A mark and what it stands for.
struct MarkMeaning {
    char mark;
    std::string_view meaning;
};

// Every mark in the order a key shows them: M, the letters of the flag
// words, then +.
inline constexpr std::array<MarkMeaning, marks_max> mark_meanings = [] {
    std::array<MarkMeaning, marks_max> meanings{};
    std::size_t at = 0;
    meanings[at++] = {menu_mark, "on the editor's menu (bold, on a tinted key)"};
    for (const FlagMark& flag : flag_marks) {
        for (const WordedFlag& worded : worded_flags) {
            if (worded.mask == flag.mask) {
                meanings[at++] = {flag.mark, worded.word};
            }
        }
    }
    meanings[at++] = {unworded_mark, "flag bits that have no word"};
    return meanings;
}();
static_assert(mark_meanings.back().mark == unworded_mark, "every flag mark has a word to explain it");

// How a prefix key is pressed, to be ended by each view's own words on
// where it leads.
inline constexpr std::string_view prefix_key_clause =
    "A prefix key (ESC, Ctrl-B, Ctrl-F, Ctrl-X) is pressed and let go first";

inline constexpr std::string_view tooltip_sentence =
    "Point at a key to see its name and code, and the command's name, id and flags.";

}  // namespace bindlist

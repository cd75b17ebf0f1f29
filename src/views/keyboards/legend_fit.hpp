#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// How a command's name is set on a key, from its characters alone, so that
// every host draws the same figure. Names are set in a monospace font, whose
// characters all advance 0.6 em in the common fonts (DejaVu Sans Mono,
// Liberation Mono, Courier New); the rule counts 0.62 em, so a line never
// reaches the room's sides.
namespace bindlist {

// The sizes of a name, in px: the larger where it fits, else the smaller,
// which is the least a name is ever set at.
inline constexpr int name_font_px = 12;
inline constexpr int small_name_font_px = 11;
inline constexpr std::size_t max_name_lines = 3;
// The advance of one character that the rule counts, in hundredths of the
// font size.
inline constexpr int advance_per_hundred = 62;

// How many characters a line of `width_px` holds at `font_px`.
constexpr std::size_t characters_within(int width_px, int font_px) {
    return width_px <= 0 ? 0 : static_cast<std::size_t>(width_px * 100 / (font_px * advance_per_hundred));
}

// Where a line of a name may begin: at a capital that starts a word part,
// after a small letter ("Change|Default") or, in a run of capitals, before
// the last one when a small letter follows it ("RunDOS|Command"), never
// inside the run ("HelpOn|SDK", not "HelpOnS|DK").
bool starts_word_part(std::string_view name, std::size_t at);

struct NameLines {
    int font_px = name_font_px;
    std::size_t count = 1;                            // 1 to max_name_lines
    std::array<std::uint8_t, max_name_lines> ends{};  // each line's end, in characters
    bool fits = true;                                 // every line within the width at font_px
};

// The name in as few lines as fit `width_px` at name_font_px, or failing
// that at small_name_font_px, broken only where a word part begins, the
// longest line as short as it can be. A name is never cut: where no break
// fits even the smaller size, it is set at that size in lines as short as
// its word parts allow, and `fits` says so (no name of the command table
// and no "Unknown" comes to that on any key). Names are at most 32
// characters long, as the command table's are.
NameLines fit_name(std::string_view name, int width_px);

}  // namespace bindlist

#pragma once

#include <cstddef>
#include <string_view>

// How a name fits a box of the drawing, from its number of characters alone,
// so that every host draws the same document. The drawing sets names in a
// monospace font, whose characters all advance 0.6 em in the common fonts
// (DejaVu Sans Mono, Liberation Mono, Courier New); the rule counts 0.62 em,
// so a name never reaches the box's sides, and sets lines no taller than the
// box allows for a font's ascent and descent together (about 1.17 em).
namespace bindlist {

struct LegendFit {
    int font_tenths;         // font size, in tenths of a drawing unit
    std::size_t first_line;  // characters on the first line: all of them, or
                             // the first of two lines
    bool two_lines;
};

// Advance of one character, and the tallest line a box takes, in hundredths
// of the font size and of the box's height.
inline constexpr int advance_per_hundred = 62;
inline constexpr int one_line_height_per_hundred = 75;
inline constexpr int two_line_height_per_hundred = 43;
// The line pitch of two lines, in hundredths of the font size.
inline constexpr int line_pitch_per_hundred = 110;
// Two lines are taken only for a font this much larger, in percent.
inline constexpr int two_lines_gain_percent = 105;

// The largest font at which `name` fits `width` by `height` drawing units, on
// one line or broken in two where a word of a mixed-case name begins (the
// break nearest the middle), and no larger than `max_font_tenths`. Two lines
// are taken where they give a font at least 5 % larger. A name is never cut:
// the font shrinks as far as needed.
LegendFit fit_legend(std::string_view name, int width, int height, int max_font_tenths);

// The widest text of `characters` characters at a font of `font_tenths`, in
// drawing units, rounded up: what the rule counts a name to take.
constexpr int counted_width(std::size_t characters, int font_tenths) {
    return (static_cast<int>(characters) * font_tenths * advance_per_hundred + 999) / 1000;
}

}  // namespace bindlist

#include "views/keyboards/legend_fit.hpp"

#include <algorithm>

namespace bindlist {
namespace {

// The largest font, in tenths, at which `characters` characters fit `width`.
int font_for_width(std::size_t characters, int width) {
    if (characters == 0) {
        return width * 1000;
    }
    return width * 1000 / (advance_per_hundred * static_cast<int>(characters));
}

bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Where a second line may start: at a capital after a small letter
// ("Change|Default"), nearest the middle; 0 where there is no such place.
std::size_t middle_break(std::string_view name) {
    std::size_t best = 0;
    std::size_t best_longer = name.size();
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (is_upper(name[i]) && is_lower(name[i - 1])) {
            const std::size_t longer = std::max(i, name.size() - i);
            if (longer < best_longer) {
                best = i;
                best_longer = longer;
            }
        }
    }
    return best;
}

}  // namespace

LegendFit fit_legend(std::string_view name, int width, int height, int max_font_tenths) {
    const int tallest = std::min(height * one_line_height_per_hundred / 10, max_font_tenths);
    const int one_line = std::min(tallest, font_for_width(name.size(), width));
    const LegendFit single{std::max(one_line, 1), name.size(), false};
    const std::size_t split = middle_break(name);
    if (split == 0) {
        return single;
    }
    const std::size_t longer = std::max(split, name.size() - split);
    const int two_lines =
        std::min({height * two_line_height_per_hundred / 10, max_font_tenths, font_for_width(longer, width)});
    if (two_lines * 100 < one_line * two_lines_gain_percent) {
        return single;
    }
    return {std::max(two_lines, 1), split, true};
}

}  // namespace bindlist

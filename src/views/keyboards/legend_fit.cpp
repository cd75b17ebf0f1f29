#include "views/keyboards/legend_fit.hpp"

#include <algorithm>
#include <span>

#include "keymap/tables/table_rows.hpp"

namespace bindlist {
namespace {

bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

struct Split {
    std::size_t longest = 0;
    std::array<std::uint8_t, max_name_lines> ends{};
};

// The best split of `name` into `lines` lines (1 to 3) at the places in
// `starts`, the longest line as short as it can be; false where there are
// too few places.
bool best_split(std::string_view name, std::span<const std::size_t> starts, std::size_t lines, Split& best) {
    const std::size_t size = name.size();
    auto end = [](std::size_t at) { return static_cast<std::uint8_t>(at); };
    bool found = false;
    auto consider = [&](std::size_t longest, std::array<std::uint8_t, max_name_lines> ends) {
        if (!found || longest < best.longest) {
            best = {longest, ends};
            found = true;
        }
    };
    if (lines == 1) {
        consider(size, {end(size)});
    } else if (lines == 2) {
        for (const std::size_t at : starts) {
            consider(std::max(at, size - at), {end(at), end(size)});
        }
    } else {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            for (std::size_t j = i + 1; j < starts.size(); ++j) {
                consider(std::max({starts[i], starts[j] - starts[i], size - starts[j]}),
                         {end(starts[i]), end(starts[j]), end(size)});
            }
        }
    }
    return found;
}

}  // namespace

bool starts_word_part(std::string_view name, std::size_t at) {
    if (at == 0 || at >= name.size() || !is_upper(name[at])) {
        return false;
    }
    if (is_lower(name[at - 1])) {
        return true;
    }
    return is_upper(name[at - 1]) && at + 1 < name.size() && is_lower(name[at + 1]);
}

NameLines fit_name(std::string_view name, int width_px) {
    // The places where a line may begin, kept in place: the drawing sets
    // names while its text is already going out, where an allocation that
    // failed would cut the document.
    std::array<std::size_t, command_name_max_length> places{};
    std::size_t count = 0;
    for (std::size_t at = 1; at < name.size() && count < places.size(); ++at) {
        if (starts_word_part(name, at)) {
            places[count++] = at;
        }
    }
    const std::span<const std::size_t> starts(places.data(), count);
    const std::size_t most_lines = std::min(max_name_lines, starts.size() + 1);
    Split split;
    for (const int font : {name_font_px, small_name_font_px}) {
        const std::size_t room = characters_within(width_px, font);
        for (std::size_t lines = 1; lines <= most_lines; ++lines) {
            if (best_split(name, starts, lines, split) && split.longest <= room) {
                return {font, lines, split.ends, true};
            }
        }
    }
    best_split(name, starts, most_lines, split);
    return {small_name_font_px, most_lines, split.ends, false};
}

}  // namespace bindlist

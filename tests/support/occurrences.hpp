#pragma once

#include <cstddef>
#include <string_view>

namespace bindlist::testing {

// How many times `part` stands in `text`, overlaps counted.
inline std::size_t count(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

}  // namespace bindlist::testing

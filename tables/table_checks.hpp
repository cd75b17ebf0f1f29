#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "table_rows.hpp"

// Compile-time checks that the name tables keep their promises: no row hidden
// behind an earlier one, and every name fits its field.
namespace bindlist::table_checks {

// Sorts a copy of the field and looks for neighbours that are equal, which
// keeps the work within what a compiler evaluates at compile time.
template <typename Row, std::size_t N, typename Key>
constexpr bool all_distinct(const std::array<Row, N>& rows, Key Row::*field) {
    std::array<Key, N> keys{};
    std::transform(rows.begin(), rows.end(), keys.begin(), [field](const Row& row) { return row.*field; });
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

template <typename Row, std::size_t N>
constexpr bool names_fit(const std::array<Row, N>& rows, std::size_t max_length) {
    return std::all_of(rows.begin(), rows.end(),
                       [max_length](const Row& row) { return !row.name.empty() && row.name.size() <= max_length; });
}

}  // namespace bindlist::table_checks

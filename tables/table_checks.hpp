#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "table_rows.hpp"

// Compile-time checks that the name tables keep their promises: no row hidden
// behind an earlier one, and every name fits its field.
namespace bindlist::table_checks {

template <typename Row, typename Key>
constexpr bool all_distinct(std::span<const Row> rows, Key Row::*field) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].*field == rows[j].*field) {
                return false;
            }
        }
    }
    return true;
}

template <typename Row>
constexpr bool names_fit(std::span<const Row> rows, std::size_t max_length) {
    for (const Row& row : rows) {
        if (row.name.empty() || row.name.size() > max_length) {
            return false;
        }
    }
    return true;
}

}  // namespace bindlist::table_checks

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>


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

// FNV-1a, 64 bits.
constexpr std::uint64_t name_hash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    }
    return hash;
}

// The same for names, compared through their hashes: sorting whole texts
// would take more steps than a compiler's default budget for evaluating at
// compile time. Names whose hashes meet are then compared as texts.
template <typename Row, std::size_t N>
constexpr bool all_names_distinct(const std::array<Row, N>& rows) {
    std::array<std::uint64_t, N> hashes{};
    std::transform(rows.begin(), rows.end(), hashes.begin(), [](const Row& row) { return name_hash(row.name); });
    std::sort(hashes.begin(), hashes.end());
    for (auto meet = std::adjacent_find(hashes.begin(), hashes.end()); meet != hashes.end();
         meet = std::adjacent_find(meet + 1, hashes.end())) {
        for (std::size_t i = 0; i < N; ++i) {
            if (name_hash(rows[i].name) != *meet) {
                continue;
            }
            for (std::size_t j = i + 1; j < N; ++j) {
                if (rows[j].name == rows[i].name) {
                    return false;
                }
            }
        }
    }
    return true;
}

template <typename Row, std::size_t N>
constexpr bool names_fit(const std::array<Row, N>& rows, std::size_t max_length) {
    return std::all_of(rows.begin(), rows.end(),
                       [max_length](const Row& row) { return !row.name.empty() && row.name.size() <= max_length; });
}

}  // namespace bindlist::table_checks

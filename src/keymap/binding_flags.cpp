/*
 * Builds the flag text for every combination of worded bits at compile time, so a lookup is one
 * masked index. The returned view points into that constant table and stays valid for the whole
 * run.
 */
#include "keymap/binding_flags.hpp"

#include <array>
#include <string_view>

namespace bindlist {
namespace {

using FlagColumn = std::array<char, flags_text_length>;

constexpr FlagColumn make_column(unsigned flags) {
    FlagColumn column{};
    std::size_t at = 0;
    for (const WordedFlag& flag : worded_flags) {
        const bool set = (flags & flag.mask) != 0;
        for (char c : flag.word) {
            column[at++] = set ? c : ' ';
        }
        for (std::size_t gap = 0; gap < flag_field_gap; ++gap) {
            column[at++] = ' ';
        }
    }
    return column;
}

// One column for each combination of the worded bits.
constexpr auto columns = [] {
    std::array<FlagColumn, worded_flag_bits + 1u> all{};
    for (unsigned bits = 0; bits < all.size(); ++bits) {
        all[bits] = make_column(bits);
    }
    return all;
}();

}  // namespace

std::string_view flags_text(std::uint8_t flags) {
    // Masking keeps the index inside the table: 0x85 becomes 5, the entry showing NOREMAP and
    // ALWAYSUSE.
    const FlagColumn& column = columns[flags & worded_flag_bits];
    return {column.data(), column.size()};
}

}  // namespace bindlist

#include "binding_flags.hpp"

#include <array>
#include <string_view>

namespace bindlist {
namespace {

using FlagColumn = std::array<char, flags_text_length>;

constexpr FlagColumn make_column(unsigned bits) {
    constexpr std::array<std::string_view, 3> words = {"NOREMAP ", "ALTERED ", "ALWAYSUSE "};
    FlagColumn column{};
    std::size_t at = 0;
    for (std::size_t bit = 0; bit < words.size(); ++bit) {
        const bool set = ((bits >> bit) & 1u) != 0;
        for (char c : words[bit]) {
            column[at++] = set ? c : ' ';
        }
    }
    return column;
}

// One column for each combination of the three worded bits.
constexpr auto columns = [] {
    std::array<FlagColumn, 8> all{};
    for (unsigned bits = 0; bits < all.size(); ++bits) {
        all[bits] = make_column(bits);
    }
    return all;
}();

}  // namespace

std::string_view flags_text(std::uint8_t flags) {
    const FlagColumn& column = columns[flags & 0x07u];
    return {column.data(), column.size()};
}

}  // namespace bindlist

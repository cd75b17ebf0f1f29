#include "binding_flags.hpp"

#include <array>
#include <string_view>

namespace bindlist {
namespace {

using FlagColumn = std::array<char, flags_text_length>;

struct FlagSlot {
    std::uint8_t mask;
    std::string_view word;  // with its trailing space; a clear bit leaves as many spaces
};

constexpr std::array<FlagSlot, 3> slots = {{
    {FLAG_NOREMAP, "NOREMAP "},
    {FLAG_ALTERED, "ALTERED "},
    {FLAG_ALWAYSUSE, "ALWAYSUSE "},
}};

constexpr FlagColumn make_column(unsigned flags) {
    FlagColumn column{};
    std::size_t at = 0;
    for (const FlagSlot& slot : slots) {
        const bool set = (flags & slot.mask) != 0;
        for (char c : slot.word) {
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
    const FlagColumn& column = columns[flags & (FLAG_NOREMAP | FLAG_ALTERED | FLAG_ALWAYSUSE)];
    return {column.data(), column.size()};
}

}  // namespace bindlist

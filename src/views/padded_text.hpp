#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace bindlist {

// A text that a view writes for thousands of records, made once and copied
// as a block of `Room` bytes: the bytes past the text are NULs, the copy
// moves on by the text's length, and whatever is written next covers them.
// A fixed copy takes a few stores, where one of a text's own length would
// call memcpy.
template <std::size_t Room>
struct PaddedText {
    static constexpr std::size_t room = Room;
    std::array<char, Room> chars{};
    std::size_t size = 0;

    std::string_view view() const { return {chars.data(), size}; }
};

// A text made at compile time into its block, from one piece or from
// several joined; pieces longer than the block fail the compile.
template <std::size_t Room>
constexpr PaddedText<Room> padded(std::initializer_list<std::string_view> pieces) {
    PaddedText<Room> made;
    for (const std::string_view piece : pieces) {
        for (const char c : piece) {
            made.chars.at(made.size++) = c;
        }
    }
    return made;
}
template <std::size_t Room>
constexpr PaddedText<Room> padded(std::string_view text) {
    return padded<Room>({text});
}

template <std::size_t Room>
char* put_padded(char* at, const PaddedText<Room>& text) {
    std::memcpy(at, text.chars.data(), Room);
    return at + text.size;
}

}  // namespace bindlist

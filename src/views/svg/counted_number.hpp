#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "views/fixed_format.hpp"

// A non-negative number kept as its decimal text and counted up in place:
// the list's lines step down the sheet by a fixed pitch, and adding the
// pitch to the digits costs a few stores where converting each line's y
// anew costs a division a digit.
namespace bindlist {

class CountedNumber {
public:
    // The digits sit at the end of the room, zeros before them, so that the
    // last two digits are always there and a carry grows them leftward.
    explicit CountedNumber(std::int64_t value) {
        std::fill_n(digits_.begin(), room, '0');
        std::array<char, 20> text{};
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        const auto size = static_cast<std::size_t>(end - text.data());
        first_ = room - size;
        std::memcpy(digits_.data() + first_, text.data(), size);
    }

    // Adds a step below 100: to the last two digits as one pair, then at
    // most a carry through the nines before them.
    void add(unsigned step) {
        char* const last_two = digits_.data() + room - 2;
        unsigned pair = static_cast<unsigned>(last_two[0] - '0') * 10 + static_cast<unsigned>(last_two[1] - '0') + step;
        std::size_t first_changed = pair >= 10 ? room - 2 : room - 1;
        if (pair >= 100) {
            pair -= 100;
            std::size_t at = room - 2;
            while (digits_[--at] == '9') {
                digits_[at] = '0';
            }
            ++digits_[at];
            first_changed = at;
        }
        std::memcpy(last_two, fixed_format::decimal_pairs[pair].data(), 2);
        first_ = std::min(first_, first_changed);
    }

    std::string_view view() const { return {digits_.data() + first_, room - first_}; }

    // Writes the digits at `at` and gives their end: up to `copy_room`
    // digits as one fixed copy with NULs after them, which what follows
    // covers, so at most `copy_room` characters past the end are touched.
    static constexpr std::size_t copy_room = 8;
    char* put(char* at) const {
        const std::size_t size = room - first_;
        if (size <= copy_room) {
            std::memcpy(at, digits_.data() + first_, copy_room);
        } else {
            std::memcpy(at, digits_.data() + first_, size);
        }
        return at + size;
    }

private:
    static constexpr std::size_t room = 24;
    // The digits end at `room`; the NULs after them let put() copy a fixed
    // block from the first digit.
    std::array<char, room + copy_room> digits_{};
    std::size_t first_ = room;
};

}  // namespace bindlist

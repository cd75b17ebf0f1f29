#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A non-negative number kept as its decimal text and counted up in place:
// the list's lines step down the sheet by a fixed pitch, and adding the
// pitch to the digits costs a few stores where converting each line's y
// anew costs a division a digit.
namespace bindlist {

class CountedNumber {
public:
    // The digits sit at the end of the room, so that a carry grows them
    // leftward.
    explicit CountedNumber(std::int64_t value) {
        std::array<char, 20> text{};
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        const auto size = static_cast<std::size_t>(end - text.data());
        first_ = room - size;
        std::memcpy(digits_.data() + first_, text.data(), size);
    }

    void add(unsigned amount) {
        std::size_t at = room;
        unsigned carry = amount;
        while (carry != 0) {
            if (at == first_) {
                digits_[--first_] = '0';
            }
            --at;
            unsigned sum = static_cast<unsigned>(digits_[at] - '0') + carry % 10;
            carry /= 10;
            if (sum >= 10) {
                sum -= 10;
                ++carry;
            }
            digits_[at] = static_cast<char>('0' + sum);
        }
    }

    std::string_view view() const { return {digits_.data() + first_, room - first_}; }

private:
    static constexpr std::size_t room = 24;
    std::array<char, room> digits_{};
    std::size_t first_ = room;
};

}  // namespace bindlist

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "views/decimal_counter.hpp"
#include "views/fixed_format.hpp"
#include "views/padded_text.hpp"

// A y that the list counts up a line at a time, as its decimal text: the
// hundreds as a counted decimal, the last two digits as a number. A pitch
// of 15 carries into the hundreds on 3 lines of every 20, which a branch a
// line predicts badly; here the carry is arithmetic, and the hundreds'
// counter adds 0 or 1, which branches only where its last digit is 9.
namespace bindlist {

// `Room` digits at most, the y at least `least` (so that the hundreds have a
// digit and the last two both) and each step below 100.
template <std::size_t Room>
class LineY {
public:
    static constexpr std::uint64_t least = 100;
    static constexpr unsigned step_limit = 100;

    explicit LineY(std::uint64_t y) : hundreds_(y / 100), rest_(static_cast<unsigned>(y % 100)) {}

    void add(unsigned step) {
        rest_ += step;
        // rest_ is below 200: at 100 or more, adding 156 reaches bit 8.
        const unsigned carry = (rest_ + 156) >> 8;
        rest_ -= 100 * carry;
        hundreds_.add(carry);
    }

    // Writes the digits, and past them NULs alone, in `Room` characters.
    char* put(char* at) const {
        at = put_padded(at, hundreds_.text());
        std::memcpy(at, fixed_format::decimal_pairs[rest_].data(), 2);
        return at + 2;
    }

private:
    DecimalCounter<Room - 2> hundreds_;
    unsigned rest_;
};

}  // namespace bindlist

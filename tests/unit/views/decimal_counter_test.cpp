#include "views/decimal_counter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace bindlist {
namespace {

// Counted up from a start by a step, the text stays the number's decimal
// text through every carry, the ones that add a digit too, and the block
// holds NULs past it. A block of a word or less is added to as a word, a
// wider one a byte at a time: both are counted, each until its numbers
// would leave its room.
struct CountCase {
    std::uint64_t start;
    unsigned step;
};

template <std::size_t Room>
void expect_counts_up(const CountCase c) {
    std::uint64_t limit = 1;
    for (std::size_t digit = 0; digit < Room && digit < 19; ++digit) {
        limit *= 10;
    }
    if (c.start >= limit) {
        return;
    }
    DecimalCounter<Room> number(c.start);
    std::uint64_t value = c.start;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(number.view(), std::to_string(value)) << Room << ": " << c.start << " + " << c.step << " * " << i;
        for (std::size_t at = number.text().size; at < number.text().room; ++at) {
            ASSERT_EQ(number.text().chars[at], '\0') << Room << ": " << c.start << " + " << c.step << " * " << i;
        }
        if (value + c.step >= limit) {
            break;
        }
        number.add(c.step);
        value += c.step;
    }
}

TEST(DecimalCounter, CountsUpAsItsDecimalText) {
    for (const CountCase c : {CountCase{0, 15}, CountCase{5, 15}, CountCase{85, 15}, CountCase{9985, 15},
                              CountCase{0, 1}, CountCase{991, 9}, CountCase{90, 10}, CountCase{1, 99}, CountCase{9, 99},
                              CountCase{99'998'000, 1}, CountCase{999'999'000, 37}}) {
        expect_counts_up<3>(c);
        expect_counts_up<8>(c);
        expect_counts_up<20>(c);
    }
}

// The sheet's record numbers: from 0 up by one to the most records a file
// holds, each in the block that a row copies.
TEST(DecimalCounter, RecordNumbersFitTheirBlock) {
    DecimalCounter<8> number(0);
    for (int value = 1; value <= 32767; ++value) {
        number.add(1);
        ASSERT_EQ(number.view(), std::to_string(value));
    }
}

}  // namespace
}  // namespace bindlist

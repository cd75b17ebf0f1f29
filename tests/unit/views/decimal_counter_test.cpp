#include "views/decimal_counter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace bindlist {
namespace {

// Counted up from a start by a step, the text stays the number's decimal
// text through every carry, the ones that add a digit too, and the block
// holds NULs past it.
TEST(DecimalCounter, CountsUpAsItsDecimalText) {
    struct Case {
        std::uint64_t start;
        unsigned step;
    };
    for (const Case c : {Case{0, 15}, Case{5, 15}, Case{85, 15}, Case{9985, 15}, Case{0, 1}, Case{991, 9}, Case{90, 10},
                         Case{1, 99}, Case{9, 99}, Case{999'999'000, 37}}) {
        DecimalCounter<20> number(c.start);
        std::uint64_t value = c.start;
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(number.view(), std::to_string(value)) << c.start << " + " << c.step << " * " << i;
            for (std::size_t at = number.text().size; at < number.text().room; ++at) {
                ASSERT_EQ(number.text().chars[at], '\0') << c.start << " + " << c.step << " * " << i;
            }
            number.add(c.step);
            value += c.step;
        }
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

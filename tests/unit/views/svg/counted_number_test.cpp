#include "views/svg/counted_number.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace bindlist {
namespace {

// Counted up from a start by a step, the text stays the number's decimal
// text through every carry, the ones that add a digit too.
TEST(CountedNumber, CountsUpAsItsDecimalText) {
    struct Case {
        std::int64_t start;
        unsigned step;
    };
    for (const Case c : {Case{0, 15}, Case{5, 15}, Case{85, 15}, Case{9985, 15}, Case{0, 1}, Case{991, 9}, Case{90, 10},
                         Case{1, 99}, Case{999'999'000, 37}}) {
        CountedNumber number(c.start);
        std::int64_t value = c.start;
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(number.view(), std::to_string(value)) << c.start << " + " << c.step << " * " << i;
            number.add(c.step);
            value += c.step;
        }
    }
}

}  // namespace
}  // namespace bindlist

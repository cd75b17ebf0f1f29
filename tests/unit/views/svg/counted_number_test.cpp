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

// Written in place, the digits are the same text, the end comes right after
// them, and the bytes past the end that the fixed copy touches are NULs, as
// a reserved room holds before it is written; a number longer than the copy
// goes out whole.
TEST(CountedNumber, WritesItsDigitsWithNothingButNulsPastTheEnd) {
    for (const std::int64_t start : {std::int64_t{0}, std::int64_t{7}, std::int64_t{12345678}, std::int64_t{99999990},
                                     std::int64_t{123456789012}}) {
        CountedNumber number(start);
        for (int i = 0; i < 3; ++i) {
            std::string room(40, '\0');
            char* const end = number.put(room.data());
            const std::string text = std::to_string(start + 5 * i);
            ASSERT_EQ(std::string(room.data(), end), text) << start << " + 5 * " << i;
            ASSERT_EQ(room.find_first_not_of('\0', text.size()), std::string::npos) << start << " + 5 * " << i;
            number.add(5);
        }
    }
}

}  // namespace
}  // namespace bindlist

#include "views/svg/line_y.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace bindlist {
namespace {

constexpr std::size_t room = 20;

// The text put() writes, checked to write nothing but NULs past its end
// and nothing past the room, as a reservation allows.
std::string text_of(const LineY<room>& y) {
    std::array<char, room + 1> chars{};
    chars[room] = 'x';
    const char* const end = y.put(chars.data());
    EXPECT_TRUE(std::all_of(end, static_cast<const char*>(chars.data() + room), [](char c) { return c == 0; }));
    EXPECT_EQ(chars[room], 'x');
    return {static_cast<const char*>(chars.data()), end};
}

// From every last two digits and across a hundred, a thousand and a place
// more, each step's text is the number's: the pitch of the list, the
// smallest and largest steps, one that ends on a hundred.
TEST(LineY, CountsAsTheNumberFromEveryStart) {
    for (const unsigned step : {15u, 1u, 99u, 50u}) {
        for (std::uint64_t start = 100; start < 400; ++start) {
            LineY<room> y(start);
            std::uint64_t plain = start;
            for (int line = 0; line < 80; ++line) {
                ASSERT_EQ(text_of(y), std::to_string(plain)) << "start " << start << ", step " << step;
                y.add(step);
                plain += step;
            }
        }
    }
}

TEST(LineY, CountsPastEachWidthOfNumber) {
    for (const std::uint64_t start : {980ull, 9'980ull, 99'990ull, 999'999ull, 9'999'999'999ull}) {
        LineY<room> y(start);
        std::uint64_t plain = start;
        for (int line = 0; line < 300; ++line) {
            ASSERT_EQ(text_of(y), std::to_string(plain)) << "start " << start;
            y.add(15);
            plain += 15;
        }
    }
    // The widest number there is, which the room holds.
    EXPECT_EQ(text_of(LineY<room>(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
}

}  // namespace
}  // namespace bindlist

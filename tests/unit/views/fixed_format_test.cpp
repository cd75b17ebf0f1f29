#include "views/fixed_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace bindlist {
namespace {

// The compile-time "%d" that the views' tables are made with gives the same
// text as the one written at run time, at both ends of the range, at every
// change of the digit count and for 0.
TEST(FixedFormat, CompileTimeDecimalIsTheRunTimeOne) {
    for (const int value : {-32768, -10000, -9999, -100, -10, -9, -1, 0, 1, 9, 10, 99, 100, 350, 9999, 10000, 32767}) {
        const auto id = static_cast<std::int16_t>(value);
        std::array<char, fixed_format::int16_text_max> written{};
        char* const end = fixed_format::put_decimal(written.data(), id);
        EXPECT_EQ(fixed_format::int16_text(id).view(), std::string(written.data(), static_cast<std::size_t>(end - written.data()))) << value;
        EXPECT_EQ(fixed_format::int16_text(id).view(), std::to_string(value)) << value;
    }
}

}  // namespace
}  // namespace bindlist

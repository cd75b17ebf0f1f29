#include "views/fixed_format.hpp"
#include "views/markup_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <limits>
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

// What one conversion left in a buffer laid out as the views lay theirs:
// its text, and whether it kept to its room, with only NULs between the text's
// end and the room's (the views' reservation checks take any other character
// there for one written past the end) and nothing touched past the room.
struct Written {
    std::string text;
    bool inside_room = true;
};

template <typename Convert>
Written written_by(std::size_t room, Convert convert) {
    constexpr char untouched = '#';
    std::array<char, 32> buffer{};
    buffer.fill(untouched);
    std::fill_n(buffer.begin(), room, '\0');
    const char* const end = convert(buffer.data());
    Written written;
    written.text.assign(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto room_end = buffer.begin() + static_cast<std::ptrdiff_t>(room);
    written.inside_room = end <= &*room_end && std::all_of(buffer.begin() + (end - buffer.data()), room_end,
                                                           [](char c) { return c == '\0'; }) &&
                          std::all_of(room_end, buffer.end(), [](char c) { return c == untouched; });
    return written;
}

// Every value of every conversion, since each is written without a branch on
// its length: a wrong shift or table row shows at one length only.
template <typename Unsigned>
void expect_every_value_in(std::size_t room) {
    for (unsigned value = 0; value <= std::numeric_limits<Unsigned>::max(); ++value) {
        const Written written = written_by(
            room, [value](char* at) { return fixed_format::put_unsigned(at, static_cast<Unsigned>(value)); });
        ASSERT_EQ(written.text, std::to_string(value));
        ASSERT_TRUE(written.inside_room) << value;
    }
}

TEST(FixedFormat, EveryUnsignedValue) {
    expect_every_value_in<std::uint16_t>(fixed_format::unsigned16_text_max);
    expect_every_value_in<std::uint8_t>(fixed_format::unsigned8_text_max);
}

// "%d", "%02d" and "%03d" of every 16-bit value, each in the room that
// decimal_room() gives its width.
TEST(FixedFormat, EverySigned16BitValueAtEachWidth) {
    for (const std::size_t width : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        for (int value = -32768; value <= 32767; ++value) {
            const Written written = written_by(fixed_format::decimal_room(width), [value, width](char* at) {
                return fixed_format::put_decimal(at, static_cast<std::int16_t>(value), width);
            });
            std::array<char, 16> expected{};
            std::snprintf(expected.data(), expected.size(), "%0*d", static_cast<int>(width), value);
            ASSERT_EQ(written.text, expected.data()) << "width " << width;
            ASSERT_TRUE(written.inside_room) << value << ", width " << width;
        }
    }
}

// The markup's whole numbers: every 16-bit value, stored as a word of
// digits and NULs, and past it the 64-bit conversion, both ends and either
// side of 65536 included; each inside number_room.
TEST(FixedFormat, EveryMarkupNumberInItsRoom) {
    const auto expect_number = [](std::int64_t value) {
        const Written written = written_by(number_room, [value](char* at) { return put_number(at, value); });
        ASSERT_EQ(written.text, std::to_string(value));
        ASSERT_TRUE(written.inside_room) << value;
    };
    for (std::int64_t value = 0; value <= 0xFFFF; ++value) {
        expect_number(value);
    }
    for (const std::int64_t value :
         {std::int64_t{65536}, std::int64_t{99999}, std::int64_t{100000}, std::int64_t{-1}, std::int64_t{-65535},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        expect_number(value);
    }
}

}  // namespace
}  // namespace bindlist

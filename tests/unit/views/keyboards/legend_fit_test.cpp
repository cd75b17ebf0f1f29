#include "views/keyboards/legend_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"

namespace bindlist {
namespace {

TEST(LegendFit, SizeAndBreakFromTheNumberOfCharacters) {
    struct Case {
        const char* name;
        int width, height, max_font_tenths;
        LegendFit fit;
    };
    const Case cases[] = {
        // short: as tall as the box and the largest font allow
        {"Cut", 80, 18, 130, {130, 3, false}},
        {"Cut", 80, 14, 130, {105, 3, false}},
        // as wide as the box allows: 80 / (0.62 * 12) = 10.75
        {"RepeatSearch", 80, 18, 130, {107, 12, false}},
        // two lines give a larger font: "Change" and "DefaultSettings" would
        // be uneven, "ChangeDefault" and "Settings" are nearest the middle
        {"ChangeDefaultSettings", 80, 18, 130, {77, 13, true}},
        {"TransposeCharacters", 80, 18, 130, {77, 9, true}},
        // on one line where two would not be 5 % larger
        {"WindowIconize", 80, 18, 130, {99, 13, false}},
        // no place to break: smaller, never cut
        {"Unknown", 20, 18, 130, {46, 7, false}},
        {"Unknown", 1, 18, 130, {2, 7, false}},
        {"Unknown", 0, 18, 130, {1, 7, false}},
    };
    for (const Case& c : cases) {
        const LegendFit fit = fit_legend(c.name, c.width, c.height, c.max_font_tenths);
        EXPECT_EQ(fit.font_tenths, c.fit.font_tenths) << c.name << " in " << c.width << 'x' << c.height;
        EXPECT_EQ(fit.first_line, c.fit.first_line) << c.name;
        EXPECT_EQ(fit.two_lines, c.fit.two_lines) << c.name;
    }
}

// Every command name, in the boxes the drawing gives a legend: it fits the
// width on its lines, its lines fit the height, and both lines together
// hold the whole name.
TEST(LegendFit, EveryCommandNameFitsEveryBox) {
    std::vector<std::string_view> names = {unknown_name};
    for (const CommandNameRow& row : command_name_table) {
        names.push_back(row.name);
    }
    for (const std::string_view name : names) {
        for (const int width : {40, 58, 72, 86, 186}) {
            for (const int height : {16, 18, 24, 42}) {
                const LegendFit fit = fit_legend(name, width, height, 130);
                ASSERT_LE(fit.first_line, name.size());
                const std::size_t longer =
                    fit.two_lines ? std::max(fit.first_line, name.size() - fit.first_line) : name.size();
                EXPECT_LE(counted_width(longer, fit.font_tenths), width) << name;
                const int lines_height = fit.two_lines ? fit.font_tenths * (line_pitch_per_hundred + 117) / 100
                                                       : fit.font_tenths * 117 / 100;
                EXPECT_LE(lines_height, height * 10) << name << " in " << width << 'x' << height;
                EXPECT_EQ(fit.two_lines, fit.first_line < name.size()) << name;
            }
        }
    }
}

}  // namespace
}  // namespace bindlist

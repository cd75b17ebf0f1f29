#include "views/keyboards/legend_fit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/keyboard_figure.hpp"
#include "views/keyboards/keyboard_layout.hpp"

namespace bindlist {
namespace {

// The test's own yardstick: the advance of DejaVu Sans Mono, the monospace
// font that Debian's browsers draw with (1233 of 2048 units to the em), and
// of the other common ones (Liberation Mono, Courier New: 0.6 em).
double measured_width(std::string_view line, int font_px) {
    return static_cast<double>(line.size()) * font_px * 1233.0 / 2048.0;
}

std::vector<std::string> lines_of(std::string_view name, const NameLines& fit) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fit.count; ++i) {
        lines.emplace_back(name.substr(start, fit.ends[i] - start));
        start = fit.ends[i];
    }
    return lines;
}

// Where a line may begin in each of these, by hand: before a capital that
// follows a small letter, and before the last capital of a run that a small
// letter follows; never inside a run of capitals.
TEST(LegendFit, BreaksOnlyWhereAWordPartBegins) {
    struct Case {
        const char* name;
        int width;
        std::vector<std::string> lines;
        int font;
    };
    const std::vector<Case> cases = {
        {"Cut", 76, {"Cut"}, 12},
        {"FileSave", 76, {"FileSave"}, 12},
        // 10 characters at 12 px in 76 px; the two lines as even as they come
        {"CaretRightWordSelect", 76, {"CaretRight", "WordSelect"}, 12},
        {"RunDOSCommand", 76, {"RunDOS", "Command"}, 12},
        {"CMatchBrace", 76, {"CMatch", "Brace"}, 12},
        // three lines at 12 px before two at 11 px
        {"GotoStartOfFileSelect", 76, {"GotoStart", "OfFile", "Select"}, 12},
        {"InsertTemplateMarker", 76, {"Insert", "Template", "Marker"}, 12},
        // a word part of 11 characters: only the smaller size holds it
        {"LaunchApplication", 76, {"Launch", "Application"}, 11},
        // wider keys take longer lines
        {"GotoStartOfFileSelect", 160, {"GotoStartOfFileSelect"}, 12},
        {"DeleteCharBackwards", 118, {"DeleteChar", "Backwards"}, 12},
        // consecutive capitals stay together however narrow the room
        {"HelpOnSDK", 30, {"Help", "On", "SDK"}, 12},
        {"RunDOSPrompt", 48, {"RunDOS", "Prompt"}, 12},
        {"RunDOSPrompt", 42, {"RunDOS", "Prompt"}, 11},
        {"CMatchBrace", 40, {"C", "Match", "Brace"}, 12},
    };
    for (const Case& c : cases) {
        const NameLines fit = fit_name(c.name, c.width);
        EXPECT_EQ(lines_of(c.name, fit), c.lines) << c.name << " in " << c.width;
        EXPECT_EQ(fit.font_px, c.font) << c.name << " in " << c.width;
        EXPECT_TRUE(fit.fits) << c.name;
    }
}

TEST(LegendFit, AWordPartStartsAtACapitalAfterASmallLetterOrEndsARunOfCapitals) {
    const std::string_view name = "RunDOSCommandX";
    std::string starts;
    for (std::size_t at = 0; at <= name.size(); ++at) {
        starts += starts_word_part(name, at) ? '|' : '.';
    }
    // R u n D O S C o m m a n d X
    EXPECT_EQ(starts, "...|..|......|.");
}

// A name that no break can fit is never cut: it keeps every character, in
// lines of its word parts, and says that it does not fit.
TEST(LegendFit, NeverCutsANameThatCannotFit) {
    const NameLines fit = fit_name("Unknown", 20);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(lines_of("Unknown", fit), std::vector<std::string>{"Unknown"});
    EXPECT_EQ(fit.font_px, small_name_font_px);
}

// Every command name and "Unknown", on every key that the placement table
// binds anything to: at least 11 px, at most three lines, the whole name,
// and each line within the key less 3 px a side (1 px inside its cap's
// edge) by the test's own yardstick.
TEST(LegendFit, EveryCommandNameFitsEveryKeyThatHoldsABinding) {
    std::vector<std::string_view> names = {unknown_name};
    for (const CommandNameRow& row : command_name_table) {
        names.push_back(row.name);
    }
    std::vector<int> widths;
    for (const KeyPlacement& row : key_placement_table) {
        widths.push_back(keyboard_layout[key_index(row.key)].width * key_unit_px / 100);
    }
    for (const std::string_view name : names) {
        for (const int key_width : widths) {
            const int room = key_width - 6;
            const NameLines fit = fit_name(name, room);
            EXPECT_TRUE(fit.fits) << name << " on a key of " << key_width << " px";
            EXPECT_GE(fit.font_px, 11) << name;
            EXPECT_LE(fit.count, 3u) << name;
            std::string whole;
            for (const std::string& line : lines_of(name, fit)) {
                EXPECT_LE(measured_width(line, fit.font_px), room) << name << ": " << line;
                whole += line;
            }
            EXPECT_EQ(whole, name);
        }
    }
}

}  // namespace
}  // namespace bindlist

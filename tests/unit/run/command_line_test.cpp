/*
 * Checks how an argument list is sorted into one request, with the view, the paths or the option
 * text that belong to it. Each test feeds rows of arguments to parse_command_line and compares the
 * fields of the result, including those that must stay null. The number of arguments matters as
 * much as their spelling: `--json` alone is a path, but before another argument it selects a view.
 * Failure messages print the argument list, since the rows carry no description of their own.
 */
#include "run/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bindlist {
namespace {

struct Case {
    // The program's own name is not among them: a lone path is a list of one, and the empty list
    // stands for a run without arguments.
    std::vector<const char*> args;
    Request request;
    View view;
    const char* path;  // the path, or the unknown option's text
};

// Quotes each argument so that empty ones stay visible in a failure message: a lone empty argument
// shows as '' after a space, while an empty list shows as (none).
std::string shown(const std::vector<const char*>& args) {
    std::string text;
    for (const char* arg : args) {
        text += std::string(" '") + arg + "'";
    }
    return text.empty() ? "(none)" : text;
}

TEST(CommandLine, EachArgumentListAsksForOneThing) {
    // The view is expected on usage rows too, because it decides whether the banner comes before
    // the usage line. The meaning of `--` depends on its place: in {"--json", "--"} it is the
    // path, but in {"--json", "--", "keys.kmp"} it ends the options and the third argument is the
    // path.
    const Case cases[] = {
        // One argument: only --help and --version are options.
        {{"keys.kmp"}, Request::view, View::report, "keys.kmp"},
        {{"--help"}, Request::help, View::report, nullptr},
        {{"--version"}, Request::version, View::report, nullptr},
        {{"--json"}, Request::view, View::report, "--json"},
        {{"--svg"}, Request::view, View::report, "--svg"},
        {{"--"}, Request::view, View::report, "--"},
        {{"-"}, Request::view, View::report, "-"},
        {{"-h"}, Request::view, View::report, "-h"},
        {{""}, Request::view, View::report, ""},
        // Two: a view and its path, whatever the path holds.
        {{"--json", "keys.kmp"}, Request::view, View::json, "keys.kmp"},
        {{"--svg", "keys.kmp"}, Request::view, View::svg, "keys.kmp"},
        {{"--svg", "--json"}, Request::view, View::svg, "--json"},
        {{"--json", "--svg"}, Request::view, View::json, "--svg"},
        {{"--svg", "-x.kmp"}, Request::view, View::svg, "-x.kmp"},
        {{"--", "--svg"}, Request::view, View::report, "--svg"},
        {{"--json", "--json"}, Request::view, View::json, "--json"},
        {{"--json", "--"}, Request::view, View::json, "--"},
        {{"--json", "-x.kmp"}, Request::view, View::json, "-x.kmp"},
        {{"--json", ""}, Request::view, View::json, ""},
        {{"--", "keys.kmp"}, Request::view, View::report, "keys.kmp"},
        {{"--", "--json"}, Request::view, View::report, "--json"},
        {{"--", "-x.kmp"}, Request::view, View::report, "-x.kmp"},
        // Two, the first an option that no one knows.
        {{"--jsn", "keys.kmp"}, Request::unknown_option, View::report, "--jsn"},
        {{"--JSON", "keys.kmp"}, Request::unknown_option, View::report, "--JSON"},
        {{"-j", "keys.kmp"}, Request::unknown_option, View::report, "-j"},
        {{"--json=1", "keys.kmp"}, Request::unknown_option, View::report, "--json=1"},
        {{"---", "keys.kmp"}, Request::unknown_option, View::report, "---"},
        {{"--sv", "keys.kmp"}, Request::unknown_option, View::report, "--sv"},
        {{"--SVG", "keys.kmp"}, Request::unknown_option, View::report, "--SVG"},
        // Two otherwise: the usage line after the banner. --help and
        // --version are known, only not with a path beside them.
        {{"a.kmp", "b.kmp"}, Request::usage, View::report, nullptr},
        {{"-", "keys.kmp"}, Request::usage, View::report, nullptr},
        {{"", "keys.kmp"}, Request::usage, View::report, nullptr},
        {{"keys.kmp", "--json"}, Request::usage, View::report, nullptr},
        {{"--help", "keys.kmp"}, Request::usage, View::report, nullptr},
        {{"--version", "keys.kmp"}, Request::usage, View::report, nullptr},
        // Three: a view, the end of options and the path.
        {{"--json", "--", "keys.kmp"}, Request::view, View::json, "keys.kmp"},
        {{"--svg", "--", "keys.kmp"}, Request::view, View::svg, "keys.kmp"},
        {{"--svg", "--", "--"}, Request::view, View::svg, "--"},
        {{"--json", "--", "-x.kmp"}, Request::view, View::json, "-x.kmp"},
        {{"--json", "--", "--"}, Request::view, View::json, "--"},
        // Any other list that asks for a view: the usage line alone.
        {{"--json", "a.kmp", "b.kmp"}, Request::usage, View::json, nullptr},
        {{"--json", "--", "a.kmp", "b.kmp"}, Request::usage, View::json, nullptr},
        {{"--json", "--json", "a.kmp"}, Request::usage, View::json, nullptr},
        {{"--svg", "a.kmp", "b.kmp"}, Request::usage, View::svg, nullptr},
        {{"--svg", "--", "a.kmp", "b.kmp"}, Request::usage, View::svg, nullptr},
        // Any other list at all: the usage line after the banner.
        {{}, Request::usage, View::report, nullptr},
        {{"--", "--", "keys.kmp"}, Request::usage, View::report, nullptr},
        {{"--jsn", "--", "keys.kmp"}, Request::usage, View::report, nullptr},
        {{"a", "b", "c"}, Request::usage, View::report, nullptr},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse_command_line(c.args);
        EXPECT_EQ(line.request, c.request) << shown(c.args);
        EXPECT_EQ(line.view, c.view) << shown(c.args);
        // The expected string is looked for in `text` for an unknown option and in `path` for
        // every other request. For {"--jsn", "keys.kmp"} that means text is "--jsn" and path is
        // null, although a path was given.
        const char* const given = c.request == Request::unknown_option ? line.text : line.path;
        const char* const other = c.request == Request::unknown_option ? line.path : line.text;
        // Null and empty are different results: {"--json", ""} must give a non-null pointer to an
        // empty string, while a usage row must give null.
        EXPECT_EQ(given == nullptr, c.path == nullptr) << shown(c.args);
        // A mismatch in nullness has already been reported above, and EXPECT_EQ lets the test go
        // on, so the texts are compared only when both exist.
        if (given != nullptr && c.path != nullptr) {
            EXPECT_STREQ(given, c.path) << shown(c.args);
        }
        // The field that the request does not use must be null, so a caller can't pick up a
        // leftover path or option text.
        EXPECT_EQ(other, nullptr) << shown(c.args);
    }
}

// --diff as the first of several arguments takes two paths, after -- too,
// whatever they hold; alone it is a path, as a view's option is.
TEST(CommandLine, DiffTakesTwoPaths) {
    // `old_path` is compared with the result's `path`, the same field that holds the single path
    // of a view; only `new_path` has a field of its own.
    struct DiffCase {
        std::vector<const char*> args;
        Request request;
        const char* old_path;
        const char* new_path;
    };
    // What follows `--diff` is counted first. Two arguments are the two paths even if one is `--`,
    // so {"--diff", "--", "-a.kmp"} compares a file named `--` with `-a.kmp`. With three, a
    // leading `--` is dropped and two paths remain; in the middle it is not dropped, so the list
    // is one too long. A wrong count gives diff_usage rather than usage, but `--diff` in second
    // place is no option and gives plain usage.
    const DiffCase cases[] = {
        {{"--diff", "a.kmp", "b.kmp"}, Request::diff, "a.kmp", "b.kmp"},
        {{"--diff", "--", "a.kmp", "b.kmp"}, Request::diff, "a.kmp", "b.kmp"},
        {{"--diff", "--", "-a.kmp"}, Request::diff, "--", "-a.kmp"},
        {{"--diff", "--json", "--diff"}, Request::diff, "--json", "--diff"},
        {{"--diff", "a.kmp", "a.kmp"}, Request::diff, "a.kmp", "a.kmp"},
        {{"--diff", "a.kmp"}, Request::diff_usage, nullptr, nullptr},
        {{"--diff", "--"}, Request::diff_usage, nullptr, nullptr},
        {{"--diff", "a.kmp", "b.kmp", "c.kmp"}, Request::diff_usage, nullptr, nullptr},
        {{"--diff", "--", "a.kmp", "b.kmp", "c.kmp"}, Request::diff_usage, nullptr, nullptr},
        {{"--diff", "a.kmp", "--", "b.kmp"}, Request::diff_usage, nullptr, nullptr},
        {{"--diff"}, Request::view, "--diff", nullptr},
        {{"a.kmp", "--diff", "b.kmp"}, Request::usage, nullptr, nullptr},
    };
    for (const DiffCase& c : cases) {
        const CommandLine line = parse_command_line(c.args);
        EXPECT_EQ(line.request, c.request) << shown(c.args);
        EXPECT_EQ(line.path == nullptr, c.old_path == nullptr) << shown(c.args);
        if (line.path != nullptr && c.old_path != nullptr) {
            EXPECT_STREQ(line.path, c.old_path) << shown(c.args);
        }
        // Only the rows that ask for a comparison expect a second path; a lone `--diff` fills
        // `path` and leaves this one null.
        EXPECT_EQ(line.new_path == nullptr, c.new_path == nullptr) << shown(c.args);
        if (line.new_path != nullptr && c.new_path != nullptr) {
            EXPECT_STREQ(line.new_path, c.new_path) << shown(c.args);
        }
    }
}

// The path is the argument itself, not a copy of its text.
TEST(CommandLine, PathIsTheArgument) {
    const std::vector<const char*> args = {"--json", "--", "keys.kmp"};
    // EXPECT_EQ on two `const char*` values compares addresses, where EXPECT_STREQ would also
    // accept a copy. The result therefore points into the caller's strings, which must outlive its
    // use.
    EXPECT_EQ(parse_command_line(args).path, args[2]);
}

}  // namespace
}  // namespace bindlist

#include "run/driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/diff_command.hpp"
#include "run/usage_text.hpp"
#include "run/view_table.hpp"
#include "support/fake_platform.hpp"
#include "support/keymap_bytes.hpp"
#include "support/string_sink.hpp"

namespace bindlist {
namespace {

using testing::FakePlatform;
using testing::header_bytes;
using testing::record_bytes;

constexpr const char* banner = "XOL bindlist utility 1.00.000\n\n";

int run(FakePlatform& platform, std::vector<const char*> args) {
    return run_bindlist(platform, args);
}

std::vector<std::uint8_t> valid_file(unsigned records) {
    std::vector<std::uint8_t> file = header_bytes(records);
    for (unsigned i = 0; i < records; ++i) {
        const auto record = record_bytes(0x8000 + i, 0, 0, 0);
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

// Standard output was flushed and closed right before the first write to
// standard error.
bool flushed_before_first_err(const FakePlatform& platform) {
    const auto at = std::find(platform.calls.begin(), platform.calls.end(), "err");
    return at - platform.calls.begin() >= 2 && at != platform.calls.end() && *(at - 2) == "flush" &&
           *(at - 1) == "close out";
}

std::size_t count_calls(const FakePlatform& platform, std::string_view call) {
    return static_cast<std::size_t>(std::count(platform.calls.begin(), platform.calls.end(), call));
}

// The command line that asks for a view of `path`.
std::vector<const char*> view_args(const ViewRow& row, const char* path) {
    std::vector<const char*> args;
    if (!row.option.empty()) {
        args.push_back(row.option.data());
    }
    args.push_back(path);
    return args;
}

TEST(Driver, UsageUnlessExactlyOneArgument) {
    const std::vector<std::vector<const char*>> command_lines = {{}, {"a.kmp", "b.kmp"}, {"a", "b", "c"}};
    for (const auto& args : command_lines) {
        FakePlatform platform;
        EXPECT_EQ(run(platform, args), 1);
        EXPECT_EQ(platform.out, banner);
        EXPECT_EQ(platform.err, std::string(usage_line));
        EXPECT_TRUE(flushed_before_first_err(platform));
        EXPECT_TRUE(std::none_of(platform.calls.begin(), platform.calls.end(), [](const std::string& call) {
            return call.starts_with("open");
        })) << "the file is never opened";
    }
}

TEST(Driver, OpenFailureNamesPathAndErrno) {
    FakePlatform platform;
    platform.open_error = 13;
    EXPECT_EQ(run(platform, {"my 100% keys.kmp"}), 1);
    EXPECT_EQ(platform.out, banner);
    EXPECT_EQ(platform.err, "bindlist : cannot open 'my 100% keys.kmp' (13)\n");
    EXPECT_TRUE(flushed_before_first_err(platform));
}

TEST(Driver, InvalidHeaderOnStandardOutput) {
    struct Case {
        const char* why;
        std::vector<std::uint8_t> file;
        std::optional<std::int64_t> length;
        std::deque<std::int64_t> reads;
    };
    const Case cases[] = {
        {"17 bytes",
         [] {
             auto f = valid_file(0);
             f.pop_back();
             return f;
         }(),
         {},
         {}},
        {"failed length query", valid_file(1), -1, {}},
        {"failed header read", valid_file(1), {}, {-1}},
        {"short header read", valid_file(1), {}, {10}},
        // The length query saw the whole file, which then shrank under the
        // header read.
        {"17 header bytes of a 28-byte file", valid_file(1), {}, {17}},
        {"body one byte short of its record",
         [] {
             auto f = valid_file(1);
             f.pop_back();
             return f;
         }(),
         {},
         {}},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.file = c.file;
        platform.length_override = c.length;
        platform.read_results = c.reads;
        EXPECT_EQ(run(platform, {"k.kmp"}), 1) << c.why;
        EXPECT_EQ(platform.out, std::string(banner) + "Invalid file header\n") << c.why;
        EXPECT_EQ(platform.err, "") << c.why;
        EXPECT_TRUE(platform.allocations.empty()) << c.why;
        EXPECT_EQ(platform.read_requests, 1) << c.why;
    }
}

TEST(Driver, AllocationFailure) {
    FakePlatform platform;
    platform.file = valid_file(3);
    platform.allocation_fails = true;
    EXPECT_EQ(run(platform, {"k.kmp"}), 1);
    EXPECT_EQ(platform.out, banner);
    EXPECT_EQ(platform.err, "Insufficient memory\n");
    EXPECT_TRUE(flushed_before_first_err(platform));
    EXPECT_EQ(platform.read_requests, 1);
}

TEST(Driver, BodyReadThatFallsShort) {
    struct Case {
        unsigned records;
        std::int64_t delivered;
        const char* message;
    };
    // Counts past 32,767 show whole, not cut to 16 bits.
    const Case cases[] = {
        {3, -1, "File is the wrong length (read -1 bytes, expected 30)\n"},
        {3, 0, "File is the wrong length (read 0 bytes, expected 30)\n"},
        {3, 29, "File is the wrong length (read 29 bytes, expected 30)\n"},
        {3277, -1, "File is the wrong length (read -1 bytes, expected 32770)\n"},
        {32767, 327669, "File is the wrong length (read 327669 bytes, expected 327670)\n"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.file = valid_file(c.records);
        platform.read_results = {18, c.delivered};
        EXPECT_EQ(run(platform, {"k.kmp"}), 1);
        EXPECT_EQ(platform.out, std::string(banner) + c.message);
        EXPECT_EQ(platform.err, "");
        // The file is closed before the count is tested.
        const auto close = std::find(platform.calls.begin(), platform.calls.end(), "close");
        ASSERT_NE(close, platform.calls.end());
        EXPECT_EQ(*(close - 1), "read " + std::to_string(c.records * 10));
    }
}

TEST(Driver, ValidFileTakesTwoReadsAndOneExactAllocation) {
    FakePlatform platform;
    platform.file = valid_file(3);
    EXPECT_EQ(run(platform, {"k.kmp"}), 0);
    EXPECT_EQ(platform.read_requests, 2);
    EXPECT_EQ(platform.allocations, std::vector<std::size_t>{30});
    const std::vector<std::string> file_calls = {"open k.kmp",  "length",  "read 18", "map 48, cut short 1",
                                                 "allocate 30", "read 30", "close"};
    std::vector<std::string> seen;
    std::copy_if(platform.calls.begin(), platform.calls.end(), std::back_inserter(seen),
                 [](const std::string& call) { return call != "out" && call != "flush" && call != "close out"; });
    EXPECT_EQ(seen, file_calls);
    EXPECT_EQ(platform.out.substr(0, 31), banner);
    EXPECT_NE(platform.out.find("Key mapping file k.kmp\n"), std::string::npos);
    EXPECT_EQ(platform.err, "");
    EXPECT_EQ(platform.calls.back(), "close out");
}

TEST(Driver, EmptyBodyIsAValidAllocation) {
    FakePlatform platform;
    platform.file = valid_file(0);
    EXPECT_EQ(run(platform, {"k.kmp"}), 0);
    EXPECT_EQ(platform.allocations, std::vector<std::size_t>{0});
    EXPECT_EQ(platform.out, std::string(banner) +
                                "Key mapping file k.kmp\n\nFile format 1\nWritten by XOL 0.00.000\n"
                                "File contains 0 keys\n\n");
}

TEST(Driver, FailedWriteIsNotSuccess) {
    struct Case {
        const char* why;
        int fails_from_write;
        int flush_error;
    };
    const Case cases[] = {
        {"the banner cannot be written", 1, 0},
        {"the report cannot be written", 2, 0},
        {"only the final flush fails", 0, 28},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.file = valid_file(2);
        if (c.fails_from_write != 0) {
            platform.out_error = 28;
            platform.out_fails_from_write = c.fails_from_write;
        }
        platform.flush_error = c.flush_error;
        EXPECT_EQ(run(platform, {"k.kmp"}), 1) << c.why;
        EXPECT_EQ(platform.err, "bindlist : cannot write output (28)\n") << c.why;
        EXPECT_EQ(platform.calls.back(), "err") << c.why;
    }
}

// A write that fails at the first, a middle or the last chunk of each view,
// on a system that would take the writes after it (a moment of full disk,
// EAGAIN on a pipe): the run hands nothing more to standard output, so what
// arrived is the whole text cut where the write failed, never the text with
// a hole in it; the run says so and ends with 1.
TEST(DriverView, NothingIsWrittenAfterAFailedWrite) {
    for (const ViewRow& row : view_table) {
        const std::vector<const char*> args = view_args(row, "k.kmp");
        FakePlatform whole;
        whole.file = valid_file(2000);
        ASSERT_EQ(run(whole, args), 0) << row.name;
        const int writes = static_cast<int>(whole.out_sizes.size());
        ASSERT_GE(writes, 3) << row.name << " goes out in a first, a middle and a last write";
        for (const int failing : {1, (writes + 1) / 2, writes}) {
            FakePlatform platform;
            platform.file = whole.file;
            platform.out_error = 11;
            platform.out_fails_from_write = failing;
            platform.out_fails_once = true;
            EXPECT_EQ(run(platform, args), 1) << row.name << ' ' << failing;
            EXPECT_EQ(platform.err, "bindlist : cannot write output (11)\n") << row.name << ' ' << failing;
            EXPECT_EQ(platform.out_sizes.size(), static_cast<std::size_t>(failing))
                << row.name << ": no write after the failed one, " << failing;
            EXPECT_FALSE(platform.out_used_after_failure) << row.name << ' ' << failing;
            std::size_t arrived = 0;
            for (int i = 0; i + 1 < failing; ++i) {
                arrived += whole.out_sizes[static_cast<std::size_t>(i)];
            }
            EXPECT_EQ(platform.out.size(), arrived) << row.name << ' ' << failing;
            EXPECT_TRUE(whole.out.starts_with(platform.out))
                << row.name << ' ' << failing << ": the " << platform.out.size()
                << " bytes written are not the start of the text";
            // Closed once, and the message last.
            EXPECT_EQ(count_calls(platform, "close out"), 1u) << row.name << ' ' << failing;
            EXPECT_EQ(platform.calls.back(), "err") << row.name << ' ' << failing;
        }
    }
}

// A failure that the system keeps until the close (a network file system, a
// full quota) is a failed write: the whole text was handed over, and the run
// is still no success. Every view, --help and --version; each run that
// succeeds closes standard output once, as its last call.
TEST(Driver, CloseThatFailsIsNotSuccess) {
    std::vector<std::pair<std::string, std::vector<const char*>>> command_lines = {{"--help", {"--help"}},
                                                                                   {"--version", {"--version"}}};
    for (const ViewRow& row : view_table) {
        command_lines.emplace_back(row.name, view_args(row, "k.kmp"));
    }
    for (const auto& [what, args] : command_lines) {
        FakePlatform whole;
        whole.file = valid_file(3);
        EXPECT_EQ(run(whole, args), 0) << what;
        EXPECT_EQ(count_calls(whole, "close out"), 1u) << what;
        EXPECT_EQ(whole.calls.back(), "close out") << what;

        FakePlatform platform;
        platform.file = valid_file(3);
        platform.close_error = 5;
        EXPECT_EQ(run(platform, args), 1) << what;
        EXPECT_EQ(platform.err, "bindlist : cannot write output (5)\n") << what;
        EXPECT_EQ(platform.out, whole.out) << what;
        EXPECT_FALSE(platform.out_used_after_close) << what;
    }
}

TEST(Driver, FirstWriteErrorIsTheOneReported) {
    struct Case {
        const char* why;
        int fails_from_write;
        int flush_error;
    };
    // The close fails as well, and is not the failure reported.
    const Case cases[] = {
        {"every write fails", 1, 28},
        {"the report's first chunk fails", 2, 28},
        {"only the flush fails", 0, 9},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.file = valid_file(2);
        platform.out_error = 9;
        platform.out_fails_from_write = c.fails_from_write;
        platform.flush_error = c.flush_error;
        platform.close_error = 5;
        EXPECT_EQ(run(platform, {"k.kmp"}), 1) << c.why;
        EXPECT_EQ(platform.err, "bindlist : cannot write output (9)\n") << c.why;
    }
}

// A run that fails for its own reason on standard error says that alone,
// whatever becomes of standard output: what it wrote there (the banner) is
// closed, and a failure of the writes or of the close adds nothing. The
// report's message about the file goes to standard output: where that
// fails, standard error says so, with the first failure's number.
TEST(Driver, FailingRunKeepsItsOneMessage) {
    struct Case {
        const char* why;
        std::vector<const char*> args;
        std::function<void(FakePlatform&)> script;
        std::string out;
        std::string err;
        bool message_on_out = false;
    };
    const auto none = [](FakePlatform&) {};
    const std::string invalid_header = std::string(banner) + "Invalid file header\n";
    const Case cases[] = {
        {"usage", {}, none, banner, std::string(usage_line)},
        {"unknown option", {"--jsn", "k.kmp"}, none, banner, "bindlist : unknown option '--jsn'\n"},
        {"open",
         {"gone.kmp"},
         [](FakePlatform& p) { p.open_error = 2; },
         banner,
         "bindlist : cannot open 'gone.kmp' (2)\n"},
        {"memory", {"k.kmp"}, [](FakePlatform& p) { p.allocation_fails = true; }, banner, "Insufficient memory\n"},
        {"invalid header", {"k.kmp"}, [](FakePlatform& p) { p.file.pop_back(); }, invalid_header, "", true},
        {"wrong length",
         {"k.kmp"},
         [](FakePlatform& p) {
             p.read_results = {18, 7};
         },
         std::string(banner) + "File is the wrong length (read 7 bytes, expected 30)\n",
         "",
         true},
    };
    for (const Case& c : cases) {
        for (const bool writes_fail : {false, true}) {
            FakePlatform platform;
            platform.file = valid_file(3);
            c.script(platform);
            platform.close_error = 5;
            if (writes_fail) {
                platform.out_error = 28;
                platform.out_fails_from_write = 1;
            }
            EXPECT_EQ(run(platform, c.args), 1) << c.why;
            EXPECT_EQ(platform.out, writes_fail ? "" : c.out) << c.why;
            const std::string lost = writes_fail ? "bindlist : cannot write output (28)\n"
                                                 : "bindlist : cannot write output (5)\n";
            EXPECT_EQ(platform.err, c.message_on_out ? lost : c.err) << c.why;
            EXPECT_EQ(count_calls(platform, "close out"), 1u) << c.why;
            EXPECT_FALSE(platform.out_used_after_close) << c.why;
        }
    }
}

TEST(Driver, HelpAndVersionOnStandardOutput) {
    struct Case {
        const char* argument;
        std::string out;
    };
    const Case cases[] = {
        {"--help", banner + std::string(usage_line) + std::string(help_text)},
        {"--version", "XOL bindlist utility 1.00.000\nDistributed under the MIT License.\n"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        EXPECT_EQ(run(platform, {c.argument}), 0) << c.argument;
        EXPECT_EQ(platform.out, c.out) << c.argument;
        EXPECT_EQ(platform.err, "") << c.argument;
        EXPECT_TRUE(std::none_of(platform.calls.begin(), platform.calls.end(), [](const std::string& call) {
            return call.starts_with("open");
        })) << c.argument;
    }
}

TEST(Driver, HelpThatCannotBeWrittenIsNotSuccess) {
    for (const char* argument : {"--help", "--version"}) {
        FakePlatform platform;
        platform.out_error = 28;
        platform.out_fails_from_write = 2;
        EXPECT_EQ(run(platform, {argument}), 1) << argument;
        EXPECT_EQ(platform.err, "bindlist : cannot write output (28)\n") << argument;
    }
}

// Only the one argument, spelt exactly, asks for help or the version: any
// other is a path, every near miss of an option word among them, and more
// than one is a wrong command line.
TEST(Driver, EveryOtherArgumentIsAPath) {
    const char* const near_misses[] = {
        "-h",         "-",          "-?",          "--HELP",  "--help=1", "./--help", "/?",
        "--hel",      "--helpx",    "--help ",     " --help", "--help\n", "--versio", "--version2",
        "--version ", "--versionx", "--version=1", "--",      "",         "/?x",      "/",
    };
    for (const char* argument : near_misses) {
        FakePlatform platform;
        platform.open_error = 2;
        EXPECT_EQ(run(platform, {argument}), 1) << argument;
        EXPECT_EQ(platform.out, banner) << argument;
        EXPECT_EQ(platform.err, "bindlist : cannot open '" + std::string(argument) + "' (2)\n") << argument;
    }
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--help", "keys.kmp"}, {"keys.kmp", "--version"}, {"--help", "--help"}}) {
        FakePlatform platform;
        EXPECT_EQ(run(platform, args), 1);
        EXPECT_EQ(platform.out, banner);
        EXPECT_EQ(platform.err, std::string(usage_line));
    }
}

// A path's control characters never reach a terminal; each stream decides
// for itself, and a file or a pipe gets the path's bytes unchanged.
TEST(Driver, PathOnATerminalShowsNoControlCharacters) {
    const std::string path = "keys\x1B]0;owned\a\x1B[31m\t.kmp";
    const std::string safe = "keys?]0;owned??[31m?.kmp";
    struct Case {
        bool out_terminal, err_terminal;
        const std::string& in_report;
        const std::string& in_open_message;
    };
    const Case cases[] = {
        {false, false, path, path},
        {true, false, safe, path},
        {false, true, path, safe},
        {true, true, safe, safe},
    };
    for (const Case& c : cases) {
        FakePlatform report_run;
        report_run.file = valid_file(0);
        report_run.out_terminal = c.out_terminal;
        report_run.err_terminal = c.err_terminal;
        EXPECT_EQ(run(report_run, {path.c_str()}), 0);
        EXPECT_TRUE(report_run.out.starts_with(std::string(banner) + "Key mapping file " + c.in_report + "\n"))
            << c.out_terminal << c.err_terminal;

        FakePlatform open_run;
        open_run.open_error = 2;
        open_run.out_terminal = c.out_terminal;
        open_run.err_terminal = c.err_terminal;
        EXPECT_EQ(run(open_run, {path.c_str()}), 1);
        EXPECT_EQ(open_run.err, "bindlist : cannot open '" + c.in_open_message + "' (2)\n")
            << c.out_terminal << c.err_terminal;
    }
}

}  // namespace
}  // namespace bindlist

namespace bindlist {
namespace {

bool wrote_out(const FakePlatform& platform) {
    return std::find(platform.calls.begin(), platform.calls.end(), "out") != platform.calls.end();
}

// The views that go without the banner, from the table: each writes what its
// printer writes of the file and nothing else, in raw bytes asked for before
// any text went out, with its option before the path and before `--`.
TEST(DriverView, DocumentWithoutBanner) {
    for (const ViewRow& row : view_table) {
        if (writes_banner(row)) {
            continue;
        }
        const std::vector<std::uint8_t> file = valid_file(3);
        testing::StringSink expected;
        row.print(expected, "k.kmp",
                  decode_header(std::span<const std::uint8_t, header_size>(file.data(), header_size)),
                  BindingRecords(std::span<const std::uint8_t>(file).subspan(header_size)));
        for (const std::vector<const char*>& args :
             {std::vector<const char*>{row.option.data(), "k.kmp"}, {row.option.data(), "--", "k.kmp"}}) {
            FakePlatform platform;
            platform.file = file;
            EXPECT_EQ(run(platform, args), 0) << row.name;
            EXPECT_EQ(platform.out, expected.text) << row.name;
            EXPECT_EQ(platform.err, "") << row.name;
            // The raw line ends are asked for before the first byte goes out.
            const auto raw = std::find(platform.calls.begin(), platform.calls.end(), "raw line ends");
            ASSERT_NE(raw, platform.calls.end()) << row.name;
            EXPECT_LT(raw - platform.calls.begin(),
                      std::find(platform.calls.begin(), platform.calls.end(), "out") - platform.calls.begin());
            EXPECT_EQ(platform.read_requests, 2);
            EXPECT_EQ(platform.allocations, std::vector<std::size_t>{30});
        }
    }
}

// The report goes through its row too: the banner, then what its printer
// writes.
TEST(DriverView, ReportAfterTheBanner) {
    const std::vector<std::uint8_t> file = valid_file(3);
    testing::StringSink expected;
    view_row(View::report)
        .print(expected, "k.kmp", decode_header(std::span<const std::uint8_t, header_size>(file.data(), header_size)),
               BindingRecords(std::span<const std::uint8_t>(file).subspan(header_size)));
    FakePlatform platform;
    platform.file = file;
    EXPECT_EQ(run(platform, {"k.kmp"}), 0);
    EXPECT_EQ(platform.out, banner + expected.text);
}

// Every view of the table is asked for in the usage line and described in
// --help, each line of its description under the first.
TEST(ViewTable, EveryViewInTheUsageLineAndTheHelp) {
    for (const ViewRow& row : view_table) {
        const std::string command =
            "  bindlist " + (row.option.empty() ? std::string() : std::string(row.option) + " ") + "keymapfile";
        std::string described = command + std::string(31 - command.size(), ' ');
        for (const char c : row.help) {
            described += c == '\n' ? "\n" + std::string(31, ' ') : std::string(1, c);
        }
        EXPECT_NE(help_text.find("\n" + described + "\n"), std::string_view::npos) << row.name;
        if (!row.option.empty()) {
            EXPECT_NE(usage_line.find(row.option), std::string_view::npos) << row.name;
        }
    }
    EXPECT_TRUE(usage_line.starts_with("Usage : bindlist [--"));
    EXPECT_NE(usage_line.find("] keymapfile\n"), std::string_view::npos);
    // The comparison, beside the table, on a line of its own under the
    // views' and in --help after them.
    EXPECT_TRUE(usage_line.ends_with("keymapfile\n        bindlist --diff oldfile newfile\n"));
    std::string described = "  bindlist --diff oldfile newfile ";
    for (const char c : diff_command::help) {
        described += c == '\n' ? "\n" + std::string(31, ' ') : std::string(1, c);
    }
    EXPECT_NE(help_text.find("\n" + described + "\n"), std::string_view::npos);
}

// A document is whole or absent: every message of the view goes to standard
// error alone, with the report's texts, and standard output is never
// written.
TEST(DriverView, EveryFailureOnStandardErrorAndNothingOnStandardOutput) {
    struct Case {
        const char* why;
        std::vector<const char*> args;
        std::function<void(FakePlatform&)> script;
        std::string err;
    };
    const auto none = [](FakePlatform&) {};
    const Case cases[] = {
        {"a path too many", {"--json", "a.kmp", "b.kmp"}, none, std::string(usage_line)},
        {"two paths after --", {"--json", "--", "a.kmp", "b.kmp"}, none, std::string(usage_line)},
        {"open",
         {"--json", "k.kmp"},
         [](FakePlatform& p) { p.open_error = 2; },
         "bindlist : cannot open 'k.kmp' (2)\n"},
        {"17 bytes", {"--json", "k.kmp"}, [](FakePlatform& p) { p.file.resize(17); }, "Invalid file header\n"},
        {"length query", {"--json", "k.kmp"}, [](FakePlatform& p) { p.length_override = -1; }, "Invalid file header\n"},
        {"memory", {"--json", "k.kmp"}, [](FakePlatform& p) { p.allocation_fails = true; }, "Insufficient memory\n"},
        {"short body read",
         {"--json", "k.kmp"},
         [](FakePlatform& p) {
             p.read_results = {18, 29};
         },
         "File is the wrong length (read 29 bytes, expected 30)\n"},
        {"failed body read",
         {"--json", "k.kmp"},
         [](FakePlatform& p) {
             p.read_results = {18, -1};
         },
         "File is the wrong length (read -1 bytes, expected 30)\n"},
    };
    // Every view without the banner follows the same rules, asked for the
    // same way.
    for (const ViewRow& row : view_table) {
        if (writes_banner(row)) {
            continue;
        }
        const char* option = row.option.data();
        for (const Case& c : cases) {
            FakePlatform platform;
            platform.file = valid_file(3);
            c.script(platform);
            std::vector<const char*> args = c.args;
            args[0] = option;
            EXPECT_EQ(run(platform, args), 1) << option << ' ' << c.why;
            EXPECT_EQ(platform.out, "") << option << ' ' << c.why;
            EXPECT_FALSE(wrote_out(platform)) << option << ' ' << c.why;
            // Nor closed: a closed or broken standard output, never written,
            // adds no message of its own.
            EXPECT_EQ(count_calls(platform, "close out"), 0u) << option << ' ' << c.why;
            EXPECT_EQ(platform.err, c.err) << option << ' ' << c.why;
        }
    }
}

// A document whose write fails is no success, in either view.
TEST(DriverView, FailedWriteIsNotSuccess) {
    struct Case {
        const char* why;
        int fails_from_write;
        bool once;
        int flush_error;
    };
    const Case cases[] = {
        {"no write goes out", 1, false, 0},
        {"one chunk is lost", 2, true, 0},
        {"only the final flush fails", 0, false, 28},
    };
    for (const ViewRow& row : view_table) {
        if (writes_banner(row)) {
            continue;
        }
        const char* option = row.option.data();
        for (const Case& c : cases) {
            FakePlatform platform;
            platform.file = valid_file(1200);
            if (c.fails_from_write != 0) {
                platform.out_error = 28;
                platform.out_fails_from_write = c.fails_from_write;
                platform.out_fails_once = c.once;
            }
            platform.flush_error = c.flush_error;
            EXPECT_EQ(run(platform, {option, "k.kmp"}), 1) << option << ' ' << c.why;
            EXPECT_EQ(platform.err, "bindlist : cannot write output (28)\n") << option << ' ' << c.why;
        }
    }
}

// The path goes into the document as the argument's bytes, whatever the
// streams are: JSON's escapes keep its control characters off a terminal.
TEST(DriverJson, PathIsTheArgumentOnATerminalToo) {
    for (const bool terminal : {false, true}) {
        FakePlatform platform;
        platform.file = valid_file(0);
        platform.out_terminal = terminal;
        platform.err_terminal = terminal;
        EXPECT_EQ(run(platform, {"--json", "k\x1B[31m\t\xFF.kmp"}), 0);
        EXPECT_NE(platform.out.find("  \"path\": \"k\\u001B[31m\\t\\uFFFD.kmp\",\n"), std::string::npos)
            << platform.out;
    }
}

// The drawing takes the path as the argument's bytes on a terminal too: its
// own escaping keeps control characters out of the document, DEL and the C1
// controls as character references.
TEST(DriverSvg, PathIsTheArgumentOnATerminalToo) {
    for (const bool terminal : {false, true}) {
        FakePlatform platform;
        platform.file = valid_file(0);
        platform.out_terminal = terminal;
        platform.err_terminal = terminal;
        EXPECT_EQ(run(platform, {"--svg", "k<\x1B[31m\xFF\x7F\xC2\x9B.kmp"}), 0);
        EXPECT_NE(platform.out.find("<title>Key map k&lt;\xEF\xBF\xBD[31m\xEF\xBF\xBD&#x7F;&#x9B;.kmp</title>"),
                  std::string::npos)
            << platform.out;
        // No C0 control but LF, no DEL, no C1 control in UTF-8.
        std::string controls;
        for (char c = 0; c < 0x20; ++c) {
            controls += c == '\n' ? '\x7F' : c;
        }
        EXPECT_EQ(platform.out.find_first_of(controls), std::string::npos);
        for (unsigned char c1 = 0x80; c1 < 0xA0; ++c1) {
            EXPECT_EQ(platform.out.find(std::string{'\xC2', static_cast<char>(c1)}), std::string::npos) << int{c1};
        }
    }
}

// An option nobody knows, in the first of two arguments: the banner, then
// the option named on standard error, terminal-safe where that is a
// terminal.
TEST(Driver, UnknownOptionIsNamed) {
    struct Case {
        const char* option;
        bool err_terminal;
        const char* err;
    };
    const Case cases[] = {
        {"--jsn", false, "bindlist : unknown option '--jsn'\n"},
        {"-j", false, "bindlist : unknown option '-j'\n"},
        {"--JSON", true, "bindlist : unknown option '--JSON'\n"},
        {"--sv", false, "bindlist : unknown option '--sv'\n"},
        {"--SVG", false, "bindlist : unknown option '--SVG'\n"},
        {"--\x1B[2J", false, "bindlist : unknown option '--\x1B[2J'\n"},
        {"--\x1B[2J", true, "bindlist : unknown option '--?[2J'\n"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.err_terminal = c.err_terminal;
        EXPECT_EQ(run(platform, {c.option, "k.kmp"}), 1) << c.option;
        EXPECT_EQ(platform.out, banner) << c.option;
        EXPECT_EQ(platform.err, c.err) << c.option;
        EXPECT_TRUE(flushed_before_first_err(platform));
        EXPECT_TRUE(std::none_of(platform.calls.begin(), platform.calls.end(), [](const std::string& call) {
            return call.starts_with("open");
        })) << c.option;
    }
}

// "--" ends the options: the report of the path after it, named like an
// option or not, with its messages where the report has them.
TEST(Driver, EndOfOptionsThenThePath) {
    FakePlatform platform;
    platform.file = valid_file(0);
    EXPECT_EQ(run(platform, {"--", "--json"}), 0);
    EXPECT_EQ(platform.out, std::string(banner) +
                                "Key mapping file --json\n\nFile format 1\nWritten by XOL 0.00.000\n"
                                "File contains 0 keys\n\n");
    EXPECT_EQ(platform.calls.front(), "out");
    EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "raw line ends"), 0);

    FakePlatform invalid;
    invalid.file = valid_file(0);
    invalid.file.pop_back();
    EXPECT_EQ(run(invalid, {"--", "-k.kmp"}), 1);
    EXPECT_EQ(invalid.out, std::string(banner) + "Invalid file header\n");
    EXPECT_EQ(invalid.calls[1], "open -k.kmp");
}

// The comparison of two key maps: no banner, the comparison's text or
// nothing on standard output, and the statuses of diff and cmp.
std::vector<std::uint8_t> file_of(const std::vector<std::vector<std::uint8_t>>& records, unsigned major = 3) {
    std::vector<std::uint8_t> file = header_bytes(static_cast<unsigned>(records.size()), 1, major, 10, 412);
    for (const auto& record : records) {
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

TEST(DriverDiff, StatusSaysWhetherSomeKeyDiffers) {
    const auto copy = record_bytes(0x0003, 1300, 0, 1);
    const auto paste = record_bytes(0x0016, 3400, 0, 1);
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> old_records, new_records;
        unsigned new_writer;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {"the same file", {copy, paste}, {copy, paste}, 3, 0, ""},
        {"shuffled, by another writer", {copy, paste}, {paste, copy}, 4, 0, ""},
        {"a key removed",
         {copy, paste},
         {paste},
         4,
         1,
         "--- old.kmp\tFile format 1, written by XOL 3.10.412, 2 keys\n"
         "+++ new.kmp\tFile format 1, written by XOL 4.10.412, 1 keys\n"
         "@@ Keys @@\n"
         "-Ctrl-C             (0003) : 00                           : Copy (1300); on menu\n"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.files["old.kmp"] = file_of(c.old_records);
        platform.files["new.kmp"] = file_of(c.new_records, c.new_writer);
        EXPECT_EQ(run(platform, {"--diff", "old.kmp", "new.kmp"}), c.status) << c.what;
        EXPECT_EQ(platform.out, c.out) << c.what;
        EXPECT_EQ(platform.err, "") << c.what;
        // The report's line ends, not a view's.
        EXPECT_EQ(count_calls(platform, "raw line ends"), 0u) << c.what;
        // Each file is read in two requests and closed before the next opens.
        const std::string old_body = std::to_string(10 * c.old_records.size());
        const std::string new_body = std::to_string(10 * c.new_records.size());
        const std::string old_file = std::to_string(18 + 10 * c.old_records.size());
        const std::string new_file = std::to_string(18 + 10 * c.new_records.size());
        const std::vector<std::string> reads = {
            "open old.kmp", "length", "read 18", "map " + old_file + ", cut short 2", "allocate " + old_body,
            "read " + old_body, "close",
            "open new.kmp", "length", "read 18", "map " + new_file + ", cut short 2", "allocate " + new_body,
            "read " + new_body, "close",
        };
        ASSERT_GE(platform.calls.size(), reads.size()) << c.what;
        EXPECT_TRUE(std::equal(reads.begin(), reads.end(), platform.calls.begin())) << c.what;
    }
}

// Every trouble: its one message on standard error, nothing on standard
// output, status 2.
TEST(DriverDiff, TroubleIsStatusTwo) {
    struct Case {
        const char* why;
        std::vector<const char*> args;
        std::function<void(FakePlatform&)> script;
        std::string err;
    };
    const auto none = [](FakePlatform&) {};
    const std::string usage(usage_line);
    const Case cases[] = {
        {"one path", {"--diff", "old.kmp"}, none, usage},
        {"three paths", {"--diff", "old.kmp", "new.kmp", "more.kmp"}, none, usage},
        {"three paths after --", {"--diff", "--", "old.kmp", "new.kmp", "more.kmp"}, none, usage},
        {"OLD missing",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.open_errors["old.kmp"] = 2; },
         "bindlist : cannot open 'old.kmp' (2)\n"},
        {"NEW denied",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.open_errors["new.kmp"] = 13; },
         "bindlist : cannot open 'new.kmp' (13)\n"},
        {"OLD invalid",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.files["old.kmp"].resize(17); },
         "Invalid file header\n"},
        {"NEW invalid",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.files["new.kmp"].push_back(0); },
         "Invalid file header\n"},
        {"no memory",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.allocation_fails = true; },
         "Insufficient memory\n"},
        {"NEW read short",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) {
             p.read_results = {18, 10, 18, 9};
         },
         "File is the wrong length (read 9 bytes, expected 10)\n"},
        {"output full",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.out_error = 28; },
         "bindlist : cannot write output (28)\n"},
        {"output lost at its close",
         {"--diff", "old.kmp", "new.kmp"},
         [](FakePlatform& p) { p.close_error = 5; },
         "bindlist : cannot write output (5)\n"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.files["old.kmp"] = file_of({record_bytes(0x0003, 1300, 0, 1)});
        platform.files["new.kmp"] = file_of({record_bytes(0x0003, 1350, 0, 1)});
        c.script(platform);
        EXPECT_EQ(run(platform, c.args), diff_command::trouble) << c.why;
        // A close that fails comes after the whole text was handed over.
        if (platform.close_error == 0) {
            EXPECT_EQ(platform.out, "") << c.why;
        } else {
            EXPECT_TRUE(platform.out.starts_with("--- old.kmp")) << c.why;
        }
        EXPECT_EQ(platform.err, c.err) << c.why;
    }
}

// A comparison of many chunks whose second write fails: standard output
// holds the first chunk and nothing after it, and the run says so with 2.
TEST(DriverDiff, WriteThatFailsMidwayCutsTheText) {
    std::vector<std::vector<std::uint8_t>> many;
    for (unsigned code = 0; code < 2000; ++code) {
        many.push_back(record_bytes(0x7000 + code, 1300, 0, 1));
    }
    FakePlatform whole;
    whole.files["old.kmp"] = file_of(many);
    whole.files["new.kmp"] = file_of({});
    ASSERT_EQ(run(whole, {"--diff", "old.kmp", "new.kmp"}), diff_command::differ);
    ASSERT_GE(whole.out_sizes.size(), 3u);

    FakePlatform cut;
    cut.files = whole.files;
    cut.out_error = 28;
    cut.out_fails_from_write = 2;
    EXPECT_EQ(run(cut, {"--diff", "old.kmp", "new.kmp"}), diff_command::trouble);
    EXPECT_EQ(cut.out, whole.out.substr(0, whole.out_sizes[0]));
    EXPECT_FALSE(cut.out_used_after_failure);
    EXPECT_EQ(cut.err, "bindlist : cannot write output (28)\n");
}

// Paths that begin with a dash follow --; a path on a terminal shows no
// control character, and in a file every byte.
TEST(DriverDiff, PathsAsTheReportShowsThem) {
    const auto old_file = file_of({record_bytes(0x0003, 1300, 0, 1)});
    const auto new_file = file_of({});
    for (const bool terminal : {false, true}) {
        FakePlatform platform;
        platform.files["-old\x1b[2J.kmp"] = old_file;
        platform.files["new.kmp"] = new_file;
        platform.out_terminal = terminal;
        EXPECT_EQ(run(platform, {"--diff", "--", "-old\x1b[2J.kmp", "new.kmp"}), diff_command::differ);
        const std::string shown = terminal ? "-old?[2J.kmp" : "-old\x1b[2J.kmp";
        EXPECT_TRUE(platform.out.starts_with("--- " + shown + "\tFile format 1")) << platform.out;
    }
}

}  // namespace
}  // namespace bindlist

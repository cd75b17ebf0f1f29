// A run that runs out of memory, at each of its allocations in turn: the
// command line's texts, the messages, and every allocation of each view.
// Each such run ends with "Insufficient memory" on standard error and
// status 1 (2 for the comparison of two files), the report having written
// at most its banner and a view or the comparison nothing; no allocation point is left out, since each run first counts
// them all.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "run/driver.hpp"
#include "run/view_table.hpp"
#include "support/failing_allocation.hpp"
#include "support/fake_platform.hpp"
#include "support/keymap_bytes.hpp"

namespace bindlist {
namespace {

using testing::CountedAllocations;
using testing::FakePlatform;

constexpr const char* banner = "XOL bindlist utility 1.00.000\n\n";

// Keys on every keyboard and off them, prefixes, named and unknown
// commands, repeated codes: what makes each view take its every path; and
// enough of them that every view's text fills several chunks.
constexpr unsigned records = 4000;

std::vector<std::uint8_t> varied_file() {
    const std::uint16_t codes[] = {0x8041, 0xC041, 0xA041, 0x8141, 0x8341, 0x9070, 0x0061, 0x0041,
                                   0x8025, 0xE026, 0x8041, 0x1078, 0x7FFF, 0x0000, 0x8070, 0x8461};
    const std::uint16_t commands[] = {0, 3300, 100, 6200, 0xFFFF, 4242, 150, 0};
    std::vector<std::uint8_t> bytes = testing::header_bytes(records);
    for (unsigned i = 0; i < records; ++i) {
        testing::append_record(bytes, {.key_code = static_cast<std::uint16_t>(codes[i % 16] + (i / 16) % 200),
                                       .command_id = commands[i % 8],
                                       .flags = static_cast<std::uint8_t>(i % 8),
                                       .on_menu = static_cast<std::uint8_t>(i % 2)});
    }
    return bytes;
}

struct Case {
    std::string why;
    std::vector<const char*> args;
    std::function<void(FakePlatform&)> script;
    bool banner;
    int status = 1;
};

std::vector<Case> cases() {
    const auto none = [](FakePlatform&) {};
    std::vector<Case> all;
    for (const ViewRow& row : view_table) {
        std::vector<const char*> args;
        if (!row.option.empty()) {
            args.push_back(row.option.data());
        }
        args.push_back("keys <\x1B[31m>.kmp");
        all.push_back({std::string(row.name), args, none, writes_banner(row)});
        all.push_back({std::string(row.name) + " to a terminal", args,
                       [](FakePlatform& p) {
                           p.out_terminal = true;
                           p.err_terminal = true;
                       },
                       writes_banner(row)});
        all.push_back({std::string(row.name) + " from a stream", args, [](FakePlatform& p) { p.stream = true; },
                       writes_banner(row)});
        // A path whose escaped text alone fills more than a chunk, so that
        // the view's first write goes out while it writes the path.
        static const std::string long_path(20000, '&');
        args.back() = long_path.c_str();
        all.push_back({std::string(row.name) + " of a long path", args, none, writes_banner(row)});
    }
    all.push_back({"unknown option", {"--jsn", "k.kmp"}, none, true});
    all.push_back({"cannot open", {"k\x1B.kmp"}, [](FakePlatform& p) {
                       p.open_error = 2;
                       p.err_terminal = true;
                   }, true});
    all.push_back({"wrong length", {"--svg", "k.kmp"}, [](FakePlatform& p) { p.read_results = {18, 5}; }, false});
    // The comparison of the file with itself changed: every other record's
    // flags, and the last record gone.
    const auto two_files = [](FakePlatform& p) {
        std::vector<std::uint8_t> changed = p.file;
        changed.resize(changed.size() - record_size);
        changed[16] = static_cast<std::uint8_t>((records - 1) & 0xFF);
        changed[17] = static_cast<std::uint8_t>((records - 1) >> 8);
        for (std::size_t at = header_size + 8; at < changed.size(); at += 2 * record_size) {
            changed[at] ^= 0x02;
        }
        p.files["new.kmp"] = changed;
    };
    const std::vector<const char*> diff = {"--diff", "keys <\x1B[31m>.kmp", "new.kmp"};
    all.push_back({"--diff", diff, two_files, false, 2});
    all.push_back({"--diff to a terminal", diff,
                   [two_files](FakePlatform& p) {
                       two_files(p);
                       p.out_terminal = true;
                       p.err_terminal = true;
                   },
                   false, 2});
    all.push_back({"--diff from streams", diff,
                   [two_files](FakePlatform& p) {
                       two_files(p);
                       p.stream = true;
                   },
                   false, 2});
    return all;
}

// The n-th allocation fails, for n from 1 until a run makes fewer than n:
// that one is whole. A run that meets the failure may also take it in its
// stride, where the library has a way without the memory (a sort that
// merges in place), and is whole too. A table built once and kept (a view's names by slot)
// is made in the first run that reaches it, so its allocations are met in
// the first case that needs it, and not after.
TEST(OutOfMemory, EveryAllocationOfEveryRun) {
    const std::vector<std::uint8_t> file = varied_file();
    for (const Case& c : cases()) {
        // The runs that ended as the run does with all the memory it needs.
        std::deque<FakePlatform> whole_runs;
        std::size_t failing = 1;
        for (;; ++failing) {
            FakePlatform& platform = whole_runs.emplace_back();
            platform.file = file;
            c.script(platform);
            std::size_t made = 0;
            int status = 0;
            {
                const CountedAllocations counted(failing);
                status = run_bindlist(platform, c.args);
                made = counted.made();
            }
            platform.calls = {std::to_string(status)};
            if (made < failing) {
                break;
            }
            if (platform.err != "Insufficient memory\n") {
                continue;
            }
            EXPECT_EQ(status, c.status) << c.why << ", allocation " << failing;
            EXPECT_TRUE(platform.out == (c.banner ? banner : ""))
                << c.why << ", allocation " << failing << ": " << platform.out.size() << " bytes on standard output";
            whole_runs.pop_back();
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
        FakePlatform whole;
        whole.file = file;
        c.script(whole);
        const int status = run_bindlist(whole, c.args);
        if (status == 0 || (c.status == 2 && status == 1)) {
            EXPECT_GE(whole.out_sizes.size(), 3u) << c.why << " takes a chunk and more";
        }
        for (const FakePlatform& run : whole_runs) {
            EXPECT_EQ(run.calls, std::vector<std::string>{std::to_string(status)}) << c.why;
            EXPECT_TRUE(run.out == whole.out) << c.why;
            EXPECT_EQ(run.err, whole.err) << c.why;
        }
    }
}

}  // namespace
}  // namespace bindlist

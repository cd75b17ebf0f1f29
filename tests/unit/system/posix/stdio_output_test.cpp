// The real platform's standard output on streams that a test makes from
// functions (glibc's fopencookie): the whole report reaches it, and a write
// that fails once is no success.
#include "system/stdio_platform.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "run/driver.hpp"
#include "support/keymap_bytes.hpp"

namespace bindlist {
namespace {

// A key-map file of 1,200 records, whose report takes two output chunks.
std::string write_valid_file(const std::string& name) {
    std::vector<std::uint8_t> bytes = testing::header_bytes(1200);
    for (unsigned i = 0; i < 1200; ++i) {
        testing::append_record(bytes,
                               {.key_code = static_cast<std::uint16_t>(0x8000 + i), .command_id = 3300, .on_menu = 1});
    }
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A stream that keeps what reaches it; its n-th write to the system fails
// with EAGAIN, as a non-blocking pipe that is full does, and the writes after
// it go through.
struct FlakyStream {
    std::string text;
    int writes = 0;
    int fails_at = 0;  // 0: none fails
};

FILE* open_flaky(FlakyStream& stream) {
    cookie_io_functions_t io{};
    io.write = [](void* cookie, const char* data, std::size_t size) -> ssize_t {
        auto& s = *static_cast<FlakyStream*>(cookie);
        if (++s.writes == s.fails_at) {
            errno = EAGAIN;
            return -1;
        }
        s.text.append(data, size);
        return static_cast<ssize_t>(size);
    };
    return fopencookie(&stream, "w", io);
}

struct RunOnStreams {
    int status = 0;
    FlakyStream out;
    FlakyStream err;
};

RunOnStreams run_with_output_failing_at(int write, const std::string& path) {
    RunOnStreams run;
    run.out.fails_at = write;
    FILE* out = open_flaky(run.out);
    FILE* err = open_flaky(run.err);
    {
        StdioPlatform platform(out, err);
        const std::vector<const char*> args = {path.c_str()};
        run.status = run_bindlist(platform, args);
    }
    std::fclose(out);
    std::fclose(err);
    return run;
}

TEST(StdioPlatform, WholeReportReachesStandardOutput) {
    const std::string path = write_valid_file("bindlist_stdio_whole.kmp");
    const RunOnStreams run = run_with_output_failing_at(0, path);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.text, "");
    EXPECT_TRUE(run.out.text.starts_with("XOL bindlist utility 1.00.000\n\nKey mapping file "));
    // The banner, the header block around the path, and 1,200 entries of 58
    // and 52 characters.
    EXPECT_EQ(run.out.text.size(), 31 + 17 + path.size() + 65 + 1200u * (58 + 52));
    EXPECT_GT(run.out.writes, 1);
    std::remove(path.c_str());
}

TEST(StdioPlatform, WriteThatFailsOnceIsNotSuccess) {
    const std::string path = write_valid_file("bindlist_stdio_flaky.kmp");
    const RunOnStreams run = run_with_output_failing_at(1, path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.text, "bindlist : cannot write output (11)\n");
    EXPECT_GT(run.out.writes, 1) << "the writes after the failed one went through";
    std::remove(path.c_str());
}

}  // namespace
}  // namespace bindlist

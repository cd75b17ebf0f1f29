// The real platform's standard output on streams that a test makes from
// functions (glibc's fopencookie): the whole report reaches it, a write that
// fails is the last one and no success, and so is a close that fails.
#include "system/stdio_platform.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "run/driver.hpp"
#include "support/keymap_bytes.hpp"
#include "support/temp_path.hpp"

namespace bindlist {
namespace {

// A key-map file of 1,200 records, whose report takes three output chunks.
std::string write_valid_file(const std::string& name) {
    std::vector<std::uint8_t> bytes = testing::header_bytes(1200);
    for (unsigned i = 0; i < 1200; ++i) {
        testing::append_record(bytes,
                               {.key_code = static_cast<std::uint16_t>(0x8000 + i), .command_id = 3300, .on_menu = 1});
    }
    const std::string path = testing::temp_path(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A stream that keeps what reaches it; its n-th write to the system fails
// with EAGAIN, as a non-blocking pipe that is full does, and the writes after
// it would go through. Its close fails with `close_error` where that is set,
// as a network file system's may.
struct FlakyStream {
    std::string text;
    int writes = 0;
    int fails_at = 0;  // 0: none fails
    int close_error = 0;
    bool closed = false;
};

FILE* open_flaky(FlakyStream& stream) {
    cookie_io_functions_t io{};
    io.write = [](void* cookie, const char* data, std::size_t size) -> ssize_t {
        auto& s = *static_cast<FlakyStream*>(cookie);
        // A failed write gives 0: glibc takes a negative count for a huge
        // one.
        if (++s.writes == s.fails_at) {
            errno = EAGAIN;
            return 0;
        }
        s.text.append(data, size);
        return static_cast<ssize_t>(size);
    };
    io.close = [](void* cookie) -> int {
        auto& s = *static_cast<FlakyStream*>(cookie);
        s.closed = true;
        if (s.close_error != 0) {
            errno = s.close_error;
            return -1;
        }
        return 0;
    };
    return fopencookie(&stream, "w", io);
}

struct RunOnStreams {
    int status = 0;
    FlakyStream out;
    FlakyStream err;
};

// Standard output, which the run wrote to, is closed by the run itself.
RunOnStreams run_on_flaky_output(const std::string& path, int fails_at, int close_error = 0) {
    RunOnStreams run;
    run.out.fails_at = fails_at;
    run.out.close_error = close_error;
    FILE* out = open_flaky(run.out);
    FILE* err = open_flaky(run.err);
    {
        StdioPlatform platform(out, err);
        const std::vector<const char*> args = {path.c_str()};
        run.status = run_bindlist(platform, args);
    }
    if (!run.out.closed) {
        std::fclose(out);
    }
    std::fclose(err);
    return run;
}

constexpr std::string_view banner = "XOL bindlist utility 1.00.000\n\n";

TEST(StdioPlatform, WholeReportReachesStandardOutput) {
    const std::string path = write_valid_file("stdio_whole.kmp");
    const RunOnStreams run = run_on_flaky_output(path, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.text, "");
    EXPECT_TRUE(run.out.text.starts_with(std::string(banner) + "Key mapping file "));
    // The banner, the header block around the path, and 1,200 entries of 58
    // and 52 characters.
    EXPECT_EQ(run.out.text.size(), 31 + 17 + path.size() + 65 + 1200u * (58 + 52));
    // The banner, then the report's three chunks of at most 64 KiB, each in
    // one write.
    EXPECT_EQ(run.out.writes, 4);
    EXPECT_TRUE(run.out.closed);
    std::remove(path.c_str());
}

// The write that fails is the last the system is asked for: the stream
// holds nothing back that its close could send after it, and what reached
// it is the start of the report.
TEST(StdioPlatform, NothingIsWrittenAfterAFailedWrite) {
    const std::string path = write_valid_file("stdio_flaky.kmp");
    const std::string whole = run_on_flaky_output(path, 0).out.text;
    for (const int fails_at : {1, 2, 4}) {
        const RunOnStreams run = run_on_flaky_output(path, fails_at);
        EXPECT_EQ(run.status, 1) << fails_at;
        EXPECT_EQ(run.err.text, "bindlist : cannot write output (11)\n") << fails_at;
        EXPECT_EQ(run.out.writes, fails_at) << "no write after the failed one";
        EXPECT_TRUE(run.out.closed) << fails_at;
        EXPECT_LT(run.out.text.size(), whole.size()) << fails_at;
        EXPECT_TRUE(whole.starts_with(run.out.text)) << fails_at;
        EXPECT_EQ(run.out.text.empty(), fails_at == 1) << fails_at;
    }
    std::remove(path.c_str());
}

// A close that fails is a failed write: the report all went out, and the
// run is still no success.
TEST(StdioPlatform, CloseThatFailsIsNotSuccess) {
    const std::string path = write_valid_file("stdio_close.kmp");
    const std::string whole = run_on_flaky_output(path, 0).out.text;
    const RunOnStreams run = run_on_flaky_output(path, 0, EIO);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.text, "bindlist : cannot write output (5)\n");
    EXPECT_EQ(run.out.text, whole);
    // A write that failed before keeps its own number.
    const RunOnStreams both = run_on_flaky_output(path, 2, EIO);
    EXPECT_EQ(both.err.text, "bindlist : cannot write output (11)\n");
    std::remove(path.c_str());
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file that takes only part of a write, as one at its process's size
// limit does (ulimit -f) with SIGXFSZ ignored: the C library writes on from
// where the system stopped, and the write after that fails with EFBIG. That
// is the failure reported, with the system's own number, and the file holds
// the report's start up to the limit. The limit cuts a middle chunk of the
// report, and its last, after which only the close would tell of an error.
TEST(StdioPlatform, ShortWriteThenAFailure) {
    const std::string path = write_valid_file("stdio_short.kmp");
    const std::string whole = run_on_flaky_output(path, 0).out.text;
    const std::size_t last_chunk = (whole.size() - banner.size()) % 65536;
    ASSERT_GT(last_chunk, 600u);
    for (const std::size_t limit : {banner.size() + 65536 + 1000, whole.size() - 300}) {
        const std::string out_path = testing::temp_path("stdio_short.out");
        const std::string err_path = testing::temp_path("stdio_short.err");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit size_limit{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            std::signal(SIGXFSZ, SIG_IGN);
            std::FILE* out = std::fopen(out_path.c_str(), "wb");
            std::FILE* err = std::fopen(err_path.c_str(), "wb");
            if (out == nullptr || err == nullptr || setrlimit(RLIMIT_FSIZE, &size_limit) != 0) {
                std::_Exit(2);
            }
            int status = 0;
            {
                StdioPlatform platform(out, err);
                const std::vector<const char*> args = {path.c_str()};
                status = run_bindlist(platform, args);
            }
            std::fclose(err);
            std::_Exit(status);
        }
        int child_status = 0;
        ASSERT_EQ(waitpid(child, &child_status, 0), child);
        ASSERT_TRUE(WIFEXITED(child_status)) << limit;
        EXPECT_EQ(WEXITSTATUS(child_status), 1) << limit;
        EXPECT_EQ(file_text(err_path), "bindlist : cannot write output (27)\n") << limit;
        EXPECT_TRUE(file_text(out_path) == whole.substr(0, limit)) << limit;
        std::remove(out_path.c_str());
        std::remove(err_path.c_str());
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace bindlist

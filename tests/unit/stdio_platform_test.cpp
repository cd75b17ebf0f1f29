// The real platform's reads and standard output, in the ways that a test can
// make them come short or fail: the driver's tests use the scripted
// platform, which never reaches this read or this write.
#include "stdio_platform.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#ifdef _WIN32
#include <share.h>
#endif

#include "driver.hpp"
#include "support/keymap_bytes.hpp"
#include "utf16_text.hpp"

namespace bindlist {
namespace {

// A file that holds less than its length promised by the time the body is
// read, as one cut between the length query and that read does: the read
// gives the bytes that came, which the driver reports, and not a failure.
TEST(StdioPlatform, ReadOfAFileCutShortGivesWhatCame) {
    constexpr std::size_t body_size = 327670;  // 32,767 records, the most a header announces
    struct Case {
        std::uintmax_t cut_to;
        std::int64_t delivered;
    };
    const Case cases[] = {
        {18 + body_size, static_cast<std::int64_t>(body_size)},  // not cut
        {100018, 100000},
        {18, 0},  // nothing past the header
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = testing::header_bytes(32767);
        bytes.resize(18 + body_size);
        const std::string path = ::testing::TempDir() + "bindlist_stdio_cut.kmp";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        {
            StdioPlatform platform;
            ASSERT_EQ(platform.open_file(path.c_str()), 0);
            ASSERT_EQ(platform.file_length(), static_cast<std::int64_t>(bytes.size()));
            std::array<std::uint8_t, 18> header{};
            ASSERT_EQ(platform.read_file(header.data(), header.size()), 18);
            std::filesystem::resize_file(path, c.cut_to);
            std::vector<std::uint8_t> body(body_size);
            EXPECT_EQ(platform.read_file(body.data(), body.size()), c.delivered) << "cut to " << c.cut_to;
        }
        std::remove(path.c_str());
    }
}

#if defined(__GLIBC__)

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

#elif defined(_WIN32)

// Windows allows a file name that is not valid UTF-16. Its UTF-8 form keeps
// the lone surrogate, so the tool opens that very file, and not the one whose
// name holds U+FFFD in its place.
TEST(StdioPlatform, NameWithALoneSurrogateOpensThatFile) {
    const std::string folder = ::testing::TempDir();
    const std::wstring base(folder.begin(), folder.end());
    const std::wstring lone = base + L"bindlist_lone_\xD800.kmp";
    const std::wstring replaced = base + L"bindlist_lone_\xFFFD.kmp";
    auto write = [](const std::wstring& name, const char* text) {
        std::FILE* file = _wfsopen(name.c_str(), L"wb", _SH_DENYNO);
        if (file == nullptr) {
            return false;
        }
        std::fputs(text, file);
        return std::fclose(file) == 0;
    };
    if (!write(lone, "lone") || !write(replaced, "fffd")) {
        GTEST_SKIP() << "this system takes no file name with a lone surrogate";
    }
    StdioPlatform platform;
    const std::string path = utf8_from_utf16(std::wstring_view(lone));
    ASSERT_EQ(platform.open_file(path.c_str()), 0);
    std::uint8_t bytes[4] = {};
    ASSERT_EQ(platform.read_file(bytes, sizeof bytes), 4);
    EXPECT_EQ(std::string(bytes, bytes + 4), "lone");
    platform.close_file();
    _wremove(lone.c_str());
    _wremove(replaced.c_str());
}

TEST(StdioPlatform, PathThatIsNoTextIsRefused) {
    StdioPlatform platform;
    EXPECT_EQ(platform.open_file("keys\xFF.kmp"), EILSEQ);
}

TEST(StdioPlatform, WriteThatFailsOnceIsNotSuccess) {
    GTEST_SKIP() << "needs a C library that makes streams from functions (glibc's fopencookie)";
}

#else

TEST(StdioPlatform, WriteThatFailsOnceIsNotSuccess) {
    GTEST_SKIP() << "needs a C library that makes streams from functions (glibc's fopencookie)";
}

#endif

}  // namespace
}  // namespace bindlist

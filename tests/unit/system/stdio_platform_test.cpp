// The real platform's read, in the way that a test can make it come short:
// the driver's tests use the scripted platform, which never reaches this
// read. What differs between the systems is tested in posix/ and windows/.
#include "system/stdio_platform.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/keymap_bytes.hpp"
#include "support/temp_path.hpp"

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
        const std::string path = testing::temp_path("stdio_cut.kmp");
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

}  // namespace
}  // namespace bindlist

// The key-map file mapped on a POSIX system: its bytes in place, no mapping
// where there is nothing to map, and a run that ends with its line and its
// status, not a crash, where another program cuts the mapped file short.
#include "system/file_mapping.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_path.hpp"
#include "system/stdio_platform.hpp"

namespace bindlist {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Three pages and a bit, so that a page past the first one is touched.
std::vector<std::uint8_t> file_bytes() {
    std::vector<std::uint8_t> bytes(3 * 4096 + 100);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return bytes;
}

std::string written_file(const std::vector<std::uint8_t>& bytes) {
    const std::string path = testing::temp_path("mapped.kmp");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(FileMapping, MapsTheFileAsItIs) {
    const std::vector<std::uint8_t> bytes = file_bytes();
    const std::string path = written_file(bytes);
    const FileMapping mapping = [&] {
        const File file(std::fopen(path.c_str(), "rb"));
        return map_read_only(file.get(), bytes.size(), 1);
    }();
    // Closing the file leaves the mapping.
    ASSERT_NE(mapping.bytes, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(mapping.bytes, mapping.bytes + mapping.length), bytes);
    unmap(mapping);
    std::filesystem::remove(path);
}

TEST(FileMapping, NothingToMap) {
    const std::string path = written_file(file_bytes());
    const File file(std::fopen(path.c_str(), "rb"));
    EXPECT_EQ(map_read_only(file.get(), 0, 1).bytes, nullptr);
    const std::string folder = testing::temp_path("folder");
    std::filesystem::create_directory(folder);
    const File opened_folder(std::fopen(folder.c_str(), "rb"));
    ASSERT_NE(opened_folder, nullptr);
    EXPECT_EQ(map_read_only(opened_folder.get(), 18, 1).bytes, nullptr);
    std::filesystem::remove(folder);
    std::filesystem::remove(path);
}

// The platform keeps its mappings after the file is closed, until it goes.
TEST(FileMapping, PlatformMapsTheOpenFile) {
    const std::vector<std::uint8_t> bytes = file_bytes();
    const std::string path = written_file(bytes);
    StdioPlatform platform(stdout, stderr);
    ASSERT_EQ(platform.open_file(path.c_str()), 0);
    const std::uint8_t* const mapped = platform.map_file(bytes.size(), 1);
    platform.close_file();
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(mapped, mapped + bytes.size()), bytes);
    std::filesystem::remove(path);
}

// Cut short after it was mapped, as an editor that writes the file in place
// would: the page past the new end cannot be read.
TEST(FileMappingDeathTest, FileCutShortEndsTheRunWithItsStatus) {
    const std::vector<std::uint8_t> bytes = file_bytes();
    for (const int status : {1, 2}) {
        const std::string path = written_file(bytes);
        EXPECT_EXIT(
            {
                const File file(std::fopen(path.c_str(), "rb"));
                const FileMapping mapping = map_read_only(file.get(), bytes.size(), status);
                if (mapping.bytes == nullptr) {
                    std::exit(100);
                }
                std::filesystem::resize_file(path, 10);
                const volatile std::uint8_t* past_the_end = mapping.bytes + 2 * 4096;
                std::exit(*past_the_end == 0 ? 101 : 102);
            },
            ::testing::ExitedWithCode(status), "^bindlist : the key-map file was cut short while it was read\n$");
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace bindlist

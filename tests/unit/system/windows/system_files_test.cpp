// The real platform's open of a path on Windows, which names files in
// UTF-16.
#include "system/stdio_platform.hpp"

#include <gtest/gtest.h>
#include <share.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/temp_path.hpp"
#include "text/utf16_text.hpp"

namespace bindlist {
namespace {

// Windows allows a file name that is not valid UTF-16. Its UTF-8 form keeps
// the lone surrogate, so the tool opens that very file, and not the one whose
// name holds U+FFFD in its place.
TEST(StdioPlatform, NameWithALoneSurrogateOpensThatFile) {
    const std::string start = testing::temp_path("lone_");
    const std::wstring base(start.begin(), start.end());
    const std::wstring lone = base + L"\xD800.kmp";
    const std::wstring replaced = base + L"\xFFFD.kmp";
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

}  // namespace
}  // namespace bindlist

// The real platform's open of a path on Windows, which names files in
// UTF-16.
#include "system/stdio_platform.hpp"

#include "system/windows/windows_api.hpp"

#include <gtest/gtest.h>
#include <share.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "run/keymap_input.hpp"
#include "support/keymap_bytes.hpp"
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

// A named pipe of Windows's own, \\.\pipe\..., given as the path: it has no
// length to ask for, and is read to its end as a file's bytes would be. Its
// writer sends the bytes in pieces of 7 and then closes it, which the reader
// meets as the end of the file.
TEST(StdioPlatform, NamedPipeIsReadToItsEnd) {
    std::vector<std::uint8_t> whole = testing::header_bytes(300);
    for (unsigned i = 0; i < 300; ++i) {
        testing::append_record(whole, {.key_code = static_cast<std::uint16_t>(0x8000 + i), .command_id = 3300});
    }
    std::vector<std::uint8_t> cut = whole;
    cut.pop_back();
    struct Case {
        const char* why;
        const std::vector<std::uint8_t>& bytes;
        InputProblem problem;
    };
    const Case cases[] = {
        {"a valid file", whole, InputProblem::none},
        {"one byte short", cut, InputProblem::invalid_header},
    };
    for (const Case& c : cases) {
        const std::wstring name = L"\\\\.\\pipe\\bindlist-read-" + std::to_wstring(GetCurrentProcessId());
        const HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                                               4096, 0, nullptr);
        ASSERT_NE(server, INVALID_HANDLE_VALUE) << c.why;
        std::thread writer([&] {
            if (ConnectNamedPipe(server, nullptr) != 0 || GetLastError() == ERROR_PIPE_CONNECTED) {
                for (std::size_t at = 0; at < c.bytes.size(); at += 7) {
                    DWORD written = 0;
                    const auto size = static_cast<DWORD>(std::min<std::size_t>(7, c.bytes.size() - at));
                    if (WriteFile(server, c.bytes.data() + at, size, &written, nullptr) == 0) {
                        break;
                    }
                }
                FlushFileBuffers(server);
            }
            CloseHandle(server);
        });
        const std::string path = utf8_from_utf16(std::wstring_view(name));
        InputProblem problem = InputProblem::none;
        bool body_as_sent = false;
        {
            // The reader's end closes before the writer is waited for, which
            // waits in its flush until the reader has taken every byte or
            // gone.
            StdioPlatform platform;
            const KeymapInput input = read_keymap(platform, path.c_str(), 1);
            problem = input.problem;
            body_as_sent = input.body.size() + 18 == c.bytes.size() &&
                           std::equal(input.body.begin(), input.body.end(), c.bytes.begin() + 18);
        }
        writer.join();
        EXPECT_EQ(problem, c.problem) << c.why;
        EXPECT_EQ(body_as_sent, c.problem == InputProblem::none) << c.why;
    }
}

}  // namespace
}  // namespace bindlist

// Standard output into a pipe whose reader has gone, through the real Windows
// output stream: the first write that fails ends the run, quietly and with
// the status a shell shows for SIGPIPE. Seen from outside, a run that went on
// writing into the dead pipe until its final flush would end the same; only
// a count of the writes tells them apart.
#include "system/output_stream.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "run/driver.hpp"
#include "support/fake_platform.hpp"
#include "support/keymap_bytes.hpp"

namespace bindlist {
namespace {

// The status of a run that wrote again after a write had failed.
constexpr int wrote_after_a_failed_write = 3;

// A pipe of Windows's own whose reading end is closed, which reports a write
// as ERROR_NO_DATA, under wine too; as a stream buffered as the C runtime
// buffers standard output into a pipe.
std::FILE* pipe_without_reader() {
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (CreatePipe(&reader, &writer, nullptr, 0) == 0) {
        return nullptr;
    }
    CloseHandle(reader);
    const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(writer), _O_WRONLY | _O_BINARY);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
}

// The scripted platform's file and memory, with standard output on the real
// stream; a write to it after one that failed ends the run with a status of
// its own.
class DeadPipePlatform final : public Platform {
public:
    explicit DeadPipePlatform(std::FILE* out) : out_(out) {}

    testing::FakePlatform scripted;

    int open_file(const char* path) override { return scripted.open_file(path); }
    std::int64_t file_length() override { return scripted.file_length(); }
    std::int64_t read_file(std::uint8_t* into, std::size_t size) override { return scripted.read_file(into, size); }
    void close_file() override { scripted.close_file(); }
    std::uint8_t* allocate(std::size_t size) override { return scripted.allocate(size); }
    int write_out(std::string_view text) override {
        if (failed_) {
            std::_Exit(wrote_after_a_failed_write);
        }
        const int error = out_.write(text);
        failed_ = error != 0;
        return error;
    }
    int flush_out() override { return out_.flush(); }
    int close_out() override { return out_.close(); }
    void use_raw_line_ends() override { out_.use_raw_line_ends(); }
    void write_err(std::string_view text) override { scripted.write_err(text); }
    bool out_is_terminal() override { return false; }
    bool err_is_terminal() override { return false; }

private:
    OutputStream out_;
    bool failed_ = false;
};

// A report of 1,200 entries goes out in several writes, each past the C
// runtime's buffer.
void report_into_dead_pipe() {
    std::FILE* out = pipe_without_reader();
    if (out == nullptr) {
        std::_Exit(2);
    }
    DeadPipePlatform platform(out);
    platform.scripted.file = testing::header_bytes(1200);
    for (unsigned i = 0; i < 1200; ++i) {
        testing::append_record(platform.scripted.file,
                               {.key_code = static_cast<std::uint16_t>(0x8000 + i), .command_id = 3300});
    }
    const std::vector<const char*> args = {"keys.kmp"};
    std::_Exit(run_bindlist(platform, args));
}

TEST(OutputStreamDeathTest, FirstWriteToAGoneReaderEndsTheRun) {
    EXPECT_EXIT(report_into_dead_pipe(), ::testing::ExitedWithCode(141), "^$");
}

}  // namespace
}  // namespace bindlist

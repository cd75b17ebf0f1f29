// Standard output into a pipe, through the real Windows output stream. Where
// the pipe's reader has gone, the first write that fails ends the run,
// quietly and with the status a shell shows for SIGPIPE. Seen from outside,
// a run that went on writing into the dead pipe until its final flush would
// end the same; only a count of the writes tells them apart. Where a write
// fails once and the reader is still there, nothing is written after it.
#include "system/output_stream.hpp"

#include <fcntl.h>
#include <io.h>

#include "system/windows/windows_api.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "run/driver.hpp"
#include "support/fake_platform.hpp"
#include "support/keymap_bytes.hpp"
#include "system/stdio_platform.hpp"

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
    bool file_is_stream() override { return scripted.file_is_stream(); }
    std::int64_t file_length() override { return scripted.file_length(); }
    std::int64_t read_file(std::uint8_t* into, std::size_t size) override { return scripted.read_file(into, size); }
    const std::uint8_t* map_file(std::size_t length, int cut_short_status) override {
        return scripted.map_file(length, cut_short_status);
    }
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

// A named pipe of Windows's own in PIPE_NOWAIT mode, whose buffer holds one
// chunk of the report but not two: a write that does not fit fails at once,
// as a full non-blocking pipe's does, and once the reader has taken what is
// there, the next write goes through.
struct NonBlockingPipe {
    HANDLE reader = INVALID_HANDLE_VALUE;
    std::FILE* writer = nullptr;
};

NonBlockingPipe non_blocking_pipe() {
    const std::string name = "\\\\.\\pipe\\bindlist-nowait-" + std::to_string(GetCurrentProcessId());
    NonBlockingPipe pipe;
    pipe.reader = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
                                   1, 100000, 100000, 0, nullptr);
    if (pipe.reader == INVALID_HANDLE_VALUE) {
        return pipe;
    }
    HANDLE writer =
        CreateFileA(name.c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    if (writer == INVALID_HANDLE_VALUE || SetNamedPipeHandleState(writer, &mode, nullptr, nullptr) == 0) {
        return pipe;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(writer), _O_WRONLY | _O_BINARY);
    pipe.writer = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
    return pipe;
}

// What the pipe holds, taken by its reader.
std::string take_all(HANDLE reader) {
    std::string taken;
    DWORD waiting = 0;
    while (PeekNamedPipe(reader, nullptr, 0, nullptr, &waiting, nullptr) != 0 && waiting > 0) {
        std::string piece(waiting, '\0');
        DWORD read = 0;
        if (ReadFile(reader, piece.data(), waiting, &read, nullptr) == 0) {
            break;
        }
        taken.append(piece, 0, read);
    }
    return taken;
}

// The scripted platform's file and memory, with standard output the real
// platform's on the pipe, whose reader takes what the pipe holds before each
// write but the one at `reader_away`: that write meets a pipe still full
// with the last chunk, and every write after it a pipe emptied again.
class ReaderAwayPlatform final : public Platform {
public:
    ReaderAwayPlatform(NonBlockingPipe pipe, int reader_away)
        : pipe_(pipe), real_(pipe.writer, stderr), reader_away_(reader_away) {}

    testing::FakePlatform scripted;
    std::string taken;

    int open_file(const char* path) override { return scripted.open_file(path); }
    bool file_is_stream() override { return scripted.file_is_stream(); }
    std::int64_t file_length() override { return scripted.file_length(); }
    std::int64_t read_file(std::uint8_t* into, std::size_t size) override { return scripted.read_file(into, size); }
    const std::uint8_t* map_file(std::size_t length, int cut_short_status) override {
        return scripted.map_file(length, cut_short_status);
    }
    void close_file() override { scripted.close_file(); }
    std::uint8_t* allocate(std::size_t size) override { return scripted.allocate(size); }
    int write_out(std::string_view text) override {
        if (++writes_ != reader_away_) {
            taken += take_all(pipe_.reader);
        }
        return real_.write_out(text);
    }
    int flush_out() override { return real_.flush_out(); }
    int close_out() override { return real_.close_out(); }
    void use_raw_line_ends() override { real_.use_raw_line_ends(); }
    void write_err(std::string_view text) override { scripted.write_err(text); }
    bool out_is_terminal() override { return false; }
    bool err_is_terminal() override { return false; }

private:
    NonBlockingPipe pipe_;
    StdioPlatform real_;
    int reader_away_;
    int writes_ = 0;
};

// A report of 2,000 entries: the banner, then four chunks of about 64 KiB.
std::vector<std::uint8_t> report_file() {
    std::vector<std::uint8_t> file = testing::header_bytes(2000);
    for (unsigned i = 0; i < 2000; ++i) {
        testing::append_record(file, {.key_code = static_cast<std::uint16_t>(0x8000 + i), .command_id = 3300});
    }
    return file;
}

// Standard output whose write fails once, on the real stream: the failed
// write is the last the run makes, so the reader, who comes back for the
// writes after it, gets the start of the report and no hole; the run ends
// with the message and 1. With the reader always there, the whole report
// comes through the same pipe.
TEST(OutputStream, NothingIsWrittenAfterAWriteThatFailsOnce) {
    const std::vector<const char*> args = {"keys.kmp"};
    testing::FakePlatform whole;
    whole.file = report_file();
    ASSERT_EQ(run_bindlist(whole, args), 0);
    ASSERT_GE(whole.out_sizes.size(), 4u);
    // 0: the reader is never away. 3: the report's second chunk meets its
    // first in the pipe.
    for (const int reader_away : {0, 3}) {
        const NonBlockingPipe pipe = non_blocking_pipe();
        ASSERT_NE(pipe.writer, nullptr) << GetLastError();
        int status = 0;
        std::string taken;
        std::string err;
        {
            ReaderAwayPlatform platform(pipe, reader_away);
            platform.scripted.file = whole.file;
            status = run_bindlist(platform, args);
            taken = platform.taken + take_all(pipe.reader);
            err = platform.scripted.err;
        }
        CloseHandle(pipe.reader);
        if (reader_away == 0) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(err, "");
            EXPECT_EQ(taken, whole.out);
            continue;
        }
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(err.starts_with("bindlist : cannot write output (")) << err;
        EXPECT_GE(taken.size(), whole.out_sizes[0] + whole.out_sizes[1]);
        EXPECT_LT(taken.size(), whole.out.size());
        EXPECT_TRUE(whole.out.starts_with(taken))
            << "the reader got " << taken.size() << " bytes that are not the start of the report";
    }
}

}  // namespace
}  // namespace bindlist

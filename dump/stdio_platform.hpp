#pragma once

#include <cstdio>
#include <memory>

#include "platform.hpp"
#ifdef _WIN32
#include "windows_console.hpp"
#endif

namespace bindlist {

// The platform as the C library gives it: a stdio file opened "rb" and left
// unbuffered, so a read request goes to the system for exactly the bytes
// asked for (from a pipe, fread may need several reads to gather them);
// standard output and standard error as the text streams they are, or the
// streams a test hands in. On Windows the path, UTF-8 here, is opened by its
// UTF-16 name, and a stream that is a console is written as characters.
class StdioPlatform final : public Platform {
public:
    StdioPlatform() : StdioPlatform(stdout, stderr) {}
#ifdef _WIN32
    StdioPlatform(std::FILE* out, std::FILE* err) : out_(out), err_(err), out_console_(out), err_console_(err) {}
#else
    StdioPlatform(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}
#endif
    StdioPlatform(const StdioPlatform&) = delete;
    StdioPlatform& operator=(const StdioPlatform&) = delete;
    ~StdioPlatform() = default;

    int open_file(const char* path) override;
    std::int64_t file_length() override;
    std::int64_t read_file(std::uint8_t* into, std::size_t size) override;
    void close_file() override;
    std::uint8_t* allocate(std::size_t size) override;
    int write_out(std::string_view text) override;
    int flush_out() override;
    void write_err(std::string_view text) override;

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // Closes itself on every path the run may end by.
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::unique_ptr<std::uint8_t[]> block_;
    std::FILE* out_;
    std::FILE* err_;
#ifdef _WIN32
    WindowsConsole out_console_;
    WindowsConsole err_console_;
#endif
};

}  // namespace bindlist

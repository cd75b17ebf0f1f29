#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "system/file_mapping.hpp"
#include "system/output_stream.hpp"
#include "system/platform.hpp"

namespace bindlist {

// The platform as the C library gives it: a stdio file opened "rb" and left
// unbuffered, so a read request goes to the system for exactly the bytes
// asked for (from a pipe, fread may need several reads to gather them);
// standard output and standard error as the streams they are, or the streams
// a test hands in. What differs between systems (how a path opens, how a
// stream that is a terminal is written) lies in system_files.hpp and
// output_stream.hpp, one implementation of each per system.
//
// Standard output is unbuffered too, so each piece the driver writes goes
// to the system at once, whole: the driver gathers its text in chunks of
// 64 KiB, each of which would otherwise go out in two writes, the one that
// fills the C library's buffer and the rest. And whatever a C library does
// with its buffer when a write fails, there is none to hold text back for
// the close or the end of the process to send after the failed write.
class StdioPlatform final : public Platform {
public:
    StdioPlatform() : StdioPlatform(stdout, stderr) {}
    // Asked before anything is written to `out`.
    StdioPlatform(std::FILE* out, std::FILE* err) : out_(unbuffered(out)), err_(err) {}
    StdioPlatform(const StdioPlatform&) = delete;
    StdioPlatform& operator=(const StdioPlatform&) = delete;
    ~StdioPlatform();

    int open_file(const char* path) override;
    bool file_is_stream() override;
    std::int64_t file_length() override;
    std::int64_t read_file(std::uint8_t* into, std::size_t size) override;
    const std::uint8_t* map_file(std::size_t length, int cut_short_status) override;
    void close_file() override;
    std::uint8_t* allocate(std::size_t size) override;
    int write_out(std::string_view text) override;
    int flush_out() override;
    int close_out() override { return out_.close(); }
    void use_raw_line_ends() override { out_.use_raw_line_ends(); }
    void write_err(std::string_view text) override;
    bool out_is_terminal() override { return out_.is_terminal(); }
    bool err_is_terminal() override { return err_.is_terminal(); }

private:
    static std::FILE* unbuffered(std::FILE* stream) {
        std::setvbuf(stream, nullptr, _IONBF, 0);
        return stream;
    }

    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // Closes itself on every path the run may end by.
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::vector<FileMapping> mappings_;
    OutputStream out_;
    OutputStream err_;
};

}  // namespace bindlist

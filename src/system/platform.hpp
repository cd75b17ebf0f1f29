#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bindlist {

// Everything the driver needs from the system: one key-map file, one block of
// memory and the two console streams. The real form uses the C library;
// tests put a scripted one in its place to cause failures that are hard to
// cause for real.
class Platform {
public:
    // Opens the file read-only as raw bytes; gives 0, or the errno of the
    // failed open.
    virtual int open_file(const char* path) = 0;
    // Whether the open file is a stream that has no length to ask for, only
    // bytes to read until it ends: a pipe, a FIFO, a socket or a character
    // device. A regular file, a block device and a folder are not.
    virtual bool file_is_stream() = 0;
    // The open file's length in bytes, with the read position left at the
    // start; -1 where it cannot be learned.
    virtual std::int64_t file_length() = 0;
    // One read request for `size` bytes; gives the count delivered, 0 at the
    // end of the file, or -1 for a failed read. From a stream a request may
    // deliver less than it asked for before the end.
    virtual std::int64_t read_file(std::uint8_t* into, std::size_t size) = 0;
    // The open file's first `length` bytes, mapped read-only for as long as
    // the platform lives, or nullptr where the system maps no file or not
    // this one: the file is then read. Where another program cuts the file
    // short while its mapped bytes are read, the run ends there with a line
    // on standard error and `cut_short_status`.
    virtual const std::uint8_t* map_file(std::size_t length, int cut_short_status) = 0;
    virtual void close_file() = 0;

    // One block of exactly `size` bytes (0 included), or nullptr when there is
    // not enough memory. The block lives as long as the platform; the driver
    // asks once for each file it reads, twice where it compares two.
    virtual std::uint8_t* allocate(std::size_t size) = 0;

    // Standard output; each gives 0, or the errno of the failed write.
    virtual int write_out(std::string_view text) = 0;
    virtual int flush_out() = 0;
    // Closes standard output, after which nothing more is written to it;
    // gives 0, or the errno of the failed close: a system may keep a write's
    // failure until then (a network file system, a full quota).
    virtual int close_out() = 0;
    // From now on standard output keeps each '\n' as one LF, where a text
    // stream writes the system's line end (CR LF on Windows): a view's
    // bytes are the same on every system. Asked before anything is written.
    virtual void use_raw_line_ends() = 0;
    // Standard error, written through at once.
    virtual void write_err(std::string_view text) = 0;

    // Whether standard output, or standard error, is a terminal, which acts
    // on the control characters in the text it shows.
    virtual bool out_is_terminal() = 0;
    virtual bool err_is_terminal() = 0;

protected:
    ~Platform() = default;
};

}  // namespace bindlist

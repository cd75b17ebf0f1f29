#pragma once

#include <cstdint>
#include <cstdio>

// The key-map file as each system opens and measures it; one implementation
// per system, chosen by the build.
namespace bindlist {

// Opens `path` (UTF-8 text, or on a system that names files in bytes, those
// bytes) read-only as raw bytes; gives the file, or nullptr with the errno of
// the failed open in `error`.
std::FILE* open_read_only(const char* path, int& error);

// Moves to offset 0 from `origin` (SEEK_SET or SEEK_END) in 64 bits, so that
// a file of 4 GiB and more keeps its length; gives 0 on success.
int seek_to(std::FILE* file, int origin);

// The position in bytes, in 64 bits, or -1.
std::int64_t tell_position(std::FILE* file);

// Whether the open file is read as a stream, to its end, having no length
// to ask for: a pipe, a FIFO, a socket or a character device (a terminal,
// /dev/zero; on Windows the console). A regular file, a block device and a
// folder are not, nor a file the system cannot say.
bool is_stream(std::FILE* file);

}  // namespace bindlist

#pragma once

#include <cerrno>
#include <cstdio>
#include <string_view>

// Writing text to a stdio stream and learning whether it all went out, and
// closing it, as both systems do it for a file or a pipe.
namespace bindlist {

// Gives 0, or the errno of the failed write. Where the system takes only
// part of the text (a file at its size limit, a pipe that a signal
// interrupts) and the C library hands that back without an error, the rest
// is written on from where it stopped; the write that then fails is the
// last, and its number the one given.
inline int write_to_stream(std::FILE* stream, std::string_view text) {
    while (!text.empty()) {
        errno = 0;
        const std::size_t written = std::fwrite(text.data(), 1, text.size(), stream);
        if (written == text.size()) {
            return 0;
        }
        if (written == 0 || std::ferror(stream) != 0) {
            return errno != 0 ? errno : EIO;
        }
        text.remove_prefix(written);
    }
    return 0;
}

// Gives 0, or the errno of the failed flush. A write that failed earlier
// leaves the stream's error mark, even where the text written after it went
// out, so that counts as a failure too.
inline int flush_stream(std::FILE* stream) {
    errno = 0;
    if (std::fflush(stream) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return std::ferror(stream) != 0 ? EIO : 0;
}

// Gives 0, or the errno of the failed close; the stream is gone either way.
inline int close_stream(std::FILE* stream) {
    errno = 0;
    if (std::fclose(stream) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace bindlist

/*
 * Writes text to a console as UTF-16 and to a file or pipe through the stdio stream. The
 * constructor makes that choice once, and a null console_ sends both write and flush to the
 * stream.
 */
#include "output_stream.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <io.h>
#include <cerrno>

#include "console_text.hpp"
#include "stdio_stream.hpp"

namespace bindlist {

OutputStream::OutputStream(std::FILE* stream) : stream_(stream) {
    const int descriptor = _fileno(stream);
    if (descriptor < 0) {
        return;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    // GetConsoleMode fails for a handle that is no console, so redirected output leaves console_
    // null.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
        console_ = handle;
    }
}

int OutputStream::write(std::string_view text) {
    if (console_ == nullptr) {
        return write_to_stream(stream_, text);
    }
    const std::wstring wide = console_text<wchar_t>(held_, text);
    const wchar_t* at = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        DWORD written = 0;
        // 40000 units go out as 16384, 16384 and 7232 when each call takes its whole chunk.
        const auto chunk = static_cast<DWORD>(left < 16384 ? left : 16384);
        // A call that succeeds but takes nothing would otherwise repeat forever.
        if (WriteConsoleW(static_cast<HANDLE>(console_), at, chunk, &written, nullptr) == 0 || written == 0) {
            return EIO;
        }
        at += written;
        left -= written;
    }
    return 0;
}

int OutputStream::flush() {
    // A console is written through at once; only a stream holds text back.
    return console_ == nullptr ? flush_stream(stream_) : 0;
}

}  // namespace bindlist

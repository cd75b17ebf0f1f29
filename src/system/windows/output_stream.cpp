#include "system/output_stream.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>

#include "system/stdio_stream.hpp"
#include "system/windows_rules/console_text.hpp"
#include "system/windows_rules/gone_reader.hpp"

namespace bindlist {
namespace {

// The status a POSIX shell reports for a run that SIGPIPE ended.
constexpr int status_of_a_gone_reader = 141;

static_assert(error_broken_pipe == ERROR_BROKEN_PIPE && error_no_data == ERROR_NO_DATA &&
              error_pipe_not_connected == ERROR_PIPE_NOT_CONNECTED);

// Whether the write that just failed went to a pipe whose reader has gone
// (gone_reader.hpp). The C runtime turns the system's error into EINVAL or
// EPIPE, and keeps the system's own in _doserrno.
bool reader_gone(std::FILE* stream) {
    const unsigned long error = _doserrno != 0 ? _doserrno : GetLastError();
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    return reader_has_gone(error, handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_PIPE);
}

// A write to a pipe whose reader has gone ends the run at once and quietly,
// as SIGPIPE ends it on a POSIX system: the reader took what it wanted (more
// or head, say), and that is no error to report, nor a reason to go on
// writing into the dead pipe. Every other failure is given back to be
// reported.
int unless_reader_gone(std::FILE* stream, int error) {
    if (error != 0 && reader_gone(stream)) {
        std::_Exit(status_of_a_gone_reader);
    }
    return error;
}

}  // namespace

OutputStream::OutputStream(std::FILE* stream) : stream_(stream) {
    // For the Universal C runtime: there a standard stream with no handle
    // behind it (one the parent closed) has no descriptor, and _fileno gives
    // -2, which _get_osfhandle would take as an invalid parameter. mingw's
    // build uses msvcrt.dll, which keeps descriptor 1 or 2 for such a stream
    // and fails its writes with EBADF, so no test of that build reaches this
    // check; a build with MSVC, or with mingw's UCRT toolchain, does.
    const int descriptor = _fileno(stream);
    if (descriptor < 0) {
        return;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
        console_ = handle;
        terminal_ = true;
    }
}

int OutputStream::write(std::string_view text) {
    if (console_ == nullptr) {
        _doserrno = 0;
        return unless_reader_gone(stream_, write_to_stream(stream_, text));
    }
    const std::wstring wide = console_text<wchar_t>(held_, text);
    const wchar_t* at = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(left < 16384 ? left : 16384);
        if (WriteConsoleW(static_cast<HANDLE>(console_), at, chunk, &written, nullptr) == 0 || written == 0) {
            return EIO;
        }
        at += written;
        left -= written;
    }
    return 0;
}

void OutputStream::use_raw_line_ends() {
    const int descriptor = _fileno(stream_);
    if (console_ == nullptr && descriptor >= 0) {
        std::fflush(stream_);
        _setmode(descriptor, _O_BINARY);
    }
}

// A console's writes went through as they came, and a stream that the
// platform left unbuffered holds no text that the close would write, so no
// gone reader is met here. The C runtime keeps the handle open where
// standard error shares it.
int OutputStream::close() {
    return close_stream(stream_);
}

int OutputStream::flush() {
    // A console is written through at once; only a stream holds text back.
    if (console_ != nullptr) {
        return 0;
    }
    _doserrno = 0;
    return unless_reader_gone(stream_, flush_stream(stream_));
}

}  // namespace bindlist

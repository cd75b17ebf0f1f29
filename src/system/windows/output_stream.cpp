#include "system/output_stream.hpp"

#include "system/windows/windows_api.hpp"

#include <fcntl.h>
#include <io.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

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

// The characters to the console in requests of at most 16,384; gives 0, or
// EIO where the console took none of a request.
int write_to_console(HANDLE console, const wchar_t* at, std::size_t left) {
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(left < 16384 ? left : 16384);
        if (WriteConsoleW(console, at, chunk, &written, nullptr) == 0 || written == 0) {
            return EIO;
        }
        at += written;
        left -= written;
    }
    return 0;
}

// Where no memory is left for the text's UTF-16 (the run's last message,
// "Insufficient memory", among them): ASCII text after no cut character
// goes out through a small array of its own, each line end as CR LF; any
// other text is a write that failed for want of memory.
int write_ascii_to_console(HANDLE console, const std::string& held, std::string_view text) {
    if (!held.empty()) {
        return ENOMEM;
    }
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return ENOMEM;
        }
    }
    std::array<wchar_t, 256> units{};
    std::size_t used = 0;
    for (const char c : text) {
        if (used + 2 > units.size()) {
            if (const int error = write_to_console(console, units.data(), used); error != 0) {
                return error;
            }
            used = 0;
        }
        if (c == '\n') {
            units[used++] = L'\r';
        }
        units[used++] = static_cast<wchar_t>(c);
    }
    return write_to_console(console, units.data(), used);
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
    std::wstring wide;
    try {
        wide = console_text<wchar_t>(held_, text);
    } catch (const std::bad_alloc&) {
        return write_ascii_to_console(static_cast<HANDLE>(console_), held_, text);
    }
    return write_to_console(static_cast<HANDLE>(console_), wide.data(), wide.size());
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

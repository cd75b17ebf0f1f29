#include "windows_console.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <io.h>
#include <cerrno>

#include "utf16_text.hpp"

namespace bindlist {
namespace {

constexpr wchar_t replacement_character = 0xFFFD;

// The UTF-16 of `text`, line ends as CR LF; a byte that starts no character
// shows as U+FFFD. Gives how many bytes it used: all but a character that the
// end of `text` cuts short.
std::size_t console_text(std::string_view text, std::wstring& out) {
    std::size_t used = 0;
    while (used < text.size()) {
        const std::string_view rest = text.substr(used);
        const auto character = decode_utf8(rest);
        if (!character) {
            const auto lead = static_cast<unsigned char>(rest[0]);
            const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
            if (rest.size() < wanted && lead >= 0xC2 && lead <= 0xF4) {
                bool continuing = true;
                for (std::size_t i = 1; i < rest.size(); ++i) {
                    continuing = continuing && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80;
                }
                if (continuing) {
                    break;  // the rest of this character comes with the next write
                }
            }
            out += replacement_character;
            ++used;
            continue;
        }
        if (character->code == '\n') {
            out += L"\r\n";
        } else {
            append_utf16(out, character->code);
        }
        used += character->length;
    }
    return used;
}

}  // namespace

WindowsConsole::WindowsConsole(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    if (descriptor < 0) {
        return;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
        handle_ = handle;
    }
}

int WindowsConsole::write(std::string_view text) {
    pending_.append(text);
    std::wstring wide;
    const std::size_t used = console_text(pending_, wide);
    pending_.erase(0, used);
    const wchar_t* at = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(left < 16384 ? left : 16384);
        if (WriteConsoleW(static_cast<HANDLE>(handle_), at, chunk, &written, nullptr) == 0 || written == 0) {
            return EIO;
        }
        at += written;
        left -= written;
    }
    return 0;
}

}  // namespace bindlist

#include "system/system_files.hpp"

#include "system/windows/windows_api.hpp"

#include <io.h>
#include <share.h>

#include <cerrno>

#include "text/utf16_text.hpp"

// Windows names files in UTF-16: the path, UTF-8 here, came from the UTF-16
// command line and goes back to it whole. The C library's fseek and ftell
// work in long, which is 32 bits on Windows, so the length is learned with
// the 64-bit pair.
namespace bindlist {

std::FILE* open_read_only(const char* path, int& error) {
    const auto name = utf16_from_utf8<wchar_t>(path);
    if (!name) {
        error = EILSEQ;
        return nullptr;
    }
    errno = 0;
    std::FILE* file = _wfsopen(name->c_str(), L"rb", _SH_DENYNO);
    error = file == nullptr ? errno : 0;
    return file;
}

int seek_to(std::FILE* file, int origin) {
    return _fseeki64(file, 0, origin);
}

std::int64_t tell_position(std::FILE* file) {
    return _ftelli64(file);
}

// A pipe, named (\\.\pipe\...) or anonymous, and a character device (the
// console, NUL) have no length; a disk file has, and so has whatever the
// system cannot name.
bool is_stream(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
}

}  // namespace bindlist

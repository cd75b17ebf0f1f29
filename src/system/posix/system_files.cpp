#include "system/system_files.hpp"

#include <sys/stat.h>

#include <cerrno>

// A POSIX system names files in bytes: the path opens as it came. The build
// asks for 64-bit file offsets, so off_t and the o-suffixed calls are 64 bits
// wide on 32-bit hosts too.
namespace bindlist {

std::FILE* open_read_only(const char* path, int& error) {
    errno = 0;
    std::FILE* file = std::fopen(path, "rb");
    error = file == nullptr ? errno : 0;
    return file;
}

int seek_to(std::FILE* file, int origin) {
    return fseeko(file, 0, origin);
}

std::int64_t tell_position(std::FILE* file) {
    return static_cast<std::int64_t>(ftello(file));
}

bool is_stream(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0) {
        return false;
    }
    return S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISSOCK(status.st_mode);
}

}  // namespace bindlist

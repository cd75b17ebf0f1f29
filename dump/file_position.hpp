#pragma once

#include <cstdint>
#include <cstdio>

// Seeking and telling in 64 bits. The C library's fseek and ftell work in
// long, which is 32 bits on Windows, so a file of 4 GiB and more would have
// its length cut; each system has its own 64-bit pair.
namespace bindlist {

// Moves to offset 0 from `origin` (SEEK_SET or SEEK_END); gives 0 on success.
inline int seek_to(std::FILE* file, int origin) {
#ifdef _WIN32
    return _fseeki64(file, 0, origin);
#else
    return fseeko(file, 0, origin);
#endif
}

// The position in bytes, or -1.
inline std::int64_t tell_position(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<std::int64_t>(ftello(file));
#endif
}

}  // namespace bindlist

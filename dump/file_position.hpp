#pragma once

#include <cstdint>
#include <cstdio>

// Seeking and telling in 64 bits. The C library's fseek and ftell work in
// long, which is 32 bits on Windows, so a file of 4 GiB and more would have
// its length cut; each system has its own 64-bit pair.
namespace bindlist {

inline int seek_to_end(std::FILE* file) {
#ifdef _WIN32
    return _fseeki64(file, 0, SEEK_END);
#else
    return fseeko(file, 0, SEEK_END);
#endif
}

inline int seek_to_start(std::FILE* file) {
#ifdef _WIN32
    return _fseeki64(file, 0, SEEK_SET);
#else
    return fseeko(file, 0, SEEK_SET);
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

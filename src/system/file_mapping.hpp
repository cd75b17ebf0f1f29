#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The key-map file mapped into memory, where the system maps files: its
// bytes are then read where the system keeps them, with no block to fill and
// no copy; where it does not, the file is read. One implementation per
// system, chosen by the build.
namespace bindlist {

struct FileMapping {
    const std::uint8_t* bytes = nullptr;  // nullptr: not mapped
    std::size_t length = 0;
};

// Maps the first `length` bytes of the open `file` read-only. Gives no
// mapping where the system maps no files, or not this one (a folder, a
// length of 0, no address space left): the caller reads the file instead.
// A mapped file that another program cuts short while the run reads it has
// pages that can no longer be read: the run then ends at once, with
// cut_short_line on standard error and `cut_short_status`, where reading
// it would have found it shorter than its header said.
FileMapping map_read_only(std::FILE* file, std::size_t length, int cut_short_status);
void unmap(const FileMapping& mapping);

inline constexpr char cut_short_line[] = "bindlist : the key-map file was cut short while it was read\n";

}  // namespace bindlist

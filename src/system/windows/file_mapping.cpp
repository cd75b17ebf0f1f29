#include "system/file_mapping.hpp"

// On Windows the key-map file is read, not mapped: no mapping is ever made.
namespace bindlist {

FileMapping map_read_only(std::FILE*, std::size_t, int) {
    return {};
}

void unmap(const FileMapping&) {}

}  // namespace bindlist

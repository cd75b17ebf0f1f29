#pragma once

// A decoded key-map header as the printers take it, for the tests that drive
// a printer without bytes: a valid signature and format 1, the key count and
// the writer's version given.
#include <cstdint>

#include "keymap/keymap_file.hpp"

namespace bindlist::testing {

inline KeymapHeader header_with(std::int16_t key_count, std::int16_t major = 4, std::int16_t minor = 0,
                                std::int16_t build = 0) {
    KeymapHeader header;
    header.signature = keymap_signature;
    header.format_version = 1;
    header.writer_major = major;
    header.writer_minor = minor;
    header.writer_build = build;
    header.key_count = key_count;
    return header;
}

}  // namespace bindlist::testing

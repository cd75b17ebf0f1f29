#pragma once

#include <cstdint>
#include <span>

#include "keymap/keymap_file.hpp"
#include "system/platform.hpp"

namespace bindlist {

// What stopped the reading of a key-map file, or none where it passed every
// test.
enum class InputProblem {
    none,
    cannot_open,          // open_error holds the system's number
    invalid_header,       // the header, or the length it announces, fails check_header
    insufficient_memory,  // no block for the body
    wrong_length,         // the body read gave body_read bytes, not the body's length
};

struct KeymapInput {
    InputProblem problem = InputProblem::none;
    int open_error = 0;
    // The count the body read delivered, -1 for a failed read.
    std::int64_t body_read = 0;
    KeymapHeader header;
    // body_length(header) bytes, in the platform's block, where problem is
    // none.
    std::span<const std::uint8_t> body;
};

// Opens the key-map file at `path`, reads and tests it, and closes it once
// the body is read. Of a regular file the length is asked and the header
// read; then the file is mapped where the platform can, and the body is
// read where it is in the mapping (a run that finds the mapped file cut
// short by another program ends with `cut_short_status`), or else read in
// one request into one block of its exact size. A stream (a pipe, a FIFO, a character device) has no
// length to ask: it is read until it ends, or until one byte past the length
// its header announces, which is at most one byte past the largest valid
// file, and judged by the same rules on what it held. Nothing is written.
KeymapInput read_keymap(Platform& platform, const char* path, int cut_short_status);

}  // namespace bindlist

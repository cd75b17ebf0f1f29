#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A table of 16-bit entries, one for each of the 65,536 values of a key code
// or a command id.
namespace bindlist {

// Its entries are left as they come: a pass writes each entry before it
// reads it, and a small file touches few of the table's pages. A view hands
// one table from pass to pass (the keyboards' plan, then the sheet's
// command index), so that a large file pays the first touch of its 128 KiB
// once: on a system that gives fresh memory a page at a time, that first
// touch costs more than the work done in the table.
struct ValueTable {
    static constexpr std::size_t size = 65536;
    std::unique_ptr<std::uint16_t[]> entries{new std::uint16_t[size]};

    std::uint16_t& operator[](std::size_t value) { return entries[value]; }
    std::uint16_t operator[](std::size_t value) const { return entries[value]; }
};

}  // namespace bindlist

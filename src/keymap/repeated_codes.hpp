#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "keymap/value_table.hpp"

// Which records repeat a key code that an earlier record holds. The editor
// keeps one binding for a key code, the first, so a later record of the same
// code is a repeat of it.
namespace bindlist {

// Offered the records in file order, says of each whether an earlier one
// holds its key code, and which: the first of them, by its number counted
// from 0. A file has at most 32,767 records, so a number fits 16 bits.
class RepeatedCodes {
public:
    // Keeps the numbers of first records in `first_of_code`, which must
    // outlive it; it writes each entry before it reads it.
    explicit RepeatedCodes(ValueTable& first_of_code) : first_of_code_(first_of_code.entries.get()) {}

    std::optional<std::size_t> offer(std::uint16_t key_code, std::size_t number) {
        std::uint64_t& word = seen_[key_code / 64];
        if (((word >> (key_code % 64)) & 1) != 0) {
            return first_of_code_[key_code];
        }
        word |= std::uint64_t{1} << (key_code % 64);
        first_of_code_[key_code] = static_cast<std::uint16_t>(number);
        return std::nullopt;
    }

private:
    // The codes met so far, a bit each, and by key code the number of its
    // first record, which only a code met has. The bits are plain words:
    // every key code is in range, and std::bitset's test() and set() would
    // check each.
    std::array<std::uint64_t, ValueTable::size / 64> seen_{};
    std::uint16_t* first_of_code_;
};

}  // namespace bindlist

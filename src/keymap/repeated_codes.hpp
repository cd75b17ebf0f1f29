#pragma once

#include <bitset>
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
    explicit RepeatedCodes(ValueTable& first_of_code) : first_of_code_(first_of_code) {}

    std::optional<std::size_t> offer(std::uint16_t key_code, std::size_t number) {
        if (seen_.test(key_code)) {
            return first_of_code_[key_code];
        }
        seen_.set(key_code);
        first_of_code_[key_code] = static_cast<std::uint16_t>(number);
        return std::nullopt;
    }

private:
    // The codes met so far, and by key code the number of its first record,
    // which only a code met has.
    std::bitset<ValueTable::size> seen_;
    ValueTable& first_of_code_;
};

}  // namespace bindlist

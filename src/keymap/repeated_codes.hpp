#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Which records repeat a key code that an earlier record holds. The editor
// keeps one binding for a key code, the first, so a later record of the same
// code is a repeat of it.
namespace bindlist {

// Offered the records in file order, says of each whether an earlier one
// holds its key code, and which: the first of them, by its number counted
// from 0. A file has at most 32,767 records, so a number fits 16 bits.
class RepeatedCodes {
public:
    std::optional<std::size_t> offer(std::uint16_t key_code, std::size_t number) {
        std::uint16_t& first = first_of_code_[key_code];
        if (first != 0) {
            return first - std::size_t{1};
        }
        first = static_cast<std::uint16_t>(number + 1);
        return std::nullopt;
    }

private:
    // By key code: the number of its first record plus one, or 0.
    std::vector<std::uint16_t> first_of_code_ = std::vector<std::uint16_t>(65536);
};

}  // namespace bindlist

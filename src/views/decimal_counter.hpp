#pragma once

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "views/fixed_format.hpp"
#include "views/padded_text.hpp"
#include "views/text_buffer.hpp"

// A non-negative number kept as its decimal text and counted up in place:
// the sheet numbers its records one by one and the drawing's list steps its
// lines down by a fixed pitch, and adding to the digits costs a few stores
// where converting each number anew costs a division a digit.
namespace bindlist {

// `Room` digits at most: the counted numbers must stay below 10 to the
// power `Room`.
template <std::size_t Room>
class DecimalCounter {
public:
    explicit DecimalCounter(std::uint64_t value) {
        const std::to_chars_result end = std::to_chars(text_.chars.data(), text_.chars.data() + Room, value);
        check_reservation(end.ec == std::errc{}, "a counter's start wider than its room");
        text_.size = static_cast<std::size_t>(end.ptr - text_.chars.data());
    }

    // Adds `step`, below 100. Most steps change the last digit or the last
    // two alone, and take a few stores; the rest carry from the last digit
    // back, and a carry past the first digit puts a digit in front.
    void add(unsigned step) {
        char* const last = text_.chars.data() + text_.size - 1;
        if (step <= 9 && *last <= static_cast<char>('9' - step)) {
            add_to_last_digit(step);
            return;
        }
        const unsigned last_sum = static_cast<unsigned>(*last - '0') + step;
        if (text_.size >= 2) {
            const unsigned pair = static_cast<unsigned>(last[-1] - '0') * 10 + last_sum;
            if (pair < 100) {
                std::memcpy(last - 1, fixed_format::decimal_pairs[pair].data(), 2);
                return;
            }
        }
        carry(step);
    }

    // The digits, NULs after them, to copy as a block.
    const PaddedText<Room>& text() const { return text_; }
    std::string_view view() const { return text_.view(); }

private:
    // The last digit plus `step`, which it holds without a carry. A row
    // copies the block whole just after, and a load that takes in a lone
    // byte's store waits for it to reach the cache; so where the block fits
    // a word it is read, added to and stored back whole, which the load
    // then takes straight from the store.
    void add_to_last_digit(unsigned step) {
        if constexpr (Room <= sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text_.chars.data(), Room);
            const std::size_t last = text_.size - 1;
            const std::size_t byte = std::endian::native == std::endian::little ? last : sizeof word - 1 - last;
            word += std::uint64_t{step} << (8 * byte);
            std::memcpy(text_.chars.data(), &word, Room);
        } else {
            char& last = text_.chars[text_.size - 1];
            last = static_cast<char>(last + static_cast<char>(step));
        }
    }

    void carry(unsigned step) {
        std::size_t at = text_.size;
        unsigned carried = step;
        while (carried != 0 && at != 0) {
            --at;
            const unsigned sum = static_cast<unsigned>(text_.chars[at] - '0') + carried;
            text_.chars[at] = static_cast<char>('0' + sum % 10);
            carried = sum / 10;
        }
        while (carried != 0) {
            check_reservation(text_.size < Room, "a counter past its room");
            std::memmove(text_.chars.data() + 1, text_.chars.data(), text_.size);
            text_.chars[0] = static_cast<char>('0' + carried % 10);
            ++text_.size;
            carried /= 10;
        }
    }

    PaddedText<Room> text_;
};

}  // namespace bindlist

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text_sink.hpp"

namespace bindlist {

// Gathers text in a fixed chunk and hands it to a sink when full, so a report
// of thousands of lines reaches the sink in a few large writes. Each append
// behaves as the printf conversion named beside it.
class TextBuffer {
public:
    static constexpr std::size_t capacity = 64 * 1024;

    explicit TextBuffer(TextSink& sink) : sink_(sink) {}
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { flush(); }

    // Makes room for `size` more characters (at most `capacity`).
    void reserve(std::size_t size) {
        if (capacity - used_ < size) {
            flush();
        }
    }

    // Direct writing for fixed layouts: reserve the most that will be
    // written, write from cursor(), then hand back the end.
    char* cursor() { return chars_.data() + used_; }
    void advance_to(const char* end) { used_ = static_cast<std::size_t>(end - chars_.data()); }

    void flush() {
        if (used_ != 0) {
            sink_.write({chars_.data(), used_});
            used_ = 0;
        }
    }

    // "%s": the text whole; a text too long for the chunk goes straight on.
    void text(std::string_view text) {
        reserve(text.size());
        if (text.size() > capacity) {
            sink_.write(text);
            return;
        }
        std::memcpy(chars_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // "%-Ns": the text whole, then spaces up to `width` characters.
    void left_aligned(std::string_view text, std::size_t width) {
        this->text(text);
        if (text.size() < width) {
            spaces(width - text.size());
        }
    }

    void spaces(std::size_t count) {
        reserve(count);
        std::memset(chars_.data() + used_, ' ', count);
        used_ += count;
    }

    void character(char c) {
        reserve(1);
        chars_[used_++] = c;
    }

    // "%04X" and "%02X": upper-case hex digits, zero-filled to the width.
    void hex4(std::uint16_t value) { hex(value, 4); }
    void hex2(std::uint8_t value) { hex(value, 2); }

    // "%d", "%02d", "%03d": a signed decimal number, zero-filled on the left
    // to `min_width` characters, the minus sign counting toward the width.
    void decimal(int value, std::size_t min_width = 1) {
        std::array<char, 16> digits{};
        std::size_t count = 0;
        const bool negative = value < 0;
        // Widened before negating, so the most negative value stays exact.
        auto magnitude =
            negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const std::size_t sign = negative ? 1 : 0;
        const std::size_t zeros = min_width > count + sign ? min_width - count - sign : 0;
        reserve(sign + zeros + count);
        if (negative) {
            chars_[used_++] = '-';
        }
        std::memset(chars_.data() + used_, '0', zeros);
        used_ += zeros;
        while (count != 0) {
            chars_[used_++] = digits[--count];
        }
    }

private:
    void hex(unsigned value, std::size_t width) {
        constexpr std::string_view hex_digits = "0123456789ABCDEF";
        reserve(width);
        for (std::size_t i = width; i != 0; --i) {
            chars_[used_ + i - 1] = hex_digits[value & 0xFu];
            value >>= 4;
        }
        used_ += width;
    }

    TextSink& sink_;
    std::size_t used_ = 0;
    std::array<char, capacity> chars_;
};

}  // namespace bindlist

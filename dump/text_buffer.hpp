#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text_sink.hpp"

namespace bindlist {

// Gathers text in a fixed chunk and hands it to a sink when full, so a report
// of thousands of lines reaches the sink in a few large writes. Fixed
// layouts are written in place: reserve the most they take, write from
// cursor(), then hand back the end with advance_to().
class TextBuffer {
public:
    static constexpr std::size_t capacity = 64 * 1024;

    explicit TextBuffer(TextSink& sink) : sink_(sink) {}
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { flush(); }

    // Makes room for `size` more characters; `size` is at most `capacity`.
    void reserve(std::size_t size) {
        if (capacity - used_ < size) {
            flush();
        }
    }

    char* cursor() { return chars_.data() + used_; }
    void advance_to(const char* end) { used_ = static_cast<std::size_t>(end - chars_.data()); }

    // Text of any length; what does not fit the chunk goes straight on.
    void text(std::string_view text) {
        reserve(text.size());
        if (text.size() > capacity) {
            sink_.write(text);
            return;
        }
        std::memcpy(cursor(), text.data(), text.size());
        used_ += text.size();
    }

    void flush() {
        if (used_ != 0) {
            sink_.write({chars_.data(), used_});
            used_ = 0;
        }
    }

private:
    TextSink& sink_;
    std::size_t used_ = 0;
    std::array<char, capacity> chars_;
};

}  // namespace bindlist

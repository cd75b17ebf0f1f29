#pragma once

#include <algorithm>
#include <array>
#include <cassert>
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
        assert(size <= capacity);
        if (capacity - used_ < size) {
            flush();
        }
#ifndef NDEBUG
        // The room starts as NULs, which no report text holds, so that
        // advance_to() sees a character written past the end it is given.
        reserved_end_ = used_ + size;
        std::memset(chars_.data() + used_, 0, size);
#endif
    }

    char* cursor() {
        return chars_.data() + used_;
    }
    // Takes the text up to `end`, which must lie inside the last reservation,
    // with nothing written past it.
    void advance_to(const char* end) {
        assert(end >= cursor() && end <= chars_.data() + reserved_end_);
        assert(std::all_of(end, static_cast<const char*>(chars_.data() + reserved_end_), [](char c) { return c == 0; }));
        used_ = static_cast<std::size_t>(end - chars_.data());
    }

    // Text of any length; what does not fit the chunk goes straight on.
    void text(std::string_view text) {
        if (text.size() > capacity) {
            flush();
            sink_.write(text);
            return;
        }
        reserve(text.size());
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
#ifndef NDEBUG
    std::size_t reserved_end_ = 0;  // where the last reservation ends
#endif
    std::array<char, capacity> chars_;
};

}  // namespace bindlist

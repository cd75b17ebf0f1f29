#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "views/text_sink.hpp"

// The chunked buffer that every view writes its text into, TextBuffer
// below, and the checks that hold a piece written in place to its room.
//
// The reservation checks: each piece written in place stays inside the room
// reserved for it and writes nothing past the end it hands back. The build
// sets BINDLIST_RESERVATION_CHECKS to 1 to keep them (CMakeLists.txt), the
// same for the core and for everything that includes this header, which
// then agree on the buffer's layout.
#ifndef BINDLIST_RESERVATION_CHECKS
#define BINDLIST_RESERVATION_CHECKS 0
#endif

namespace bindlist {

// A broken reservation is a fault of the code that wrote the piece: the run
// stops there, before the text reaches the sink.
inline void check_reservation(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "bindlist: reservation check failed: %s\n", what);
        std::abort();
    }
}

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
        if (BINDLIST_RESERVATION_CHECKS) {
            check_reservation(size <= capacity, "a room larger than the chunk");
        }
        if (capacity - used_ < size) {
            flush();
        }
#if BINDLIST_RESERVATION_CHECKS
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
#if BINDLIST_RESERVATION_CHECKS
        check_reservation(end >= cursor() && end <= chars_.data() + reserved_end_, "an end outside the room");
        check_reservation(
            std::all_of(end, static_cast<const char*>(chars_.data() + reserved_end_), [](char c) { return c == 0; }),
            "a character written past the end");
#endif
        used_ = static_cast<std::size_t>(end - chars_.data());
    }

    // Text of any length; what does not fit the chunk goes straight on. An
    // empty text, which may have no characters behind it at all, adds
    // nothing.
    void text(std::string_view text) {
        if (text.empty()) {
            return;
        }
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
#if BINDLIST_RESERVATION_CHECKS
    std::size_t reserved_end_ = 0;  // where the last reservation ends
#endif
    std::array<char, capacity> chars_;
};

}  // namespace bindlist

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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

// Gathers a view's text in a chunk of 64 KiB, so a report of thousands of
// lines reaches the sink in a few large writes, one a chunk: the sink gets
// each chunk as it fills, in the memory of one chunk, which the buffer holds
// in itself and never allocates. Where an exception leaves the view, the
// chunk being filled is dropped; a view that allocates all it needs before
// its first chunk goes out has then written nothing. Fixed layouts are
// written in place: reserve the most they take, write from cursor(), then
// hand back the end with advance_to().
class TextBuffer {
public:
    static constexpr std::size_t capacity = 64 * 1024;

    explicit TextBuffer(TextSink& sink)
        : sink_(sink),
          exceptions_at_start_(std::uncaught_exceptions()) {}
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    // The whole text goes to the sink, unless an exception is leaving the
    // view: then the text is dropped with the view.
    ~TextBuffer() {
        if (std::uncaught_exceptions() <= exceptions_at_start_) {
            flush();
        }
    }

    // Makes room for `size` more characters; `size` is at most `capacity`.
    // Where the chunk is full it goes to the sink.
    void reserve(std::size_t size) {
        if (BINDLIST_RESERVATION_CHECKS) {
            check_reservation(size <= capacity, "a room larger than the chunk");
        }
        if (capacity - used_ < size) [[unlikely]] {
            flush();
        }
#if BINDLIST_RESERVATION_CHECKS
        // The room starts as NULs, which no report text holds, so that
        // advance_to() sees a character written past the end it is given.
        reserved_end_ = used_ + size;
        std::memset(chunk_.data() + used_, 0, size);
#endif
    }

    char* cursor() {
        return chunk_.data() + used_;
    }
    // Takes the text up to `end`, which must lie inside the last reservation,
    // with nothing written past it.
    void advance_to(const char* end) {
#if BINDLIST_RESERVATION_CHECKS
        check_reservation(end >= cursor() && end <= chunk_.data() + reserved_end_, "an end outside the room");
        check_reservation(std::all_of(end, static_cast<const char*>(chunk_.data() + reserved_end_),
                                      [](char c) { return c == 0; }),
                          "a character written past the end");
#endif
        used_ = static_cast<std::size_t>(end - chunk_.data());
    }

    // Text of any length; what does not fit a chunk goes straight on to the
    // sink. An empty text, which may have no characters behind it at all,
    // adds nothing.
    [[gnu::always_inline]] void text(std::string_view text) {
#if !BINDLIST_RESERVATION_CHECKS
        // The common case, a short text that fits the chunk, in a few
        // instructions that the caller can take in line; an empty one goes
        // the long way, as it may have no characters behind it.
        if (text.size() - 1 < capacity - used_) {
            std::memcpy(cursor(), text.data(), text.size());
            used_ += text.size();
            return;
        }
#endif
        add_text(text);
    }

private:
    [[gnu::noinline]] void add_text(std::string_view text) {
        if (text.size() <= capacity) {
            if (!text.empty()) {
                reserve(text.size());
                std::memcpy(cursor(), text.data(), text.size());
                used_ += text.size();
            }
            return;
        }
        flush();
        sink_.write(text);
    }

public:
    // Hands the text of the chunk to the sink and starts it again empty.
    void flush() {
        if (used_ != 0) {
            sink_.write({chunk_.data(), used_});
        }
        used_ = 0;
    }

private:
    TextSink& sink_;
    int exceptions_at_start_;
    std::array<char, capacity> chunk_;
    std::size_t used_ = 0;
#if BINDLIST_RESERVATION_CHECKS
    std::size_t reserved_end_ = 0;  // where the last reservation ends
#endif
};

}  // namespace bindlist

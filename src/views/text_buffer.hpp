#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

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

// Gathers a view's text in chunks of 64 KiB, so a report of thousands of
// lines reaches the sink in a few large writes, one a chunk. A sink that
// takes whole text only gets nothing until the view is done: the buffer
// holds every chunk till then, the text written straight into the chunk it
// stays in, never copied on the way, so that a view cut short (by
// std::bad_alloc where a chunk or anything else finds no memory) leaves
// nothing in the sink. Any other sink gets each chunk as it fills, in the
// memory of one chunk; where an exception leaves the view, the chunk being
// filled is dropped. Fixed layouts are written in place: reserve the most
// they take, write from cursor(), then hand back the end with advance_to().
class TextBuffer {
public:
    static constexpr std::size_t capacity = 64 * 1024;

    explicit TextBuffer(TextSink& sink)
        : sink_(sink),
          exceptions_at_start_(std::uncaught_exceptions()),
          hold_(sink.takes_whole_text_only()),
          chunk_(first_.data()) {}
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
    // Where the chunk is full it goes to the sink, or where the text is held,
    // a new one is taken, which may throw std::bad_alloc.
    void reserve(std::size_t size) {
        if (BINDLIST_RESERVATION_CHECKS) {
            check_reservation(size <= capacity, "a room larger than the chunk");
        }
        if (capacity - used_ < size) [[unlikely]] {
            chunk_full();
        }
#if BINDLIST_RESERVATION_CHECKS
        // The room starts as NULs, which no report text holds, so that
        // advance_to() sees a character written past the end it is given.
        reserved_end_ = used_ + size;
        std::memset(chunk_ + used_, 0, size);
#endif
    }

    char* cursor() {
        return chunk_ + used_;
    }
    // Takes the text up to `end`, which must lie inside the last reservation,
    // with nothing written past it.
    void advance_to(const char* end) {
#if BINDLIST_RESERVATION_CHECKS
        check_reservation(end >= cursor() && end <= chunk_ + reserved_end_, "an end outside the room");
        check_reservation(std::all_of(end, static_cast<const char*>(chunk_ + reserved_end_),
                                      [](char c) { return c == 0; }),
                          "a character written past the end");
#endif
        used_ = static_cast<std::size_t>(end - chunk_);
    }

    // Text of any length; what does not fit a chunk goes straight on to a
    // sink that takes chunks as they fill, and fills as many chunks as it
    // takes where the text is held. An empty text, which may have no
    // characters behind it at all, adds nothing.
    void text(std::string_view text) {
        if (text.size() <= capacity) {
            if (!text.empty()) {
                reserve(text.size());
                std::memcpy(cursor(), text.data(), text.size());
                used_ += text.size();
            }
            return;
        }
        if (!hold_) {
            flush();
            sink_.write(text);
            return;
        }
        while (!text.empty()) {
            const std::size_t size = std::min(text.size(), capacity);
            reserve(size);
            std::memcpy(cursor(), text.data(), size);
            used_ += size;
            text.remove_prefix(size);
        }
    }

    // Hands every piece held so far to the sink, in order, and starts again
    // with an empty first chunk.
    void flush() {
        for (const Piece& piece : pieces_) {
            sink_.write({piece.chars, piece.size});
        }
        if (used_ != 0) {
            sink_.write({chunk_, used_});
        }
        pieces_.clear();
        blocks_.clear();
        chunk_ = first_.data();
        used_ = 0;
    }

private:
    // The chunk being written has no room left: it goes to the sink, or is
    // held while writing goes on in a new one.
    void chunk_full() {
        if (hold_) {
            next_chunk();
        } else {
            flush();
        }
    }

    struct Piece {
        const char* chars;
        std::size_t size;
    };

    // Holds the chunk written so far as a piece, and goes on in a fresh one.
    void next_chunk() {
        std::unique_ptr<char[]> block(new char[capacity]);
        blocks_.reserve(blocks_.size() + 1);
        if (used_ != 0) {
            pieces_.push_back({chunk_, used_});
        }
        blocks_.push_back(std::move(block));
        chunk_ = blocks_.back().get();
        used_ = 0;
    }

    TextSink& sink_;
    int exceptions_at_start_;
    bool hold_;
    // The pieces before the chunk being written, in order, and the blocks
    // that hold them after the first.
    std::vector<Piece> pieces_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::array<char, capacity> first_;
    char* chunk_;
    std::size_t used_ = 0;
#if BINDLIST_RESERVATION_CHECKS
    std::size_t reserved_end_ = 0;  // where the last reservation ends
#endif
};

}  // namespace bindlist

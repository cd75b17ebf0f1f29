#pragma once

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "views/text_sink.hpp"

namespace bindlist {

// A view's text, held until the view has written all of it, so that a view
// that runs out of memory halfway leaves nothing on standard output. Each
// write is kept as a piece of its own and handed on as one write, so the
// system sees the writes the view made, in their order.
class HeldDocument final : public TextSink {
public:
    // Never throws: a view's buffer hands on its last text as it is
    // destroyed, where an exception would end the program. A piece that
    // finds no memory is remembered as that, and the text is let go.
    void write(std::string_view text) override {
        if (out_of_memory_) {
            return;
        }
        try {
            pieces_.emplace_back(text);
        } catch (const std::bad_alloc&) {
            out_of_memory_ = true;
            pieces_.clear();
            pieces_.shrink_to_fit();
        }
    }

    // Whether a piece could not be kept, and the document is not whole.
    bool out_of_memory() const { return out_of_memory_; }

    void send_to(TextSink& out) const {
        for (const std::string& piece : pieces_) {
            out.write(piece);
        }
    }

private:
    std::vector<std::string> pieces_;
    bool out_of_memory_ = false;
};

}  // namespace bindlist

#pragma once

#include <string_view>

namespace bindlist {

// Where text goes: every view and the driver write through this, so tests
// can catch the text in memory. Line ends are written as '\n'; behind the
// sink, the report's text stream turns them into the system's line end,
// and a whole document's keeps them as they are.
class TextSink {
public:
    virtual void write(std::string_view text) = 0;
    // Whether the text must reach the sink whole or not at all: a buffer in
    // front of it (text_buffer.hpp) then holds the whole text until the
    // view is done, in place of handing on each chunk as it fills.
    virtual bool takes_whole_text_only() const { return false; }

protected:
    ~TextSink() = default;
};

}  // namespace bindlist

#pragma once

#include <string_view>

namespace bindlist {

// Where text goes: the report and the driver write through this, so tests can
// catch the text in memory. Line ends are written as '\n'; a text stream
// behind the sink turns them into the system's line end.
class TextSink {
public:
    virtual void write(std::string_view text) = 0;

protected:
    ~TextSink() = default;
};

}  // namespace bindlist

#pragma once

#include <string>
#include <string_view>

#include "text_sink.hpp"

namespace bindlist::testing {

// Catches everything written, and how many writes it took.
struct StringSink final : TextSink {
    std::string text;
    int writes = 0;

    void write(std::string_view chunk) override {
        text.append(chunk);
        ++writes;
    }
};

}  // namespace bindlist::testing

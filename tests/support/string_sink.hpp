#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "views/text_sink.hpp"

namespace bindlist::testing {

// Catches everything written, how many writes it took and the longest.
struct StringSink final : TextSink {
    std::string text;
    int writes = 0;
    std::size_t longest_write = 0;

    void write(std::string_view chunk) override {
        text.append(chunk);
        ++writes;
        longest_write = std::max(longest_write, chunk.size());
    }
};

}  // namespace bindlist::testing

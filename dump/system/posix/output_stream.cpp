/*
 * Hands text and flushes to the shared stdio helpers, which report the result.
 */
#include "output_stream.hpp"

#include "stdio_stream.hpp"

namespace bindlist {

int OutputStream::write(std::string_view text) {
    return write_to_stream(stream_, text);
}

int OutputStream::flush() {
    return flush_stream(stream_);
}

}  // namespace bindlist

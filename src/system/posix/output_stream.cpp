#include "system/output_stream.hpp"

#include <unistd.h>

#include "system/stdio_stream.hpp"

namespace bindlist {

// A closed stream has no descriptor, and is no terminal.
OutputStream::OutputStream(std::FILE* stream) : stream_(stream), terminal_(isatty(fileno(stream)) == 1) {}

int OutputStream::write(std::string_view text) {
    return write_to_stream(stream_, text);
}

int OutputStream::flush() {
    return flush_stream(stream_);
}

int OutputStream::close() {
    return close_stream(stream_);
}

void OutputStream::use_raw_line_ends() {}

}  // namespace bindlist

#pragma once

#include <cstdio>
#include <string_view>

namespace bindlist {

// Standard output or standard error on a POSIX system: the stream takes the
// text's bytes as they are, a terminal among its places.
class OutputStream {
public:
    explicit OutputStream(std::FILE* stream);

    // The stream is a terminal (isatty).
    bool is_terminal() const { return terminal_; }

    // Each gives 0, or the errno of the failed write.
    int write(std::string_view text);
    int flush();

    // A POSIX stream writes '\n' as it is already.
    void use_raw_line_ends() {}

private:
    std::FILE* stream_;
    bool terminal_;
};

}  // namespace bindlist

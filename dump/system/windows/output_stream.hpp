#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace bindlist {

// Standard output or standard error on Windows. Where the stream is a
// console, the text goes to it as characters in UTF-16 (console_text.hpp):
// a path shows as the characters that were typed, whatever the console's
// code page, and the console's own settings are never touched. Where it is a
// file or a pipe, the stream takes the UTF-8 bytes as they are.
class OutputStream {
public:
    explicit OutputStream(std::FILE* stream);

    // The stream is a console, which acts on escape sequences where its
    // virtual-terminal processing is on.
    bool is_terminal() const { return console_ != nullptr; }

    // Each gives 0, or the errno of the failed write (EIO where a console
    // took less than it was given).
    int write(std::string_view text);
    int flush();

    // A file or a pipe takes each '\n' as one LF from now on: the stream is
    // put into binary mode, where a text stream would write CR LF. A console
    // shows characters, not bytes, and keeps ending its lines as it draws
    // them.
    void use_raw_line_ends();

private:
    std::FILE* stream_;
    void* console_ = nullptr;  // the console's handle, where the stream is one
    std::string held_;         // a character cut by the end of the last write
};

}  // namespace bindlist

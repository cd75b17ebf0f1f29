#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace bindlist {

// Standard output or standard error, written as each system writes it; one
// implementation per system (posix/output_stream.cpp,
// windows/output_stream.cpp), chosen by the build. A file or a pipe takes the
// text's UTF-8 bytes as they are, and so does a POSIX terminal. A Windows
// console is given the text as characters in UTF-16 (console_text.hpp), so a
// path shows as the characters that were typed, whatever the console's code
// page, and the console's own settings are never touched.
class OutputStream {
public:
    explicit OutputStream(std::FILE* stream);

    // The stream is a terminal (isatty), or a console, which acts on escape
    // sequences where its virtual-terminal processing is on.
    bool is_terminal() const { return terminal_; }

    // Each gives 0, or the errno of the failed write (EIO where a console
    // took less than it was given).
    int write(std::string_view text);
    int flush();
    // Closes the stream; gives 0, or the errno of the failed close. Nothing
    // may be written to it after.
    int close();

    // Each '\n' goes out as one LF from now on. A POSIX stream writes it so
    // already; a Windows file or pipe is put into binary mode, where a text
    // stream would write CR LF. A Windows console shows characters, not
    // bytes, and keeps ending its lines as it draws them.
    void use_raw_line_ends();

private:
    std::FILE* stream_;
    bool terminal_ = false;
    // Windows's alone, unused on POSIX: the console's handle, where the
    // stream is one, and a character cut by the end of the last write to it.
    [[maybe_unused]] void* console_ = nullptr;
    std::string held_;
};

}  // namespace bindlist

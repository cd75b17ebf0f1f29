#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace bindlist {

// A Windows console behind a stdio stream. A console shows characters, not
// bytes in some code page, so the text goes to it in UTF-16: a path shows as
// the characters that were typed, whatever the console's code page, and the
// console's own settings are never touched. Where the stream is a file or a
// pipe, attached() is false and the stream takes the UTF-8 bytes as they are.
class WindowsConsole {
public:
    explicit WindowsConsole(std::FILE* stream);

    bool attached() const { return handle_ != nullptr; }

    // Writes UTF-8 text, each line end as CR LF like the C runtime's text
    // streams; gives 0, or EIO where the console took less. A character cut
    // by the end of `text` waits for the rest in the next write.
    int write(std::string_view text);

private:
    void* handle_ = nullptr;
    std::string pending_;
};

}  // namespace bindlist

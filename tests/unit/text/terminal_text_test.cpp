/*
 * Checks terminal_safe, which makes a path fit to print on a terminal. Control characters come out
 * as question marks, so an escape sequence in a file name reaches the terminal as plain text,
 * while well-formed printable text of any script passes byte for byte. The table walks the edges
 * of each range: C0, DEL, C1, surrogates and the end of Unicode.
 */
#include "text/terminal_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bindlist {
namespace {

TEST(TerminalText, ControlCharactersAndBrokenBytesShowAsQuestionMarks) {
    struct Case {
        const char* why;
        std::string path;
        std::string shown;
    };
    const Case cases[] = {
        {"a title and a colour", "keys\x1B]0;owned\a\x1B[31m.kmp", "keys?]0;owned??[31m.kmp"},
        {"BEL", "a\ab", "a?b"},
        {"TAB", "a\tb", "a?b"},
        {"CR", "a\rb", "a?b"},
        {"LF", "a\nb", "a?b"},
        {"the first and last C0 controls", "\x01\x1F", "??"},
        {"DEL", "a\x7F" "b", "a?b"},
        {"U+0080, the first C1 control", "\xC2\x80", "?"},
        {"U+009B, the C1 control sequence introducer", "a\xC2\x9B" "31m", "a?31m"},
        {"U+009F, the last C1 control", "\xC2\x9F", "?"},
        {"a lone 0x9B byte", "a\x9B" "31m", "a?31m"},
        {"0xFF", "\xFF\xFE keys.kmp", "?? keys.kmp"},
        {"a sequence cut short, each byte", "\xE9\x8D.kmp", "??.kmp"},
        {"an overlong form, each byte", "\xC0\xAF", "??"},
        {"a high surrogate encoded on its own, each byte", "\xED\xA0\x80", "???"},
        {"a low surrogate encoded on its own, each byte", "\xED\xB0\x80", "???"},
        {"the last low surrogate, each byte", "\xED\xBF\xBF", "???"},
        {"past U+10FFFF, each byte", "\xF4\x90\x80\x80", "????"},
        {"printable ASCII stays", "C:\\keys\\100% sure ~!.kmp", "C:\\keys\\100% sure ~!.kmp"},
        {"U+00A0, the first past the C1 controls, stays", "\xC2\xA0", "\xC2\xA0"},
        {"Cyrillic and an emoji stay", "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8 \xF0\x9F\x94\x91.kmp",
         "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8 \xF0\x9F\x94\x91.kmp"},
        {"CJK stays", "\xE9\x8D\xB5.kmp", "\xE9\x8D\xB5.kmp"},
        {"a combining mark stays", "e\xCC\x81.kmp", "e\xCC\x81.kmp"},
        {"U+10FFFF stays", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(terminal_safe(c.path), c.shown) << c.why;
    }
}

}  // namespace
}  // namespace bindlist

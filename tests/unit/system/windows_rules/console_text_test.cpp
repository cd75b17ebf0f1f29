// The text a Windows console is given, tested in every build: the writer
// itself runs only on a real console, which no test has.
#include "system/windows_rules/console_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bindlist {
namespace {

TEST(ConsoleText, LineEndsAndCharactersCutBetweenWrites) {
    struct Case {
        const char* why;
        std::vector<std::string> pieces;  // the writes, in order
        std::u16string shown;             // all that the console is given
        std::string held;                 // what waits after the last write
    };
    const Case cases[] = {
        {"each line end as CR LF", {"ab\n", "\n"}, u"ab\r\n\r\n", ""},
        {"a CR already there stays", {"a\r\n"}, u"a\r\r\n", ""},
        {"two bytes cut after the first", {"caf\xC3", "\xA9\n"}, u"caf\u00E9\r\n", ""},
        {"three bytes cut after the first", {"\xE9", "\x8D\xB5"}, u"\u9375", ""},
        {"three bytes cut after the second", {"\xE9\x8D", "\xB5"}, u"\u9375", ""},
        {"four bytes cut after the first", {"\xF0", "\x9F\x94\x91"}, u"\U0001F511", ""},
        {"four bytes cut after the third", {"\xF0\x9F\x94", "\x91"}, u"\U0001F511", ""},
        {"four bytes over three writes", {"\xF0", "\x9F", "\x94\x91 k"}, u"\U0001F511 k", ""},
        {"the first past the BMP, cut", {"\xF0\x90", "\x80\x80"}, u"\U00010000", ""},
        {"a cut character waits after the last write", {"a\xC3"}, u"a", "\xC3"},
        {"a cut that never completes", {"\xE9\x8D", "\n"}, u"\uFFFD\uFFFD\r\n", ""},
        {"a byte that starts no character", {"\xFF", "a"}, u"\uFFFDa", ""},
        {"a lead byte before no continuation", {"\xC3("}, u"\uFFFD(", ""},
        {"a continuation byte alone", {"\x80\n"}, u"\uFFFD\r\n", ""},
        {"an overlong form", {"\xC0\xAF"}, u"\uFFFD\uFFFD", ""},
        {"a surrogate encoded on its own", {"\xED\xA0\x80"}, u"\xD800", ""},
        {"nothing", {""}, u"", ""},
    };
    for (const Case& c : cases) {
        std::string held;
        std::u16string shown;
        for (const std::string& piece : c.pieces) {
            shown += console_text<char16_t>(held, piece);
        }
        EXPECT_EQ(shown, c.shown) << c.why;
        EXPECT_EQ(held, c.held) << c.why;
    }
}

}  // namespace
}  // namespace bindlist

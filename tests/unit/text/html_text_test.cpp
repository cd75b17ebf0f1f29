/*
 * Checks the two escapers for text placed in an HTML page, html_text for markup and
 * css_string_text for a CSS string, and the predicate allowed_in_html on single code points. One
 * table drives both escapers: each row holds the input bytes and the result expected of each. A
 * character HTML may not hold becomes one U+FFFD in both, a malformed byte one U+FFFD each, and
 * they differ just in how they escape what has a meaning.
 */
#include "text/html_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bindlist {
namespace {

struct Case {
    const char* what;
    std::string bytes;
    std::string html;
    // A CSS escape ends with a space, which belongs to it: a<b gives a\3C b, since \3Cb would be
    // read as the single code point U+3CB.
    std::string css;
};

// Stands above the table because the rows are built from it, and objects in one file are
// initialised in the order they are written.
const std::string fffd = "\xEF\xBF\xBD";

// What HTML gives a meaning to, what it may not hold at all (each a parse
// error, raw or as a reference), and what passes unchanged.
const Case cases[] = {
    {"markup characters", "a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&#39;", "a\\3C b>&\\\"c'"},
    {"TAB and LF stay on the line", "a\tb\nc", "a&#9;b&#10;c", "a\\9 b\\A c"},
    {"CR", "a\rb", "a" + fffd + "b", "a" + fffd + "b"},
    {"NUL and ESC", std::string("a\0b\x1b", 4), "a" + fffd + "b" + fffd, "a" + fffd + "b" + fffd},
    {"DEL", "a\x7f", "a" + fffd, "a" + fffd},
    {"a C1 control, U+0085", "a\xC2\x85", "a" + fffd, "a" + fffd},
    {"U+00A0 is a character", "a\xC2\xA0", "a\xC2\xA0", "a\xC2\xA0"},
    {"noncharacter U+FDD0", "\xEF\xB7\x90", fffd, fffd},
    {"noncharacter U+FFFE", "\xEF\xBF\xBE", fffd, fffd},
    {"noncharacter U+1FFFF", "\xF0\x9F\xBF\xBF", fffd, fffd},
    {"U+FDF0 is a character", "\xEF\xB7\xB0", "\xEF\xB7\xB0", "\xEF\xB7\xB0"},
    {"a byte that is no UTF-8", "\xff\xfe keys", fffd + fffd + " keys", fffd + fffd + " keys"},
    {"a surrogate on its own, byte by byte", "\xED\xA0\x80", fffd + fffd + fffd, fffd + fffd + fffd},
    {"a character cut short", "a\xD0", "a" + fffd, "a" + fffd},
    {"letters of any script and emoji", "Ключи 🔑", "Ключи 🔑", "Ключи 🔑"},
    {"a backslash", "C:\\keys", "C:\\keys", "C:\\\\keys"},
    {"the end of a style element", "</style>", "&lt;/style&gt;", "\\3C /style>"},
};

TEST(HtmlText, EscapesWhatHtmlGivesAMeaningAndReplacesWhatItMayNotHold) {
    for (const Case& c : cases) {
        EXPECT_EQ(html_text(c.bytes), c.html) << c.what;
        EXPECT_EQ(css_string_text(c.bytes), c.css) << c.what;
    }
}

TEST(HtmlText, AllowedCharacters) {
    EXPECT_TRUE(allowed_in_html('\t'));
    EXPECT_TRUE(allowed_in_html('\n'));
    EXPECT_FALSE(allowed_in_html('\r'));
    EXPECT_FALSE(allowed_in_html(0x1F));
    EXPECT_TRUE(allowed_in_html(0x20));
    EXPECT_TRUE(allowed_in_html(0x7E));
    EXPECT_FALSE(allowed_in_html(0x7F));
    EXPECT_FALSE(allowed_in_html(0x9F));
    EXPECT_TRUE(allowed_in_html(0xA0));
    // Both ends of the surrogate range are refused, and the next code point, U+E000, is allowed
    // again.
    EXPECT_FALSE(allowed_in_html(0xD800));
    EXPECT_FALSE(allowed_in_html(0xDFFF));
    EXPECT_TRUE(allowed_in_html(0xE000));
    EXPECT_FALSE(allowed_in_html(0xFDEF));
    EXPECT_TRUE(allowed_in_html(0xFFFD));
    EXPECT_FALSE(allowed_in_html(0x10FFFE));
    EXPECT_TRUE(allowed_in_html(0x10FFFD));
}

}  // namespace
}  // namespace bindlist

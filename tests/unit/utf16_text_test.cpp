#include "utf16_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bindlist {
namespace {

TEST(Utf16Text, NamesConvertBothWays) {
    struct Case {
        const char* why;
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", u"keys.kmp", "keys.kmp"},
        {"inside code page 1252", u"caf\u00E9.kmp", "caf\xC3\xA9.kmp"},
        {"Cyrillic", u"\u041A\u043B\u044E\u0447\u0438.kmp", "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8.kmp"},
        {"CJK", u"\u9375.kmp", "\xE9\x8D\xB5.kmp"},
        {"an emoji, a surrogate pair", u"\U0001F511.kmp", "\xF0\x9F\x94\x91.kmp"},
        {"the last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"empty", u"", ""},
        // Names that are not valid UTF-16 keep their surrogate, encoded on
        // its own, and come back unchanged.
        {"a high surrogate alone", u"a\xD800.kmp", "a\xED\xA0\x80.kmp"},
        {"a low surrogate alone", u"\xDC00", "\xED\xB0\x80"},
        {"two high surrogates", u"\xDBFF\xD800", "\xED\xAF\xBF\xED\xA0\x80"},
        {"a high surrogate at the end", u"x\xDBFF", "x\xED\xAF\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_from_utf16(std::u16string_view(c.utf16)), c.utf8) << c.why;
        EXPECT_EQ(utf16_from_utf8<char16_t>(c.utf8), c.utf16) << c.why;
    }
}

TEST(Utf16Text, BytesThatAreNoTextGiveNothing) {
    const char* const cases[] = {
        "\xFF",              // never a lead byte
        "\x80",              // a continuation alone
        "\xC3",              // cut short
        "\xE9\x8D",          // cut short
        "\xC0\xAF",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "ok\xC3(",           // a lead byte before no continuation
    };
    for (const char* bytes : cases) {
        EXPECT_FALSE(utf16_from_utf8<char16_t>(bytes).has_value()) << bytes;
    }
}

}  // namespace
}  // namespace bindlist

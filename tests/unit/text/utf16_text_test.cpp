#include "text/utf16_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bindlist {
namespace {

// The bytes as hex, for the messages of cases that are not printable.
std::string hex(std::string_view bytes) {
    std::string text;
    char pair[4];
    for (const char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
        text += pair;
    }
    return text;
}

// A name in UTF-16 and in UTF-8, each of which converts to the other.
struct BothWays {
    const char* why;
    std::u16string utf16;
    std::string utf8;
};

void expect_both_ways(std::span<const BothWays> cases) {
    for (const BothWays& c : cases) {
        EXPECT_EQ(utf8_from_utf16(std::u16string_view(c.utf16)), c.utf8) << c.why;
        EXPECT_EQ(utf16_from_utf8<char16_t>(c.utf8), c.utf16) << c.why;
    }
}

TEST(Utf16Text, NamesConvertBothWays) {
    const BothWays cases[] = {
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
        // A low surrogate is never the first of a pair, whatever follows it.
        {"two low surrogates", u"\xDC00\xDC00", "\xED\xB0\x80\xED\xB0\x80"},
        {"the last low surrogate twice", u"\xDFFF\xDFFF", "\xED\xBF\xBF\xED\xBF\xBF"},
        {"a low surrogate before a pair", u"\xDC00\xD800\xDC00", "\xED\xB0\x80\xF0\x90\x80\x80"},
    };
    expect_both_ways(cases);
}

// Each side of every place where the form changes: the length of the UTF-8
// sequence, the surrogate ranges, and a pair against two units that are none.
TEST(Utf16Text, EveryEdgeConvertsBothWays) {
    const BothWays cases[] = {
        {"U+007F, the last of one byte", u"\u007F", "\x7F"},
        {"U+0080, the first of two bytes", u"\u0080", "\xC2\x80"},
        {"U+07FF, the last of two bytes", u"\u07FF", "\xDF\xBF"},
        {"U+0800, the first of three bytes", u"\u0800", "\xE0\xA0\x80"},
        {"U+D7FF, just below the surrogates", u"\uD7FF", "\xED\x9F\xBF"},
        {"U+D800, the first high surrogate", u"\xD800", "\xED\xA0\x80"},
        {"U+DBFF, the last high surrogate", u"\xDBFF", "\xED\xAF\xBF"},
        {"U+DC00, the first low surrogate", u"\xDC00", "\xED\xB0\x80"},
        {"U+DFFF, the last low surrogate", u"\xDFFF", "\xED\xBF\xBF"},
        {"U+E000, just above the surrogates", u"\uE000", "\xEE\x80\x80"},
        {"U+FFFF, the last of three bytes", u"\uFFFF", "\xEF\xBF\xBF"},
        {"U+10000, the first pair and the first of four bytes", u"\U00010000", "\xF0\x90\x80\x80"},
        {"U+10FFFF, the last pair", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"the first high surrogate with the last low", u"\xD800\xDFFF", "\xF0\x90\x8F\xBF"},
        {"the last high surrogate with the first low", u"\xDBFF\xDC00", "\xF4\x8F\xB0\x80"},
        {"U+D7FF before a low surrogate: no pair", u"\uD7FF\xDC00", "\xED\x9F\xBF\xED\xB0\x80"},
        {"a high surrogate before U+E000: no pair", u"\xDBFF\uE000", "\xED\xAF\xBF\xEE\x80\x80"},
        {"a high surrogate before U+D7FF: no pair", u"\xD800\uD7FF", "\xED\xA0\x80\xED\x9F\xBF"},
        {"the first low surrogate before a low: no pair", u"\xDC00\xDFFF", "\xED\xB0\x80\xED\xBF\xBF"},
    };
    expect_both_ways(cases);
}

// Bytes that are no UTF-8 are refused, each as a whole, beside the one
// thing that strict UTF-8 refuses and this form keeps: a surrogate encoded
// on its own.
TEST(Utf16Text, BytesThatAreNoTextGiveNothing) {
    struct Refused {
        std::string bytes;
        const char* why;
    };
    std::vector<Refused> refused = {
        {"\x80", "a continuation alone"},
        {"\xBF", "the last continuation alone"},
        {"a\x80z", "a continuation alone between characters"},
        {"\xC3", "cut short, two bytes"},
        {"\xE9\x8D", "cut short, three bytes"},
        {"\xF0\x9F\x94", "cut short, four bytes"},
        {"keys\xE9\x8D", "cut short at the end of text"},
        {"ok\xC3(", "a lead byte before no continuation"},
        {"\xC0\xAF", "overlong, lead C0"},
        {"\xC0\x80", "overlong two bytes: U+0000"},
        {"\xC1\xBF", "overlong two bytes, lead C1: U+007F"},
        {"\xE0\x80\xAF", "overlong three bytes: U+002F"},
        {"\xE0\x82\x80", "overlong three bytes: U+0080"},
        {"\xE0\x9F\xBF", "overlong three bytes: U+07FF"},
        {"\xF0\x80\x80\x80", "overlong four bytes: U+0000"},
        {"\xF0\x8F\xBF\xBF", "overlong four bytes: U+FFFF"},
        {"\xF4\x90\x80\x80", "U+110000, past U+10FFFF"},
        {"\xF8\x88\x80\x80\x80", "five bytes, as UTF-8 once had"},
        {"\xFC\x84\x80\x80\x80\x80", "six bytes"},
        // A continuation byte has 10 in its top two bits; these have 11.
        {"\xC3\xC3", "the second of two is no continuation"},
        {"\xC3\xFF", "the second of two is no continuation"},
        {"\xE9\xC3\xA9", "the second of three is no continuation"},
        {"\xE9\x8D\xC3", "the third of three is no continuation"},
        {"\xF0\xDF\x94\x91", "the second of four is no continuation"},
        {"\xF0\x9F\xD4\x91", "the third of four is no continuation"},
        {"\xF0\x9F\x94\xD1", "the fourth of four is no continuation"},
    };
    // F5 to FF lead nothing, whatever follows.
    for (unsigned lead = 0xF5; lead <= 0xFF; ++lead) {
        refused.push_back({std::string(1, static_cast<char>(lead)) + "\x80\x80\x80", "a lead byte past F4"});
        refused.push_back({std::string(1, static_cast<char>(lead)), "a lead byte past F4, alone"});
    }
    for (const Refused& r : refused) {
        EXPECT_FALSE(utf16_from_utf8<char16_t>(r.bytes).has_value()) << r.why << ": " << hex(r.bytes);
    }
    struct Kept {
        std::string_view utf8;
        std::u16string utf16;
    };
    const Kept kept[] = {
        {"\xED\xA0\x80", u"\xD800"},
        {"\xED\xAF\xBF", u"\xDBFF"},
        {"\xED\xB0\x80", u"\xDC00"},
        {"\xED\xBF\xBF", u"\xDFFF"},
    };
    for (const Kept& k : kept) {
        EXPECT_EQ(utf16_from_utf8<char16_t>(k.utf8), k.utf16) << hex(k.utf8);
    }
}

}  // namespace
}  // namespace bindlist

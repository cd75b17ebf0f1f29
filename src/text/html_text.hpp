#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text as an HTML document takes it without a parse error, in character data
// and in quoted attribute values alike, and inside a CSS string of a style
// element.
namespace bindlist {

// A character that an HTML document may hold, raw or as a character
// reference: not a control character but TAB and LF, no surrogate and no
// noncharacter (U+FDD0 to U+FDEF, and the last two code points of every
// plane). CR is out too: a document keeps LF line ends, and a reference to it
// is a parse error.
constexpr bool allowed_in_html(std::uint32_t code) {
    if (code < 0x20) {
        return code == '\t' || code == '\n';
    }
    if (code >= 0x7F && code <= 0x9F) {
        return false;
    }
    if (code >= 0xD800 && code <= 0xDFFF) {
        return false;
    }
    if (code >= 0xFDD0 && code <= 0xFDEF) {
        return false;
    }
    return (code & 0xFFFE) != 0xFFFE;
}

// Any bytes, such as a path: the five characters that HTML gives a meaning to
// as their entities, TAB and LF as character references so that the text
// stays on one line of the document, and U+FFFD in place of each byte that is
// not part of well-formed UTF-8 and of each character that allowed_in_html()
// refuses. The result is always well-formed UTF-8.
std::string html_text(std::string_view bytes);

// The same bytes as the inside of a double-quoted CSS string: U+FFFD as
// above, the quote, the backslash, TAB and LF as CSS escapes, and "<" as one
// too, so that the string can never end the style element it stands in.
std::string css_string_text(std::string_view bytes);

}  // namespace bindlist

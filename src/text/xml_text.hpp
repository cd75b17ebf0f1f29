#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text as XML takes it, in character data and in quoted attribute values
// alike.
namespace bindlist {

// Any bytes, such as a path: the five characters XML gives a meaning to as
// their entities; TAB, LF and CR as character references, so they survive an
// XML parser's attribute normalisation; DEL and the C1 controls (U+0080 to
// U+009F) as character references too, "&#x7F;" to "&#x9F;", so that a
// document sent to a terminal sends it no character it acts on; U+FFFD in
// place of each byte that is not part of well-formed UTF-8 (a surrogate
// encoded on its own is none), and in place of each other C0 control
// character and of U+FFFE and U+FFFF, which no XML document may hold. The
// result is always well-formed UTF-8.
std::string xml_text(std::string_view bytes);

// Text from the tool's own tables (printable ASCII): only the five
// characters, written from `at`; gives the end. Takes at most
// xml_name_room(size) characters.
char* put_xml_name(char* at, std::string_view name);

constexpr std::size_t xml_name_room(std::size_t size) {
    return size * 6;  // "&quot;"
}

// How many characters put_xml_name() writes for `name`.
constexpr std::size_t xml_name_length(std::string_view name) {
    std::size_t length = 0;
    for (const char c : name) {
        length += c == '&' ? 5 : c == '<' || c == '>' ? 4 : c == '"' || c == '\'' ? 6 : 1;
    }
    return length;
}

}  // namespace bindlist

#include "text/html_text.hpp"

#include "text/utf8_text.hpp"

namespace bindlist {
namespace {

std::string_view html_entity(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        case '\t':
            return "&#9;";
        case '\n':
            return "&#10;";
        default:
            return {};
    }
}

// A CSS escape ends in a space where the next character could be read as
// one more hexadecimal digit of it; a space always ends it.
std::string_view css_escape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '<':
            return "\\3C ";
        case '\t':
            return "\\9 ";
        case '\n':
            return "\\A ";
        default:
            return {};
    }
}

// Walks `bytes` as well-formed UTF-8 and appends each character, U+FFFD in
// place of what HTML may not hold, an ASCII character through `escape`.
template <typename Escape>
std::string converted(std::string_view bytes, Escape escape) {
    std::string text;
    text.reserve(bytes.size());
    for_each_utf8_step(bytes, [&text, escape](const Utf8Step& step) {
        if (!step.character || !allowed_in_html(step.character->code)) {
            text += replacement_character_utf8;
        } else if (const std::string_view escaped = step.bytes.size() == 1 ? escape(step.bytes[0]) : std::string_view();
                   !escaped.empty()) {
            text += escaped;
        } else {
            text += step.bytes;
        }
    });
    return text;
}

}  // namespace

std::string html_text(std::string_view bytes) {
    return converted(bytes, html_entity);
}

std::string css_string_text(std::string_view bytes) {
    return converted(bytes, css_escape);
}

}  // namespace bindlist

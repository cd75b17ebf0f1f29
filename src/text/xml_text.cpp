/*
 * Escapes text for XML in two ways. xml_text() takes arbitrary bytes, decodes them step by step
 * and builds a new string, while put_xml_name() expects printable ASCII and writes straight into
 * the caller's buffer. Both get their replacements from entity(), whose empty result means that
 * the character has none.
 */
#include "text/xml_text.hpp"

#include <array>
#include <cstring>
#include <string>

#include "text/utf8_text.hpp"

namespace bindlist {
namespace {

std::string_view entity(char c) {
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
            return "&apos;";
        case '\t':
            return "&#9;";
        case '\n':
            return "&#10;";
        case '\r':
            return "&#13;";
        default:
            return {};
    }
}

// Which characters entity() writes as an entity or a reference.
constexpr auto has_entity = [] {
    std::array<bool, 256> marked{};
    for (const char c : std::string_view("&<>\"'\t\n\r")) {
        marked[static_cast<unsigned char>(c)] = true;
    }
    return marked;
}();

bool allowed_in_xml(std::uint32_t code) {
    if (code < 0x20) {
        return code == '\t' || code == '\n' || code == '\r';
    }
    // Surrogates need no test, since the walk hands none over as a character.
    return code != 0xFFFE && code != 0xFFFF;
}

// DEL and the C1 controls, which XML holds but a terminal acts on: a
// document shown on one carries them as character references.
std::string character_reference(std::uint32_t code) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // Two digits are enough, as the codes that get here run from 7F to 9F: 0x85 gives "&#x85;".
    return std::string("&#x") + digits[(code >> 4) & 0xF] + digits[code & 0xF] + ';';
}

}  // namespace

std::string xml_text(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for_each_utf8_step(bytes, [&text](const Utf8Step& step) {
        if (!step.character || !allowed_in_xml(step.character->code)) {
            text += replacement_character_utf8;
            return;
        }
        // This comes before the control character test, which TAB, LF and CR would pass too.
        const std::string_view named = step.bytes.size() == 1 ? entity(step.bytes[0]) : std::string_view();
        if (!named.empty()) {
            text += named;
        } else if (is_control_character(step.character->code)) {
            text += character_reference(step.character->code);
        } else {
            text += step.bytes;
        }
    });
    return text;
}

char* put_xml_name(char* at, std::string_view name) {
    for (const char c : name) {
        // The cast keeps a byte above 0x7F from becoming a negative index where char is signed.
        if (!has_entity[static_cast<unsigned char>(c)]) {
            *at++ = c;
            continue;
        }
        const std::string_view named = entity(c);
        std::memcpy(at, named.data(), named.size());
        at += named.size();
    }
    return at;
}

}  // namespace bindlist

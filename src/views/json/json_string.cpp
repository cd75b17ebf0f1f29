/*
 * Turns a byte string into a quoted JSON string, one UTF-8 step at a time. Quotes, backslashes and
 * control characters are escaped, other characters keep their bytes, and bytes that form no
 * character become a replacement escape, so the result is well-formed for any input.
 */
#include "views/json/json_string.hpp"

#include <cstdint>
#include <optional>

#include "text/utf8_text.hpp"
#include "views/fixed_format.hpp"

namespace bindlist {
namespace {

constexpr std::string_view replacement_escape = "\\uFFFD";

// The short escape of a control character, or nothing where it has none.
constexpr std::optional<char> short_escape(std::uint32_t code) {
    switch (code) {
        case '\b':
            return 'b';
        case '\t':
            return 't';
        case '\n':
            return 'n';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string json_string(std::string_view text) {
    std::string out;
    // Room for the text and its two quotes; escapes can make it grow further.
    out.reserve(text.size() + 2);
    out += '"';
    for_each_utf8_step(text, [&out](const Utf8Step& step) {
        if (!step.character) {
            out += replacement_escape;
            return;
        }
        const std::uint32_t code = step.character->code;
        if (code == '"' || code == '\\') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (const std::optional<char> escape = short_escape(code)) {
            out += '\\';
            out += *escape;
        } else if (is_control_character(code)) {
            out += "\\u00";
            out.append(fixed_format::hex_pairs[code].data(), 2);
        } else {
            out += step.bytes;
        }
    });
    out += '"';
    return out;
}

}  // namespace bindlist

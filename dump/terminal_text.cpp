/*
 * Copies text for showing on a terminal, with '?' in place of control characters and of bytes that
 * do not decode as UTF-8.
 */
#include "terminal_text.hpp"

#include <cstdint>

#include "utf8_text.hpp"

namespace bindlist {
namespace {

bool is_control(std::uint32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
}

// A surrogate encoded on its own is no character of well-formed UTF-8.
bool is_surrogate(std::uint32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

}  // namespace

std::string terminal_safe(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto character = decode_utf8(text);
        if (!character || is_surrogate(character->code)) {
            shown += '?';
            // Only one byte is dropped, so a good character right after a bad byte is still found.
            text.remove_prefix(1);
            continue;
        }
        if (is_control(character->code)) {
            // U+009B, two bytes in UTF-8, becomes a single '?'; newline and tab are replaced as
            // well.
            shown += '?';
        } else {
            shown.append(text.substr(0, character->length));
        }
        text.remove_prefix(character->length);
    }
    return shown;
}

}  // namespace bindlist

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8_text.hpp"

// Windows names files and command-line arguments in UTF-16; the tool works
// on UTF-8 text. These two conversions meet at the platform seam. A name that
// is not valid UTF-16 (a surrogate without its pair, which Windows allows in
// file names) converts to the generalized form of UTF-8 that encodes such a
// surrogate on its own in three bytes, so that it converts back to the very
// same name and opens the very same file.
namespace bindlist {

template <typename Unit>
std::string utf8_from_utf16(std::basic_string_view<Unit> text) {
    static_assert(sizeof(Unit) == 2, "UTF-16 code units");
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t code = static_cast<std::uint16_t>(text[i]);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size()) {
            const std::uint32_t low = static_cast<std::uint16_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// Appends one code point in UTF-16: a surrogate pair above U+FFFF.
template <typename Unit>
void append_utf16(std::basic_string<Unit>& out, std::uint32_t code) {
    if (code >= 0x10000) {
        const std::uint32_t above = code - 0x10000;
        out += static_cast<Unit>(0xD800 + (above >> 10));
        out += static_cast<Unit>(0xDC00 + (above & 0x3FF));
    } else {
        out += static_cast<Unit>(code);
    }
}

// The UTF-16 of UTF-8 text (surrogates encoded on their own included), or
// nothing where the bytes are not such text.
template <typename Unit>
std::optional<std::basic_string<Unit>> utf16_from_utf8(std::string_view text) {
    static_assert(sizeof(Unit) == 2, "UTF-16 code units");
    std::basic_string<Unit> out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::optional<DecodedCharacter> character = decode_utf8(text);
        if (!character) {
            return std::nullopt;
        }
        append_utf16(out, character->code);
        text.remove_prefix(character->length);
    }
    return out;
}

}  // namespace bindlist

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// UTF-8 as the tool reads it, for the texts it writes (a terminal's, JSON's,
// XML's and HTML's) and the conversions to and from UTF-16.
namespace bindlist {

// U+FFFD, which the escapers write in place of what they cannot carry.
inline constexpr std::string_view replacement_character_utf8 = "\xEF\xBF\xBD";

// A C0 control character, DEL or a C1 control: what a terminal acts on
// rather than shows.
constexpr bool is_control_character(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// One character decoded from the front of `text`: its code point and its
// length in bytes, or nothing where the bytes are no well-formed character
// (a surrogate encoded on its own counts as one here).
struct DecodedCharacter {
    std::uint32_t code;
    std::size_t length;
};

inline std::optional<DecodedCharacter> decode_utf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return DecodedCharacter{lead, 1};
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < smallest || code > 0x10FFFF) {
        return std::nullopt;
    }
    return DecodedCharacter{code, length};
}

// As decode_utf8, but nothing for a surrogate encoded on its own, which is no
// character of well-formed UTF-8: for text that goes out as UTF-8.
inline std::optional<DecodedCharacter> decode_well_formed_utf8(std::string_view text) {
    const std::optional<DecodedCharacter> character = decode_utf8(text);
    if (character && character->code >= 0xD800 && character->code <= 0xDFFF) {
        return std::nullopt;
    }
    return character;
}

// One step of a walk through bytes read as well-formed UTF-8: the character
// at the front and its bytes, or, where the front byte starts no
// well-formed character, nothing and that byte alone.
struct Utf8Step {
    std::optional<DecodedCharacter> character;
    std::string_view bytes;
};

inline Utf8Step utf8_step(std::string_view text) {
    const std::optional<DecodedCharacter> character = decode_well_formed_utf8(text);
    return {character, text.substr(0, character ? character->length : 1)};
}

// Calls `each` with every step from the front of `text` to its end: how the
// escapers read the texts they write out.
template <typename Each>
void for_each_utf8_step(std::string_view text, Each each) {
    while (!text.empty()) {
        const Utf8Step step = utf8_step(text);
        each(step);
        text.remove_prefix(step.bytes.size());
    }
}

}  // namespace bindlist

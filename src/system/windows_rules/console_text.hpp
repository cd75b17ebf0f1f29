#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf16_text.hpp"

namespace bindlist {

// A console shows characters, not bytes, so text goes to it in UTF-16. This
// is that text for UTF-8 written in pieces: each line end as CR LF, as a text
// stream writes it, and each byte that starts no character as U+FFFD. A
// character that the end of a piece cuts short is kept in `held` and goes
// out with the rest of it, which the next piece brings.
template <typename Unit>
std::basic_string<Unit> console_text(std::string& held, std::string_view piece) {
    static_assert(sizeof(Unit) == 2, "UTF-16 code units");
    constexpr Unit replacement_character = 0xFFFD;
    held.append(piece);
    const std::string_view text = held;
    std::basic_string<Unit> out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t used = 0;
    while (used < text.size()) {
        const std::string_view rest = text.substr(used);
        const auto character = decode_utf8(rest);
        if (!character) {
            // A lead byte followed by nothing but continuation bytes, fewer
            // than it announces, may yet become a character.
            const auto lead = static_cast<unsigned char>(rest[0]);
            const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            bool continuing = lead >= 0xC2 && lead <= 0xF4 && rest.size() < wanted;
            for (std::size_t i = 1; continuing && i < rest.size(); ++i) {
                continuing = (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80;
            }
            if (continuing) {
                break;
            }
            out += replacement_character;
            ++used;
            continue;
        }
        if (character->code == '\n') {
            out += static_cast<Unit>('\r');
            out += static_cast<Unit>('\n');
        } else {
            append_utf16(out, character->code);
        }
        used += character->length;
    }
    held.erase(0, used);
    return out;
}

}  // namespace bindlist

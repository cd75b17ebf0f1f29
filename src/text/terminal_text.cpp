#include "text/terminal_text.hpp"

#include "text/utf8_text.hpp"

namespace bindlist {

std::string terminal_safe(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto character = decode_well_formed_utf8(text);
        if (!character) {
            shown += '?';
            text.remove_prefix(1);
            continue;
        }
        if (is_control_character(character->code)) {
            shown += '?';
        } else {
            shown.append(text.substr(0, character->length));
        }
        text.remove_prefix(character->length);
    }
    return shown;
}

}  // namespace bindlist

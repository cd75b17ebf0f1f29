/*
 * Rewrites a text step by step, with one '?' for each step it refuses, so the result never
 * outgrows the room reserved.
 */
#include "text/terminal_text.hpp"

#include "text/utf8_text.hpp"

namespace bindlist {

std::string terminal_safe(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for_each_utf8_step(text, [&shown](const Utf8Step& step) {
        if (!step.character || is_control_character(step.character->code)) {
            shown += '?';
        } else {
            shown += step.bytes;
        }
    });
    return shown;
}

}  // namespace bindlist

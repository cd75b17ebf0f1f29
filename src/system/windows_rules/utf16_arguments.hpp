#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf16_text.hpp"

namespace bindlist {

// The command-line arguments after the program's name as Windows hands them
// over, in UTF-16, taken as the UTF-8 text the driver reads. The C runtime's
// char arguments would be in the ANSI code page, where every character
// outside it becomes '?'. "/?" alone asks for help, as it does of every
// Windows command, and no Windows file can have that name; any other
// argument, "/?x" and "/" among them, stays a path.
template <typename Unit>
std::vector<std::string> arguments_from_utf16(std::span<const Unit* const> arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const Unit* argument : arguments) {
        texts.push_back(utf8_from_utf16(std::basic_string_view<Unit>(argument)));
    }
    if (texts.size() == 1 && texts[0] == "/?") {
        texts[0] = "--help";
    }
    return texts;
}

}  // namespace bindlist

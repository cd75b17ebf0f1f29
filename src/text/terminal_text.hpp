#pragma once

#include <string>
#include <string_view>

namespace bindlist {

// A path as a terminal is given it. A file name comes from anyone, and a
// terminal acts on the control characters in what it shows, so each C0
// control character (TAB and CR among them), DEL, each C1 control (U+0080 to
// U+009F) and each byte that is not part of well-formed UTF-8 shows as one
// '?', as ls shows them; every other character, in any script, stays as it
// is. A file or a pipe gets the path unchanged.
std::string terminal_safe(std::string_view text);

}  // namespace bindlist

#pragma once

#include <string>
#include <string_view>

namespace bindlist {

// The JSON string of a text (RFC 8259), quotes included, in well-formed
// UTF-8 whatever the text holds. Well-formed UTF-8 passes through, but for
// '"' and '\', which are escaped, and the control characters, which never
// reach a terminal that shows the document: \b, \t, \n, \f and \r in their
// short forms, every other C0 control, DEL and each C1 control (U+0080 to
// U+009F) as \u00XX. Each byte that is not part of a well-formed character
// (a surrogate encoded on its own among them, ED A0 to ED BF and its
// continuation byte) is written as \uFFFD, one for each byte.
std::string json_string(std::string_view text);

}  // namespace bindlist

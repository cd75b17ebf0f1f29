#pragma once

#include <cstdint>
#include <string_view>

namespace bindlist {

// A key's name as HTML text, escaped once for the whole run: "ESC &lt;".
// The names of a sheet's thousands of rows are copied, not escaped one
// character at a time.
std::string_view escaped_key_name(std::uint16_t key_code);

// A command's name as HTML text: the names are letters alone, so it is the
// name itself. Out of line, as the numbers are (html_numbers.hpp).
[[gnu::noinline]] std::string_view escaped_command_name(std::int16_t command_id);

}  // namespace bindlist

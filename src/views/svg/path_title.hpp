#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The path as the drawing's title shows it: in the room of a line, counted
// in character cells of the title's monospace font.
namespace bindlist {

// How many cells `bytes` take: one for each character, two for one from
// U+1100 on (where the wide scripts start), one for each byte that is no
// part of well-formed UTF-8 (shown as U+FFFD).
std::size_t path_cells(std::string_view bytes);

// The path escaped for XML as xml_text() does, whole where it takes at most
// `cells` cells; else "…" and as much of its end as fits the rest, cut
// before a whole character.
std::string shortened_path(std::string_view bytes, std::size_t cells);

}  // namespace bindlist

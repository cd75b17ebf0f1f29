#pragma once

#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

// The document's start up to its main part: the head with the title and the
// style, whose page rule names the file on every printed page, then the
// header block as the report's (the path, the file format, the writer's
// version, the number of keys) and the sheet's contents.
void write_sheet_head(MarkupWriter& html, std::string_view path, const KeymapHeader& header);

// How many characters of the path, from its end, a page's margin names: the
// file's own name stands last.
inline constexpr std::size_t page_margin_path_bytes = 100;

}  // namespace bindlist

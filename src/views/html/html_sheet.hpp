#pragma once

#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// Writes the key map as one self-contained HTML document to read on screen,
// search with the browser's find and print on landscape pages: the header
// block, the keyboards of every layer that binds a command, an index of the
// commands with the keys that run each, a table of every binding in file
// order, and the records that no keyboard shows, with why. The same bytes on
// every host, with LF line ends.
void print_html(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records);

}  // namespace bindlist

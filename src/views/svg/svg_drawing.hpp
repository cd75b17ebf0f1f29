#pragma once

#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// Writes the key map as one SVG document: a US keyboard for each layer and
// modifier state that the file binds (the keys alone, then the second key
// after ESC, Ctrl-B, Ctrl-F and Ctrl-X), each binding's command on its key,
// the marks' explanation, and under the keyboards, in file order, every
// record that no keyboard shows. The same bytes on every host, with LF line
// ends.
void print_svg(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records);

}  // namespace bindlist

#pragma once

#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// Writes the binding report: the header block, then one entry for each
// binding record, in file order. The driver hands over only the records of a
// body that is exactly key_count records long.
void print_report(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records);

}  // namespace bindlist

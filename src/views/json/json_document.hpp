#pragma once

#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// The JSON version of the report (schema 1): the header's fields and every
// binding record in file order, one record to a line, with each stored byte
// of the record and the names the report prints (null for a name the
// report shows as "Unknown", and for command id 0), the key name's parts
// (prefix, modifiers, key; null where the code has no name) and, for a
// record whose key code an earlier one holds, that earlier record's index
// (repeat_of, else null). Lines end in LF. The
// path is written as JSON text, in well-formed UTF-8 (json_string.hpp).
void print_json(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records);

}  // namespace bindlist

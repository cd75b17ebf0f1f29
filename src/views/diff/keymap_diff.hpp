#pragma once

#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// One of the two key maps compared: its path as the lines name it, its
// header and its records in file order.
struct DiffSide {
    std::string_view path;
    KeymapHeader header;
    BindingRecords records;
};

// Compares two key maps key by key and writes, as a unified diff reads, one
// entry for each key code whose records differ: the records of one code are
// compared as a list in file order, every stored byte of each, so that the
// order of the records in a file is no difference, while a repeat added,
// removed, changed or moved is. Where some key differs the text starts with
// "--- OLD" and "+++ NEW", each with its header's fields after a tab; each
// group of keys (diff_order.hpp) has a "@@ TITLE @@" line, and each record
// one line, '-' for OLD's, '+' for NEW's and ' ' for those both lists start
// or end with alike. Where no key differs it writes nothing. Gives whether
// some key differs. Everything it allocates is allocated before the first
// write, so a lack of memory (std::bad_alloc) leaves the sink untouched.
bool print_diff(TextSink& out, const DiffSide& old_side, const DiffSide& new_side);

}  // namespace bindlist

#pragma once

#include "keymap/keymap_file.hpp"
#include "views/html/html_writer.hpp"
#include "views/html/record_places.hpp"

namespace bindlist {

// The records that no keyboard shows, in file order, each with the reason;
// each row is the target "#uN" of record N, counted from 1, and links to the
// record's row in the table of every binding.
void write_unshown_list(HtmlWriter& html, const BindingRecords& records, const RecordPlaces& places);

}  // namespace bindlist

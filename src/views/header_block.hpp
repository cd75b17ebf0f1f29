#pragma once

#include <cstddef>
#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/fixed_format.hpp"
#include "views/text_buffer.hpp"

// What every view says of the file's header: its format, the version of the
// program that wrote it and how many keys it holds, as
// "File format 1 ... Written by XOL 4.02.007 ... File contains 350 keys". The
// words between the three facts are each view's own: a line each in the
// report, items of a list in the sheet, one sentence in the drawing.
namespace bindlist {

inline constexpr std::string_view format_lead = "File format ";
inline constexpr std::string_view writer_name = "XOL ";

// The view's words around the facts: after the format, before the
// writer's name ("\nWritten by ", ", written by "), before the count and
// after it.
struct HeaderBlockWords {
    std::string_view before_writer;
    std::string_view before_key_count;
    std::string_view after_key_count;
};

// The writer's version as "%d.%02d.%03d".
inline constexpr std::size_t writer_version_room = 3 * fixed_format::decimal_room(3) + 2;
char* put_writer_version(char* at, const KeymapHeader& header);

// Writes "File format N", the view's words, "XOL " and the version, its words,
// the key count and its last words. Once a document, so plain text calls do.
void write_header_block(TextBuffer& out, const KeymapHeader& header, const HeaderBlockWords& words);

}  // namespace bindlist

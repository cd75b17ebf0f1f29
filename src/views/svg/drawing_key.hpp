#pragma once

#include "views/text_buffer.hpp"

// The key to the drawing, under its header: a sample of each kind of key,
// and what the marks, the titles and the tooltips mean.
namespace bindlist {

inline constexpr int drawing_key_height = 128;

// Writes it from `top` (px) of the sheet.
void write_drawing_key(TextBuffer& out, int top);

}  // namespace bindlist

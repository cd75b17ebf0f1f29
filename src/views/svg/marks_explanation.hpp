#pragma once

#include "views/text_buffer.hpp"

// The marks' explanation, under the drawing's header: a sample of each kind
// of key, and what the marks, the titles and the tooltips mean.
namespace bindlist {

inline constexpr int marks_explanation_height = 128;

// Writes it from `top` (px) of the canvas.
void write_marks_explanation(TextBuffer& out, int top);

}  // namespace bindlist

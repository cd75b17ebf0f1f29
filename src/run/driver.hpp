#pragma once

#include <span>

#include "system/platform.hpp"

namespace bindlist {

// The whole run of bindlist: command line, banner, loading and testing the
// key-map file, and the report or a view of it (the JSON document or the
// SVG drawing, which go without the banner). `args` are the command-line
// arguments after the program's name. Gives the exit status: 0 after a
// complete report or document that reached standard output, 1 after an
// error line; for the comparison of two key maps (--diff), 0 where no key
// differs, 1 where some do, 2 after an error line.
int run_bindlist(Platform& platform, std::span<const char* const> args);

}  // namespace bindlist

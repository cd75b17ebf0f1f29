#pragma once

#include <span>

#include "system/platform.hpp"

namespace bindlist {

// The whole run of bindlist: command line, banner, loading and testing the
// key-map file, and the view that the command line asks for from the table
// of views: the report, or one whole document, which goes without the
// banner (run/view_table.hpp). `args` are the command-line
// arguments after the program's name. Gives the exit status: 0 after a
// complete report or document that reached standard output, 1 after an
// error line; for the comparison of two key maps (--diff), 0 where no key
// differs, 1 where some do, 2 after an error line.
int run_bindlist(Platform& platform, std::span<const char* const> args);

}  // namespace bindlist

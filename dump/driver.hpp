#pragma once

#include <span>

#include "platform.hpp"

namespace bindlist {

// The whole run of bindlist: banner, command line, loading and testing the
// key-map file, and the report. `args` are the command-line arguments after
// the program's name. Gives the exit status: 0 after a complete report that
// reached standard output, 1 after an error line.
int run_bindlist(Platform& platform, std::span<const char* const> args);

}  // namespace bindlist

#pragma once

#include <span>

#include "run/view_table.hpp"

namespace bindlist {

// What the command line asks for.
enum class Request {
    view,            // `view` of the file at `path`
    help,            // --help, the one argument
    version,         // --version, the one argument
    usage,           // a wrong command line: the usage line
    unknown_option,  // `text` is the first of two arguments, an option none knows
    diff,            // the comparison of the key map at `path` with the one at `new_path`
    diff_usage,      // --diff with other than two paths: the usage line, without the banner
};

// The command line, taken apart once. For Request::usage, `view` tells
// whether the arguments asked for a view other than the report: that usage
// line then goes out without the banner.
struct CommandLine {
    Request request = Request::usage;
    View view = View::report;
    const char* path = nullptr;      // Request::view, and the old key map of Request::diff
    const char* text = nullptr;      // Request::unknown_option
    const char* new_path = nullptr;  // Request::diff
};

// One argument: --help, --version, or else a path (a file named --help opens
// as ./--help). Two: a view's option and the path, `--` and the path, or a
// first argument that begins with '-' and is no option. Three: a view's
// option, `--` and the path. --diff as the first of more than one takes two
// paths after it, or `--` and two paths.
CommandLine parse_command_line(std::span<const char* const> args);

}  // namespace bindlist

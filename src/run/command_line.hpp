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
};

// The command line, taken apart once. For Request::usage, `view` tells
// whether the arguments asked for a view other than the report: that usage
// line then goes out without the banner.
struct CommandLine {
    Request request = Request::usage;
    View view = View::report;
    const char* path = nullptr;  // Request::view
    const char* text = nullptr;  // Request::unknown_option
};

// One argument: --help, --version, or else a path (a file named --help opens
// as ./--help). Two: a view's option and the path, `--` and the path, or a
// first argument that begins with '-' and is no option. Three: a view's
// option, `--` and the path.
CommandLine parse_command_line(std::span<const char* const> args);

}  // namespace bindlist

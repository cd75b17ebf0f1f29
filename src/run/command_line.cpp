#include "run/command_line.hpp"

#include <optional>
#include <string_view>

#include "run/diff_command.hpp"

namespace bindlist {
namespace {

// The options that choose a view, from the table of views; each takes the
// path after it.
std::optional<View> view_option(std::string_view argument) {
    for (const ViewRow& row : view_table) {
        if (!row.option.empty() && argument == row.option) {
            return row.view;
        }
    }
    return std::nullopt;
}

constexpr std::string_view end_of_options = "--";

CommandLine view_of(View view, const char* path) {
    return {Request::view, view, path, nullptr};
}

// The arguments after --diff: two paths, or `--` and two paths.
CommandLine diff_of(std::span<const char* const> paths) {
    if (paths.size() == 3 && paths[0] == end_of_options) {
        paths = paths.subspan(1);
    }
    if (paths.size() != 2) {
        return {Request::diff_usage};
    }
    return {Request::diff, View::report, paths[0], nullptr, paths[1]};
}

}  // namespace

CommandLine parse_command_line(std::span<const char* const> args) {
    // Alone it is a path, as each view's option is.
    if (args.size() > 1 && args[0] == diff_command::option) {
        return diff_of(args.subspan(1));
    }
    if (args.size() == 1) {
        const std::string_view only = args[0];
        if (only == "--help") {
            return {Request::help};
        }
        if (only == "--version") {
            return {Request::version};
        }
        return view_of(View::report, args[0]);
    }
    const std::optional<View> view = args.empty() ? std::nullopt : view_option(args[0]);
    if (args.size() == 2) {
        const std::string_view first = args[0];
        if (view) {
            return view_of(*view, args[1]);
        }
        if (first == end_of_options) {
            return view_of(View::report, args[1]);
        }
        // --help and --version are known, only not beside a path: the
        // usage line says how they are given.
        if (first.size() > 1 && first.starts_with('-') && first != "--help" && first != "--version") {
            return {Request::unknown_option, View::report, nullptr, args[0]};
        }
        return {Request::usage};
    }
    if (view && args.size() == 3 && args[1] == end_of_options) {
        return view_of(*view, args[2]);
    }
    return {Request::usage, view.value_or(View::report)};
}

}  // namespace bindlist

#pragma once

#include <string_view>

// The comparison of two key maps, asked for beside the table of views: a
// view's row shows one file through a printer of one file, while this takes
// two paths and ends with a status of its own. Its words stand here once;
// the command line, the usage line and --help take them from here.
namespace bindlist::diff_command {

inline constexpr std::string_view option = "--diff";
inline constexpr std::string_view operands = "oldfile newfile";
// Its description in --help, as a view's row has it.
inline constexpr std::string_view help =
    "the keys whose bindings differ, as a unified\n"
    "diff, whatever the order of the records;\n"
    "status 0: none, 1: some, 2: trouble";

// Its statuses, as diff and cmp give them.
inline constexpr int same = 0;
inline constexpr int differ = 1;
inline constexpr int trouble = 2;

}  // namespace bindlist::diff_command

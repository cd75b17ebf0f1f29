#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "run/diff_command.hpp"
#include "run/view_table.hpp"

// The usage line and the help text, made at compile time from the table of
// views, so that a view's row is all it takes to appear in both.
namespace bindlist {
namespace usage_text {

// Appends texts into a buffer, or only counts them where there is none: the
// same function first measures a text, then fills an array of that size.
class Writer {
public:
    constexpr explicit Writer(char* into) : into_(into) {}

    constexpr Writer& operator<<(std::string_view text) {
        for (const char c : text) {
            if (into_ != nullptr) {
                into_[size_] = c;
            }
            ++size_;
        }
        return *this;
    }
    constexpr Writer& spaces(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            *this << " ";
        }
        return *this;
    }
    constexpr std::size_t size() const { return size_; }

private:
    char* into_;
    std::size_t size_ = 0;
};

// "Usage : bindlist [--json | --svg | --html] keymapfile\n"
// "        bindlist --diff oldfile newfile\n"
constexpr std::size_t write_usage(char* into) {
    Writer out(into);
    out << "Usage : bindlist [";
    bool first = true;
    for (const ViewRow& row : view_table) {
        if (row.option.empty()) {
            continue;
        }
        if (!first) {
            out << " | ";
        }
        out << row.option;
        first = false;
    }
    out << "] keymapfile\n";
    out.spaces(std::string_view("Usage : ").size());
    out << "bindlist " << diff_command::option << " " << diff_command::operands << "\n";
    return out.size();
}

// Where a view's description starts in --help.
constexpr std::size_t description_column = 31;

constexpr std::string_view lead =
    "\n"
    "Lists the key bindings stored in an XOL key-map file: for each binding the\n"
    "key's name and code, its flags, and the name and id of the command bound.\n"
    "\n";

constexpr std::string_view end_of_options_line =
    "  bindlist -- keymapfile       the report of a file whose name begins with -\n";

constexpr std::string_view closing =
    "\n"
    "Exit status: 0 after a complete report or document, 1 after an error, which\n"
    "it reports in one line, and 141 when the reader of a pipe leaves early; with\n"
    "--diff, 0 where no key differs, 1 where some do, and 2 after an error. The\n"
    "manual page bindlist(1), or readme.txt beside bindlist.exe on Windows, tells\n"
    "more. A file named --help opens as ./--help.\n";

// What follows the banner and the usage line for --help: one entry a view,
// its command and then its description, whose further lines stand under its
// first.
constexpr void write_entry(Writer& out, std::string_view option, std::string_view operands, std::string_view help) {
    const std::size_t start = out.size();
    out << "  bindlist ";
    if (!option.empty()) {
        out << option << " ";
    }
    out << operands;
    const std::size_t used = out.size() - start;
    out.spaces(used < description_column ? description_column - used : 1);
    for (const char c : help) {
        if (c == '\n') {
            out << "\n";
            out.spaces(description_column);
        } else {
            out << std::string_view(&c, 1);
        }
    }
    out << "\n";
}

constexpr std::size_t write_help(char* into) {
    Writer out(into);
    out << lead;
    for (const ViewRow& row : view_table) {
        write_entry(out, row.option, "keymapfile", row.help);
    }
    write_entry(out, diff_command::option, diff_command::operands, diff_command::help);
    out << end_of_options_line << closing;
    return out.size();
}

template <std::size_t (*Write)(char*)>
constexpr auto frozen = [] {
    std::array<char, Write(nullptr)> chars{};
    Write(chars.data());
    return chars;
}();

}  // namespace usage_text

inline constexpr std::string_view usage_line(usage_text::frozen<usage_text::write_usage>.data(),
                                             usage_text::frozen<usage_text::write_usage>.size());
inline constexpr std::string_view help_text(usage_text::frozen<usage_text::write_help>.data(),
                                            usage_text::frozen<usage_text::write_help>.size());

}  // namespace bindlist

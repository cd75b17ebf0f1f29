#include "run/driver.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "keymap/keymap_file.hpp"
#include "run/command_line.hpp"
#include "run/diff_command.hpp"
#include "run/keymap_input.hpp"
#include "run/usage_text.hpp"
#include "run/version.hpp"
#include "run/view_table.hpp"
#include "text/terminal_text.hpp"
#include "views/diff/keymap_diff.hpp"
#include "views/text_sink.hpp"

namespace bindlist {
namespace {

// The banner line with the tool's version, and an empty line, put together at
// compile time so that it goes out in one write.
constexpr std::string_view banner_lead = "XOL bindlist utility ";
constexpr std::string_view banner_end = "\n\n";
constexpr auto banner_chars = [] {
    std::array<char, banner_lead.size() + version_text.size() + banner_end.size()> chars{};
    auto at = std::copy(banner_lead.begin(), banner_lead.end(), chars.begin());
    at = std::copy(version_text.begin(), version_text.end(), at);
    std::copy(banner_end.begin(), banner_end.end(), at);
    return chars;
}();
constexpr std::string_view banner(banner_chars.data(), banner_chars.size());
constexpr std::string_view banner_line = banner.substr(0, banner.size() - 1);

// Whatever the run was allocating when memory ran out.
constexpr std::string_view insufficient_memory = "Insufficient memory\n";

// After the banner's line, for --version.
constexpr std::string_view licence_line = "Distributed under the MIT License.\n";

// Standard output as the report sees it. It remembers the first write that
// failed, so that the run cannot end as a success after losing text, and
// from then on hands nothing more to the system: what reached the file is
// the start of the text, cut where it failed, never the text with a hole in
// it. A stream the run wrote to is closed at its end, since a system may
// report a failed write only then.
class StandardOutput final : public TextSink {
public:
    explicit StandardOutput(Platform& platform) : platform_(platform) {}

    void write(std::string_view text) override {
        if (first_error_ == 0) {
            written_ = true;
            note(platform_.write_out(text));
        }
    }
    void flush() {
        if (first_error_ == 0) {
            note(platform_.flush_out());
        }
    }
    // After a flush; a stream that was never written stays as it is, so a
    // run with only standard error to say tells nothing of standard output.
    void close() {
        if (written_) {
            written_ = false;
            note(platform_.close_out());
        }
    }
    int first_error() const { return first_error_; }

private:
    void note(int error) {
        if (first_error_ == 0) {
            first_error_ = error;
        }
    }

    Platform& platform_;
    int first_error_ = 0;
    bool written_ = false;
};

class Run {
public:
    explicit Run(Platform& platform) : platform_(platform), out_(platform) {}

    int dump(std::span<const char* const> args);

private:
    // The run's answer to its command line; every allocation happens in
    // here, none in what dump() does when one fails.
    int answer(std::span<const char* const> args);

    // The one line that says why a key-map file could not be read, empty
    // where it was read whole and passed: `about_content` where the line is
    // about what the file holds, which the report writes on standard output.
    struct ReadFailure {
        std::string line;
        bool about_content = false;
    };
    ReadFailure failure_of(const KeymapInput& input, const char* path);

    // The report, or a view, of the key-map file at `path`.
    int show(View view, const char* path);
    // The comparison of two key-map files.
    int diff(const char* old_path, const char* new_path);

    // An error line on standard output, after which the run ends. Where
    // standard output could not take it, the failed write is said on
    // standard error, so that the run never fails without a word.
    int fail_on_out(std::string_view line) {
        out_.write(line);
        out_.flush();
        out_.close();
        if (out_.first_error() != 0) {
            say_write_failed();
        }
        return 1;
    }

    // An error line on standard error; standard output goes first, so where
    // both reach one file the banner stands before the error.
    int fail_on_err(std::string_view line, int status = 1) {
        out_.flush();
        out_.close();
        platform_.write_err(line);
        return status;
    }

    // An error about the file's content: after the banner on standard
    // output with the report, on standard error with a view, whose standard
    // output holds the whole document or nothing.
    int fail_on_content(View view, std::string_view line) {
        return writes_banner(view_row(view)) ? fail_on_out(line) : fail_on_err(line);
    }

    // A command-line argument in a message on standard error. A terminal
    // shows it without the control characters that would drive it; a file
    // or a pipe gets it unchanged.
    std::string shown_on_err(const char* argument) {
        return platform_.err_is_terminal() ? terminal_safe(argument) : std::string(argument);
    }

    // Text that ends the run on standard output as its success: status 0
    // only where all of it went out.
    int finish() {
        out_.flush();
        out_.close();
        if (out_.first_error() != 0) {
            say_write_failed();
            return 1;
        }
        return 0;
    }

    // "bindlist : cannot write output (N)" with the first failed write's
    // number, made without allocating, since it may follow the run's
    // running out of memory.
    void say_write_failed() {
        constexpr std::string_view lead = "bindlist : cannot write output (";
        std::array<char, lead.size() + 24> line{};
        char* at = std::copy(lead.begin(), lead.end(), line.begin());
        at = std::to_chars(at, line.end() - 2, out_.first_error()).ptr;
        *at++ = ')';
        *at++ = '\n';
        platform_.write_err({line.data(), static_cast<std::size_t>(at - line.data())});
    }

    Platform& platform_;
    StandardOutput out_;
};

int Run::dump(std::span<const char* const> args) {
    try {
        return answer(args);
    } catch (const std::bad_alloc&) {
        // Whatever was being made is gone with the stack that held it; what
        // stands on standard output is at most the banner.
        return fail_on_err(insufficient_memory);
    }
}

int Run::answer(std::span<const char* const> args) {
    const CommandLine command_line = parse_command_line(args);
    switch (command_line.request) {
        case Request::version:
            out_.write(banner_line);
            out_.write(licence_line);
            return finish();
        case Request::help:
            out_.write(banner);
            out_.write(usage_line);
            out_.write(help_text);
            return finish();
        case Request::usage:
            // A view writes no banner, even to say how it is asked for.
            if (writes_banner(view_row(command_line.view))) {
                out_.write(banner);
            }
            return fail_on_err(usage_line);
        case Request::unknown_option:
            out_.write(banner);
            return fail_on_err("bindlist : unknown option '" + shown_on_err(command_line.text) + "'\n");
        case Request::diff_usage:
            return fail_on_err(usage_line, diff_command::trouble);
        case Request::diff:
            return diff(command_line.path, command_line.new_path);
        case Request::view:
            break;
    }
    return show(command_line.view, command_line.path);
}

Run::ReadFailure Run::failure_of(const KeymapInput& input, const char* path) {
    switch (input.problem) {
        case InputProblem::cannot_open:
            return {"bindlist : cannot open '" + shown_on_err(path) + "' (" + std::to_string(input.open_error) +
                    ")\n"};
        case InputProblem::invalid_header:
            return {"Invalid file header\n", true};
        case InputProblem::insufficient_memory:
            return {std::string(insufficient_memory)};
        case InputProblem::wrong_length:
            return {"File is the wrong length (read " + std::to_string(input.body_read) + " bytes, expected " +
                        std::to_string(body_length(input.header)) + ")\n",
                    true};
        case InputProblem::none:
            break;
    }
    return {};
}

int Run::show(View view, const char* path) {
    const ViewRow& row = view_row(view);
    if (writes_banner(row)) {
        out_.write(banner);
    } else {
        platform_.use_raw_line_ends();
    }
    const KeymapInput input = read_keymap(platform_, path, 1);
    if (const ReadFailure failure = failure_of(input, path); !failure.line.empty()) {
        return failure.about_content ? fail_on_content(view, failure.line) : fail_on_err(failure.line);
    }

    // A view that runs out of memory has written nothing, the report nothing
    // past its banner: each allocates what it needs before its first chunk
    // goes out.
    const BindingRecords records(input.body);
    // The report's path line follows the terminal rule; a view's own
    // escaping keeps the path's control characters harmless.
    if (writes_banner(row) && platform_.out_is_terminal()) {
        row.print(out_, terminal_safe(path), input.header, records);
    } else {
        row.print(out_, path, input.header, records);
    }
    return finish();
}

int Run::diff(const char* old_path, const char* new_path) {
    // Out of memory anywhere in the comparison is trouble like any other.
    try {
        // No banner, and the report's line ends: its text is the comparison
        // alone, or nothing where no key differs. Each file is read whole and
        // closed before the next opens.
        const KeymapInput old_map = read_keymap(platform_, old_path, diff_command::trouble);
        if (const ReadFailure failure = failure_of(old_map, old_path); !failure.line.empty()) {
            return fail_on_err(failure.line, diff_command::trouble);
        }
        const KeymapInput new_map = read_keymap(platform_, new_path, diff_command::trouble);
        if (const ReadFailure failure = failure_of(new_map, new_path); !failure.line.empty()) {
            return fail_on_err(failure.line, diff_command::trouble);
        }
        // The paths follow the terminal rule, as the report's path line does.
        const bool safe = platform_.out_is_terminal();
        const std::string old_shown = safe ? terminal_safe(old_path) : std::string(old_path);
        const std::string new_shown = safe ? terminal_safe(new_path) : std::string(new_path);
        // The comparison allocates all it needs before its first chunk goes
        // out, as every view does.
        const bool differs = print_diff(out_, {old_shown, old_map.header, BindingRecords(old_map.body)},
                                        {new_shown, new_map.header, BindingRecords(new_map.body)});
        if (finish() != 0) {
            return diff_command::trouble;
        }
        return differs ? diff_command::differ : diff_command::same;
    } catch (const std::bad_alloc&) {
        return fail_on_err(insufficient_memory, diff_command::trouble);
    }
}

}  // namespace

int run_bindlist(Platform& platform, std::span<const char* const> args) {
    return Run(platform).dump(args);
}

}  // namespace bindlist

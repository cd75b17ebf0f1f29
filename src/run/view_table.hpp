#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/keymap_file.hpp"
#include "views/html/html_sheet.hpp"
#include "views/json/json_document.hpp"
#include "views/report/report.hpp"
#include "views/svg/svg_drawing.hpp"
#include "views/text_sink.hpp"

namespace bindlist {

// What a run shows of a key-map file. Each value is the index of its row in
// `view_table`.
enum class View : std::size_t { report, json, svg, html };

// How a view writes a key-map file that passed every test.
using Printer = void (*)(TextSink& out, std::string_view path, const KeymapHeader& header,
                         const BindingRecords& records);

// What a view writes, which decides the run around it.
enum class OutputKind : std::uint8_t {
    // The report's way: the banner first (before the usage line too), the
    // messages about the file's content after it on standard output, the
    // system's line ends, and the path shown by the terminal rule where
    // standard output is a terminal.
    report_after_banner,
    // One document with LF line ends and the path escaped its own way; every
    // message goes to standard error, so that standard output holds the
    // whole document or nothing.
    whole_document,
};

// When a view's text reaches standard output.
enum class TextDelivery : std::uint8_t {
    // Each 64 KiB chunk as it fills, in the memory of one chunk: for a view
    // that allocates nothing once its first chunk is out, so that running
    // out of memory stops it before any of its text is written (the test of
    // every allocation of every view holds it to that).
    chunk_by_chunk,
    // All of it once the view is done, held in memory until then: for a
    // view that still allocates as it writes, whose text would otherwise be
    // cut where memory ran out.
    when_whole,
};

// One view: the command line, the driver's dispatch, the usage line and the
// help text are all made from these rows.
struct ViewRow {
    View view;
    // The option that asks for it, before the path; the report has none, since
    // a path alone asks for it.
    std::string_view option;
    // What the view is called, in tests and messages about the table.
    std::string_view name;
    Printer print;
    // Its description in --help, beside "bindlist OPTION keymapfile"; each
    // '\n' starts a line of its own under the first.
    std::string_view help;
    OutputKind output;
    TextDelivery delivery;
};

constexpr bool writes_banner(const ViewRow& row) {
    return row.output == OutputKind::report_after_banner;
}

inline constexpr std::array view_table{
    ViewRow{View::report, "", "report", print_report, "the report, after the banner", OutputKind::report_after_banner,
            TextDelivery::chunk_by_chunk},
    ViewRow{View::json, "--json", "JSON document", print_json,
            "one JSON document (schema 1) for programs,\n"
            "without the banner; errors on standard error",
            OutputKind::whole_document, TextDelivery::chunk_by_chunk},
    ViewRow{View::svg, "--svg", "drawing", print_svg,
            "one SVG document for a browser, read at\n"
            "its own size: a US keyboard for each layer\n"
            "and modifier; errors on standard error",
            OutputKind::whole_document, TextDelivery::chunk_by_chunk},
    ViewRow{View::html, "--html", "sheet", print_html,
            "one HTML page to read, search and print: the\n"
            "keyboards, an index of the commands and every\n"
            "binding; errors on standard error",
            OutputKind::whole_document, TextDelivery::when_whole},
};

constexpr bool rows_in_view_order() {
    for (std::size_t i = 0; i < view_table.size(); ++i) {
        if (static_cast<std::size_t>(view_table[i].view) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rows_in_view_order(), "each view's row stands at the index of its View value");

// Only the report goes without an option, and every option is spelt as the
// command line takes it: two dashes and a word.
constexpr bool options_well_formed() {
    for (const ViewRow& row : view_table) {
        const bool is_report = row.view == View::report;
        if (row.option.empty() != is_report ||
            (!is_report && (!row.option.starts_with("--") || row.option.size() < 3))) {
            return false;
        }
        if (row.help.empty() || row.name.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(options_well_formed(), "the report alone has no option; every view has an option, a name and help");

constexpr const ViewRow& view_row(View view) {
    return view_table[static_cast<std::size_t>(view)];
}

}  // namespace bindlist

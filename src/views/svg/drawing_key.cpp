#include "views/svg/drawing_key.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "keymap/tables/command_name_table.hpp"
#include "views/keyboards/keyboard_figure.hpp"
#include "views/keyboards/svg_writer.hpp"
#include "views/svg/sheet_layout.hpp"

namespace bindlist {
namespace {

// A sample key of one unit: its class, its label, its marks and its words,
// and the caption under it.
struct SampleKey {
    std::string_view role;
    std::string_view label;
    std::string_view marks;
    std::string_view words_class;
    std::string_view words;
    std::string_view caption;
};

// The bound samples say "command" where a key says its command's name: no
// command is called that, so the key names none that the file may not bind,
// and a search for a command's name never lands here.
constexpr std::array<SampleKey, 5> samples = {{
    {"bound", "F2", "", "nm", "command", "a command"},
    {"bound menu", "O", "MN", "nm", "command", "on the menu"},
    {"unbound", "Q", "", "", "", "nothing bound"},
    {"held", "Shift", "", "hd", "held", "held"},
    {"prefix", "Esc", "", "px", "press first", "a prefix key"},
}};

static_assert(std::none_of(command_name_table.begin(), command_name_table.end(),
                           [](const CommandNameRow& row) {
                               return std::any_of(samples.begin(), samples.end(),
                                                  [&row](const SampleKey& sample) { return sample.words == row.name; });
                           }),
              "a sample's words name no command");

constexpr int sample_pitch = 96;
constexpr int notes_left = static_cast<int>(samples.size()) * sample_pitch + 24;

// What the marks and looks mean, one line each; the marks' line in the
// monospace of the keys, its spaces kept.
constexpr std::array<std::string_view, 4> notes = {
    "Each keyboard shows one way of pressing the keys: its title says what to hold, or which prefix key to press "
    "first.",
    "M  on the editor's menu (bold, on a tinted key)    N  NOREMAP    A  ALTERED    U  ALWAYSUSE    +  flag bits "
    "that have no word",
    "A prefix key (ESC, Ctrl-B, Ctrl-F, Ctrl-X) is pressed and let go first; the keyboards of its layer show the "
    "second key.",
    "Point at a key to see its name and code, and the command's name, id and flags.",
};

}  // namespace

void write_drawing_key(TextBuffer& out, int top) {
    SvgWriter svg(out);
    svg << "<g class=\"drawing-key\" xml:space=\"preserve\" transform=\"translate(";
    svg.number(sheet::margin) << ',';
    svg.number(top) << ")\">\n<g class=\"keyboard\">\n";
    int x = 0;
    for (const SampleKey& sample : samples) {
        svg << "<g class=\"key " << sample.role << "\" transform=\"translate(";
        svg.number(x) << ",0)\"><title>" << sample.caption << "</title><rect x=\"2\" y=\"2\" width=\"";
        svg.number(key_unit_px - 4) << "\" height=\"";
        svg.number(key_unit_px - 4) << "\" rx=\"6\"/><text class=\"cap\" x=\"6\" y=\"14\">" << sample.label
                                    << "</text>";
        if (!sample.marks.empty()) {
            svg << "<text class=\"mk\" text-anchor=\"end\" x=\"";
            svg.number(key_unit_px - 6) << "\" y=\"14\">" << sample.marks << "</text>";
        }
        if (!sample.words.empty()) {
            svg << "<text class=\"" << sample.words_class << "\" text-anchor=\"middle\" x=\"";
            svg.number(key_unit_px / 2) << "\" y=\"52\">" << sample.words << "</text>";
        }
        svg << "</g>\n";
        x += sample_pitch;
    }
    svg << "</g>\n";
    x = 0;
    for (const SampleKey& sample : samples) {
        svg << "<text class=\"caption\" text-anchor=\"middle\" x=\"";
        svg.number(x + key_unit_px / 2) << "\" y=\"";
        svg.number(key_unit_px + 18) << "\">" << sample.caption << "</text>\n";
        x += sample_pitch;
    }
    int baseline = 20;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        svg << "<text class=\"" << (i == 1 ? "note mono" : "note") << "\" x=\"";
        svg.number(notes_left) << "\" y=\"";
        svg.number(baseline) << "\">";
        svg << notes[i] << "</text>\n";
        baseline += 26;
    }
    svg << "</g>\n";
}

}  // namespace bindlist

#include "views/svg/drawing_key.hpp"

#include <array>
#include <string_view>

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

constexpr std::array<SampleKey, 5> samples = {{
    {"bound", "F2", "", "nm", "FileSave", "a command"},
    {"bound menu", "O", "MN", "nm", "FileOpen", "on the menu"},
    {"unbound", "Q", "", "", "", "nothing bound"},
    {"held", "Shift", "", "hd", "held", "held"},
    {"prefix", "Esc", "", "px", "press first", "a prefix key"},
}};

constexpr int sample_pitch = 96;
constexpr int notes_left = static_cast<int>(samples.size()) * sample_pitch + 24;

// What the marks and looks mean, in lines that fit beside the samples; the
// marks' lines in the monospace of the keys, their spaces kept.
struct NoteLine {
    bool mono;
    std::string_view text;
};
constexpr std::array<NoteLine, 7> notes = {{
    {false, "Each keyboard shows one way of pressing the keys: its title says what to hold,"},
    {false, "or which prefix key to press first."},
    {true, "M  on the editor's menu (bold, on a tinted key)    N  NOREMAP    A  ALTERED"},
    {true, "U  ALWAYSUSE    +  flag bits that have no word"},
    {false, "A prefix key (ESC, Ctrl-B, Ctrl-F, Ctrl-X) is pressed and let go first; the keyboards"},
    {false, "of its layer show the second key."},
    {false, "Point at a key to see its name and code, and the command's name, id and flags."},
}};
constexpr int note_pitch = 17;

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
    int baseline = 14;
    for (const NoteLine& note : notes) {
        svg << "<text class=\"" << (note.mono ? "note mono" : "note") << "\" x=\"";
        svg.number(notes_left) << "\" y=\"";
        svg.number(baseline) << "\">";
        svg << note.text << "</text>\n";
        baseline += note_pitch;
    }
    svg << "</g>\n";
}

}  // namespace bindlist

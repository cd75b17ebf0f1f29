#include "views/svg/marks_explanation.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "keymap/tables/command_name_table.hpp"
#include "views/keyboards/keyboard_figure.hpp"
#include "views/keyboards/marks_explanation.hpp"
#include "views/markup_writer.hpp"
#include "views/svg/canvas.hpp"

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

// The explanation's lines beside the samples, each at most this many
// characters, so that a line keeps within the canvas at 13 px (the marks'
// lines in the monospace of the keys, 7.8 px a character; the others in
// sans-serif, narrower).
constexpr std::size_t note_characters = 88;
static_assert(notes_left + static_cast<int>(note_characters) * 13 * 6 / 10 <= canvas::inner_width,
              "a line of the explanation fits beside the samples");

void write_note(MarkupWriter& svg, std::string_view classes, int baseline) {
    svg << "<text class=\"" << classes << "\" x=\"";
    svg.number(notes_left) << "\" y=\"";
    svg.number(baseline) << "\">";
}

constexpr int note_pitch = 17;

// The prefix key's clause made a sentence of the drawing's, at compile time:
// the drawing is already going out when it is written, where an allocation
// that failed would cut the document.
constexpr std::string_view prefix_sentence_end = "; the keyboards of its layer show the second key.";
constexpr auto prefix_sentence_chars = [] {
    std::array<char, prefix_key_clause.size() + prefix_sentence_end.size()> chars{};
    std::copy(prefix_sentence_end.begin(), prefix_sentence_end.end(),
              std::copy(prefix_key_clause.begin(), prefix_key_clause.end(), chars.begin()));
    return chars;
}();
constexpr std::string_view prefix_sentence(prefix_sentence_chars.data(), prefix_sentence_chars.size());

// A sentence in lines of at most note_characters, broken at spaces, from
// `baseline` on; gives the baseline after its last line.
int write_sentence(MarkupWriter& svg, std::string_view sentence, int baseline) {
    while (!sentence.empty()) {
        std::size_t end = sentence.size();
        if (end > note_characters) {
            end = sentence.rfind(' ', note_characters);
        }
        write_note(svg, "note", baseline);
        svg << sentence.substr(0, end) << "</text>\n";
        sentence.remove_prefix(end == sentence.size() ? end : end + 1);
        baseline += note_pitch;
    }
    return baseline;
}

}  // namespace

void write_marks_explanation(TextBuffer& out, int top) {
    MarkupWriter svg(out);
    svg << "<g class=\"drawing-key\" xml:space=\"preserve\" transform=\"translate(";
    svg.number(canvas::margin) << ',';
    svg.number(top) << ")\">\n<g class=\"keyboard\">\n";
    int x = 0;
    for (const SampleKey& sample : samples) {
        svg << "<g class=\"key " << sample.role << "\" transform=\"translate(";
        svg.number(x) << ",0)\"><title>" << sample.caption << "</title>";
        write_key_cap(svg, key_unit_px, key_unit_px);
        write_key_label(svg, sample.label);
        write_key_marks(svg, sample.marks, key_unit_px);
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
    int baseline = write_sentence(svg, keyboards_sentence, 14);
    // The marks, a new line wherever the next would pass the line's end.
    std::size_t used = 0;
    for (const MarkMeaning& each : mark_meanings) {
        const std::size_t size = 3 + each.meaning.size();
        if (used != 0 && used + 4 + size > note_characters) {
            svg << "</text>\n";
            baseline += note_pitch;
            used = 0;
        }
        if (used == 0) {
            write_note(svg, "note mono", baseline);
        } else {
            svg << "    ";
            used += 4;
        }
        svg << each.mark << "  " << each.meaning;
        used += size;
    }
    svg << "</text>\n";
    baseline = write_sentence(svg, prefix_sentence, baseline + note_pitch);
    write_sentence(svg, tooltip_sentence, baseline);

    svg << "</g>\n";
}

}  // namespace bindlist

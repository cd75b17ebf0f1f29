/*
 * Turns a key map into one SVG document, written front to back through a buffer over the sink. The
 * root element states the drawing's height before anything is drawn, so print_svg first plans the
 * records and adds up the height of every part, then writes the parts from the top down at the
 * same offsets. The measuring and the drawing share layer_height and the constants of the stack,
 * which keeps them in step: a part that grows must grow there, or it runs into the next one.
 */
#include "views/svg/svg_drawing.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "text/xml_text.hpp"
#include "views/header_block.hpp"
#include "views/keyboards/keyboard_figure.hpp"
#include "views/keyboards/keyboard_style.hpp"
#include "views/keyboards/legend_fit.hpp"
#include "views/markup_writer.hpp"
#include "views/svg/canvas.hpp"
#include "views/svg/marks_explanation.hpp"
#include "views/svg/path_title.hpp"
#include "views/svg/unshown_columns.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

// From the top of the canvas, in px: the title and the line under it, the
// marks' explanation, then each layer's title over its keyboards, a line
// naming the layers left out, and the list.
namespace stack {

constexpr int title_baseline = 34;
// Has to equal the font size of the h1 class in drawing_style, as title_cells is worked out from
// it; with the two apart, a long path would pass the canvas's edge or be cut too soon.
constexpr int title_font = 20;
constexpr int subtitle_baseline = 58;
constexpr int marks_explanation_top = 76;
// 76 + 128 + 16 = 220. With the 40 px of left_out_height the list starts at 260 at the least, even
// where no layer is drawn; its line counter needs a y of three digits or more.
constexpr int layers_top = marks_explanation_top + marks_explanation_height + 16;
constexpr int layer_heading = 38;  // a layer's title and note
constexpr int keyboard_gap = 14;   // under each keyboard
constexpr int layer_gap = 12;      // under each layer's last keyboard
constexpr int left_out_height = 40;
constexpr int bottom_margin = 16;
static_assert(layers_top + left_out_height >= unshown_columns_least_top, "the list starts low enough");

// The title's cells: the canvas's width at the title's monospace size, as
// wide as the keys' legends count a character.
constexpr std::size_t title_cells = characters_within(canvas::inner_width, title_font);
// These 8 characters come out of title_cells, and the path gets what remains.
constexpr std::string_view title_lead = "Key map ";

}  // namespace stack

// The document's own classes; the keyboards bring theirs.
constexpr std::string_view drawing_style =
    "text{font-family:sans-serif;fill:#1b1b1b}\n"
    ".sheet{fill:#ffffff}\n"
    ".h1{font-family:monospace;font-size:20px;font-weight:bold}\n"
    ".sub{font-size:14px;fill:#404040}\n"
    ".lh{font-size:20px;font-weight:bold}\n"
    ".ln{font-size:13px;font-weight:normal;fill:#404040}\n"
    ".note,.caption{font-size:13px}\n"
    ".mono{font-family:monospace;white-space:pre}\n"
    ".u{font-family:monospace;font-size:11px;white-space:pre}\n"
    ".col{fill:#f4f4f4}\n";
// The same selectors as the light rules, so these win only by coming later in the style sheet.
// They change colours alone: a size changed here would not be in the measured layout.
constexpr std::string_view drawing_style_dark =
    "text{fill:#e8e8e8}\n"
    ".sheet{fill:#161616}\n"
    ".sub,.ln{fill:#c8c8c8}\n"
    ".col{fill:#202020}\n";

// The header block in one line under the title, then the layout drawn on.
constexpr HeaderBlockWords header_words = {", written by ", ", ", " keys. Drawn on a "};

// `path` is raw and is escaped here; `title_path` comes from shortened_path already escaped, and
// escaping it again would show its entities as text.
void write_head(MarkupWriter& svg, std::string_view path, std::string_view title_path, const KeymapHeader& header,
                const KeyboardLayout& layout, std::int64_t height) {
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    // The view box repeats the width and height, so one unit of the drawing is one px.
    svg.number(canvas::width) << "\" height=\"";
    svg.number(height) << "\" viewBox=\"0 0 ";
    svg.number(canvas::width) << ' ';
    svg.number(height) << "\">\n<title>Key map " << xml_text(path) << "</title>\n<style>\n"
                       << drawing_style << keyboard_style_light << "@media (prefers-color-scheme:dark){\n"
                       << drawing_style_dark << keyboard_style_dark << "}\n</style>\n";
    // Later elements paint over earlier ones, so the background goes first.
    svg << "<rect class=\"sheet\" width=\"";
    svg.number(canvas::width) << "\" height=\"";
    svg.number(height) << "\"/>\n";
    // The spaces are preserved because a path may hold several in a row, which would otherwise
    // show as one.
    svg << "<text class=\"h1\" xml:space=\"preserve\" x=\"";
    svg.number(canvas::margin) << "\" y=\"";
    svg.number(stack::title_baseline) << "\">" << stack::title_lead
                                      << title_path
                                      << "</text>\n";
    svg << "<text class=\"sub\" x=\"";
    svg.number(canvas::margin) << "\" y=\"";
    svg.number(stack::subtitle_baseline) << "\">";
    // Goes straight to the buffer under the writer. Its last words are " keys. Drawn on a ", which
    // the layout's name then completes.
    write_header_block(svg.buffer(), header, header_words);
    svg << layout.name << " keyboard layout.</text>\n";
}

// The layers that the file binds nothing on, named in one line.
void write_left_out(MarkupWriter& svg, const KeymapPlan& plan, std::int64_t top) {
    svg << "<text class=\"note\" x=\"";
    svg.number(canvas::margin) << "\" y=\"";
    svg.number(top + 24) << "\">";
    std::size_t left_out = 0;
    for (const LayerInfo& layer : layers) {
        if (!plan.layer_drawn(layer.layer)) {
            svg << (left_out++ == 0 ? "Left out, as the file binds no key there: " : ", ") << layer.name;
        }
    }
    svg << (left_out == 0 ? "Every layer binds at least one key." : ".") << "</text>\n";
}

// Title, keyboards and gaps: two keyboards of height h take 38 + 2 * (h + 14) + 12 = 2h + 78 px.
std::int64_t layer_height(const LayerPlan& layer) {
    const FigureSize size = keyboard_figure_size(layer.layer);
    return stack::layer_heading +
           static_cast<std::int64_t>(layer.keyboard_count) * (size.height + stack::keyboard_gap) + stack::layer_gap;
}

}  // namespace

void print_svg(TextSink& sink, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    const KeymapPlan plan = plan_keymap(records);
    std::int64_t left_out_top = stack::layers_top;
    for (const LayerPlan& layer : plan.layers) {
        left_out_top += layer_height(layer);
    }
    const std::int64_t list_top = left_out_top + stack::left_out_height;
    // With no unshown record the list's height is 0 and nothing is written for it, which leaves
    // the bottom margin under the line of left-out layers.
    const std::int64_t height = list_top + unshown_columns_height(plan.unshown_count) + stack::bottom_margin;

    // Made before the first write, as everything the drawing allocates is.
    const std::string title_path = shortened_path(path, stack::title_cells - stack::title_lead.size());

    TextBuffer out(sink);
    MarkupWriter svg(out);
    write_head(svg, path, title_path, header, *plan.layout, height);
    write_marks_explanation(out, stack::marks_explanation_top);
    // Walks the layers again in the same order, so that after the last one `top` has reached
    // left_out_top.
    std::int64_t top = stack::layers_top;
    for (const LayerPlan& layer : plan.layers) {
        svg << "<g class=\"layer\" id=\"" << layer_anchor(layer.layer) << "\" data-layer=\""
            << layers[layer_index(layer.layer)].name << "\">\n<text class=\"lh\" x=\"";
        svg.number(canvas::margin) << "\" y=\"";
        svg.number(top + 26) << "\">" << layer_title(layer.layer) << "<tspan class=\"ln\" dx=\"14\">"
                             << layer_note(layer.layer) << "</tspan></text>\n";
        std::int64_t keyboard_top = top + stack::layer_heading;
        for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
            // The group moves the origin to the keyboard's corner, as the figure is given no
            // position of its own.
            svg << "<g transform=\"translate(";
            svg.number(canvas::margin) << ',';
            svg.number(keyboard_top) << ")\">\n";
            write_keyboard_figure(out, plan, {layer.layer, layer.keyboards[i]});
            svg << "</g>\n";
            keyboard_top += keyboard_figure_size(layer.layer).height + stack::keyboard_gap;
        }
        svg << "</g>\n";
        top += layer_height(layer);
    }
    write_left_out(svg, plan, left_out_top);
    write_unshown_columns(out, plan, records, list_top);
    svg << "</svg>\n";
}

}  // namespace bindlist

#include "views/html/keyboard_section.hpp"

#include <cstddef>
#include <string_view>

#include "views/keyboards/marks_explanation.hpp"

namespace bindlist {
namespace {

constexpr std::string_view paper_sentence =
    "The table of every binding gives each key's name and code, and the command's name, id and flags.";

// What the keyboards' marks and looks mean, in one paragraph. Paper cannot
// show a tooltip: there the sheet points to the table instead.
void write_marks_explanation(MarkupWriter& html) {
    html << "<p>" << keyboards_sentence << " On a key, ";
    for (std::size_t i = 0; i < mark_meanings.size(); ++i) {
        html << (i == 0                          ? ""
                 : i + 1 == mark_meanings.size() ? " and "
                                                 : ", ")
             << "<b>" << mark_meanings[i].mark << "</b> " << (i == 0 ? "marks a command " : "")
             << mark_meanings[i].meaning;
    }
    html << "; a dashed key has nothing bound. " << prefix_key_clause << ", and leads to the keyboards of its layer. "
         << "<span class=\"screen\">" << tooltip_sentence << "</span><span class=\"paper\">" << paper_sentence
         << "</span></p>\n";
}

// The prefix that the paper's copies put before their ids, which the
// screen's figures hold already.
constexpr std::string_view paper_id_prefix = "paper-";

// One figure in its block; `share`, where it is not 0, the block's width in
// hundredths of a per cent of the page's.
void write_figure(MarkupWriter& html, std::string_view classes, int share, const KeymapPlan& plan, KeyboardId keyboard,
                  const FigureOptions& options) {
    html << "<div class=\"" << classes << "\"";
    if (share != 0) {
        html << " style=\"width:";
        html.count(static_cast<std::size_t>(share / 100)) << ".";
        html.count(static_cast<std::size_t>(share % 100 / 10));
        html.count(static_cast<std::size_t>(share % 10)) << "%\"";
    }
    html << ">\n";
    write_keyboard_figure(html.buffer(), plan, keyboard, options);
    html << "</div>\n";
}

// The keys' keyboards: on screen each whole; on paper first each one's main
// block, then the rest of them two to a row, at the main blocks' scale.
void write_keys_layer(MarkupWriter& html, const KeymapPlan& plan, const LayerPlan& layer) {
    FigureOptions whole;
    whole.link_prefix_keys = true;
    FigureOptions part;
    part.id_prefix = paper_id_prefix;
    for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
        write_figure(html, "kb screen", 0, plan, {layer.layer, layer.keyboards[i]}, whole);
    }
    part.part = KeyboardPart::main_block;
    const int main_width = keyboard_figure_size(layer.layer, part).width;
    for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
        write_figure(html, "kb paper", 0, plan, {layer.layer, layer.keyboards[i]}, part);
    }
    part.part = KeyboardPart::rest;
    const int rest_width = keyboard_figure_size(layer.layer, part).width;
    // The rest's share of the width a main block takes, in hundredths of a
    // per cent.
    const int share = rest_width * 10000 / main_width;
    html << "<div class=\"paper rests\">\n";
    for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
        write_figure(html, "kb", share, plan, {layer.layer, layer.keyboards[i]}, part);
    }
    html << "</div>\n";
}

}  // namespace

void write_keyboard_section(MarkupWriter& html, const KeymapPlan& plan) {
    html << "<section id=\"keyboards\">\n<h2>Keyboards</h2>\n";
    if (plan.layers.empty()) {
        html << "<p>No key of the file runs a command.</p>\n</section>\n";
        return;
    }
    write_marks_explanation(html);
    for (const LayerPlan& layer : plan.layers) {
        html << "<div class=\"layer\" id=\"" << layer_anchor(layer.layer) << "\">\n<h3>" << layer_title(layer.layer)
             << "</h3>\n<p>" << layer_note(layer.layer) << ".</p>\n";
        if (layer.layer == Layer::keys) {
            write_keys_layer(html, plan, layer);
        } else {
            // A layer after a prefix has the main block alone, which fits a
            // page as it is.
            FigureOptions whole;
            for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
                write_figure(html, "kb", 0, plan, {layer.layer, layer.keyboards[i]}, whole);
            }
        }
        html << "</div>\n";
    }
    html << "</section>\n";
}

}  // namespace bindlist

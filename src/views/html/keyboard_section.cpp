#include "views/html/keyboard_section.hpp"

#include <cstddef>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "views/html/keyboard_card.hpp"
#include "views/keyboards/marks_explanation.hpp"

namespace bindlist {
namespace {

// What the keyboards' marks and looks mean, in one paragraph, for the
// screen alone: paper prints the card and its own key to it, and shows no
// tooltip to point at.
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
         << tooltip_sentence << "</p>\n";
}

// What the card on paper shows.
constexpr std::string_view card_key =
    "<p>On each key, the ways of pressing it that run a command: <b>K</b> the key alone, <b>S</b> with Shift, "
    "<b>C</b> with Ctrl, <b>SC</b> with Shift and Ctrl; <b>P</b> where it is a prefix key, pressed and let go "
    "before a second key. The lines under it name each key's command, layer by layer, a command on the "
    "editor's menu in bold.</p>\n";

// One figure in its block.
void write_figure(MarkupWriter& html, const KeymapPlan& plan, KeyboardId keyboard, const FigureOptions& options) {
    html << "<div class=\"kb\">\n";
    write_keyboard_figure(html.buffer(), plan, keyboard, options);
    html << "</div>\n";
}

// A layer's bindings as lines, one list for each of its keyboards: the key's
// name and the command's, keys in the order the keyboard shows them. Where
// a keyboard cannot be shown (a phone's narrow screen, paper), these say
// what it holds.
void write_layer_lines(MarkupWriter& html, const KeymapPlan& plan, const LayerPlan& layer) {
    html << "<div class=\"lines\">\n";
    for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
        const KeyboardId keyboard{layer.layer, layer.keyboards[i]};
        html << "<div class=\"state\"><h4>" << keyboard_title(keyboard) << "</h4>\n<ul>\n";
        for (const KeyCap& key : keyboard_layout) {
            const std::size_t place = place_number(keyboard.layer, key.key, keyboard.state);
            if (!plan.place_used[place]) {
                continue;
            }
            const BindingRecord& record = plan.at_place[place];
            html << "<li><span class=\"k\">";
            html.name(key_name(record.key_code)) << "</span> <span class=\"" << (record.on_menu != 0 ? "c m" : "c")
                                                 << "\">";
            html.name(command_name(record.command_id)) << "</span></li>\n";
        }
        html << "</ul></div>\n";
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
    html << "<div class=\"paper\">\n" << card_key;
    write_keyboard_card(html, plan);
    html << "</div>\n";
    for (const LayerPlan& layer : plan.layers) {
        html << "<div class=\"layer\" id=\"" << layer_anchor(layer.layer) << "\">\n<h3>" << layer_title(layer.layer)
             << "</h3>\n<p>" << layer_note(layer.layer) << ".</p>\n";
        FigureOptions whole;
        whole.link_prefix_keys = layer.layer == Layer::keys;
        for (std::size_t i = 0; i < layer.keyboard_count; ++i) {
            write_figure(html, plan, {layer.layer, layer.keyboards[i]}, whole);
        }
        write_layer_lines(html, plan, layer);
        html << "</div>\n";
    }
    html << "</section>\n";
}

}  // namespace bindlist

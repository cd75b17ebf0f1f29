/*
 * Draws the paper card as one SVG: each cap of the keyboard layout becomes a group moved to the
 * key's place, holding its outline, its label and up to four corner texts. What a corner says is
 * looked up in the plan by key and modifier state. The sizes are constants, checked at compile
 * time so that the texts fit their keys.
 */
#include "views/html/keyboard_card.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/keyboard_layout.hpp"

namespace bindlist {
namespace {

// A key unit across and down, in px: three lines of 8.5 px each.
constexpr int unit_across = 43;
constexpr int unit_down = 36;
// Layout measures are in hundredths of a key unit, hence the division by 100 here and wherever a
// key is placed.
constexpr int card_height = board_height * unit_down / 100;
static_assert(board_width * unit_across / 100 == card_width_px);

constexpr int inset = 1;
constexpr int text_side = 4;
constexpr int label_baseline = 10;
constexpr int upper_baseline = 21;
constexpr int lower_baseline = 31;
static_assert(lower_baseline + 3 < unit_down - inset, "the lower corners' texts stay inside the key");

// Each state's word and its corner: upper or lower, left or right.
struct Corner {
    ModifierState state;
    std::string_view word;
    bool upper;
    bool right;
};
constexpr std::array<Corner, modifier_state_count> corners = {{
    {ModifierState::plain, "K", false, false},
    {ModifierState::shift, "S", true, false},
    {ModifierState::ctrl, "C", false, true},
    {ModifierState::shift_ctrl, "SC", true, true},
}};
constexpr std::string_view prefix_word = "P";
// Two corners' words side by side within the narrowest key, at 0.62 em a
// character and a gap of one: "S" and "SC".
static_assert((1 + 1 + 2) * 85 * 62 / 1000 + 2 * text_side <= unit_across, "two corners fit a key of one unit");
// Every cap's label within its key.
static_assert(
    [] {
        for (const KeyCap& key : keyboard_layout) {
            // 85 is the text size in tenths of a px and 62 the character width in hundredths of an
            // em, so dividing by 1000 gives whole px. On a key of one unit (43 px), six characters
            // take 31 + 8 = 39 px and pass; seven take 36 + 8 = 44 px and stop the build.
            if (static_cast<int>(key.label.size()) * 85 * 62 / 1000 + 2 * text_side > key.width * unit_across / 100) {
                return false;
            }
        }
        return true;
    }(),
    "a cap's label fits its key");

}  // namespace

void write_keyboard_card(MarkupWriter& html, const KeymapPlan& plan) {
    if (plan.layers.empty()) {
        return;
    }
    html << "<svg class=\"card\" width=\"";
    html.count(card_width_px) << "\" height=\"";
    html.count(card_height) << "\" viewBox=\"0 0 ";
    html.count(card_width_px) << " ";
    html.count(card_height) << "\">\n";
    for (const KeyCap& key : keyboard_layout) {
        // Each measure is rounded down on its own, which may leave a gap of 1 px between
        // neighbours but no overlap: a key at 150 with width 150 spans 64 to 128, and the next, at
        // 300, starts at 129.
        const int x = key.x * unit_across / 100;
        const int y = key.y * unit_down / 100;
        const int width = key.width * unit_across / 100;
        const int height = key.height * unit_down / 100;
        bool bound = false;
        for (const Corner& corner : corners) {
            // Only places that run a command count here, so a key whose sole mark is "P" keeps the
            // unbound look.
            bound = bound || plan.place_used[place_number(Layer::keys, key.key, corner.state)];
        }
        html << "<g class=\"" << (bound ? "ck bound" : "ck") << "\" transform=\"translate(";
        html.count(static_cast<std::size_t>(x)) << ",";
        html.count(static_cast<std::size_t>(y)) << ")\"><rect x=\"";
        html.count(inset) << "\" y=\"";
        html.count(inset) << "\" width=\"";
        html.count(static_cast<std::size_t>(width - 2 * inset)) << "\" height=\"";
        html.count(static_cast<std::size_t>(height - 2 * inset)) << "\" rx=\"3\"/><text class=\"cl\" x=\"";
        html.count(text_side) << "\" y=\"";
        html.count(label_baseline) << "\">";
        html.name(key.label) << "</text>";
        for (const Corner& corner : corners) {
            const bool used = plan.place_used[place_number(Layer::keys, key.key, corner.state)];
            const LayerInfo* opens = prefix_opened_at(key.key, corner.state);
            // "P" takes the corner over the state's own word where a place both runs a command and
            // opens a drawn layer.
            const bool prefix = opens != nullptr && plan.layer_drawn(opens->layer);
            if (!used && !prefix) {
                continue;
            }
            html << "<text class=\"" << (prefix ? "cs px" : "cs") << "\"";
            if (corner.right) {
                html << " text-anchor=\"end\"";
            }
            html << " x=\"";
            html.count(static_cast<std::size_t>(corner.right ? width - text_side : text_side)) << "\" y=\"";
            html.count(corner.upper ? upper_baseline : lower_baseline) << "\">"
                                                                       << (prefix ? prefix_word : corner.word)
                                                                       << "</text>";
        }
        html << "</g>\n";
    }
    html << "</svg>\n";
}

}  // namespace bindlist

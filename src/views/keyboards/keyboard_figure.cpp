#include "views/keyboards/keyboard_figure.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/name_lookup.hpp"
#include "views/fixed_format.hpp"
#include "views/keyboards/binding_marks.hpp"
#include "views/keyboards/legend_fit.hpp"
#include "views/markup_writer.hpp"
#include "views/padded_text.hpp"

namespace bindlist {
namespace {

// A figure, in px: the title and its note above the keys, then the keys,
// one key unit to every 100 hundredths of the layout.
namespace figure {

constexpr int heading_height = 34;
constexpr int title_baseline = 22;
constexpr int note_gap = 12;

constexpr int px(int hundredths) {
    return hundredths * key_unit_px / 100;
}

// The widest a figure may be: a 1280-px window less its margins and its
// scroll bar.
constexpr int widest = 1240;

// A prefix's keyboard: the keys that can follow a prefix, from the number
// row down; as wide as the rightmost of them reaches, in hundredths.
constexpr int prefix_block_top = keyboard_rows::number_row;
constexpr int prefix_block_width = [] {
    int right = 0;
    for (const KeyCap& cap : keyboard_layout) {
        if (can_follow_prefix(cap.key) && cap.x + cap.width > right) {
            right = cap.x + cap.width;
        }
    }
    return right;
}();

static_assert(px(main_block_width) * 100 == main_block_width * key_unit_px, "the main block ends on a whole px");
static_assert(px(main_block_width) <= widest, "a whole keyboard fits a laptop's window");
static_assert(px(prefix_block_width) <= px(main_block_width));

}  // namespace figure

// A key, in px from its own top left corner: the cap inside the key's
// square, the label at its top left, the marks at its top right, and the
// legend below them.
namespace cap {

constexpr int inset = 2;
constexpr int corner = 6;
constexpr int label_x = 6;
constexpr int label_baseline = 14;
constexpr int marks_right = 6;
constexpr int legend_top = 18;    // below the label's line
constexpr int legend_bottom = 6;  // above the cap's lower edge
constexpr int legend_side = 3;    // from each side of the key
constexpr int small_font = 10;    // the label, the marks, a prefix key's and a held key's words
constexpr int small_pitch = 12;

constexpr int legend_width(int key_width) {
    return key_width - 2 * legend_side;
}

}  // namespace cap

// Markup of fixed pieces and the cap's fixed numbers, made at compile time,
// so that each key copies it rather than converting the same numbers: a
// large file's drawing has nearly a thousand keys.
using CapMarkup = PaddedText<48>;

namespace cap_text {

using fixed_format::int16_text;
//   <rect x="INSET" y="INSET" width="   then the width,
//   " height="                          then the height,
//   " rx="CORNER"/>
constexpr CapMarkup rect_start = padded<CapMarkup::room>(
    {"<rect x=\"", int16_text(cap::inset).view(), "\" y=\"", int16_text(cap::inset).view(), "\" width=\""});
constexpr CapMarkup rect_end = padded<CapMarkup::room>({"\" rx=\"", int16_text(cap::corner).view(), "\"/>"});
//   <text class="cap" x="LABEL_X" y="LABEL_BASELINE">   then the label
constexpr CapMarkup label_start = padded<CapMarkup::room>({"<text class=\"cap\" x=\"", int16_text(cap::label_x).view(),
                                                           "\" y=\"", int16_text(cap::label_baseline).view(), "\">"});
//   <text class="mk" text-anchor="end" x="   then the x,
//   " y="LABEL_BASELINE">                   then the marks
constexpr CapMarkup marks_after_x = padded<CapMarkup::room>({"\" y=\"", int16_text(cap::label_baseline).view(), "\">"});

}  // namespace cap_text

// The last line of a prefix key's words: the layer that it opens.
constexpr std::array<std::string_view, layer_count> layer_words = {
    "", "ESC layer", "Ctrl-B layer", "Ctrl-F layer", "Ctrl-X layer",
};
static_assert(
    [] {
        for (const LayerInfo& info : layers) {
            const std::string_view words = layer_words[layer_index(info.layer)];
            if (info.prefix_bit != 0 &&
                (words.size() != info.name.size() + 6 || !words.starts_with(info.name) || !words.ends_with(" layer"))) {
                return false;
            }
        }
        return true;
    }(),
    "each prefix's layer named as the layers name it");

constexpr std::size_t state_index(ModifierState state) {
    return static_cast<std::size_t>(state);
}

// Whether a keyboard of the layer shows the key.
bool shown_on(const KeyCap& key, Layer layer) {
    return layer == Layer::keys || can_follow_prefix(key.key);
}

// A place in a figure, or a figure's size, in hundredths of a key unit.
struct Hundredths {
    int x = 0;
    int y = 0;
};

// Where a key's top left corner stands in the layer's figure.
Hundredths key_spot(const KeyCap& key, Layer layer) {
    if (layer != Layer::keys) {
        return {key.x, key.y - figure::prefix_block_top};
    }
    if (in_main_block(key)) {
        return {key.x, key.y};
    }
    return {key.x - rest_band_shift, key.y + rest_band_top};
}

Hundredths figure_extent(Layer layer) {
    if (layer != Layer::keys) {
        return {figure::prefix_block_width, board_height - figure::prefix_block_top};
    }
    return {main_block_width, rest_band_top + board_height};
}

// Lines of the legend, centred about the middle of the room under the
// label: `count` lines of `pitch` px for a font of `font` px. Gives the
// first baseline, in tenths of a px.
int first_baseline_tenths(int key_height, std::size_t count, int pitch, int font) {
    const int middle_tenths = (cap::legend_top + key_height - cap::legend_bottom) * 5;
    return middle_tenths - static_cast<int>(count - 1) * pitch * 5 + font * 35 / 10;
}

void write_lines(MarkupWriter& svg, std::string_view css_class, int key_width, int key_height, int font, int pitch,
                 const std::string_view* lines, std::size_t count, bool table_text) {
    const int x = key_width / 2;
    int baseline = first_baseline_tenths(key_height, count, pitch, font);
    svg << "<text class=\"" << css_class << "\" text-anchor=\"middle\" x=\"";
    svg.number(x) << "\" y=\"";
    svg.tenths(baseline) << "\">";
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            baseline += pitch * 10;
            svg << "<tspan x=\"";
            svg.number(x) << "\" y=\"";
            svg.tenths(baseline) << "\">";
        }
        if (table_text) {
            svg.name(lines[i]);
        } else {
            svg << lines[i];
        }
        if (i != 0) {
            svg << "</tspan>";
        }
    }
    svg << "</text>";
}

void write_name(MarkupWriter& svg, std::string_view name, int key_width, int key_height) {
    const NameLines fit = fit_name(name, cap::legend_width(key_width));
    std::array<std::string_view, max_name_lines> lines{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < fit.count; ++i) {
        lines[i] = name.substr(start, fit.ends[i] - start);
        start = fit.ends[i];
    }
    const bool small = fit.font_px != name_font_px;
    write_lines(svg, small ? "nm sm" : "nm", key_width, key_height, fit.font_px, fit.font_px + 2, lines.data(),
                fit.count, true);
}

// What a key is on one keyboard.
enum class KeyRole : std::uint8_t { bound, unbound, held, prefix };

struct KeyView {
    KeyRole role;
    const BindingRecord* record;   // bound
    const LayerInfo* opens;        // prefix: the layer it opens
    std::uint16_t code;            // the place's key code, or 0
    const PlaceRepeats* repeats = nullptr;  // bound: the later records of its code
};

KeyView view_of(const KeymapPlan& plan, KeyboardId keyboard, Key key) {
    const std::size_t place = place_number(keyboard.layer, key, keyboard.state);
    if (plan.place_used[place]) {
        return {KeyRole::bound, &plan.at_place[place], nullptr, code_at_place[place], &plan.repeats_at_place[place]};
    }
    if (keyboard.layer == Layer::keys) {
        if (const LayerInfo* opens = prefix_opened_at(key, keyboard.state)) {
            return {KeyRole::prefix, nullptr, opens, 0};
        }
    }
    if (held_in(keyboard.state, key)) {
        return {KeyRole::held, nullptr, nullptr, 0};
    }
    return {KeyRole::unbound, nullptr, nullptr, code_at_place[place]};
}

// The cap's label: the key's own, or on a keyboard of Shift after a prefix
// the character that the key types there.
void write_label(MarkupWriter& svg, KeyboardId keyboard, const KeyCap& key) {
    const char shifted =
        keyboard.layer != Layer::keys && keyboard.state == ModifierState::shift ? shifted_after_prefix(key.key) : 0;
    write_key_label(svg, shifted != 0 ? std::string_view(&shifted, 1) : key.label);
}

void write_tooltip(MarkupWriter& svg, const KeyView& view, const KeyCap& key) {
    svg << "<title>";
    switch (view.role) {
        case KeyRole::bound:
            write_binding_tooltip(svg, *view.record);
            write_repeats_note(svg, view.repeats->count, view.repeats->first + std::size_t{1});
            break;
        case KeyRole::unbound:
            if (view.code != 0) {
                svg.name(key_name(view.code)) << " (";
                svg.hex4(view.code) << "): nothing bound";
            } else {
                svg.name(key_titles[key_index(key.key)]) << ": no key code here";
            }
            break;
        case KeyRole::held:
            svg.name(key_titles[key_index(key.key)]) << ", held";
            break;
        case KeyRole::prefix:
            svg << view.opens->name << ": pressed first, then a second key";
            break;
    }
    svg << "</title>";
}

void write_key(MarkupWriter& svg, const KeymapPlan& plan, KeyboardId keyboard, const KeyCap& key,
               const FigureOptions& options) {
    const KeyView view = view_of(plan, keyboard, key.key);
    const int width = figure::px(key.width);
    const int height = figure::px(key.height);
    const bool opens_drawn = view.role == KeyRole::prefix && plan.layer_drawn(view.opens->layer);
    const bool link = opens_drawn && options.link_prefix_keys;
    if (link) {
        svg << "<a href=\"#" << layer_anchor(view.opens->layer) << "\">";
    }
    svg << "<g class=\"key ";
    switch (view.role) {
        case KeyRole::bound:
            svg << (view.record->on_menu != 0 ? "bound menu" : "bound");
            break;
        case KeyRole::unbound:
            svg << "unbound";
            break;
        case KeyRole::held:
            svg << "held";
            break;
        case KeyRole::prefix:
            svg << "prefix";
            break;
    }
    svg << "\" data-key=\"" << key_ids[key_index(key.key)] << '"';
    if (view.role == KeyRole::bound) {
        svg << " id=\"" << binding_anchor_prefix;
        svg.hex4(view.record->key_code) << "\" data-key-code=\"";
        svg.hex4(view.record->key_code) << "\" data-slot=\"" << modifier_state_ids[state_index(keyboard.state)] << '"';
    }
    const Hundredths spot = key_spot(key, keyboard.layer);
    svg << " transform=\"translate(";
    svg.number(figure::px(spot.x)) << ',';
    svg.number(figure::heading_height + figure::px(spot.y)) << ")\">";
    write_tooltip(svg, view, key);
    write_key_cap(svg, width, height);
    write_label(svg, keyboard, key);
    switch (view.role) {
        case KeyRole::bound: {
            write_key_marks(svg, marks_of(*view.record).view(), width);
            write_name(svg, command_name(view.record->command_id), width, height);
            break;
        }
        case KeyRole::unbound:
            break;
        case KeyRole::held: {
            const std::string_view word = "held";
            write_lines(svg, "hd", width, height, cap::small_font, cap::small_pitch, &word, 1, false);
            break;
        }
        case KeyRole::prefix: {
            // "pressed first, opens ESC layer", or where nothing is bound
            // after it, "pressed first; none bound after".
            const std::array<std::string_view, 3> words =
                opens_drawn ? std::array<std::string_view, 3>{"pressed", "first, opens",
                                                              layer_words[layer_index(view.opens->layer)]}
                            : std::array<std::string_view, 3>{"pressed", "first; none", "bound after"};
            write_lines(svg, "px", width, height, cap::small_font, cap::small_pitch, words.data(), words.size(), false);
            break;
        }
    }
    svg << "</g>";
    if (link) {
        svg << "</a>";
    }
    svg << '\n';
}

}  // namespace

FigureSize keyboard_figure_size(Layer layer) {
    const Hundredths extent = figure_extent(layer);
    return {figure::px(extent.x), figure::px(extent.y) + figure::heading_height};
}

void write_keyboard_figure(TextBuffer& out, const KeymapPlan& plan, KeyboardId keyboard, const FigureOptions& options) {
    if (!plan.keyboard_drawn(keyboard)) {
        return;
    }
    const FigureSize size = keyboard_figure_size(keyboard.layer);
    MarkupWriter svg(out);
    svg << "<svg class=\"keyboard\" id=\"" << keyboard_anchor(keyboard) << "\" width=\"";
    svg.number(size.width) << "\" height=\"";
    svg.number(size.height) << "\" viewBox=\"0 0 ";
    svg.number(size.width) << ' ';
    svg.number(size.height) << "\" data-layer=\"" << layers[layer_index(keyboard.layer)].name << "\" data-state=\""
                            << modifier_state_ids[state_index(keyboard.state)] << "\">\n";
    svg << "<text class=\"kt\" x=\"0\" y=\"";
    svg.number(figure::title_baseline) << "\">" << keyboard_title(keyboard) << "<tspan class=\"kn\" dx=\"";
    svg.number(figure::note_gap) << "\">" << keyboard_note(keyboard) << "</tspan></text>\n";
    for (const KeyCap& key : *plan.layout->caps) {
        if (shown_on(key, keyboard.layer)) {
            write_key(svg, plan, keyboard, key, options);
        }
    }
    svg << "</svg>\n";
}

void write_key_cap(MarkupWriter& svg, int width, int height) {
    svg << cap_text::rect_start.view();
    svg.number(width - 2 * cap::inset) << "\" height=\"";
    svg.number(height - 2 * cap::inset) << cap_text::rect_end.view();
}

void write_key_label(MarkupWriter& svg, std::string_view label) {
    svg << cap_text::label_start.view();
    svg.name(label) << "</text>";
}

void write_key_marks(MarkupWriter& svg, std::string_view marks, int width) {
    if (marks.empty()) {
        return;
    }
    svg << "<text class=\"mk\" text-anchor=\"end\" x=\"";
    svg.number(width - cap::marks_right) << cap_text::marks_after_x.view() << marks << "</text>";
}

}  // namespace bindlist

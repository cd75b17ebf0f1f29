#include "views/svg/svg_drawing.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "keymap/binding_flags.hpp"
#include "keymap/name_lookup.hpp"
#include "text/xml_text.hpp"
#include "views/fixed_format.hpp"
#include "views/keyboards/key_placement.hpp"
#include "views/keyboards/key_placement_lookup.hpp"
#include "views/keyboards/keyboard_layout.hpp"
#include "views/keyboards/legend_fit.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

// The sheet, in drawing units. A key unit is 100 units on the keyboard of
// the keys alone; the keyboards after a prefix, which carry fewer slots, are
// drawn at 76 % of that, two beside each other, and the key to the marks
// takes a cell of the same size.
namespace sheet {

// The keys' keyboard at the top left, the key to the marks beside it, and the
// keyboards after a prefix below, two to a row, at 98 % (so two fit the same
// width); without the keys' keyboard the key to the marks takes the first
// place of that grid.
constexpr int margin = 40;
constexpr int header_height = 100;
constexpr int title_height = 44;  // a layer's title above its keyboard
constexpr int gap = 40;
constexpr int legend_width = 700;
constexpr int inner_width = board_width + gap + legend_width;
constexpr int width = inner_width + 2 * margin;
constexpr int keys_block_height = title_height + board_height;
constexpr int cell_scale_percent = 98;
constexpr int cell_width = (main_block_width * cell_scale_percent + 99) / 100;
constexpr int cell_height = title_height + (board_height * cell_scale_percent + 99) / 100;
constexpr int cells_per_row = 2;
static_assert(cell_scale_percent >= 10 && cell_scale_percent < 100);
static_assert(cells_per_row * cell_width + (cells_per_row - 1) * gap <= inner_width);
static_assert(legend_width <= cell_width && keys_block_height <= cell_height + gap);

// The list of records that no key shows: four columns of lines.
constexpr int list_columns = 4;
constexpr int list_column_gap = 20;
constexpr int list_column_width = (inner_width - (list_columns - 1) * list_column_gap) / list_columns;
constexpr int list_title_height = 44;
constexpr int list_line_pitch = 22;

// The largest size in millimetres: a landscape A4 or US Letter page (at most
// 279.4 by 210 mm), less half an inch on each side for the printer's margins.
constexpr std::int64_t page_width_tenths_mm = 2540;
constexpr std::int64_t page_height_tenths_mm = 1840;

}  // namespace sheet

// A key, in units of its keyboard: the cap inside the key's square, the
// label at its top left, then the slots, one band each from the top.
namespace cap {

constexpr int inset = 3;
constexpr int corner = 8;
constexpr int label_x = 9;
constexpr int label_baseline = 18;
constexpr int slots_top = 21;
constexpr int slots_bottom_margin = 5;
constexpr int text_left = 7;
constexpr int text_right_margin = 7;
constexpr int marks_font_max = 10;
constexpr int legend_font_max_tenths = 130;

}  // namespace cap

constexpr std::array<std::string_view, slot_count> slot_ids = {"plain", "shift", "ctrl", "shift-ctrl"};

// The flags as the drawing marks them: one letter each, and "+" for any of
// the bits that have no word.
struct FlagMark {
    std::uint8_t mask;
    char mark;
    std::string_view css_class;
};
constexpr std::array<FlagMark, 3> flag_marks = {{
    {FLAG_NOREMAP, 'N', " noremap"},
    {FLAG_ALTERED, 'A', " altered"},
    {FLAG_ALWAYSUSE, 'U', " alwaysuse"},
}};
constexpr std::uint8_t unnamed_flag_bits = static_cast<std::uint8_t>(~(FLAG_NOREMAP | FLAG_ALTERED | FLAG_ALWAYSUSE));
constexpr char menu_mark = 'M';
constexpr std::size_t marks_max = 5;  // M, N, A, U and +

struct Marks {
    std::array<char, marks_max> chars{};
    std::size_t size = 0;
    std::string_view view() const { return {chars.data(), size}; }
};

Marks marks_of(const BindingRecord& record) {
    Marks marks;
    if (record.command_id != 0 && record.on_menu != 0) {
        marks.chars[marks.size++] = menu_mark;
    }
    for (const FlagMark& flag : flag_marks) {
        if ((record.flags & flag.mask) != 0) {
            marks.chars[marks.size++] = flag.mark;
        }
    }
    if ((record.flags & unnamed_flag_bits) != 0) {
        marks.chars[marks.size++] = '+';
    }
    return marks;
}

// Writing into the chunked buffer: text, numbers and table names.
class Svg {
public:
    explicit Svg(TextSink& sink) : out_(sink) {}

    Svg& operator<<(std::string_view text) {
        out_.text(text);
        return *this;
    }
    Svg& operator<<(char c) {
        out_.text(std::string_view(&c, 1));
        return *this;
    }
    Svg& number(std::int64_t value) {
        out_.reserve(24);
        out_.advance_to(put_number(out_.cursor(), value));
        return *this;
    }
    // A value in tenths, as "12.5", or "12" where it is whole.
    Svg& tenths(std::int64_t value) {
        out_.reserve(24);
        out_.advance_to(put_tenths(out_.cursor(), value));
        return *this;
    }
    Svg& name(std::string_view table_text) {
        out_.reserve(xml_name_room(table_text.size()));
        out_.advance_to(put_xml_name(out_.cursor(), table_text));
        return *this;
    }
    Svg& hex4(std::uint16_t code) {
        out_.reserve(4);
        out_.advance_to(fixed_format::put_hex4(out_.cursor(), code));
        return *this;
    }
    TextBuffer& buffer() { return out_; }

    static char* put_number(char* at, std::int64_t value) {
        if (value < 0) {
            *at++ = '-';
            value = -value;
        }
        char digits[20];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) {
            *at++ = digits[--count];
        }
        return at;
    }
    static char* put_tenths(char* at, std::int64_t value) {
        if (value < 0) {
            *at++ = '-';
            value = -value;
        }
        at = put_number(at, value / 10);
        if (value % 10 != 0) {
            *at++ = '.';
            *at++ = static_cast<char>('0' + value % 10);
        }
        return at;
    }

private:
    TextBuffer out_;
};

enum class Fate : std::uint8_t { drawn, listed, repeat };

// What the drawing makes of the records: which one each slot shows, which
// layers have any, and how many records go to the list.
struct Plan {
    std::vector<BindingRecord> at_place = std::vector<BindingRecord>(place_count);
    std::vector<bool> place_used = std::vector<bool>(place_count);
    std::array<bool, layer_count> layer_drawn{};
    std::array<std::size_t, layer_count * key_count> bindings_on_key{};
    // For each record in file order: drawn, listed, or listed as a repeat.
    std::vector<Fate> fates;
    std::size_t listed = 0;
};

// A record that a key shows: the first of its key code, named, with a
// command. Every other record goes to the list.
Plan plan_drawing(const BindingRecords& records) {
    Plan plan;
    plan.fates.reserve(records.size());
    std::bitset<65536> seen;
    for (const BindingRecord record : records) {
        const bool first = !seen.test(record.key_code);
        seen.set(record.key_code);
        const auto placement = first && record.command_id != 0 ? placement_of(record.key_code) : std::nullopt;
        if (!placement) {
            plan.fates.push_back(first ? Fate::listed : Fate::repeat);
            ++plan.listed;
            continue;
        }
        plan.fates.push_back(Fate::drawn);
        const std::size_t place = place_number(placement->layer, placement->key, placement->slot);
        plan.at_place[place] = record;
        plan.place_used[place] = true;
        plan.layer_drawn[layer_index(placement->layer)] = true;
        ++plan.bindings_on_key[layer_index(placement->layer) * key_count + key_index(placement->key)];
    }
    return plan;
}

constexpr std::string_view style_sheet =
    "<style>\n"
    "text{font-family:sans-serif;fill:#1b1b1b}\n"
    ".sheet{fill:#ffffff}\n"
    ".h1{font-size:34px;font-weight:bold}\n"
    ".sub,.note{font-size:19px;fill:#404040}\n"
    ".lt{font-size:26px;font-weight:bold}\n"
    ".ln{font-size:17px;fill:#505050}\n"
    ".key>rect{fill:#ffffff;stroke:#3c3c3c;stroke-width:1.5}\n"
    ".unbound>rect{fill:#eeeeee;stroke:#b4b4b4;stroke-dasharray:4 3}\n"
    ".held>rect{fill:#cfd9e6;stroke:#101010;stroke-width:5;stroke-dasharray:none}\n"
    ".cap{font-size:13px;font-weight:bold;fill:#6a6a6a}\n"
    ".unbound .cap{fill:#a0a0a0}\n"
    ".held .cap{fill:#101010}\n"
    ".l,.mk,.u,.sample{font-family:monospace}\n"
    ".mk{fill:#8a4b00}\n"
    ".mb{fill:#ffe3a0}\n"
    ".menu .l{font-weight:bold}\n"
    ".u{font-size:16px}\n"
    "</style>\n";

void write_head(Svg& svg, std::string_view path, const KeymapHeader& header, std::int64_t height) {
    // The largest size that keeps the sheet's proportions within the page.
    std::int64_t width_tenths = sheet::page_width_tenths_mm;
    std::int64_t height_tenths = height * sheet::page_width_tenths_mm / sheet::width;
    if (height_tenths > sheet::page_height_tenths_mm) {
        height_tenths = sheet::page_height_tenths_mm;
        width_tenths = static_cast<std::int64_t>(sheet::width) * sheet::page_height_tenths_mm / height;
    }
    const std::string shown_path = xml_text(path);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    svg.tenths(width_tenths) << "mm\" height=\"";
    svg.tenths(height_tenths) << "mm\" viewBox=\"0 0 ";
    svg.number(sheet::width) << ' ';
    svg.number(height) << "\">\n<title>Key map " << shown_path << "</title>\n" << style_sheet;
    svg << "<rect class=\"sheet\" width=\"";
    svg.number(sheet::width) << "\" height=\"";
    svg.number(height) << "\"/>\n";
    svg << "<text class=\"h1\" x=\"";
    svg.number(sheet::margin) << "\" y=\"";
    svg.number(sheet::margin + 34) << "\">Key map " << shown_path << "</text>\n";
    svg << "<text class=\"sub\" x=\"";
    svg.number(sheet::margin) << "\" y=\"";
    svg.number(sheet::margin + 70) << "\">File format ";
    svg.number(header.format_version) << ", written by XOL ";
    svg.buffer().reserve(24);
    char* at = svg.buffer().cursor();
    at = fixed_format::put_decimal(at, header.writer_major);
    *at++ = '.';
    at = fixed_format::put_decimal(at, header.writer_minor, 2);
    *at++ = '.';
    at = fixed_format::put_decimal(at, header.writer_build, 3);
    svg.buffer().advance_to(at);
    svg << ", ";
    svg.number(header.key_count) << " keys. Drawn on a US keyboard layout.</text>\n";
}

void write_title_text(Svg& svg, const BindingRecord& record) {
    svg << "<title>";
    svg.name(key_name(record.key_code)) << " (";
    svg.hex4(record.key_code) << "): ";
    svg.name(command_name(record.command_id)) << " (";
    svg.number(record.command_id) << ')';
    if (record.on_menu != 0) {
        svg << "; on menu";
    }
    svg << "; flags ";
    svg.buffer().reserve(2);
    svg.buffer().advance_to(fixed_format::put_hex2(svg.buffer().cursor(), record.flags));
    for (const FlagSlot& slot : flag_slots) {
        if ((record.flags & slot.mask) != 0) {
            svg << ' ' << slot.word.substr(0, slot.word.size() - 1);
        }
    }
    svg << "</title>";
}

// One binding in its band of a key of `cap_width` units.
void write_binding(Svg& svg, const BindingRecord& record, Slot slot, int cap_width, int band_top, int band_height) {
    const bool on_menu = record.on_menu != 0;
    const Marks marks = marks_of(record);
    svg << "<g class=\"b";
    if (on_menu) {
        svg << " menu";
    }
    for (const FlagMark& flag : flag_marks) {
        if ((record.flags & flag.mask) != 0) {
            svg << flag.css_class;
        }
    }
    svg << "\" data-key-code=\"";
    svg.hex4(record.key_code) << "\" data-slot=\"" << slot_ids[static_cast<std::size_t>(slot)] << "\">";
    write_title_text(svg, record);
    if (on_menu) {
        svg << "<rect class=\"mb\" x=\"";
        svg.number(cap::inset + 2) << "\" y=\"";
        svg.number(band_top) << "\" width=\"";
        svg.number(cap_width - 2 * cap::inset - 4) << "\" height=\"";
        svg.number(band_height) << "\"/>";
    }
    const int marks_font = std::min(band_height * 55 / 100, cap::marks_font_max) * 10;
    const int marks_room = marks.size == 0 ? 0 : counted_width(marks.size, marks_font) + 3;
    const int text_width = cap_width - cap::text_left - cap::text_right_margin - marks_room;
    const std::string_view name = command_name(record.command_id);
    const LegendFit fit = fit_legend(name, text_width, band_height, cap::legend_font_max_tenths);
    // Baselines, in tenths: a line's ascent and descent about its middle.
    const int middle = band_top * 10 + band_height * 5;
    svg << "<text class=\"l\" x=\"";
    svg.number(cap::text_left) << "\" y=\"";
    if (!fit.two_lines) {
        svg.tenths(middle + fit.font_tenths * 35 / 100) << "\" font-size=\"";
        svg.tenths(fit.font_tenths) << "\">";
        svg.name(name);
    } else {
        const int half_pitch = fit.font_tenths * line_pitch_per_hundred / 200;
        svg.tenths(middle - half_pitch + fit.font_tenths * 35 / 100) << "\" font-size=\"";
        svg.tenths(fit.font_tenths) << "\">";
        svg.name(name.substr(0, fit.first_line));
        svg << "<tspan x=\"";
        svg.number(cap::text_left) << "\" y=\"";
        svg.tenths(middle + half_pitch + fit.font_tenths * 35 / 100) << "\">";
        svg.name(name.substr(fit.first_line)) << "</tspan>";
    }
    svg << "</text>";
    if (marks.size != 0) {
        svg << "<text class=\"mk\" x=\"";
        svg.number(cap_width - cap::text_right_margin) << "\" y=\"";
        svg.tenths(middle + marks_font * 35 / 100) << "\" font-size=\"";
        svg.tenths(marks_font) << "\" text-anchor=\"end\">" << marks.view() << "</text>";
    }
    svg << "</g>";
}

bool is_held(const LayerInfo& layer, Key key) {
    for (std::size_t i = 0; i < layer.held_count; ++i) {
        if (layer.held[i] == key) {
            return true;
        }
    }
    return false;
}

void write_key(Svg& svg, const Plan& plan, const LayerInfo& layer, const KeyCap& key, std::size_t bands) {
    const std::size_t on_key = plan.bindings_on_key[layer_index(layer.layer) * key_count + key_index(key.key)];
    const bool held = is_held(layer, key.key);
    svg << "<g class=\"key " << (on_key != 0 ? "bound" : "unbound") << (held ? " held" : "") << "\" data-key=\""
        << key_ids[key_index(key.key)] << "\" transform=\"translate(";
    svg.number(key.x) << ',';
    svg.number(key.y) << ")\"><rect x=\"";
    svg.number(cap::inset) << "\" y=\"";
    svg.number(cap::inset) << "\" width=\"";
    svg.number(key.width - 2 * cap::inset) << "\" height=\"";
    svg.number(key.height - 2 * cap::inset) << "\" rx=\"";
    svg.number(cap::corner) << "\"/><text class=\"cap\" x=\"";
    svg.number(cap::label_x) << "\" y=\"";
    svg.number(cap::label_baseline) << "\">";
    svg.name(key.label);
    if (held) {
        svg << " held";
    }
    svg << "</text>";
    const int band_height = (key.height - cap::slots_top - cap::slots_bottom_margin) / static_cast<int>(bands);
    for (std::size_t slot = 0; slot < bands && on_key != 0; ++slot) {
        const std::size_t place = place_number(layer.layer, key.key, static_cast<Slot>(slot));
        if (plan.place_used[place]) {
            write_binding(svg, plan.at_place[place], static_cast<Slot>(slot), key.width,
                          cap::slots_top + static_cast<int>(slot) * band_height, band_height);
        }
    }
    svg << "</g>\n";
}

constexpr std::string_view layer_note(Layer layer) {
    switch (layer) {
        case Layer::keys:
            return "each key alone, with Shift, with Ctrl, and with both";
        case Layer::esc:
            return "the key pressed after ESC";
        case Layer::ctrl_b:
            return "the key pressed after Ctrl-B";
        case Layer::ctrl_f:
            return "the key pressed after Ctrl-F";
        case Layer::ctrl_x:
            return "the key pressed after Ctrl-X";
    }
    return {};
}

// A layer's title and keyboard, from (x, y) of the sheet, at `scale_percent`.
void write_layer(Svg& svg, const Plan& plan, const LayerInfo& layer, int x, int y, int scale_percent) {
    const bool alone = layer.layer == Layer::keys;
    svg << "<g class=\"layer\" data-layer=\"" << layer.name << "\">\n<text class=\"lt\" x=\"";
    svg.number(x) << "\" y=\"";
    svg.number(y + 28) << "\">" << layer.name << "<tspan class=\"ln\" dx=\"16\">" << layer_note(layer.layer)
                       << "</tspan></text>\n<g class=\"board\" transform=\"translate(";
    svg.number(x) << ',';
    svg.number(y + sheet::title_height) << ')';
    if (scale_percent != 100) {
        svg << " scale(0.";  // a percentage below 100, of two digits
        svg.number(scale_percent) << ')';
    }
    svg << "\">\n";
    const std::size_t bands = alone ? 4 : 3;
    for (const KeyCap& key : keyboard_layout) {
        if (alone || in_main_block(key)) {
            write_key(svg, plan, layer, key, bands);
        }
    }
    svg << "</g>\n</g>\n";
}

// The key to the drawing: two sample keys with their slots named, and what
// the marks and looks mean.
void write_legend(Svg& svg, int x, int y) {
    svg << "<g class=\"legend\" transform=\"translate(";
    svg.number(x) << ',';
    svg.number(y) << ")\">\n"
                     "<text class=\"lt\" x=\"0\" y=\"28\">How to read the keys</text>\n";
    constexpr std::array<std::string_view, 4> alone_slots = {"alone", "Shift", "Ctrl", "Shift-Ctrl"};
    constexpr std::array<std::string_view, 3> prefix_slots = {"alone", "Shift", "Ctrl"};
    auto sample = [&svg](int left, std::string_view label, const auto& slots, std::string_view caption) {
        svg << "<g transform=\"translate(";
        svg.number(left) << ",50) scale(1.4)\"><g class=\"key bound\"><rect x=\"3\" y=\"3\" width=\"94\" "
                            "height=\"94\" rx=\"8\"/><text class=\"cap\" x=\"9\" y=\"18\">"
                         << label << "</text>";
        const int band = (100 - cap::slots_top - cap::slots_bottom_margin) / static_cast<int>(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const int top = cap::slots_top + static_cast<int>(i) * band;
            const LegendFit fit =
                fit_legend(slots[i], 100 - cap::text_left - cap::text_right_margin, band, cap::legend_font_max_tenths);
            svg << "<text class=\"sample\" x=\"7\" y=\"";
            svg.tenths(top * 10 + band * 5 + fit.font_tenths * 35 / 100) << "\" font-size=\"";
            svg.tenths(fit.font_tenths) << "\">" << slots[i] << "</text>";
        }
        svg << "</g><text class=\"ln\" x=\"50\" y=\"114\" font-size=\"12\" text-anchor=\"middle\">" << caption
            << "</text></g>\n";
    };
    sample(0, "A", alone_slots, "no prefix");
    sample(165, "2", prefix_slots, "after a prefix");
    // Beside the samples, then below them.
    constexpr std::array<std::string_view, 5> beside = {
        "A command stands in the slot", "of the modifiers held with its", "key. After a prefix, Shift is",
        "the character the key types",  "with Shift on a US layout.",
    };
    for (std::size_t i = 0; i < beside.size(); ++i) {
        svg << "<text class=\"note\" x=\"335\" y=\"";
        svg.number(72 + static_cast<int>(i) * 26) << "\">" << beside[i] << "</text>\n";
    }
    constexpr int marks_top = 240;
    constexpr std::array<std::string_view, 6> marks = {
        "M  on the editor's menu: bold, on a tinted band",
        "N  NOREMAP     A  ALTERED     U  ALWAYSUSE",
        "+  flag bits that have no word",
        "Grey and dashed: nothing bound to the key.",
        "Thick outline, \"held\": the prefix key, pressed first.",
        "Point at a command to see its key, code, id and flags.",
    };
    svg << "<rect class=\"mb\" x=\"0\" y=\"";
    svg.number(marks_top - 20) << "\" width=\"24\" height=\"27\"/>\n";
    for (std::size_t i = 0; i < marks.size(); ++i) {
        svg << "<text class=\"note\" x=\"4\" y=\"";
        svg.number(marks_top + static_cast<int>(i) * 30) << "\">" << xml_text(marks[i]) << "</text>\n";
    }
    svg << "<g class=\"key unbound\" transform=\"translate(0,";
    svg.number(marks_top + 6 * 30) << ")\"><rect x=\"3\" y=\"3\" width=\"94\" height=\"54\" rx=\"8\"/>"
                                      "<text class=\"cap\" x=\"9\" y=\"18\">unbound</text></g>\n"
                                      "<g class=\"key held\" transform=\"translate(120,";
    svg.number(marks_top + 6 * 30) << ")\"><rect x=\"3\" y=\"3\" width=\"119\" height=\"54\" rx=\"8\"/>"
                                      "<text class=\"cap\" x=\"9\" y=\"18\">Ctrl held</text></g>\n</g>\n";
}

// The layers that the file binds nothing on, named in one line.
void write_left_out(Svg& svg, const Plan& plan, int y) {
    svg << "<text class=\"note\" x=\"";
    svg.number(sheet::margin) << "\" y=\"";
    svg.number(y + 24) << "\">";
    std::size_t left_out = 0;
    for (const LayerInfo& layer : layers) {
        if (!plan.layer_drawn[layer_index(layer.layer)]) {
            svg << (left_out++ == 0 ? "Left out, as the file binds no key there: " : ", ") << layer.name;
        }
    }
    svg << (left_out == 0 ? "Every layer binds at least one key." : ".") << "</text>\n";
}

// The most one line of the list takes: its element around the longest key
// name and command name, each escaped, the widest numbers and every mark.
constexpr std::size_t list_line_room =
    120 + xml_name_room(key_name_max_length) + xml_name_room(command_name_max_length) + 2 * 20 + marks_max;

char* put_list_line(char* at, const BindingRecord& record, bool repeat, int x, std::int64_t y) {
    using fixed_format::put;
    at = put(at, "<text class=\"u\" x=\"");
    at = Svg::put_number(at, x);
    at = put(at, "\" y=\"");
    at = Svg::put_number(at, y);
    at = put(at, "\" data-key-code=\"");
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, "\">");
    at = put_xml_name(at, key_name(record.key_code));
    at = put(at, " (");
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, ")  ");
    if (record.command_id == 0) {
        at = put(at, "no command");
    } else {
        at = put_xml_name(at, command_name(record.command_id));
        at = put(at, " (");
        at = fixed_format::put_decimal(at, record.command_id);
        *at++ = ')';
    }
    const Marks marks = marks_of(record);
    if (marks.size != 0) {
        at = put(at, "  ");
        at = put(at, marks.view());
    }
    if (repeat) {
        at = put(at, "  (repeat)");
    }
    return put(at, "</text>\n");
}

void write_list(Svg& svg, const Plan& plan, const BindingRecords& records, int y) {
    svg << "<g class=\"unplaced\">\n<text class=\"lt\" x=\"";
    svg.number(sheet::margin) << "\" y=\"";
    svg.number(y + 28) << "\">Not on the keyboards<tspan class=\"ln\" dx=\"16\">";
    svg.number(static_cast<std::int64_t>(plan.listed))
        << " records in file order: key codes without a name, keys without a command, and each later record of "
           "a key code</tspan></text>\n";
    const std::int64_t per_column =
        static_cast<std::int64_t>((plan.listed + sheet::list_columns - 1) / sheet::list_columns);
    const std::int64_t top = y + sheet::list_title_height + sheet::list_line_pitch - 6;
    int x = sheet::margin;
    std::int64_t line_y = top;
    std::int64_t in_column = 0;
    TextBuffer& out = svg.buffer();
    auto fate = plan.fates.begin();
    for (const BindingRecord record : records) {
        const Fate this_fate = *fate++;
        if (this_fate == Fate::drawn) {
            continue;
        }
        if (in_column == per_column) {
            x += sheet::list_column_width + sheet::list_column_gap;
            line_y = top;
            in_column = 0;
        }
        out.reserve(list_line_room);
        out.advance_to(put_list_line(out.cursor(), record, this_fate == Fate::repeat, x, line_y));
        line_y += sheet::list_line_pitch;
        ++in_column;
    }
    svg << "</g>\n";
}

}  // namespace

void print_svg(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    const Plan plan = plan_drawing(records);
    const bool keys_drawn = plan.layer_drawn[layer_index(Layer::keys)];
    // The grid below the keys' keyboard: the keyboards after a prefix, and
    // the key to the marks where the keys' keyboard is left out.
    std::size_t cells = keys_drawn ? 0 : 1;
    for (const LayerInfo& layer : layers) {
        cells += layer.layer != Layer::keys && plan.layer_drawn[layer_index(layer.layer)] ? 1u : 0u;
    }
    const int cell_rows = static_cast<int>((cells + sheet::cells_per_row - 1) / sheet::cells_per_row);

    // From the top: the header, the keys' keyboard, the grid, the line of
    // the layers left out, and the list.
    const int keys_top = sheet::margin + sheet::header_height;
    const int cells_top = keys_top + (keys_drawn ? sheet::keys_block_height + sheet::gap : 0);
    const int left_out_top = cells_top + cell_rows * (sheet::cell_height + sheet::gap);
    const int list_top = left_out_top + 44;
    const std::int64_t per_column =
        static_cast<std::int64_t>((plan.listed + sheet::list_columns - 1) / sheet::list_columns);
    const std::int64_t list_height =
        plan.listed == 0 ? 0 : sheet::list_title_height + per_column * sheet::list_line_pitch + 10;
    const std::int64_t height = list_top + list_height + sheet::margin;

    Svg svg(out);
    write_head(svg, path, header, height);
    int cell = 0;
    auto cell_x = [&cell] { return sheet::margin + (cell % sheet::cells_per_row) * (sheet::cell_width + sheet::gap); };
    auto cell_y = [&cell, cells_top] {
        return cells_top + (cell / sheet::cells_per_row) * (sheet::cell_height + sheet::gap);
    };
    if (keys_drawn) {
        write_layer(svg, plan, layers[layer_index(Layer::keys)], sheet::margin, keys_top, 100);
        write_legend(svg, sheet::margin + board_width + sheet::gap, keys_top);
    } else {
        write_legend(svg, cell_x(), cell_y() + sheet::title_height - 10);
        ++cell;
    }
    for (const LayerInfo& layer : layers) {
        if (layer.layer != Layer::keys && plan.layer_drawn[layer_index(layer.layer)]) {
            write_layer(svg, plan, layer, cell_x(), cell_y(), sheet::cell_scale_percent);
            ++cell;
        }
    }
    write_left_out(svg, plan, left_out_top);
    if (plan.listed != 0) {
        write_list(svg, plan, records, list_top);
    }
    svg << "</svg>\n";
}

}  // namespace bindlist

#include "views/svg/svg_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "views/keyboards/binding_marks.hpp"
#include "support/keymap_bytes.hpp"
#include "support/keymap_header.hpp"
#include "support/occurrences.hpp"
#include "support/string_sink.hpp"

namespace bindlist {
namespace {

using testing::count;
using testing::StringSink;

using Record = testing::Binding;

std::string drawing(const std::vector<Record>& records, std::string_view path = "keys.kmp",
                    KeymapHeader header = testing::header_with(0, 3, 10, 412)) {
    const std::vector<std::uint8_t> body = testing::body_bytes(records);
    header.key_count = static_cast<std::int16_t>(records.size());
    StringSink sink;
    print_svg(sink, path, header, BindingRecords(body));
    return sink.text;
}

// A line of the list: where it stands, and its text with runs of spaces as
// they are.
struct ListLine {
    long x, y;
    std::string text;
};

std::vector<ListLine> listed(const std::string& svg) {
    std::vector<ListLine> lines;
    const std::regex line(R"re(<text class="u" x="(\d+)" y="(\d+)" data-key-code="[0-9A-F]{4}">([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it) {
        lines.push_back({std::stol((*it)[1]), std::stol((*it)[2]), (*it)[3]});
    }
    return lines;
}

// The element of the key that shows `code`, up to its end.
std::string bound_key(const std::string& svg, const char* code) {
    const auto at = svg.find(std::string("data-key-code=\"") + code + "\" data-slot");
    if (at == std::string::npos) {
        return {};
    }
    const auto start = svg.rfind("<g class=\"key", at);
    return svg.substr(start, svg.find("</g>", at) + 4 - start);
}

TEST(SvgDrawing, HeaderOnlyDrawsNoKeyboardAndSaysSo) {
    const std::string svg = drawing({});
    EXPECT_TRUE(
        svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(count(svg, "class=\"layer\""), 0u);
    EXPECT_EQ(count(svg, "<svg class=\"keyboard\""), 0u);
    EXPECT_NE(svg.find("Left out, as the file binds no key there: Keys, ESC, Ctrl-B, Ctrl-F, Ctrl-X."),
              std::string::npos);
    EXPECT_EQ(count(svg, "data-key-code"), 0u);
    EXPECT_EQ(svg.find("Not on the keyboards"), std::string::npos);
    EXPECT_NE(svg.find("File format 1, written by XOL 3.10.412, 0 keys."), std::string::npos);
}

// The writer's version as the report shows it, signed, its widest and its
// negative values whole, with nothing written past its room (the test build
// checks every room).
TEST(SvgDrawing, WriterVersionSignedAndWhole) {
    struct Case {
        std::int16_t major, minor, build;
        const char* shown;
    };
    const Case cases[] = {
        {-32768, -32768, -32768, "written by XOL -32768.-32768.-32768, 0 keys."},
        {-1, 5, 7, "written by XOL -1.05.007, 0 keys."},
        {32767, -1, -1, "written by XOL 32767.-1.-01, 0 keys."},
        {2, 5, 1234, "written by XOL 2.05.1234, 0 keys."},
    };
    for (const Case& c : cases) {
        const std::string svg = drawing({}, "k.kmp", testing::header_with(0, c.major, c.minor, c.build));
        EXPECT_NE(svg.find(c.shown), std::string::npos) << c.shown;
    }
}

// Only the layers that show a binding are drawn, and in them only the
// keyboards that do; the others are named.
TEST(SvgDrawing, LayersAndKeyboardsDrawnAndLeftOut) {
    const std::string svg = drawing({{0x1058, 3300, 0, 0}, {0x0241, 0, 0, 0}, {0x1018, 150, 0, 0}});
    EXPECT_EQ(count(svg, "class=\"layer\""), 1u);
    EXPECT_NE(svg.find("<g class=\"layer\" id=\"layer-ctrl-x\" data-layer=\"Ctrl-X\">"), std::string::npos);
    EXPECT_NE(svg.find("Ctrl-X pressed first"), std::string::npos);
    EXPECT_NE(svg.find("Left out, as the file binds no key there: Keys, ESC, Ctrl-B, Ctrl-F."), std::string::npos);
    // Ctrl-X X and Ctrl-X Ctrl-X: the keyboards of the key alone and with
    // Ctrl, not the one with Shift
    EXPECT_NE(svg.find("id=\"keyboard-ctrl-x-plain\""), std::string::npos);
    EXPECT_NE(svg.find("id=\"keyboard-ctrl-x-ctrl\""), std::string::npos);
    EXPECT_EQ(svg.find("id=\"keyboard-ctrl-x-shift\""), std::string::npos);
    EXPECT_EQ(count(svg, "<svg class=\"keyboard\""), 2u);
}

// Every named code bound at once: each on its key once, nothing listed,
// every keyboard of every layer drawn.
TEST(SvgDrawing, EveryNamedCodeBoundAtOnce) {
    std::vector<Record> records;
    for (const KeyNameRow& row : key_name_table) {
        records.push_back({row.code, 3300, 0x07, 1});
    }
    const std::string svg = drawing(records);
    EXPECT_EQ(count(svg, "<g class=\"key bound menu\" data-key=\""), 413u);
    for (const KeyNameRow& row : key_name_table) {
        char code[32];
        std::snprintf(code, sizeof code, "data-key-code=\"%04X\"", row.code);
        EXPECT_EQ(count(svg, code), 1u) << row.name;
    }
    EXPECT_EQ(count(svg, "class=\"layer\""), 5u);
    EXPECT_EQ(count(svg, "<svg class=\"keyboard\""), 4u + 4u * 3u);
    EXPECT_NE(svg.find("Every layer binds at least one key."), std::string::npos);
    EXPECT_TRUE(listed(svg).empty());
}

// Nothing of the file is dropped: a record that no key shows is listed, in
// file order, with its key's name or "Unknown", its code, its command, its
// marks and why.
TEST(SvgDrawing, RecordsNoKeyShowsAreListedInFileOrderWithWhy) {
    const std::string svg = drawing({
        {0x800D, 3300, 0x05, 0},    // Enter: drawn
        {0x0000, 1300, 0x00, 1},    // no name
        {0x800D, 1300, 0x02, 1},    // Enter again
        {0xA00C, 0, 0x02, 1},       // no command: the menu byte is not looked at
        {0x023C, 150, 0xF8, 0},     // ESC <: drawn
        {0x023C, 0xFFFF, 0x00, 0},  // ESC < again, the id -1, which has no name
        {0x8079, 150, 0x08, 0},     // F10, which no row names; a bit without a word
        {0x0000, 150, 0x0A, 0},     // no name, and a repeat
    });
    std::vector<std::string> lines;
    for (const ListLine& line : listed(svg)) {
        lines.push_back(line.text);
    }
    const std::vector<std::string> expected = {
        "Unknown          (0000)  Copy                  (1300)    M      unnamed",
        "Enter            (800D)  Copy                  (1300)    MA     repeat of 1",
        "Ctrl-Keypad 5    (A00C)                                  A      no command",
        "ESC &lt;            (023C)  Unknown               (-1)             repeat of 5",
        "Unknown          (8079)  CaretCentre           (150)     +      unnamed",
        "Unknown          (0000)  CaretCentre           (150)     A+     repeat of 2",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_NE(svg.find("6 records, in file order"), std::string::npos);
    EXPECT_EQ(count(svg, "data-key-code=\"800D\" data-slot"), 1u);
    EXPECT_EQ(count(svg, "data-key-code=\"023C\" data-slot"), 1u);
}

// Each line of the list follows its own record where it differs from the
// record before it in one field alone: the menu byte, the command, the
// flags, the reason.
TEST(SvgDrawing, ListLineFollowsEachFieldOfItsRecord) {
    const std::string svg = drawing({
        {0x7000, 1300, 0x00, 0},
        {0x7001, 1300, 0x00, 1},  // the menu
        {0x7002, 3300, 0x00, 1},  // the command
        {0x7003, 3300, 0x02, 1},  // the flags
        {0x7002, 3300, 0x02, 1},  // the reason
        {0x7004, 0, 0x02, 1},     // no command
        {0x7005, 0, 0x02, 0},     // no command: the menu byte is not looked at
    });
    std::vector<std::string> lines;
    for (const ListLine& line : listed(svg)) {
        lines.push_back(line.text);
    }
    const std::vector<std::string> expected = {
        "Unknown          (7000)  Copy                  (1300)           unnamed",
        "Unknown          (7001)  Copy                  (1300)    M      unnamed",
        "Unknown          (7002)  NewLine               (3300)    M      unnamed",
        "Unknown          (7003)  NewLine               (3300)    MA     unnamed",
        "Unknown          (7002)  NewLine               (3300)    MA     repeat of 3",
        "Unknown          (7004)                                  A      unnamed",
        "Unknown          (7005)                                  A      unnamed",
    };
    EXPECT_EQ(lines, expected);
}

// A list line as the plain way writes it, for a record on a code without a
// name: each field padded with spaces, the marks as the keyboards give them.
std::string plain_list_line(const Record& r, std::string_view why) {
    auto padded = [](std::string text, std::size_t field) {
        text.resize(std::max(text.size(), field), ' ');
        return text;
    };
    char code[8];
    std::snprintf(code, sizeof code, "%04X", r.code);
    const auto id = static_cast<std::int16_t>(r.command);
    BindingRecord record;
    record.key_code = static_cast<std::uint16_t>(r.code);
    record.command_id = id;
    record.flags = static_cast<std::uint8_t>(r.flags);
    record.on_menu = static_cast<std::uint8_t>(r.on_menu);
    const std::string command =
        id == 0 ? std::string(30, ' ')
                : padded(std::string(command_name(id)), 21) + padded(" (" + std::to_string(id) + ")", 9);
    return padded("Unknown", 16) + " (" + code + ")  " + command + "  " +
           padded(std::string(marks_of(record).view()), 5) + "  " + std::string(why);
}

// Every line of a long list is the plain way's, for every flags byte with
// the menu byte 0, 1 and 0x80, with no command, a named one and unknown ids
// of every length and sign; the lines step down by 15 px, their y counted
// past each hundred and past 9,999.
TEST(SvgDrawing, ListLineOfEveryFlagsMenuAndCommand) {
    std::vector<Record> records;
    unsigned code = 0x7000;  // codes without a name, from here on
    for (const unsigned command : {0u, 1300u, 0xFFFBu}) {
        for (const unsigned on_menu : {0u, 1u, 0x80u}) {
            for (unsigned flags = 0; flags < 256; ++flags) {
                records.push_back({code++, command, flags, on_menu});
            }
        }
    }
    for (const unsigned command : {1u, 9u, 10u, 99u, 100u, 9999u, 10000u, 32767u, 0x8000u, 0xFFFFu, 0xFFF6u}) {
        records.push_back({code++, command, 0x05, 1});
    }
    const std::vector<ListLine> lines = listed(drawing(records));
    ASSERT_EQ(lines.size(), records.size());
    const std::size_t per_column = (records.size() + 1) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, plain_list_line(records[i], "unnamed")) << "record " << i;
        EXPECT_EQ(lines[i].y, lines[0].y + static_cast<long>(i % per_column) * 15) << "record " << i;
    }
    EXPECT_LT(lines[0].y, 9999);
    EXPECT_GT(lines[per_column - 1].y, 9999);
}

// The columns' backgrounds: each one's height, left to right.
std::vector<long> column_heights(const std::string& svg) {
    std::vector<long> heights;
    const std::regex rect(R"re(<rect class="col" x="\d+" y="\d+" width="\d+" height="(\d+)"/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it) {
        heights.push_back(std::stol((*it)[1]));
    }
    return heights;
}

// The list keeps its spaces, and fills each column from the top down, one
// line pitch apart, before the next column starts again at the top; each
// column's background is as tall as its own lines and a padding of 8 px
// above and below them. Two columns: a count that fills them exactly, and
// one past it.
TEST(SvgDrawing, ListFillsColumnsDownward) {
    struct Case {
        unsigned records;
        std::vector<std::size_t> per_column;
    };
    const std::vector<Case> cases = {
        {1, {1}}, {2, {1, 1}}, {3, {2, 1}}, {6, {3, 3}}, {7, {4, 3}},
    };
    for (const Case& c : cases) {
        std::vector<Record> records;
        for (unsigned code = 0x0100; code < 0x0100 + c.records; ++code) {
            records.push_back({code, 3300, 0, 0});
        }
        const std::string svg = drawing(records);
        EXPECT_NE(svg.find("<g class=\"unplaced\" xml:space=\"preserve\">"), std::string::npos);
        const std::vector<ListLine> lines = listed(svg);
        ASSERT_EQ(lines.size(), c.records);
        std::size_t at = 0;
        std::vector<long> heights;
        for (std::size_t column = 0; column < c.per_column.size(); ++column) {
            const ListLine& top = lines[at];
            EXPECT_EQ(top.y, lines[0].y) << c.records << " records, column " << column;
            if (column != 0) {
                EXPECT_GT(top.x, lines[0].x + 500) << c.records << " records";
            }
            for (std::size_t i = 0; i < c.per_column[column]; ++i, ++at) {
                EXPECT_EQ(lines[at].x, top.x) << c.records << " records, line " << at;
                EXPECT_EQ(lines[at].y, top.y + static_cast<long>(i) * 15) << c.records << " records, line " << at;
            }
            heights.push_back(static_cast<long>(c.per_column[column]) * 15 + 16);
        }
        EXPECT_EQ(column_heights(svg), heights) << c.records << " records";
    }
}

// However many records, the drawing keeps its width and its keyboards
// their size; the list grows it downward.
TEST(SvgDrawing, ListGrowsTheDrawingDownward) {
    auto size_of = [](const std::string& svg) {
        const std::smatch found = [&svg] {
            std::smatch m;
            std::regex_search(svg, m, std::regex(R"re(width="(\d+)" height="(\d+)" viewBox="0 0 (\d+) (\d+)")re"));
            return m;
        }();
        return std::vector<long>{std::stol(found[1]), std::stol(found[2]), std::stol(found[3]), std::stol(found[4])};
    };
    std::vector<Record> few = {{0x800D, 3300, 5, 0}};
    std::vector<Record> many = few;
    for (unsigned code = 0x0100; code < 0x0100 + 4000; ++code) {
        many.push_back({code | 0x0100, 3300, 0, 0});
    }
    const std::vector<long> small = size_of(drawing(few));
    const std::vector<long> large = size_of(drawing(many));
    EXPECT_EQ(small[0], 1240);
    EXPECT_EQ(large[0], 1240);
    EXPECT_EQ(small[0], small[2]);
    EXPECT_EQ(large[1], large[3]);
    EXPECT_GE(large[1], small[1] + 4000 / 2 * 15);
    const std::string keyboard = "<svg class=\"keyboard\" id=\"keyboard-keys-plain\" width=\"1230\" height=\"1141\"";
    EXPECT_NE(drawing(few).find(keyboard), std::string::npos);
    EXPECT_NE(drawing(many).find(keyboard), std::string::npos);
}

// A binding's key: its classes, tooltip and marks, the menu and each flag
// word, "+" for bits without a word alone, the flags byte in hexadecimal.
TEST(SvgDrawing, BindingShowsMenuFlagsAndMarks) {
    const std::string svg = drawing({
        {0x800D, 3300, 0x05, 1},  // Enter: on the menu, NOREMAP and ALWAYSUSE
        {0x8026, 550, 0x02, 0},   // Up: ALTERED
        {0x8028, 200, 0x08, 0},   // Down: a bit without a word alone
        {0x8025, 350, 0x0A, 0},   // Left: a flags byte past 9
        {0x8027, 450, 0xF0, 0},   // Right: only bits without a word
    });
    EXPECT_NE(bound_key(svg, "800D")
                  .find("<g class=\"key bound menu\" data-key=\"enter\" id=\"key-800D\""
                        " data-key-code=\"800D\" data-slot=\"plain\""),
              std::string::npos);
    EXPECT_NE(bound_key(svg, "800D")
                  .find("<title>Enter (800D): NewLine (3300); on menu; flags 05 NOREMAP "
                        "ALWAYSUSE</title>"),
              std::string::npos);
    EXPECT_NE(bound_key(svg, "800D").find(">MNU</text>"), std::string::npos);
    EXPECT_NE(bound_key(svg, "8026").find("<title>Up (8026): CaretUpSelect (550); flags 02 ALTERED</title>"),
              std::string::npos);
    EXPECT_NE(bound_key(svg, "8026").find(">A</text>"), std::string::npos);
    EXPECT_NE(bound_key(svg, "8028").find("<title>Down (8028): CaretDown (200); flags 08</title>"), std::string::npos);
    EXPECT_NE(bound_key(svg, "8028").find("class=\"mk\" text-anchor=\"end\" x=\"76\" y=\"14\">+</text>"),
              std::string::npos);
    EXPECT_NE(bound_key(svg, "8025").find("flags 0A ALTERED</title>"), std::string::npos);
    EXPECT_NE(bound_key(svg, "8025").find(">A+</text>"), std::string::npos);
    EXPECT_NE(bound_key(svg, "8027").find("flags F0</title>"), std::string::npos);
    EXPECT_NE(bound_key(svg, "8027").find(">+</text>"), std::string::npos);
}

// A name broken over lines only where a word part starts: runs of capitals
// stay whole.
TEST(SvgDrawing, NamesBrokenAtWordParts) {
    const std::string svg = drawing({{0x8070, 3950, 0, 0}, {0xC070, 2550, 0, 0}, {0x8071, 2850, 0, 0}});
    EXPECT_NE(bound_key(svg, "8070").find(">RunDOS<tspan x=\"41\" y=\"58.2\">Command</tspan></text>"),
              std::string::npos)
        << bound_key(svg, "8070");
    EXPECT_NE(bound_key(svg, "C070")
                  .find(">GotoStart<tspan x=\"41\" y=\"51.2\">OfFile</tspan><tspan x=\"41\" "
                        "y=\"65.2\">Select</tspan></text>"),
              std::string::npos)
        << bound_key(svg, "C070");
    EXPECT_NE(bound_key(svg, "8071").find(">HelpOnSDK</text>"), std::string::npos);
}

TEST(SvgDrawing, PathIsEscapedAndWellFormed) {
    const std::string svg = drawing({}, "a<b&c\x1B[1m\xFF.kmp");
    EXPECT_NE(svg.find("<title>Key map a&lt;b&amp;c\xEF\xBF\xBD[1m\xEF\xBF\xBD.kmp</title>"), std::string::npos);
    EXPECT_NE(svg.find(">Key map a&lt;b&amp;c\xEF\xBF\xBD[1m\xEF\xBF\xBD.kmp</text>"), std::string::npos);
    EXPECT_EQ(svg.find('\x1B'), std::string::npos);
    EXPECT_EQ(svg.find('\r'), std::string::npos);
}

// The title's line: "Key map " and the path in 99 cells of the title's
// monospace 20 px, each cell counted at 0.62 of the size, within the 1,230
// px between the drawing's margins. A path shown whole or "…" and its end.
constexpr std::size_t title_cells = 99;
constexpr std::size_t path_room = title_cells - 8;
static_assert(title_cells * 20 * 62 <= 1230 * 100 && (title_cells + 1) * 20 * 62 > 1230 * 100);

std::string title_path(const std::string& svg) {
    const std::string lead = "<text class=\"h1\" xml:space=\"preserve\" x=\"5\" y=\"34\">Key map ";
    const auto at = svg.find(lead);
    if (at == std::string::npos) {
        return "(no title)";
    }
    const auto start = at + lead.size();
    return svg.substr(start, svg.find("</text>", start) - start);
}

// The test's own yardstick: two cells for a character from U+1100 on (the
// Hangul Jamo and every wide script after them), one for any other.
std::size_t cells_of(const std::string& text) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        cells += code >= 0x1100 ? 2 : 1;
        i += length;
    }
    return cells;
}

// A path that fills the line exactly stands whole; one cell more and it is
// shortened to "…" and as much of its end as fits, cut before a whole
// character, with ASCII, two-byte Cyrillic and wide Hangul (U+1100, the
// first of the wide characters) alike. The document's <title> holds the
// whole path.
TEST(SvgDrawing, PathFillsTheTitleLineToItsEdge) {
    const std::string ascii = "a";
    const std::string cyrillic = "\xD0\x9A";  // К, one cell
    const std::string hangul = "\xE1\x84\x80";  // U+1100, two cells
    struct Case {
        std::string name;
        std::string path;
    };
    auto repeat = [](const std::string& unit, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i) {
            text += unit;
        }
        return text;
    };
    const std::vector<Case> edges = {
        {"ASCII", repeat(ascii, path_room)},
        {"Cyrillic", repeat(cyrillic, path_room)},
        {"Hangul and one ASCII", ascii + repeat(hangul, (path_room - 1) / 2)},
    };
    for (const Case& edge : edges) {
        ASSERT_EQ(cells_of(edge.path), path_room) << edge.name;
        const std::string whole = drawing({}, edge.path);
        EXPECT_EQ(title_path(whole), edge.path) << edge.name << " at the line's edge";
        for (const std::string& more : {ascii, hangul}) {
            const std::string longer = more + edge.path;
            const std::string svg = drawing({}, longer);
            EXPECT_NE(svg.find("<title>Key map " + longer + "</title>"), std::string::npos);
            const std::string shown = title_path(svg);
            ASSERT_TRUE(shown.starts_with("\xE2\x80\xA6")) << edge.name << " past the edge: " << shown;
            const std::string end = shown.substr(3);
            EXPECT_TRUE(longer.ends_with(end)) << edge.name;
            EXPECT_NE(static_cast<unsigned char>(end[0]) & 0xC0, 0x80u) << "cut inside a character";
            EXPECT_LE(1 + cells_of(end), path_room) << edge.name << " past the edge";
            EXPECT_GE(1 + cells_of(end) + 2, path_room) << edge.name << ": more cut than the line needs";
        }
    }
}

// 80 Hangul characters take 160 cells: shortened to the line, never shown
// whole as if each took one.
TEST(SvgDrawing, WideCharactersTakeTwoCellsOfTheTitle) {
    std::string path;
    for (int i = 0; i < 80; ++i) {
        path += "\xEA\xB0\x80";  // 가
    }
    const std::string shown = title_path(drawing({}, path));
    ASSERT_TRUE(shown.starts_with("\xE2\x80\xA6")) << shown;
    EXPECT_EQ(shown.size() - 3, (path_room - 1) / 2 * 3);
    EXPECT_LE(1 + cells_of(shown.substr(3)), path_room);
}

}  // namespace
}  // namespace bindlist

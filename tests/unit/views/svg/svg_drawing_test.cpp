#include "views/svg/svg_drawing.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "keymap/tables/key_name_table.hpp"
#include "support/keymap_bytes.hpp"
#include "support/keymap_header.hpp"
#include "support/string_sink.hpp"

namespace bindlist {
namespace {

using testing::record_bytes;
using testing::StringSink;

struct Record {
    unsigned code, command, flags, on_menu;
};

std::string drawing(const std::vector<Record>& records, std::string_view path = "keys.kmp") {
    std::vector<std::uint8_t> body;
    for (const Record& r : records) {
        const auto bytes = record_bytes(r.code, r.command, r.flags, r.on_menu);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    StringSink sink;
    print_svg(sink, path, testing::header_with(static_cast<std::int16_t>(records.size()), 3, 10, 412),
              BindingRecords(body));
    return sink.text;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// The lines of the list of records that no key shows, each as its text.
std::vector<std::string> listed(const std::string& svg) {
    std::vector<std::string> lines;
    for (auto at = svg.find("<text class=\"u\""); at != std::string::npos; at = svg.find("<text class=\"u\"", at + 1)) {
        const auto start = svg.find('>', at) + 1;
        lines.push_back(svg.substr(start, svg.find("</text>", start) - start));
    }
    return lines;
}

// Millimetres of the width or height attribute of the root.
double size_in_mm(const std::string& svg, const std::string& attribute) {
    const auto at = svg.find(" " + attribute + "=\"");
    return std::strtod(svg.c_str() + at + attribute.size() + 3, nullptr);
}

TEST(SvgDrawing, HeaderOnlyDrawsNoKeyboardAndSaysSo) {
    const std::string svg = drawing({});
    EXPECT_TRUE(
        svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(count(svg, "class=\"layer\""), 0u);
    EXPECT_NE(svg.find("Left out, as the file binds no key there: Keys, ESC, Ctrl-B, Ctrl-F, Ctrl-X."),
              std::string::npos);
    EXPECT_EQ(count(svg, "data-key-code"), 0u);
    EXPECT_EQ(svg.find("Not on the keyboards"), std::string::npos);
    EXPECT_NE(svg.find("File format 1, written by XOL 3.10.412, 0 keys."), std::string::npos);
}

// Only the layers that the file binds are drawn; the others are named.
TEST(SvgDrawing, LayersDrawnAndLeftOut) {
    const std::string svg = drawing({{0x1058, 3300, 0, 0}, {0x0241, 0, 0, 0}});
    EXPECT_EQ(count(svg, "class=\"layer\""), 1u);
    EXPECT_NE(svg.find("data-layer=\"Ctrl-X\""), std::string::npos);
    EXPECT_NE(svg.find("Left out, as the file binds no key there: Keys, ESC, Ctrl-B, Ctrl-F."), std::string::npos);
    // the prefix drawn held: the Ctrl key and X
    EXPECT_NE(svg.find("class=\"key unbound held\" data-key=\"left_ctrl\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"key bound held\" data-key=\"x\""), std::string::npos);
}

// Every named code bound at once: each on its key, nothing listed, every
// layer drawn.
TEST(SvgDrawing, EveryNamedCodeBoundAtOnce) {
    std::vector<Record> records;
    for (const KeyNameRow& row : key_name_table) {
        records.push_back({row.code, 3300, 0x07, 1});
    }
    const std::string svg = drawing(records);
    EXPECT_EQ(count(svg, "<g class=\"b menu noremap altered alwaysuse\" data-key-code=\""), 413u);
    for (const KeyNameRow& row : key_name_table) {
        char code[32];
        std::snprintf(code, sizeof code, "data-key-code=\"%04X\"", row.code);
        EXPECT_EQ(count(svg, code), 1u) << row.name;
    }
    EXPECT_EQ(count(svg, "class=\"layer\""), 5u);
    EXPECT_NE(svg.find("Every layer binds at least one key."), std::string::npos);
    EXPECT_TRUE(listed(svg).empty());
}

// Nothing of the file is dropped: a record that no key shows is listed, in
// file order, with its key's name or "Unknown" and its code.
TEST(SvgDrawing, RecordsNoKeyShowsAreListedInFileOrder) {
    const std::string svg = drawing({
        {0x800D, 3300, 0x05, 0},    // Enter: drawn
        {0x0000, 1300, 0x00, 1},    // no name
        {0x800D, 1300, 0x02, 1},    // Enter again
        {0xA00C, 0, 0x02, 1},       // no command
        {0x023C, 150, 0xF8, 0},     // ESC <: drawn
        {0x023C, 0xFFFF, 0x00, 0},  // ESC < again, the id -1, which has no name
        {0x8079, 150, 0x00, 0},     // F10, which no row names
        {0x0000, 150, 0x00, 0},     // no name, and a repeat
    });
    const std::vector<std::string> expected = {
        "Unknown (0000)  Copy (1300)  M",      "Enter (800D)  Copy (1300)  MA  (repeat)",
        "Ctrl-Keypad 5 (A00C)  no command  A", "ESC &lt; (023C)  Unknown (-1)  (repeat)",
        "Unknown (8079)  CaretCentre (150)",   "Unknown (0000)  CaretCentre (150)  (repeat)",
    };
    EXPECT_EQ(listed(svg), expected);
    EXPECT_NE(svg.find("6 records in file order"), std::string::npos);
    EXPECT_EQ(count(svg, "data-key-code=\"800D\" data-slot"), 1u);
    EXPECT_EQ(count(svg, "data-key-code=\"023C\" data-slot"), 1u);
    // the flag bits without a word show as "+"
    EXPECT_NE(svg.find(">CaretCentre</text><text class=\"mk\""), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"end\">+</text>"), std::string::npos);
}

// A binding's marks, classes and title: the menu and each flag word.
TEST(SvgDrawing, BindingShowsMenuAndFlags) {
    const std::string svg = drawing({{0x800D, 3300, 0x05, 1}, {0x8026, 550, 0x02, 0}});
    EXPECT_NE(svg.find("<g class=\"b menu noremap alwaysuse\" data-key-code=\"800D\" data-slot=\"plain\"><title>"
                       "Enter (800D): NewLine (3300); on menu; flags 05 NOREMAP ALWAYSUSE</title><rect class=\"mb\""),
              std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"end\">MNU</text>"), std::string::npos);
    EXPECT_NE(svg.find("<g class=\"b altered\" data-key-code=\"8026\" data-slot=\"plain\"><title>"
                       "Up (8026): CaretUpSelect (550); flags 02 ALTERED</title><text"),
              std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"end\">A</text>"), std::string::npos);
}

TEST(SvgDrawing, PathIsEscapedAndWellFormed) {
    const std::string svg = drawing({}, "a<b&c\x1B[1m\xFF.kmp");
    EXPECT_NE(svg.find("<title>Key map a&lt;b&amp;c\xEF\xBF\xBD[1m\xEF\xBF\xBD.kmp</title>"), std::string::npos);
    EXPECT_EQ(svg.find('\x1B'), std::string::npos);
    EXPECT_EQ(svg.find('\r'), std::string::npos);
}

// However many records, the sheet fits a landscape page of A4 and of US
// Letter with half an inch to spare on every side.
TEST(SvgDrawing, SheetFitsOneLandscapePage) {
    std::vector<Record> many;
    for (unsigned code = 0x7000; code < 0x7000 + 32767; ++code) {
        many.push_back({code & 0xFFFF, 3300, 0x05, 1});
    }
    for (const auto& records : {std::vector<Record>{}, std::vector<Record>{{0x800D, 3300, 5, 0}}, many}) {
        const std::string svg = drawing(records);
        EXPECT_LE(size_in_mm(svg, "width"), 254.0);   // 279.4 less 25.4
        EXPECT_LE(size_in_mm(svg, "height"), 184.6);  // 210 less 25.4
        EXPECT_GT(size_in_mm(svg, "height"), 50.0);
    }
}

}  // namespace
}  // namespace bindlist

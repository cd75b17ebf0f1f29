#include "views/html/html_sheet.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "keymap/tables/command_name_table.hpp"
#include "keymap/tables/key_name_table.hpp"
#include "views/keyboards/keyboard_layout.hpp"
#include "support/keymap_bytes.hpp"
#include "support/keymap_header.hpp"
#include "support/occurrences.hpp"
#include "support/string_sink.hpp"

namespace bindlist {
namespace {

using testing::count;
using testing::StringSink;

using Record = testing::Binding;

std::string sheet(const std::vector<Record>& records, std::string_view path = "keys.kmp", std::int16_t major = 3,
                  std::int16_t minor = 10, std::int16_t build = 412) {
    const std::vector<std::uint8_t> body = testing::body_bytes(records);
    StringSink sink;
    print_html(sink, path, testing::header_with(static_cast<std::int16_t>(records.size()), major, minor, build),
               BindingRecords(body));
    return sink.text;
}

// The text of markup, its tags left out and the five entities read back.
std::string text_of(std::string markup) {
    markup = std::regex_replace(markup, std::regex("<[^>]*>"), "");
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}) {
        markup = std::regex_replace(markup, std::regex(entity), character);
    }
    return markup;
}

// The lines of the document that match `pattern`, each as its text.
std::vector<std::string> lines_matching(const std::string& html, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex wanted(pattern);
    std::size_t start = 0;
    while (start < html.size()) {
        const std::size_t end = html.find('\n', start);
        const std::string line = html.substr(start, end - start);
        if (std::regex_search(line, wanted)) {
            found.push_back(text_of(line));
        }
        start = end == std::string::npos ? html.size() : end + 1;
    }
    return found;
}

void expect_ids_once_and_links_to_them(const std::string& document);

std::vector<std::string> index_entries(const std::string& html) {
    return lines_matching(html, "^<tr><td><span class=\"c");
}

TEST(HtmlSheet, IndexInNameOrderLetterCaseAsideEachIdOnce) {
    // CMatchBrace, CaretCentre, the two ids named CaretUpSelect, and ids
    // without a name among the U's, by their number.
    const std::string html = sheet({{0x8070, 100, 0, 0},
                                    {0x8071, 950, 0, 0},
                                    {0x8072, 4711, 0, 0},
                                    {0x8073, 150, 0, 0},
                                    {0x8074, 550, 0, 0},
                                    {0x8075, 5650, 0, 0},
                                    {0x8076, 0xFFFE, 0, 0},
                                    {0x8077, 5600, 0, 0},
                                    {0x8078, 100, 0, 0}});
    EXPECT_EQ(index_entries(html), (std::vector<std::string>{
                                       "CaretCentre (150): F4",
                                       "CaretUpSelect (550): F5",
                                       "CaretUpSelect (950): F2",
                                       "CMatchBrace (100): F1, F9",
                                       "Undo (5650): F6",
                                       "Unknown (-2): F7",
                                       "Unknown (4711): F3",
                                       "UpperCase (5600): F8",
                                   }));
}

TEST(HtmlSheet, IndexSaysOnMenuWhereAnyOfTheCommandsRecordsIsAndMarksItBold) {
    const std::string html = sheet({{0x0003, 1300, 0, 0}, {0xA02D, 1300, 0, 1}, {0x0013, 2100, 0, 0}});
    EXPECT_EQ(index_entries(html),
              (std::vector<std::string>{"Copy (1300), on menu: Ctrl-C, Ctrl-Ins", "FileSave (2100): Ctrl-S"}));
    EXPECT_NE(html.find("<tr><td><span class=\"c m\">Copy</span>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td><span class=\"c\">FileSave</span>"), std::string::npos);
}

TEST(HtmlSheet, IndexLinksEachKeyToItsKeyboardOrToWhyNoKeyboardShowsIt) {
    const std::string html = sheet({{0x1053, 2100, 0, 0},    // Ctrl-X S
                                    {0x0000, 2100, 0, 0},    // no key has code 0
                                    {0x1053, 2100, 0, 0},    // Ctrl-X S again
                                    {0x023C, 2100, 0, 0}});  // ESC <
    const std::string entry = html.substr(html.find("<tr><td><span class=\"c\">FileSave"));
    EXPECT_EQ(
        entry.substr(0, entry.find('\n')),
        "<tr><td><span class=\"c\">FileSave</span> (2100): "
        "<a class=\"k\" href=\"#keyboard-ctrl-x-plain\">Ctrl-X S</a>, <a class=\"k\" href=\"#u2\">Unknown (0000)</a>, "
        "<a class=\"k\" href=\"#u3\">Ctrl-X S</a> (repeat of record <a href=\"#b1\">1</a>), "
        "<a class=\"k\" href=\"#keyboard-esc-shift\">ESC &lt;</a>");
    // Each keyboard that the index links to is in the document under that
    // id, and so is each prefix key's layer.
    EXPECT_NE(html.find("<svg class=\"keyboard\" id=\"keyboard-ctrl-x-plain\""), std::string::npos);
    EXPECT_NE(html.find("<svg class=\"keyboard\" id=\"keyboard-esc-shift\""), std::string::npos);
    EXPECT_NE(html.find("<div class=\"layer\" id=\"layer-esc\">"), std::string::npos);
}

TEST(HtmlSheet, TableHoldsEveryRecordInFileOrderWithTheReportsFields) {
    const std::string html = sheet({{0x800D, 3300, 0x05, 0},
                                    {0xA02D, 1300, 0x02, 1},
                                    {0x0000, 0, 0xF8, 1},
                                    {0x8070, 0x8000, 0xFF, 0},
                                    {0x083E, 1300, 0x08, 7}});
    EXPECT_EQ(lines_matching(html, "^<tr id=\"b"), (std::vector<std::string>{
                                                       "1Enter800D05NOREMAP ALWAYSUSENewLine3300",
                                                       "2Ctrl-InsA02D02ALTEREDCopy1300on menu",
                                                       "3Unknown0000F8",
                                                       "4F18070FFNOREMAP ALTERED ALWAYSUSEUnknown-32768",
                                                       "5Ctrl-B >083E08Copy1300on menu",
                                                   }));
    // A record without a command says nothing of the menu, whatever its byte.
    EXPECT_NE(html.find("<tr id=\"b3\"><td>3<td class=\"k\">Unknown<td>0000<td>F8<td><td><td><td>\n"),
              std::string::npos);
    EXPECT_NE(html.find("<td class=\"c m\">Copy<td>1300<td>on menu\n"), std::string::npos);
}

TEST(HtmlSheet, ListsTheRecordsNoKeyboardShowsWithWhy) {
    const std::string html = sheet({{0x000B, 0, 0x02, 1},    // Ctrl-K, no command
                                    {0x0000, 2100, 0, 0},    // no key has code 0
                                    {0x800D, 3300, 0, 0},    // Enter, on the keys' keyboard
                                    {0x000B, 1300, 0, 1},    // Ctrl-K again, now with a command
                                    {0x800D, 3300, 0, 0}});  // Enter again
    EXPECT_EQ(lines_matching(html, "^<tr id=\"u"), (std::vector<std::string>{
                                                       "1Ctrl-K000Bno command",
                                                       "2Unknown0000FileSave2100unnamed",
                                                       "4Ctrl-K000BCopy1300on menurepeat of 1",
                                                       "5Enter800DNewLine3300repeat of 3",
                                                   }));
    EXPECT_NE(html.find("<p>4 records that no keyboard shows, in file order, each with why: <b>unnamed</b>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>repeat of <a href=\"#b1\">1</a>\n"), std::string::npos);
    EXPECT_NE(html.find("<tr id=\"u1\"><td><a href=\"#b1\">1</a><td"), std::string::npos);
}

// The records of each kind of repeat: of a shown key, of a code without a
// name, of a record that binds nothing, and a third record of one code,
// which repeats the first, not the second.
const std::vector<Record> repeats = {
    {0x0013, 4150, 0, 0},  // 1 Ctrl-S: Search, on its keyboard
    {0x0013, 2100, 0, 1},  // 2 Ctrl-S again: FileSave, a repeat of 1
    {0x1013, 2100, 0, 1},  // 3 a code without a name
    {0x1013, 1300, 0, 0},  // 4 a repeat of 3
    {0x800D, 0, 0, 0},     // 5 Enter, no command
    {0x800D, 3300, 0, 0},  // 6 a repeat of 5
    {0x0013, 1300, 0, 0},  // 7 Ctrl-S a third time: a repeat of 1
};

TEST(HtmlSheet, EveryViewOfTheSheetCallsARepeatOneAndNamesTheEarlierRecord) {
    const std::string html = sheet(repeats);
    // The index: the repeat under its own command, marked, never as a
    // plain key of it; the keyboard's command has the key plain.
    EXPECT_EQ(index_entries(html), (std::vector<std::string>{
                                       "Copy (1300): Unknown (1013) (repeat of record 3), Ctrl-S (repeat of record 1)",
                                       "FileSave (2100), on menu: Ctrl-S (repeat of record 1), Unknown (1013)",
                                       "NewLine (3300): Enter (repeat of record 5)",
                                       "Search (4150): Ctrl-S",
                                   }));
    EXPECT_NE(html.find("<a class=\"k\" href=\"#u2\">Ctrl-S</a> (repeat of record <a href=\"#b1\">1</a>)"),
              std::string::npos);
    EXPECT_NE(html.find("<span class=\"c\">Search</span> (4150): <a class=\"k\" href=\"#keyboard-keys-ctrl\">"
                        "Ctrl-S</a>\n"),
              std::string::npos);
    // The table: each repeat's row says so and links to the earlier one.
    EXPECT_EQ(lines_matching(html, "^<tr id=\"b"), (std::vector<std::string>{
                                                       "1Ctrl-S001300Search4150",
                                                       "2Ctrl-S001300FileSave2100on menurepeat of 1",
                                                       "3Unknown101300FileSave2100on menu",
                                                       "4Unknown101300Copy1300repeat of 3",
                                                       "5Enter800D00",
                                                       "6Enter800D00NewLine3300repeat of 5",
                                                       "7Ctrl-S001300Copy1300repeat of 1",
                                                   }));
    EXPECT_NE(html.find("<td>on menu<br>repeat of <a href=\"#b1\">1</a>\n<tr id=\"b3\">"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"c\">Copy<td>1300<td>repeat of <a href=\"#b3\">3</a>\n"), std::string::npos);
    // The list of records no keyboard shows.
    EXPECT_EQ(lines_matching(html, "^<tr id=\"u"), (std::vector<std::string>{
                                                       "2Ctrl-S0013FileSave2100on menurepeat of 1",
                                                       "3Unknown1013FileSave2100on menuunnamed",
                                                       "4Unknown1013Copy1300repeat of 3",
                                                       "5Enter800Dno command",
                                                       "6Enter800DNewLine3300repeat of 5",
                                                       "7Ctrl-S0013Copy1300repeat of 1",
                                                   }));
    // The keyboard shows the first record and its tooltip the later ones.
    EXPECT_NE(html.find("<title>Ctrl-S (0013): Search (4150); flags 00; repeated by record 2 and 1 later one</title>"),
              std::string::npos);
    EXPECT_EQ(count(html, "repeated by"), 1u);  // on the one key that shows Ctrl-S
}

TEST(HtmlSheet, ATooltipCountsTheRepeatsOfItsKey) {
    const std::string once = sheet({{0x0013, 4150, 0, 0}, {0x0013, 2100, 0, 0}});
    EXPECT_NE(once.find("Search (4150); flags 00; repeated by record 2</title>"), std::string::npos);
    const std::string thrice =
        sheet({{0x0013, 4150, 0, 0}, {0x0003, 1300, 0, 0}, {0x0013, 0, 0, 0}, {0x0013, 1, 0, 0}, {0x0013, 2, 0, 0}});
    EXPECT_NE(thrice.find("Search (4150); flags 00; repeated by record 3 and 2 later ones</title>"),
              std::string::npos);
    EXPECT_NE(thrice.find("Copy (1300); flags 00</title>"), std::string::npos);
}

// Any menu byte but 0 puts a bound command on the menu, in every view of
// the sheet: the key tinted and bold, the index, the table and the list.
TEST(HtmlSheet, EveryMenuByteButZeroIsOnTheMenuEverywhere) {
    for (const unsigned menu : {1u, 2u, 0x80u, 0xFFu}) {
        const std::string html = sheet({{0x0013, 2100, 0, menu}, {0x1013, 1300, 0, menu}});
        EXPECT_NE(html.find("<g class=\"key bound menu\" data-key=\"s\" id=\"key-0013\""), std::string::npos)
            << menu;
        EXPECT_NE(html.find("<tr><td><span class=\"c m\">FileSave</span> (2100), on menu: "), std::string::npos)
            << menu;
        EXPECT_NE(html.find("<tr><td><span class=\"c m\">Copy</span> (1300), on menu: "), std::string::npos) << menu;
        EXPECT_NE(html.find("<td class=\"c m\">FileSave<td>2100<td>on menu\n"), std::string::npos) << menu;
        EXPECT_NE(html.find("<tr id=\"u2\"><td><a href=\"#b2\">2</a><td class=\"k\">Unknown<td>1013<td class=\"c m\">"
                            "Copy<td>1300<td>on menu<td>unnamed\n"),
                  std::string::npos)
            << menu;
        EXPECT_NE(html.find("; on menu; flags 00</title>"), std::string::npos) << menu;
    }
    const std::string off = sheet({{0x0013, 2100, 0, 0}});
    EXPECT_NE(off.find("<g class=\"key bound\" data-key=\"s\" id=\"key-0013\""), std::string::npos);
    EXPECT_EQ(off.find("class=\"c m\""), std::string::npos);
    EXPECT_EQ(off.find("on menu<"), std::string::npos);
    EXPECT_EQ(off.find("on menu;"), std::string::npos);
}

// The index holds every command id, the widest of each sign among them.
TEST(HtmlSheet, IndexHoldsTheLargestAndTheSmallestId) {
    const std::string html = sheet({{0x800D, 32767, 0, 0}, {0x8070, 0x8000, 0, 0}, {0x8071, 0xFFFF, 0, 0}});
    EXPECT_EQ(index_entries(html), (std::vector<std::string>{
                                       "Unknown (-32768): F1",
                                       "Unknown (-1): F2",
                                       "Unknown (32767): Enter",
                                   }));
}

// Past record 16,384 a key still links to its keyboard, and a record that
// no keyboard shows to its own line: a record's number is kept whole.
TEST(HtmlSheet, IndexLinksOfRecordsPastTheFirst16384) {
    std::vector<Record> records(16384, Record{0x1013, 100, 0, 0});  // no name: listed
    records.push_back({0x800D, 3300, 0, 0});                        // record 16385, Enter
    records.push_back({0x1013, 3300, 0, 0});                        // record 16386, a repeat of 1
    records.push_back({0x0000, 3300, 0, 0});                        // record 16387, no name
    const std::string html = sheet(records);
    const std::vector<std::string> entries = lines_matching(html, "^<tr><td><span class=\"c\">NewLine");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(html.find("<span class=\"c\">NewLine</span> (3300): <a class=\"k\" href=\"#keyboard-keys-plain\">Enter</a>, "
                        "<a class=\"k\" href=\"#u16386\">Unknown (1013)</a> (repeat of record <a href=\"#b1\">1</a>), "
                        "<a class=\"k\" href=\"#u16387\">Unknown (0000)</a>\n"),
              std::string::npos)
        << entries[0];
    expect_ids_once_and_links_to_them(html);
}

// The sheet's words name only the commands that the file binds: a search
// for any other lands nowhere.
TEST(HtmlSheet, NamesNoCommandTheFileDoesNotBind) {
    const std::string text = text_of(sheet({{0x0003, 1300, 0, 0}, {0x0013, 2100, 0, 1}}));
    for (const CommandNameRow& row : command_name_table) {
        const bool named = std::regex_search(text, std::regex("\\b" + std::string(row.name) + "\\b"));
        EXPECT_EQ(named, row.name == "Copy" || row.name == "FileSave") << row.name;
    }
}

TEST(HtmlSheet, EveryNameStandsWholeInOneElementThatKeepsItOnOneLine) {
    // Every named key and every named command, each bound once.
    std::vector<Record> records;
    for (std::size_t i = 0; i < key_name_table.size(); ++i) {
        records.push_back({key_name_table[i].code,
                           static_cast<unsigned>(command_name_table[i % command_name_table.size()].id), 0,
                           static_cast<unsigned>(i % 2)});
    }
    const std::string html = sheet(records);
    for (const KeyNameRow& row : key_name_table) {
        const std::string escaped = std::regex_replace(
            std::regex_replace(std::string(row.name), std::regex("<"), "&lt;"), std::regex(">"), "&gt;");
        EXPECT_NE(html.find("<td class=\"k\">" + escaped + "<td>"), std::string::npos) << row.name;
        EXPECT_NE(html.find("\">" + escaped + "</a>"), std::string::npos) << row.name;
    }
    for (const CommandNameRow& row : command_name_table) {
        EXPECT_NE(html.find("\">" + std::string(row.name) + "</span> ("), std::string::npos) << row.name;
        EXPECT_NE(html.find("<td class=\"c\">" + std::string(row.name) + "<td>"), std::string::npos) << row.name;
    }
}

TEST(HtmlSheet, HeaderBlockAsTheReportsWithSignedWriterNumbers) {
    const std::string html = sheet({}, "keys.kmp", -1, 5, -7);
    EXPECT_NE(html.find("<ul class=\"facts\"><li>File format 1</li><li>Written by XOL -1.05.-07</li>"
                        "<li>File contains 0 keys</li></ul>"),
              std::string::npos);
    EXPECT_NE(html.find("<p>The file binds no command.</p>"), std::string::npos);
    EXPECT_NE(html.find("<p>The file holds no records.</p>"), std::string::npos);
    EXPECT_NE(html.find("<p>Every record is on a keyboard.</p>"), std::string::npos);
    const std::string widest = sheet({}, "keys.kmp", -32768, -32768, -32768);
    EXPECT_NE(widest.find("Written by XOL -32768.-32768.-32768<"), std::string::npos);
}

TEST(HtmlSheet, PathEscapedForTheTitleTheHeadingAndEveryPagesMargin) {
    const std::string path = std::string("a\"b</style>\r\x7f\xC2\x85\xff\\c", 18);
    const std::string html = sheet({}, path);
    const std::string shown = "a&quot;b&lt;/style&gt;\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\\c";
    EXPECT_NE(html.find("<title>Key map " + shown + "</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Key map " + shown + "</h1>"), std::string::npos);
    EXPECT_NE(html.find("@top-left{content:\"Key map a\\\"b\\3C /style>\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                        "\xEF\xBF\xBD\\\\c\";"),
              std::string::npos);
    // The style element ends once, where the sheet ends it.
    EXPECT_EQ(html.find("</style>"), html.rfind("</style>"));
}

TEST(HtmlSheet, LongPathsMarginKeepsItsEndFromTheStartOfACharacter) {
    // The hundredth byte from the end is the second of a two-byte letter:
    // the margin starts after that letter.
    const std::string path = "xxx\xD0\x96" + std::string(95, 'e') + ".kmp";
    ASSERT_EQ(path.size(), 104u);
    const std::string html = sheet({}, path);
    EXPECT_NE(html.find("@top-left{content:\"Key map \xE2\x80\xA6" + std::string(95, 'e') + ".kmp\";"),
              std::string::npos)
        << html.substr(html.find("@top-left"), 200);
    EXPECT_NE(html.find("<h1>Key map " + path + "</h1>"), std::string::npos);
    const std::string short_path(100, 'p');
    EXPECT_NE(sheet({}, short_path).find("@top-left{content:\"Key map " + short_path + "\";"), std::string::npos);
}

TEST(HtmlSheet, OneDocumentWithLfLineEnds) {
    const std::string html = sheet({{0x800D, 3300, 0x05, 0}, {0x0000, 0, 0, 0}});
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
    EXPECT_TRUE(html.ends_with("</main>\n</body>\n</html>\n"));
    EXPECT_EQ(html.find('\r'), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
}

// The largest file there is, with the widest numbers: every piece written in
// place fits the room reserved for it (the test build keeps the checks).
TEST(HtmlSheet, LargestFileWithTheWidestNumbers) {
    std::vector<Record> records;
    for (unsigned i = 0; i < 32767; ++i) {
        records.push_back({i % 3 == 0 ? 0x023Cu : 0xE000u + i, i % 2 == 0 ? 0x8000u : 0xFFFFu, 0xFF, 1});
    }
    const std::string html = sheet(records, "keys.kmp", -32768, -32768, -32768);
    EXPECT_NE(html.find("<tr id=\"b32767\"><td>32767<td"), std::string::npos);
    EXPECT_NE(html.find("<tr id=\"u32767\">"), std::string::npos);
    EXPECT_TRUE(html.ends_with("</html>\n"));
}

}  // namespace
}  // namespace bindlist

namespace bindlist {
namespace {

// Every named key bound, so that every keyboard of every layer is drawn.
std::string dense_sheet() {
    std::vector<Record> records;
    for (std::size_t i = 0; i < key_name_table.size(); ++i) {
        records.push_back({key_name_table[i].code, 1300, 0, static_cast<unsigned>(i % 2)});
    }
    return sheet(records);
}

// Each keyboard once, whole; each layer's keyboards again as lines of keys
// and commands, for a narrow screen and for paper; and the card for paper,
// the keys' layer on one keyboard whose corners say which states bind.
TEST(HtmlSheet, KeyboardsWholeOnScreenAsLinesAndOnTheCard) {
    const std::string html = dense_sheet();
    EXPECT_EQ(count(html, "<div class=\"kb\">\n<svg class=\"keyboard\" id=\"keyboard-keys-"), 4u);
    EXPECT_EQ(count(html, "<div class=\"kb\">\n<svg class=\"keyboard\" id=\"keyboard-"), 16u);
    for (const std::string layer : {"keys", "esc", "ctrl-b", "ctrl-f", "ctrl-x"}) {
        EXPECT_EQ(count(html, "<div class=\"layer\" id=\"layer-" + layer + "\">"), 1u) << layer;
    }
    EXPECT_EQ(count(html, "<div class=\"lines\">"), 5u);
    EXPECT_EQ(count(html, "<div class=\"state\"><h4>"), 16u);
    // every named code bound: one line for each of them
    EXPECT_EQ(count(html, "<li><span class=\"k\">"), 413u);
    EXPECT_NE(html.find("<li><span class=\"k\">Ctrl-X Ctrl-Z</span> <span class=\"c\">"), std::string::npos);
    // the card: every key once; F1 bound in all four states, Esc a prefix
    EXPECT_EQ(count(html, "<svg class=\"card\" width=\"967\" height=\"234\""), 1u);
    EXPECT_EQ(count(html, "<g class=\"ck"), key_count);
    const auto f1 = html.find("<text class=\"cl\" x=\"4\" y=\"10\">F1</text>");
    ASSERT_NE(f1, std::string::npos);
    const std::string f1_key = html.substr(f1, html.find("</g>", f1) - f1);
    for (const char* corner : {">K</text>", ">S</text>", ">C</text>", ">SC</text>"}) {
        EXPECT_NE(f1_key.find(corner), std::string::npos) << corner;
    }
    const auto esc = html.find("<text class=\"cl\" x=\"4\" y=\"10\">Esc</text>");
    ASSERT_NE(esc, std::string::npos);
    EXPECT_NE(html.substr(esc, html.find("</g>", esc) - esc).find("class=\"cs px\" x=\"4\" y=\"31\">P</text>"),
              std::string::npos);
    // A prefix key links to its layer.
    EXPECT_NE(html.find("<a href=\"#layer-ctrl-x\">"), std::string::npos);
}

// No id twice in a document, and every link of it to an id that it holds.
void expect_ids_once_and_links_to_them(const std::string& document) {
    std::set<std::string> ids;
    const std::regex id("\\sid=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(document.begin(), document.end(), id); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(ids.insert((*it)[1]).second) << "id " << (*it)[1] << " twice";
    }
    const std::regex link("href=\"#([^\"]*)\"");
    std::size_t links = 0;
    for (auto it = std::sregex_iterator(document.begin(), document.end(), link); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(ids.contains((*it)[1])) << "a link to #" << (*it)[1] << ", which no element holds";
        ++links;
    }
    EXPECT_GT(links, 0u);
}

TEST(HtmlSheet, EveryIdOnceAndEveryLinkToOne) {
    expect_ids_once_and_links_to_them(dense_sheet());
    expect_ids_once_and_links_to_them(sheet({{0x0000, 2100, 0, 0}, {0x800D, 0, 0, 0}, {0x800D, 3300, 0, 1}}));
}

}  // namespace
}  // namespace bindlist

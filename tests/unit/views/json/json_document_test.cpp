/*
 * Checks the JSON text that print_json writes for a key map, and the string escaping of
 * json_string that its path depends on. Most tests build raw records with record_bytes, join them
 * into one body and let print_json write it to a StringSink, then compare the collected text. Some
 * tests compare a whole document, which pins field order, indentation and commas. Others look at
 * the line of a single binding or search for a fragment, so that a table row names just the fields
 * it is about. The large test calls print_json itself because it also needs the sink's write
 * counts.
 */
#include "views/json/json_document.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/keymap_bytes.hpp"
#include "support/keymap_header.hpp"
#include "support/string_sink.hpp"
#include "views/json/json_string.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

using testing::record_bytes;
using testing::StringSink;

TEST(JsonString, EscapesWhatJsonAndATerminalNeedAndNothingElse) {
    struct Case {
        std::string text;
        const char* json;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"keys.kmp", R"("keys.kmp")"},
        {"my 100% keys/a b.kmp", R"("my 100% keys/a b.kmp")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\keys\\a.kmp", R"("C:\\keys\\a.kmp")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("nul\0", 4), R"("nul\u0000")"},
        {"\x01\x1B]0;x\x07\x1F", R"("\u0001\u001B]0;x\u0007\u001F")"},
        {" ~\x7F", R"(" ~\u007F")"},
        // C1 controls, U+0080 to U+009F, as their code points; U+00A0 is text.
        {"\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", R"("\u0080\u009B\u009F)"
                                             "\xC2\xA0\""},
        // Every other character passes through as its UTF-8 bytes.
        {"Ключи 鍵 🔑 café", "\"Ключи 鍵 🔑 café\""},
        {"\xEF\xBF\xBD\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
         "\"\xEF\xBF\xBD\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\""},
        // Each byte that is not part of a well-formed character: one U+FFFD.
        {"\xFF\xFE keys", R"("\uFFFD\uFFFD keys")"},
        {"\x80", R"("\uFFFD")"},
        {"a\xE2\x82", R"("a\uFFFD\uFFFD")"},
        {"\xE2\x82"
         "a",
         R"("\uFFFD\uFFFDa")"},
        {"\xC0\xAF\xC1\xBF", R"("\uFFFD\uFFFD\uFFFD\uFFFD")"},                      // overlong
        {"\xE0\x9F\xBF", R"("\uFFFD\uFFFD\uFFFD")"},                                // overlong
        {"\xED\xA0\x80\xED\xBF\xBF", R"("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")"},  // surrogates
        {"\xF4\x90\x80\x80", R"("\uFFFD\uFFFD\uFFFD\uFFFD")"},                      // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", R"("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")"},
        {"\xC3\x28", R"x("\uFFFD(")x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_string(c.text), c.json) << c.json;
    }
}

using testing::header_with;

// Prints the given records under the given header and returns the text. The header's key count is
// not derived from the records, so a caller passes the matching number itself, such as
// header_with(3) for three records.
std::string document(const std::vector<std::vector<std::uint8_t>>& records, const KeymapHeader& header,
                     std::string_view path = "keys.kmp") {
    // The records lie end to end in file order, with nothing between them. body is a named local
    // so that the bytes outlive the print_json call that reads them through BindingRecords.
    std::vector<std::uint8_t> body;
    for (const auto& record : records) {
        body.insert(body.end(), record.begin(), record.end());
    }
    StringSink sink;
    print_json(sink, path, header, BindingRecords(body));
    return sink.text;
}

// The line of the one binding of a document of one record.
std::string binding_line(const std::vector<std::uint8_t>& record) {
    const std::string text = document({record}, header_with(1));
    // Four spaces and a brace mark a binding's line. The writer object cannot match, since its
    // brace follows a colon and one space. If there is no such line, start is npos and substr
    // throws, so the test fails rather than comparing an empty string.
    const std::size_t start = text.find("    {");
    // The four leading spaces stay in the result and the newline does not, and a sole record has
    // no comma after it. Expected lines must therefore begin with the indent and end with the
    // closing brace.
    return text.substr(start, text.find('\n', start) - start);
}

TEST(PrintJson, HeaderOnly) {
    // With no records the array closes on its own line as [], instead of opening a block as it
    // does when there are bindings.
    EXPECT_EQ(document({}, header_with(0, 2, 5, 7)),
              "{\n"
              "  \"schema\": 1,\n"
              "  \"path\": \"keys.kmp\",\n"
              "  \"format_version\": 1,\n"
              "  \"writer\": {\"major\": 2, \"minor\": 5, \"build\": 7},\n"
              "  \"key_count\": 0,\n"
              "  \"bindings\": []\n"
              "}\n");
}

// Plain numbers, not the report's zero-filled version.
TEST(PrintJson, WriterFieldsAsSignedNumbers) {
    // -32768 and 32767 are the ends of the signed 16-bit range; read as unsigned, -1 would come
    // out as 65535.
    const std::string text = document({}, header_with(0, -1, -32768, 32767));
    EXPECT_NE(text.find("  \"writer\": {\"major\": -1, \"minor\": -32768, \"build\": 32767},\n"), std::string::npos);
}

TEST(PrintJson, OneBindingALineInFileOrder) {
    // Three records show the comma rule: one after the first and second binding, none after the
    // last. The third record shows the order of the reserved bytes: 0x04030201 is printed as
    // 01020304, lowest byte first. Its flags, 0xF8, print as 248 with an empty word list, because
    // none of those bits has a word.
    EXPECT_EQ(document({record_bytes(0x800D, 3300, 0x05, 0), record_bytes(0xA02D, 1300, 0x02, 1),
                        record_bytes(0x0000, 0, 0xF8, 1, 0x04030201)},
                       header_with(3, 2, 5, 7), "examples/default.kmp"),
              "{\n"
              "  \"schema\": 1,\n"
              "  \"path\": \"examples/default.kmp\",\n"
              "  \"format_version\": 1,\n"
              "  \"writer\": {\"major\": 2, \"minor\": 5, \"build\": 7},\n"
              "  \"key_count\": 3,\n"
              "  \"bindings\": [\n"
              "    {\"key_code\": 32781, \"key_code_hex\": \"800D\", \"key_name\": \"Enter\", \"prefix\": null, "
              "\"modifiers\": [], \"key\": \"Enter\", \"reserved_hex\": \"00000000\", \"flags\": 5, \"flag_words\": "
              "[\"NOREMAP\", \"ALWAYSUSE\"], \"command_id\": 3300, \"command_name\": \"NewLine\", \"on_menu\": 0, "
              "\"repeat_of\": null},\n"
              "    {\"key_code\": 41005, \"key_code_hex\": \"A02D\", \"key_name\": \"Ctrl-Ins\", \"prefix\": null, "
              "\"modifiers\": [\"Ctrl\"], \"key\": \"Ins\", \"reserved_hex\": \"00000000\", \"flags\": 2, "
              "\"flag_words\": [\"ALTERED\"], \"command_id\": 1300, \"command_name\": \"Copy\", \"on_menu\": 1, "
              "\"repeat_of\": null},\n"
              "    {\"key_code\": 0, \"key_code_hex\": \"0000\", \"key_name\": null, \"prefix\": null, "
              "\"modifiers\": null, \"key\": null, \"reserved_hex\": \"01020304\", \"flags\": 248, "
              "\"flag_words\": [], \"command_id\": 0, \"command_name\": null, \"on_menu\": 1, \"repeat_of\": null}\n"
              "  ]\n"
              "}\n");
}

// The same 16 bits read differently by field: 0xFFFF is 65535 as a key code but -1 as a command
// id, and 0x8000 as a command id is -32768. flags and on_menu are unsigned bytes, so 0xFF prints
// as 255. Comparing the entire line also catches a field that moves or changes its spacing.
TEST(PrintJson, EveryStoredByteAtItsEdges) {
    struct Case {
        std::vector<std::uint8_t> record;
        const char* line;
    };
    const Case cases[] = {
        {record_bytes(0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFFFFFFFF),
         R"(    {"key_code": 65535, "key_code_hex": "FFFF", "key_name": null, "prefix": null, "modifiers": null, )"
         R"("key": null, "reserved_hex": "FFFFFFFF", "flags": 255, "flag_words": ["NOREMAP", "ALTERED", "ALWAYSUSE"], )"
         R"("command_id": -1, "command_name": null, "on_menu": 255, "repeat_of": null})"},
        {record_bytes(0xE07B, 0x8000, 0x80, 0, 0x80FF7F00),
         R"(    {"key_code": 57467, "key_code_hex": "E07B", "key_name": "Shift-Ctrl-F12", "prefix": null, )"
         R"("modifiers": ["Shift", "Ctrl"], "key": "F12", "reserved_hex": "007FFF80", "flags": 128, "flag_words": [], )"
         R"("command_id": -32768, "command_name": null, "on_menu": 0, "repeat_of": null})"},
        {record_bytes(0xE027, 6200, 0x03, 7, 0x0A0D1A00),
         R"(    {"key_code": 57383, "key_code_hex": "E027", "key_name": "Shift-Ctrl-Right", "prefix": null, )"
         R"("modifiers": ["Shift", "Ctrl"], "key": "Right", "reserved_hex": "001A0D0A", "flags": 3, )"
         R"("flag_words": ["NOREMAP", "ALTERED"], "command_id": 6200, "command_name": "WindowWiden", "on_menu": 7, )"
         R"("repeat_of": null})"},
        {record_bytes(0x0008, 32767, 0x06, 1),
         R"(    {"key_code": 8, "key_code_hex": "0008", "key_name": "BackSpace", "prefix": null, "modifiers": [], )"
         R"("key": "BackSpace", "reserved_hex": "00000000", "flags": 6, "flag_words": ["ALTERED", "ALWAYSUSE"], )"
         R"("command_id": 32767, "command_name": null, "on_menu": 1, "repeat_of": null})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(binding_line(c.record), c.line);
    }
}

// Bits 0x01, 0x02 and 0x04 have words, listed in that order; the five higher bits have none. The
// number still carries them, so 0xFA prints as 250 with ALTERED alone, and a reader of the JSON
// can recover the bits that have no word.
TEST(PrintJson, EachFlagBitAndItsWord) {
    struct Case {
        unsigned flags;
        // Begins at the field's name and runs past the closing bracket, so neither a longer number
        // nor an extra word in the list can match by accident.
        const char* field;
    };
    const Case cases[] = {
        {0x00, R"("flags": 0, "flag_words": [],)"},
        {0x01, R"("flags": 1, "flag_words": ["NOREMAP"],)"},
        {0x02, R"("flags": 2, "flag_words": ["ALTERED"],)"},
        {0x04, R"("flags": 4, "flag_words": ["ALWAYSUSE"],)"},
        {0x05, R"("flags": 5, "flag_words": ["NOREMAP", "ALWAYSUSE"],)"},
        {0x07, R"("flags": 7, "flag_words": ["NOREMAP", "ALTERED", "ALWAYSUSE"],)"},
        {0x08, R"("flags": 8, "flag_words": [],)"},
        {0x10, R"("flags": 16, "flag_words": [],)"},
        {0x20, R"("flags": 32, "flag_words": [],)"},
        {0x40, R"("flags": 64, "flag_words": [],)"},
        {0x80, R"("flags": 128, "flag_words": [],)"},
        {0xF8, R"("flags": 248, "flag_words": [],)"},
        {0xFA, R"("flags": 250, "flag_words": ["ALTERED"],)"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(binding_line(record_bytes(0x800D, 3300, c.flags, 0)).find(c.field), std::string::npos) << c.field;
    }
}

// A name is null where the report prints "Unknown": an unnamed key code or
// command id, and command id 0, which binds nothing, whatever on_menu holds.
TEST(PrintJson, NullWhereTheReportSaysUnknown) {
    // The command is unsigned, so a negative id needs the cast: a negative constant in a braced
    // initializer would be a narrowing error. -100 has the low 16 bits 0xFF9C, which must print as
    // -100 again, not as 65436.
    struct Case {
        unsigned code, command, on_menu;
        const char* names;
    };
    const Case cases[] = {
        {0x800D, 3300, 0, R"("key_name": "Enter", )"},
        {0x0000, 3300, 0, R"("key_name": null, )"},
        {0x1013, 3300, 0, R"("key_name": null, )"},  // Ctrl-X Ctrl-S has no row
        {0x800D, 0, 1, R"("command_id": 0, "command_name": null, "on_menu": 1, )"},
        {0x800D, 1000, 0, R"("command_id": 1000, "command_name": null, )"},
        {0x800D, static_cast<unsigned>(-100), 0, R"("command_id": -100, "command_name": null, )"},
        {0x800D, 1300, 1, R"("command_id": 1300, "command_name": "Copy", "on_menu": 1, )"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(binding_line(record_bytes(c.code, c.command, 0, c.on_menu)).find(c.names), std::string::npos)
            << c.names;
    }
}

// The key name's parts, for a name of every shape: they put the name
// together again, prefix and a space, each modifier and a hyphen, the key.
TEST(PrintJson, KeyPartsForANameOfEveryShape) {
    // Distinguishes an empty modifier list from null: a named key without modifiers has [], a code
    // without a name has null. The name cannot simply be split at spaces and hyphens: "Keypad 5"
    // is one key with no prefix, and in "ESC -" the hyphen is the key itself. The row for "Ctrl-X
    // )" uses the R"x( delimiter because its text contains a parenthesis followed by a quote,
    // which would end a plain raw string early.
    struct Case {
        unsigned code;
        const char* parts;
    };
    const Case cases[] = {
        {0x800D, R"("key_name": "Enter", "prefix": null, "modifiers": [], "key": "Enter", )"},
        {0x0013, R"("key_name": "Ctrl-S", "prefix": null, "modifiers": ["Ctrl"], "key": "S", )"},
        {0x4001, R"("key_name": "Shift-Ctrl-A", "prefix": null, "modifiers": ["Shift", "Ctrl"], "key": "A", )"},
        {0xE022, R"("key_name": "Shift-Ctrl-PgDn", "prefix": null, "modifiers": ["Shift", "Ctrl"], "key": "PgDn", )"},
        {0xC070, R"("key_name": "Shift-F1", "prefix": null, "modifiers": ["Shift"], "key": "F1", )"},
        {0x8021, R"("key_name": "PgUp", "prefix": null, "modifiers": [], "key": "PgUp", )"},
        {0x800C, R"("key_name": "Keypad 5", "prefix": null, "modifiers": [], "key": "Keypad 5", )"},
        {0xA00C, R"("key_name": "Ctrl-Keypad 5", "prefix": null, "modifiers": ["Ctrl"], "key": "Keypad 5", )"},
        {0x0008, R"("key_name": "BackSpace", "prefix": null, "modifiers": [], "key": "BackSpace", )"},
        {0x2008, R"("key_name": "Ctrl-BackSpace", "prefix": null, "modifiers": ["Ctrl"], "key": "BackSpace", )"},
        {0x1053, R"("key_name": "Ctrl-X S", "prefix": "Ctrl-X", "modifiers": [], "key": "S", )"},
        {0x101A, R"("key_name": "Ctrl-X Ctrl-Z", "prefix": "Ctrl-X", "modifiers": ["Ctrl"], "key": "Z", )"},
        {0x0208, R"("key_name": "ESC Ctrl-H", "prefix": "ESC", "modifiers": ["Ctrl"], "key": "H", )"},
        {0x1029, R"x("key_name": "Ctrl-X )", "prefix": "Ctrl-X", "modifiers": [], "key": ")", )x"},
        {0x022D, R"("key_name": "ESC -", "prefix": "ESC", "modifiers": [], "key": "-", )"},
        {0x0840, R"("key_name": "Ctrl-B @", "prefix": "Ctrl-B", "modifiers": [], "key": "@", )"},
        {0x0420, R"("key_name": "Ctrl-F Space", "prefix": "Ctrl-F", "modifiers": [], "key": "Space", )"},
        {0x0430, R"("key_name": "Ctrl-F 0", "prefix": "Ctrl-F", "modifiers": [], "key": "0", )"},
        // No name, no parts: the tool does not guess what the table leaves out.
        {0x1013, R"("key_name": null, "prefix": null, "modifiers": null, "key": null, )"},
        {0x8079, R"("key_name": null, "prefix": null, "modifiers": null, "key": null, )"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(binding_line(record_bytes(c.code, 3300, 0, 0)).find(c.parts), std::string::npos) << c.parts;
    }
}

// repeat_of: the index of the first earlier record of the same key code,
// whatever that record holds; null for the first record of each code.
TEST(PrintJson, RepeatOfNamesTheFirstEarlierRecordOfTheCode) {
    // The numbers in the row comments are the zero-based positions that repeat_of must print.
    // Codes 0x0013, 0x1013 and 0x800D come back in mixed order, so an answer that merely named the
    // previous record, or the latest one with the same code, would fail.
    const std::string text = document({record_bytes(0x0013, 4150, 0, 0),   // 0 Ctrl-S, shown
                                       record_bytes(0x1013, 2100, 0, 1),   // 1 no name
                                       record_bytes(0x800D, 0, 0, 0),      // 2 Enter, no command
                                       record_bytes(0x0013, 2100, 0, 1),   // 3 repeats 0
                                       record_bytes(0x1013, 2100, 0, 1),   // 4 repeats 1
                                       record_bytes(0x800D, 3300, 0, 0),   // 5 repeats 2
                                       record_bytes(0x0013, 1300, 0, 0),   // 6 repeats 0, not 3
                                       record_bytes(0x0014, 1300, 0, 0)},  // 7 a code of its own
                                      header_with(8));
    std::vector<std::string> repeats;
    // Collects the repeat_of values in document order; searching again from at + 1 steps past the
    // match just handled.
    for (std::size_t at = text.find(R"("repeat_of": )"); at != std::string::npos;
         at = text.find(R"("repeat_of": )", at + 1)) {
        // 13 is the length of "repeat_of": with its quotes, colon and trailing space. The value
        // runs up to the next brace, which works because repeat_of is the last field of a binding;
        // a field added after it would end up in the collected text.
        repeats.push_back(text.substr(at + 13, text.find('}', at) - at - 13));
    }
    // Comparing the whole vector also checks the count: eight records must give eight values.
    EXPECT_EQ(repeats, (std::vector<std::string>{"null", "null", "null", "0", "1", "2", "0", "null"}));
}

TEST(PrintJson, PathIsJsonText) {
    const std::string text = document({}, header_with(0), "a\"b\\c\x1B[31m\xFF.kmp");
    EXPECT_NE(text.find("  \"path\": \"a\\\"b\\\\c\\u001B[31m\\uFFFD.kmp\",\n"), std::string::npos);
}

// The largest body: a document of about seven megabytes that reaches the
// sink in chunks, none longer than the buffer, with every line whole.
TEST(PrintJson, LargestBodyInChunks) {
    std::vector<std::uint8_t> body;
    // The codes run from 0x7000 to 0xEFFE, so they fit in 16 bits and no two records share one.
    for (unsigned i = 0; i < 32767; ++i) {
        const auto record = record_bytes(0x7000 + i, 3300, 0x07, 255, 0xFFFFFFFF);
        body.insert(body.end(), record.begin(), record.end());
    }
    StringSink sink;
    print_json(sink, "largest.kmp", header_with(32767), BindingRecords(body));
    EXPECT_GT(sink.writes, 100);
    // The text must arrive in pieces that fit the buffer; with the check above, this rules out a
    // document gathered whole and written at once.
    EXPECT_LE(sink.longest_write, TextBuffer::capacity);
    std::size_t lines = 0;
    std::size_t bindings = 0;
    for (std::size_t at = 0; at < sink.text.size();) {
        const std::size_t end = sink.text.find('\n', at);
        // ASSERT rather than EXPECT, because going on would not end: npos + 1 wraps to 0 and the
        // loop would start again at the first line. It also requires the last line to end in a
        // newline.
        ASSERT_NE(end, std::string::npos);
        const std::string_view line(sink.text.data() + at, end - at);
        if (line.starts_with("    {")) {
            ++bindings;
            // bindings already counts this line, so 32767 means the last one. That one must end in
            // the bare brace, the others in a brace and a comma.
            EXPECT_TRUE(line.ends_with(bindings == 32767 ? "}" : "},")) << line;
        }
        ++lines;
        at = end + 1;
    }
    EXPECT_EQ(bindings, 32767u);
    // The nine other lines are the opening brace, schema, path, format_version, writer, key_count,
    // the line that opens bindings, its closing bracket and the final brace.
    EXPECT_EQ(lines, 32767u + 9);
    // The end of the text shows that the last, partly filled chunk reached the sink too.
    EXPECT_TRUE(sink.text.ends_with("}\n  ]\n}\n"));
}

}  // namespace
}  // namespace bindlist

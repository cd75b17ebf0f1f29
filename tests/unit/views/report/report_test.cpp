/*
 * Checks the keymap report character for character, small cases against literal text and large
 * ones against a second rendering made with snprintf. Records are built as raw bytes, joined into
 * one body and read through BindingRecords, while a StringSink gathers what print_report writes,
 * so the text, the number of writes and the longest write can all be checked. The snprintf
 * rendering takes its words from key_name, command_name and flags_text, so those comparisons test
 * layout and chunking, and the literal cases pin the words.
 */
#include "views/report/report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "keymap/binding_flags.hpp"
#include "keymap/name_lookup.hpp"
#include "support/keymap_bytes.hpp"
#include "support/keymap_header.hpp"
#include "support/string_sink.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

using testing::record_bytes;
using testing::StringSink;

using testing::header_with;

// The header is passed apart from the records and nothing here makes its key count agree with
// them, so a test can set the two independently.
std::string report(const std::vector<std::vector<std::uint8_t>>& records, const KeymapHeader& header,
                   std::string_view path = "keys.kmp") {
    std::vector<std::uint8_t> body;
    for (const auto& record : records) {
        body.insert(body.end(), record.begin(), record.end());
    }
    StringSink sink;
    print_report(sink, path, header, BindingRecords(body));
    // The sink is read as soon as print_report returns, so any text still held back at that point
    // would be missing and fail the test.
    return sink.text;
}

// The report of records alone, without its six-line header block.
std::string entries(const std::vector<std::vector<std::uint8_t>>& records) {
    // The header's count is a signed 16-bit number, so this helper suits at most 32,767 records.
    const std::string text = report(records, header_with(static_cast<std::int16_t>(records.size())));
    std::size_t at = 0;
    // Each search starts just past the previous newline. The six lines include the two blank ones,
    // after the path and after the key count.
    for (int line = 0; line < 6; ++line) {
        at = text.find('\n', at) + 1;
    }
    return text.substr(at);
}

// Bits 0, 1 and 2 own slots of 8, 8 and 10 characters, 26 in all, each ending in a space. A clear
// bit leaves its slot blank instead of closing the gap: 0x05 sets bits 0 and 2, so eight spaces
// stand between its two words.
TEST(FlagsText, EachSlotAtItsPlace) {
    struct Case {
        std::uint8_t flags;
        const char* column;
    };
    const Case cases[] = {
        {0x00, "                          "}, {0x01, "NOREMAP                   "},
        {0x02, "        ALTERED           "}, {0x04, "                ALWAYSUSE "},
        {0x05, "NOREMAP         ALWAYSUSE "}, {0x07, "NOREMAP ALTERED ALWAYSUSE "},
        {0xF8, "                          "},  // bits 3 to 7 have no word
        {0xFF, "NOREMAP ALTERED ALWAYSUSE "},
    };
    for (const Case& c : cases) {
        // Widened to int, the flags appear in a failure message as a number; a std::uint8_t would
        // be streamed as a character.
        EXPECT_EQ(flags_text(c.flags), c.column) << int{c.flags};
        EXPECT_EQ(flags_text(c.flags).size(), 26u);
    }
}

// The arguments after the key count are the writer's major, minor and build numbers, so 2, 5, 7
// must come out as 2.05.007.
TEST(Report, HeaderBlock) {
    EXPECT_EQ(report({}, header_with(0, 2, 5, 7)),
              "Key mapping file keys.kmp\n"
              "\n"
              "File format 1\n"
              "Written by XOL 2.05.007\n"
              "File contains 0 keys\n"
              "\n");
}

TEST(Report, WriterVersionConversions) {
    struct Case {
        std::int16_t major, minor, build;
        const char* line;
    };
    // Minor is zero-padded to at least two characters and build to three, and a minus sign counts
    // towards the width: build -1 becomes -01, while minor -1 already fills its two. Longer
    // numbers such as 1234 are never cut.
    const Case cases[] = {
        {2, 5, 7, "Written by XOL 2.05.007\n"},
        {4, 10, 1234, "Written by XOL 4.10.1234\n"},
        {-1, -1, -1, "Written by XOL -1.-1.-01\n"},
        {0, 0, 0, "Written by XOL 0.00.000\n"},
        {-32768, -32768, 32767, "Written by XOL -32768.-32768.32767\n"},
        {1, -5, -10, "Written by XOL 1.-5.-10\n"},
    };
    for (const Case& c : cases) {
        const std::string text = report({}, header_with(0, c.major, c.minor, c.build));
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << "\nin\n" << text;
    }
}

TEST(Report, PathPrintedUnchanged) {
    // The percent signs and backslashes must come out as they are, which would fail if the path
    // were ever used as a format string.
    const std::string text = report({}, header_with(0), "C:\\keys\\100% sure %s.kmp");
    EXPECT_EQ(text.substr(0, text.find('\n')), "Key mapping file C:\\keys\\100% sure %s.kmp");
}

TEST(Report, PathLongerThanTheBufferComesOutWhole) {
    const std::string path(200000, 'p');
    EXPECT_EQ(report({}, header_with(0), path),
              "Key mapping file " + path + "\n\nFile format 1\n" + "Written by XOL 4.00.000\nFile contains 0 keys\n\n");
}

TEST(Report, OneRecordStillSaysKeys) {
    const std::string text = report({record_bytes(0, 0, 0, 0)}, header_with(1));
    EXPECT_NE(text.find("File contains 1 keys\n\n"), std::string::npos);
}

TEST(Report, EntryLayout) {
    struct Case {
        const char* why;
        unsigned code, command, flags, on_menu;
        const char* entry;
    };
    // A command id of 0 drops the second line, and the menu note with it, even when on_menu is 1.
    // Other ids print as signed 16-bit numbers, so 0xFFFF reads as -1 and 0x8000 as -32768.
    const Case cases[] = {
        {"bound, not on the menu", 0x800D, 3300, 0x05, 0,
         "Enter              (800D) : 05 NOREMAP         ALWAYSUSE \n"
         "                          : NewLine (3300)\n"},
        {"on the menu", 0xA02D, 1300, 0x02, 1,
         "Ctrl-Ins           (A02D) : 02         ALTERED           \n"
         "                          : Copy (1300); on menu\n"},
        {"no command: on_menu is not looked at", 0x0000, 0, 0xF8, 1,
         "Unknown            (0000) : F8                           \n"},
        {"any non-zero on_menu", 0x8026, 200, 0x00, 255,
         "Up                 (8026) : 00                           \n"
         "                          : CaretDown (200); on menu\n"},
        {"negative ids keep their sign", 0xE07B, 0xFFFF, 0x80, 0,
         "Shift-Ctrl-F12     (E07B) : 80                           \n"
         "                          : Unknown (-1)\n"},
        {"most negative id", 0xFFFF, 0x8000, 0xFF, 0,
         "Unknown            (FFFF) : FF NOREMAP ALTERED ALWAYSUSE \n"
         "                          : Unknown (-32768)\n"},
        {"longest key name fills the field", 0xE027, 32767, 0x04, 0,
         "Shift-Ctrl-Right   (E027) : 04                 ALWAYSUSE \n"
         "                          : Unknown (32767)\n"},
        {"hex is upper case", 0xABCD, 0, 0xAB, 0, "Unknown            (ABCD) : AB NOREMAP ALTERED           \n"},
    };
    for (const Case& c : cases) {
        // The last argument goes into every record but shows in no expected entry, so printing it
        // would break the comparison.
        EXPECT_EQ(entries({record_bytes(c.code, c.command, c.flags, c.on_menu, 0x12345678)}), c.entry) << c.why;
    }
}

// The 57 characters are 18 for the key name, a space, 6 for the code in brackets and a space,
// which puts the colon at index 26, then a space, two hex digits, a space and the 26 of the flag
// words.
TEST(Report, EveryFirstLineIs57CharactersEndingInASpace) {
    std::vector<std::vector<std::uint8_t>> records;
    // The step gives 256 codes, 0x0000, 0x0101 and so on to 0xFFFF, whose low bytes run through
    // every flags value. Command 0 keeps each entry to one line.
    for (unsigned code = 0; code < 0x10000; code += 0x0101) {
        records.push_back(record_bytes(code, 0, code & 0xFF, 0));
    }
    const std::string text = entries(records);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1, ++lines) {
        const std::size_t end = text.find('\n', at);
        ASSERT_EQ(end - at, 57u) << text.substr(at, end - at);
        EXPECT_EQ(text[end - 1], ' ');
        EXPECT_EQ(text[at + 26], ':');
    }
    EXPECT_EQ(lines, records.size());
}

// The higher code comes first, so sorting by key code would fail here, and comparing the whole
// text rules out a trailer.
TEST(Report, RecordsInFileOrderWithNothingAfter) {
    const std::string text = entries({record_bytes(0x8028, 0, 0, 0), record_bytes(0x8026, 0, 0, 0)});
    EXPECT_EQ(text,
              "Down               (8028) : 00                           \n"
              "Up                 (8026) : 00                           \n");
}

// The report as printf would format it, from the lookups rather than the
// report's padded fields.
std::string reference_header_block(const std::string& path, const KeymapHeader& header) {
    // Only the short numeric lines go through this fixed buffer; the path is appended to the
    // string directly, so its length has no limit here.
    char line[128];
    std::string text = "Key mapping file " + path + "\n\n";
    std::snprintf(line, sizeof line, "File format %d\n", header.format_version);
    text += line;
    std::snprintf(line, sizeof line, "Written by XOL %d.%02d.%03d\n", header.writer_major, header.writer_minor,
                  header.writer_build);
    text += line;
    std::snprintf(line, sizeof line, "File contains %d keys\n\n", header.key_count);
    return text + line;
}

std::string reference_entries(const std::vector<std::uint8_t>& body) {
    std::string text;
    char line[128];
    for (const BindingRecord record : BindingRecords(body)) {
        // The temporary strings live until snprintf returns, which is as long as it reads their
        // characters.
        std::snprintf(line, sizeof line, "%-18s (%04X) : %02X %s\n", std::string(key_name(record.key_code)).c_str(),
                      record.key_code, record.flags, std::string(flags_text(record.flags)).c_str());
        text += line;
        if (record.command_id != 0) {
            std::snprintf(line, sizeof line, "                          : %s (%d)%s",
                          std::string(command_name(record.command_id)).c_str(), record.command_id,
                          record.on_menu != 0 ? "; on menu\n" : "\n");
            text += line;
        }
    }
    return text;
}

// 700 of the longest entries there are, more than one chunk holds: the
// longest key name, all three flag words, and a bound command on the menu,
// with the longest command name or a negative id of the most digits.
constexpr std::size_t longest_entry_count = 700;
std::vector<std::uint8_t> longest_entries() {
    // Read as signed, the three hex values are -32768, -1 and -32767. They sit at odd positions in
    // a list of six, so they go with an on_menu of 255 and the named commands with 1; both values
    // must print the same note.
    const unsigned commands[] = {1050, 0x8000, 2550, 0xFFFF, 1100, 0x8001};
    std::vector<std::uint8_t> body;
    for (std::size_t i = 0; i < longest_entry_count; ++i) {
        testing::append_record(body, {.key_code = 0xE027,
                                      .command_id = static_cast<std::uint16_t>(commands[i % std::size(commands)]),
                                      .flags = 0xFF,
                                      .on_menu = static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 255)});
    }
    return body;
}

TEST(Report, EntriesAtEveryOffsetAroundTheChunkEnd) {
    // Longer than one chunk; paths of every length up to more than the
    // longest entry move the chunk's end through every place of an entry.
    const std::vector<std::uint8_t> body = longest_entries();
    const KeymapHeader header = header_with(static_cast<std::int16_t>(longest_entry_count), -32768, -1, -32768);
    const std::string entries_text = reference_entries(body);
    // Without this the text could fit in one chunk, and the loop below would pass without an entry
    // ever crossing a chunk's end.
    ASSERT_GT(entries_text.size(), TextBuffer::capacity);
    for (std::size_t length = 0; length <= 160; ++length) {
        const std::string path(length, 'p');
        StringSink sink;
        print_report(sink, path, header, BindingRecords(body));
        ASSERT_EQ(sink.text, reference_header_block(path, header) + entries_text) << "path of " << length;
    }
}

TEST(Report, HeaderPiecesAtEveryOffsetAroundTheChunkEnd) {
    // Paths of every length from well inside one chunk to just past it put
    // the end of each piece of the header block, the path's own included, at
    // every place around the chunk's end, in a chunk that starts with the
    // path and in one that the path fills. A reservation of one character
    // too few there writes past the chunk, which the sanitized build sees,
    // and hands the sink more than a chunk, which every build sees: only a
    // path longer than the chunk goes on in a write of its own.
    const KeymapHeader headers[] = {header_with(0, 0, 0, 0), header_with(-32768, -32768, -32768, -32768)};
    for (const KeymapHeader& header : headers) {
        // Apart from the path, the longer header block takes fewer than 100 characters, so the
        // first length leaves the whole block inside one chunk, while the last two make the path
        // alone longer than a chunk.
        for (std::size_t length = TextBuffer::capacity - 200; length <= TextBuffer::capacity + 2; ++length) {
            const std::string path(length, 'p');
            StringSink sink;
            print_report(sink, path, header, BindingRecords({}));
            ASSERT_EQ(sink.text, reference_header_block(path, header)) << "path of " << length;
            ASSERT_LE(sink.longest_write, std::max(TextBuffer::capacity, length)) << "path of " << length;
        }
    }
}

TEST(Report, LargeReportReachesTheSinkWholeInFewWrites) {
    std::vector<std::uint8_t> body;
    // This is the largest count the header can hold. The products wrap at 16 bits, which spreads
    // the ids over negative and positive values; only the first record has command 0.
    for (unsigned i = 0; i < 32767; ++i) {
        testing::append_record(body, {.key_code = static_cast<std::uint16_t>(i * 7),
                                      .command_id = static_cast<std::uint16_t>(i * 50),
                                      .flags = static_cast<std::uint8_t>(i),
                                      .on_menu = static_cast<std::uint8_t>(i % 3)});
    }
    const KeymapHeader header = header_with(32767, 3, 10, 412);
    StringSink sink;
    print_report(sink, "big.kmp", header, BindingRecords(body));
    EXPECT_EQ(sink.text, reference_header_block("big.kmp", header) + reference_entries(body));
    // A write for each record would come to more than 32,000, so this bound holds only if entries
    // are gathered into chunks.
    EXPECT_LT(sink.writes, 100);
}

}  // namespace
}  // namespace bindlist

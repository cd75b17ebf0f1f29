/*
 * Checks the comparison of two keymaps, from whole files down to a single line. The helper compare
 * joins records into two bodies, runs print_diff into a StringSink and returns both the verdict
 * and the text, which the tests match against exact expected output. Records are paired by key, so
 * the order of keys in a file makes no difference, while the order of one key's own records does.
 * The last test goes below print_diff and calls put_diff_line itself, to show that records with
 * different stored bytes never share a line.
 */
#include "views/diff/keymap_diff.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/keymap_bytes.hpp"
#include "support/keymap_header.hpp"
#include "support/string_sink.hpp"
#include "views/diff/diff_line.hpp"

namespace bindlist {
namespace {

using testing::header_with;
using testing::record_bytes;
using testing::StringSink;

using Records = std::vector<std::vector<std::uint8_t>>;

// The two answers of one comparison, kept together so that a test can check that they agree.
struct Compared {
    bool differs;
    std::string text;
};

// Takes the headers apart from the records, so a test can vary the version fields while the
// records stay the same.
Compared compare(const Records& old_records, const Records& new_records, const KeymapHeader& old_header,
                 const KeymapHeader& new_header) {
    std::vector<std::uint8_t> old_body;
    for (const auto& record : old_records) {
        old_body.insert(old_body.end(), record.begin(), record.end());
    }
    std::vector<std::uint8_t> new_body;
    for (const auto& record : new_records) {
        new_body.insert(new_body.end(), record.begin(), record.end());
    }
    StringSink sink;
    // The names given here are the ones the opening lines must show after --- and +++.
    const bool differs = print_diff(sink, {"old.kmp", old_header, BindingRecords(old_body)},
                                    {"new.kmp", new_header, BindingRecords(new_body)});
    return {differs, sink.text};
}

// Gives each header the count of its own records, which the opening lines print. The other header
// fields keep the defaults of header_with, and these must go on giving the version 4.00.000 that
// opening() spells out.
Compared compare(const Records& old_records, const Records& new_records) {
    return compare(old_records, new_records, header_with(static_cast<std::int16_t>(old_records.size())),
                   header_with(static_cast<std::int16_t>(new_records.size())));
}

// The opening lines of two files of the given key counts, written by 4.00.000.
std::string opening(int old_count, int new_count) {
    // The word is keys for a count of 1 too, and a tab parts the file name from the rest.
    return "--- old.kmp\tFile format 1, written by XOL 4.00.000, " + std::to_string(old_count) +
           " keys\n+++ new.kmp\tFile format 1, written by XOL 4.00.000, " + std::to_string(new_count) + " keys\n";
}

// Codes picked so that each heading of the output has at least one: enter, ctrl_c, ctrl_v and f1
// fall under Keys, esc_a under ESC, ctrl_x_s under Ctrl-X, and unnamed under the codes without a
// name.
constexpr unsigned enter = 0x800D;
constexpr unsigned ctrl_c = 0x0003;
constexpr unsigned ctrl_v = 0x0016;
constexpr unsigned esc_a = 0x0241;
constexpr unsigned ctrl_x_s = 0x1053;
constexpr unsigned f1 = 0x8070;
constexpr unsigned unnamed = 0x0000;

// The arguments are the key code, the command, the flags and the menu byte. An optional fifth
// gives the reserved bytes: 0x04000000 is expected in the output as 00000004.
const auto enter_newline = record_bytes(enter, 3300, 0x05, 0);
const auto ctrl_c_copy = record_bytes(ctrl_c, 1300, 0x00, 1);
const auto ctrl_v_paste = record_bytes(ctrl_v, 3400, 0x00, 1);
const auto esc_a_save = record_bytes(esc_a, 2100, 0x00, 0);

// The lines expected for the four records above, without the sign in front, so that one text
// serves as removed (-), added (+) or kept (space). The padding is part of the expectation: a flag
// that is not set leaves its column blank.
const std::string enter_line = "Enter              (800D) : 05 NOREMAP         ALWAYSUSE : NewLine (3300)\n";
const std::string ctrl_c_line = "Ctrl-C             (0003) : 00                           : Copy (1300); on menu\n";
const std::string ctrl_v_line = "Ctrl-V             (0016) : 00                           : Paste (3400); on menu\n";
const std::string esc_a_line = "ESC A              (0241) : 00                           : FileSave (2100)\n";

// Each rule by a pair of files: what the comparison writes, and whether it
// says they differ.
TEST(KeymapDiff, PairsOfFiles) {
    struct Case {
        const char* what;
        Records old_records, new_records;
        std::string text;
    };
    const Records three = {enter_newline, ctrl_c_copy, ctrl_v_paste};
    // A kept record is written, with a space in front, just where its key has other records that
    // changed, so that the place of the change can be seen. Records that match at the start or the
    // end of a key's list are kept: with Copy, Cut, Copy on both sides and a flag set on Cut, both
    // Copy lines stay. With Copy, Cut against Cut, Copy neither end matches, so both are removed
    // and both added.
    const Case cases[] = {
        {"the same records", three, three, ""},
        {"the same records in another order", three, {ctrl_v_paste, enter_newline, ctrl_c_copy}, ""},
        {"two empty files", {}, {}, ""},
        {"a command changed",
         three,
         {enter_newline, record_bytes(ctrl_c, 1350, 0x00, 1), ctrl_v_paste},
         opening(3, 3) + "@@ Keys @@\n-" + ctrl_c_line +
             "+Ctrl-C             (0003) : 00                           : Cut (1350); on menu\n"},
        {"a flag set",
         {ctrl_c_copy},
         {record_bytes(ctrl_c, 1300, 0x02, 1)},
         opening(1, 1) + "@@ Keys @@\n-" + ctrl_c_line +
             "+Ctrl-C             (0003) : 02         ALTERED           : Copy (1300); on menu\n"},
        {"a flag bit without a word set",
         {ctrl_c_copy},
         {record_bytes(ctrl_c, 1300, 0x80, 1)},
         opening(1, 1) + "@@ Keys @@\n-" + ctrl_c_line +
             "+Ctrl-C             (0003) : 80                           : Copy (1300); on menu\n"},
        {"taken off the menu",
         {ctrl_c_copy},
         {record_bytes(ctrl_c, 1300, 0x00, 0)},
         opening(1, 1) + "@@ Keys @@\n-" + ctrl_c_line +
             "+Ctrl-C             (0003) : 00                           : Copy (1300)\n"},
        {"a menu byte that the report's mark does not tell apart",
         {ctrl_c_copy},
         {record_bytes(ctrl_c, 1300, 0x00, 0xFF)},
         opening(1, 1) + "@@ Keys @@\n-" + ctrl_c_line +
             "+Ctrl-C             (0003) : 00                           : Copy (1300); on menu; menu byte FF\n"},
        {"a menu byte where no command is bound",
         {record_bytes(ctrl_c, 0, 0x00, 0)},
         {record_bytes(ctrl_c, 0, 0x00, 1)},
         opening(1, 1) +
             "@@ Keys @@\n"
             "-Ctrl-C             (0003) : 00                           : no command\n"
             "+Ctrl-C             (0003) : 00                           : no command; menu byte 01\n"},
        {"a reserved byte changed",
         {ctrl_c_copy},
         {record_bytes(ctrl_c, 1300, 0x00, 1, 0x04000000)},
         opening(1, 1) + "@@ Keys @@\n-" + ctrl_c_line +
             "+Ctrl-C             (0003) : 00                           : Copy (1300); on menu; reserved 00000004\n"},
        {"a key added", {enter_newline}, {enter_newline, ctrl_v_paste}, opening(1, 2) + "@@ Keys @@\n+" + ctrl_v_line},
        {"a key removed", three, {enter_newline, ctrl_v_paste}, opening(3, 2) + "@@ Keys @@\n-" + ctrl_c_line},
        {"a repeat added after the record that counts",
         {ctrl_c_copy},
         {ctrl_c_copy, record_bytes(ctrl_c, 1350, 0x00, 0)},
         opening(1, 2) + "@@ Keys @@\n " + ctrl_c_line +
             "+Ctrl-C             (0003) : 00                           : Cut (1350)\n"},
        {"a repeat added before it",
         {ctrl_c_copy},
         {record_bytes(ctrl_c, 1350, 0x00, 0), ctrl_c_copy},
         opening(1, 2) + "@@ Keys @@\n+Ctrl-C             (0003) : 00                           : Cut (1350)\n " +
             ctrl_c_line},
        {"a repeat removed",
         {ctrl_c_copy, ctrl_c_copy},
         {ctrl_c_copy},
         opening(2, 1) + "@@ Keys @@\n " + ctrl_c_line + "-" + ctrl_c_line},
        {"a repeat changed between two records kept",
         {ctrl_c_copy, record_bytes(ctrl_c, 1350, 0x00, 0), ctrl_c_copy},
         {ctrl_c_copy, record_bytes(ctrl_c, 1350, 0x01, 0), ctrl_c_copy},
         opening(3, 3) + "@@ Keys @@\n " + ctrl_c_line +
             "-Ctrl-C             (0003) : 00                           : Cut (1350)\n"
             "+Ctrl-C             (0003) : 01 NOREMAP                   : Cut (1350)\n " +
             ctrl_c_line},
        {"a key's records in another order",
         {ctrl_c_copy, record_bytes(ctrl_c, 1350, 0x00, 0)},
         {record_bytes(ctrl_c, 1350, 0x00, 0), ctrl_c_copy},
         opening(2, 2) + "@@ Keys @@\n-" + ctrl_c_line +
             "-Ctrl-C             (0003) : 00                           : Cut (1350)\n"
             "+Ctrl-C             (0003) : 00                           : Cut (1350)\n+" +
             ctrl_c_line},
        {"a code that no name carries",
         {record_bytes(unnamed, 100, 0x00, 0)},
         {record_bytes(unnamed, 150, 0x00, 0)},
         opening(1, 1) +
             "@@ Codes without a name @@\n"
             "-Unknown            (0000) : 00                           : CMatchBrace (100)\n"
             "+Unknown            (0000) : 00                           : CaretCentre (150)\n"},
        {"an empty file against one with records",
         {},
         {esc_a_save, enter_newline},
         opening(0, 2) + "@@ Keys @@\n+" + enter_line + "@@ ESC pressed first @@\n+" + esc_a_line},
    };
    for (const Case& c : cases) {
        const Compared compared = compare(c.old_records, c.new_records);
        EXPECT_EQ(compared.text, c.text) << c.what;
        // The verdict follows the text: files that differ always have something written, and equal
        // ones nothing at all, not even the opening lines.
        EXPECT_EQ(compared.differs, !c.text.empty()) << c.what;
    }
}

// The header's fields are said, never a difference by themselves.
TEST(KeymapDiff, HeaderAloneIsNoDifference) {
    const Records one = {ctrl_c_copy};
    EXPECT_EQ(compare(one, one, header_with(1, 3, 10, 412), header_with(1, 4, 0, 0)).text, "");
    // With a real difference the versions do appear. The second part is padded to two characters
    // and the third to three, with a minus sign counted in the width: 5 gives 05 and -1 gives -01.
    EXPECT_EQ(compare(one, {ctrl_v_paste}, header_with(1, 3, 10, 412), header_with(1, -1, 5, -1)).text,
              "--- old.kmp\tFile format 1, written by XOL 3.10.412, 1 keys\n"
              "+++ new.kmp\tFile format 1, written by XOL -1.05.-01, 1 keys\n"
              "@@ Keys @@\n-" +
                  ctrl_c_line + "+" + ctrl_v_line);
}

// Keys follow the layers as the drawing stacks them, then the codes without
// a name; in a layer, the key name table's order; never the files' order.
TEST(KeymapDiff, KeysInLayerThenNameOrder) {
    // Enter comes last in the file but must come out first, and F1 after Ctrl-C. By code alone the
    // order under Keys would be 0003, 800D, 8070, which puts Ctrl-C ahead of Enter.
    const Records shuffled = {
        record_bytes(unnamed, 100, 0, 0), record_bytes(ctrl_x_s, 100, 0, 0), record_bytes(f1, 100, 0, 0),
        record_bytes(esc_a, 100, 0, 0),   record_bytes(ctrl_c, 100, 0, 0),   record_bytes(0xFFFF, 100, 0, 0),
        record_bytes(enter, 100, 0, 0),
    };
    // Against an empty old file each record is an added line, so the list below holds every key
    // once for each of its records.
    const Compared compared = compare({}, shuffled);
    std::vector<std::string> names;
    for (std::size_t at = 0; at < compared.text.size();) {
        const std::size_t end = compared.text.find('\n', at);
        const std::string line = compared.text.substr(at, end - at);
        // The opening line of the new file starts with a plus too and has to be kept out of the
        // names.
        if (line.starts_with("+") && !line.starts_with("+++")) {
            const std::string field = line.substr(1, diff_line::key_name_field_width);
            // Cuts the padding at the end of the field but keeps a space inside a name, as in
            // Ctrl-X S.
            names.push_back(field.substr(0, field.find_last_not_of(' ') + 1));
        } else if (line.starts_with("@@")) {
            names.push_back(line);
        }
        // Steps over the newline. Each line has to end in one: after the last, at equals the size
        // of the text and the loop stops.
        at = end + 1;
    }
    const std::vector<std::string> expected = {
        "@@ Keys @@", "Enter", "Ctrl-C", "F1", "@@ ESC pressed first @@", "ESC A", "@@ Ctrl-X pressed first @@",
        "Ctrl-X S", "@@ Codes without a name @@", "Unknown", "Unknown",
    };
    EXPECT_EQ(names, expected);
    // Both records without a name read Unknown in the list, so their order is checked by the code
    // in brackets, 0000 ahead of FFFF.
    EXPECT_NE(compared.text.find("(0000)"), std::string::npos);
    EXPECT_LT(compared.text.find("(0000)"), compared.text.find("(FFFF)"));
}

// Any byte that differs between two records of one code shows in their lines.
TEST(DiffLine, EveryStoredByteShows) {
    const BindingRecord base{ctrl_c, {}, 1300, 0x00, 1};
    const DiffLineTexts texts;
    // Writes one line into a buffer of the largest size, then cuts it to the length given by the
    // returned pointer, which is one past the last character written. The sign is the same for all
    // records, so two lines can differ just by what the records hold.
    auto line = [&texts](BindingRecord record) {
        std::string text(diff_line_room_max, '\0');
        text.resize(static_cast<std::size_t>(put_diff_line(text.data(), '+', diff_key_lead(record.key_code), record, texts) - text.data()));
        return text;
    };
    std::vector<BindingRecord> changed;
    // With a command bound, a menu byte of 0 or 1 is told by the words on menu or their absence.
    // The values 2, 0x80 and 0xFF need the byte itself in the line, or they would all read like 1.
    for (const int value_int : {0, 1, 2, 0x80, 0xFF}) {
        const auto value = static_cast<std::uint8_t>(value_int);
        // Command 0 is written as no command, where even a menu byte of 1 has to be spelled out.
        // The -1 brings in a negative number.
        for (const int command : {0, 1300, -1}) {
            BindingRecord r = base;
            r.command_id = static_cast<std::int16_t>(command);
            r.on_menu = value;
            changed.push_back(r);
            // Each field is put back to 0 before the next one is set, so that a record carries the
            // value in one place and a byte left out of the line cannot hide behind another.
            r.on_menu = 0;
            r.flags = value;
            changed.push_back(r);
            r.flags = 0;
            for (std::size_t i = 0; i < r.reserved.size(); ++i) {
                BindingRecord with_reserved = r;
                with_reserved.reserved[i] = value;
                changed.push_back(with_reserved);
            }
        }
    }
    // Compares each pair once. A check against the base alone would miss two changed records that
    // share a line, such as flags 2 and menu byte 2.
    for (std::size_t i = 0; i < changed.size(); ++i) {
        for (std::size_t j = i + 1; j < changed.size(); ++j) {
            const BindingRecord& a = changed[i];
            const BindingRecord& b = changed[j];
            // Some records in the list are equal: for the value 0, setting the menu byte, the
            // flags or a reserved byte gives the same record. Their lines must then be equal too,
            // so the test works in both directions. The key code is left out because it is the
            // same in all of them.
            const bool same = a.reserved == b.reserved && a.command_id == b.command_id && a.flags == b.flags &&
                              a.on_menu == b.on_menu;
            EXPECT_EQ(line(a) == line(b), same) << line(a) << line(b);
        }
    }
    // The longest a line can be stays inside its room.
    const BindingRecord widest{0xE027, {0xFF, 0xFF, 0xFF, 0xFF}, -32768, 0xFF, 0xFF};
    // No 16-bit command number is longer in decimal than -32768, and the FF bytes bring the flag
    // words, the menu byte and the reserved bytes into one line.
    EXPECT_LE(line(widest).size(), diff_line_room_max);
}

}  // namespace
}  // namespace bindlist

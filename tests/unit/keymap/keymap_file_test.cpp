/*
 * Checks how a key-map file's header and records are decoded from bytes, and which headers count
 * as valid. Test bytes come from the support helpers, pass through the two small decode wrappers
 * and are compared field by field. The validity cases run on decoded headers, so a decoding
 * mistake can show up there as well. The tests share no state.
 */
#include "keymap/keymap_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "support/keymap_bytes.hpp"

namespace bindlist {
namespace {

using testing::header_bytes;
using testing::record_bytes;

// The span has a fixed extent, so the vector must hold at least header_size bytes; nothing here
// checks that. A case that models a short read therefore still passes a whole header and reports
// the shortfall in bytes_read.
KeymapHeader decode(const std::vector<std::uint8_t>& bytes) {
    return decode_header(std::span<const std::uint8_t, header_size>(bytes.data(), header_size));
}

BindingRecord decode_one(const std::vector<std::uint8_t>& bytes) {
    return decode_record(std::span<const std::uint8_t, record_size>(bytes.data(), record_size));
}

TEST(DecodeHeader, FieldsAreLittleEndianAndSigned) {
    struct Case {
        const char* why;
        unsigned count, format, major, minor, build;
        std::int16_t want_count, want_format, want_major, want_minor, want_build;
    };
    // Each stored value is a 16-bit number read as two's complement: 0x80FF is 33023, and 33023 -
    // 65536 gives -32513. The last row gives every field two different bytes, so swapped bytes
    // would be noticed: 0x01C8 must give 456, not 0xC801.
    const Case cases[] = {
        {"sign bits set", 0x0102, 1, 0xFFFF, 0x8000, 0x7FFF, 0x0102, 1, -1, -32768, 32767},
        // A low byte of 0x80 or more is part of a positive number, not a sign.
        {"writer 4.200.0", 0x00C8, 1, 4, 200, 0, 200, 1, 4, 200, 0},
        {"writer 200.0.0", 0x0080, 1, 200, 0, 0, 128, 1, 200, 0, 0},
        {"writer 0.0.255", 0x00FF, 1, 0, 0, 0x00FF, 255, 1, 0, 0, 255},
        {"high and low byte apart", 0x01C8, 0x0100, 0x0180, 0x7F80, 0x80FF, 456, 256, 384, 32640, -32513},
    };
    for (const Case& c : cases) {
        const KeymapHeader header = decode(header_bytes(c.count, c.format, c.major, c.minor, c.build));
        EXPECT_EQ(header.signature, keymap_signature) << c.why;
        EXPECT_EQ(header.format_version, c.want_format) << c.why;
        EXPECT_EQ(header.writer_major, c.want_major) << c.why;
        EXPECT_EQ(header.writer_minor, c.want_minor) << c.why;
        EXPECT_EQ(header.writer_build, c.want_build) << c.why;
        EXPECT_EQ(header.key_count, c.want_count) << c.why;
    }
}

TEST(DecodeRecord, FieldsAndWidths) {
    struct Case {
        unsigned code, command, flags, on_menu;
        std::uint16_t want_code;
        std::int16_t want_command;
    };
    // The same bits decode differently by field: 0xFFFF stays 65535 as a key code but becomes -1
    // as a command id. Flags and on_menu are expected back unchanged, even for values other than 0
    // and 1.
    const Case cases[] = {
        {0x800D, 3300, 0x05, 0, 0x800D, 3300},  // 0x0D 0x80 is 32781, never negative
        {0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFFFF, -1},  {0x0000, 0x8000, 0x80, 1, 0x0000, -32768},
        {0x00C8, 0x00C8, 0x7F, 0x80, 0x00C8, 200},  // low bytes of 0x80 or more
        {0x1080, 0x7FFF, 0x01, 0, 0x1080, 32767},
    };
    for (const Case& c : cases) {
        const BindingRecord record = decode_one(record_bytes(c.code, c.command, c.flags, c.on_menu, 0xDEADBEEF));
        EXPECT_EQ(record.key_code, c.want_code);
        EXPECT_EQ(record.command_id, c.want_command);
        EXPECT_EQ(record.flags, c.flags);
        EXPECT_EQ(record.on_menu, c.on_menu);
        // Kept in file order: 0xDEADBEEF is stored little-endian.
        EXPECT_EQ(record.reserved, (std::array<std::uint8_t, 4>{0xEF, 0xBE, 0xAD, 0xDE}));
    }
}

TEST(BindingRecords, EachRecordOfTheBodyInFileOrder) {
    std::vector<std::uint8_t> body;
    for (unsigned i = 0; i < 3; ++i) {
        // Every field varies with i, so a wrong stride or a repeated record shows up: record 2
        // holds 0x8002, 200, 2 and 1.
        const auto record = record_bytes(0x8000 + i, 100 * i, i, 3 - i, 0xFFFFFFFF);
        body.insert(body.end(), record.begin(), record.end());
    }
    const BindingRecords records(body);
    ASSERT_EQ(records.size(), 3u);
    unsigned i = 0;
    for (const BindingRecord record : records) {
        EXPECT_EQ(record.key_code, 0x8000 + i);
        EXPECT_EQ(record.command_id, static_cast<std::int16_t>(100 * i));
        EXPECT_EQ(record.flags, i);
        EXPECT_EQ(record.on_menu, 3 - i);
        ++i;
    }
    // Needed besides the size check, because a loop that ended early would otherwise pass
    // unnoticed.
    EXPECT_EQ(i, 3u);
    // A part of a record at the end is no record.
    body.resize(body.size() - 1);
    // With one byte gone, 29 bytes remain: two whole records of 10 and 9 bytes left over.
    EXPECT_EQ(BindingRecords(body).size(), 2u);
    // The two iterators come from separate temporaries, so their distance may depend only on the
    // position in body, not on the object that handed them out.
    EXPECT_EQ(std::distance(BindingRecords(body).begin(), BindingRecords(body).end()), 2);
    EXPECT_EQ(BindingRecords({}).size(), 0u);
}

// One call of check_header and its expected answer. In the cases, a bytes_read of -1 stands for a
// failed read and a file_length of -1 for an unknown length.
struct HeaderCase {
    const char* why;
    std::int64_t bytes_read;
    std::vector<std::uint8_t> header;
    std::int64_t file_length;
    bool valid;
};

// Takes the bytes by value, so the caller's vector stays as it was and calls can be nested to
// change two bytes. The index must lie inside the vector.
std::vector<std::uint8_t> with_byte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

TEST(CheckHeader, ValidityTestInItsOrder) {
    const auto valid3 = header_bytes(3);
    // A valid length is 18 plus 10 for each record, so three records need 48. The count of -1 with
    // length 8 satisfies that sum too (18 - 10), which is why the sign needs a test of its own.
    // The length of 4 GiB plus 28 would match one record if it were cut to 32 bits.
    const HeaderCase cases[] = {
        {"header alone, no records", 18, header_bytes(0), 18, true},
        {"three records", 18, valid3, 48, true},
        {"largest count", 18, header_bytes(32767), 18 + 327670, true},
        {"17 bytes delivered", 17, valid3, 17, false},
        // The file shrank between the length query and the header read.
        {"17 bytes delivered of a 28-byte file", 17, header_bytes(1), 28, false},
        {"empty file", 0, valid3, 0, false},
        {"failed header read", -1, valid3, 48, false},
        {"signature letter case", 18, with_byte(valid3, 4, 'M'), 48, false},
        {"signature tail swapped", 18, with_byte(with_byte(valid3, 6, 0xF4), 7, 0xAD), 48, false},
        {"format 0", 18, header_bytes(3, 0), 48, false},
        {"format 256", 18, header_bytes(3, 0x0100), 48, false},
        {"format -1", 18, header_bytes(3, 0xFFFF), 48, false},
        {"format 257: the low byte alone is 1", 18, header_bytes(3, 0x0101), 48, false},
        {"one byte appended", 18, valid3, 49, false},
        {"one byte short", 18, valid3, 47, false},
        {"one record more", 18, valid3, 58, false},
        {"one record fewer", 18, valid3, 38, false},
        {"length unknown", 18, header_bytes(0), -1, false},
        {"length unknown, count matches -1 + 1", 18, header_bytes(0xFFFF), -1, false},
        {"negative count", 18, header_bytes(0xFFFF), 18, false},
        {"most negative count", 18, header_bytes(0x8000), 18, false},
        // Only a file that grew between the length query and the header read
        // could match a negative count; it must not pass as a negative body.
        {"negative count matching a short length", 18, header_bytes(0xFFFF), 8, false},
        {"length past 4 GiB that wraps to 28 in 32 bits", 18, header_bytes(1), (std::int64_t{1} << 32) + 28, false},
        {"writer fields are not tested", 18, header_bytes(0, 1, 0xFFFF, 0xFFFF, 0xFFFF), 18, true},
    };
    for (const HeaderCase& c : cases) {
        EXPECT_EQ(check_header(c.bytes_read, decode(c.header), c.file_length), c.valid) << c.why;
    }
}

TEST(CheckHeader, EverySignatureByteCounts) {
    const auto valid = header_bytes(0);
    for (std::size_t at = 0; at < keymap_signature.size(); ++at) {
        // Flips the lowest bit, the bit that separates upper and lower case in ASCII, and the top
        // bit. The header is otherwise valid with no records and length 18, so only the signature
        // can cause the refusal.
        for (unsigned change : {0x01u, 0x20u, 0x80u}) {
            const auto header = with_byte(valid, at, static_cast<std::uint8_t>(valid[at] ^ change));
            EXPECT_FALSE(check_header(18, decode(header), 18)) << "byte " << at << " ^ " << change;
        }
    }
    // A signature ending AD 00.
    EXPECT_FALSE(check_header(18, decode(with_byte(valid, 7, 0x00)), 18));
}

}  // namespace
}  // namespace bindlist

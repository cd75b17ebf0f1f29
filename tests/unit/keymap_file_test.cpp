/*
 * Checks how the header and records of a key map file are decoded from raw bytes, and which
 * headers are accepted for a given read result and file length. Support helpers build the bytes,
 * two adapters pass them to the decoders as fixed-size spans, and the tests compare the resulting
 * fields or the verdict. Decoding and validation stay apart: an unacceptable format or count still
 * decodes to a plain value, and check_header then refuses it.
 */
#include "dump/keymap_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/keymap_bytes.hpp"

namespace bindlist {
namespace {

using testing::header_bytes;
using testing::record_bytes;

// The vector must hold at least header_size bytes: the span takes its length from the constant,
// not from the vector, so a shorter one would be read past its end.
KeymapHeader decode(const std::vector<std::uint8_t>& bytes) {
    return decode_header(std::span<const std::uint8_t, header_size>(bytes.data(), header_size));
}

BindingRecord decode_one(const std::vector<std::uint8_t>& bytes) {
    return decode_record(std::span<const std::uint8_t, record_size>(bytes.data(), record_size));
}

TEST(DecodeHeader, FieldsAreLittleEndianAndSigned) {
    const KeymapHeader header = decode(header_bytes(0x0102, 1, 0xFFFF, 0x8000, 0x7FFF));
    EXPECT_EQ(header.signature, keymap_signature);
    EXPECT_EQ(header.format_version, 1);
    EXPECT_EQ(header.writer_major, -1);
    EXPECT_EQ(header.writer_minor, -32768);
    EXPECT_EQ(header.writer_build, 32767);
    EXPECT_EQ(header.key_count, 0x0102);
}

TEST(DecodeHeader, FormatStoredBigEndianIsNotOne) {
    // 0x0100 is stored as the bytes 00 01, which a big-endian reader would take for 1; read low
    // byte first they give 256.
    EXPECT_EQ(decode(header_bytes(0, 0x0100)).format_version, 256);
}

TEST(DecodeRecord, FieldsAndWidths) {
    struct Case {
        unsigned code, command, flags, on_menu;
        std::uint16_t want_code;
        std::int16_t want_command;
    };
    const Case cases[] = {
        {0x800D, 3300, 0x05, 0, 0x800D, 3300},  // 0x0D 0x80 is 32781, never negative
        {0xFFFF, 0xFFFF, 0xFF, 0xFF, 0xFFFF, -1},
        {0x0000, 0x8000, 0x80, 1, 0x0000, -32768},
    };
    for (const Case& c : cases) {
        const BindingRecord record = decode_one(record_bytes(c.code, c.command, c.flags, c.on_menu, 0xDEADBEEF));
        EXPECT_EQ(record.key_code, c.want_code);
        EXPECT_EQ(record.command_id, c.want_command);
        EXPECT_EQ(record.flags, c.flags);
        EXPECT_EQ(record.on_menu, c.on_menu);
    }
}

struct HeaderCase {
    const char* why;
    // Kept apart from the header bytes, so that a failed or short read can be paired with an
    // intact header and the count alone must cause the refusal.
    std::int64_t bytes_read;
    std::vector<std::uint8_t> header;
    std::int64_t file_length;
    bool valid;
};

// Takes the vector by value, so the shared valid3 stays intact for the other rows; `at` must lie
// within it.
std::vector<std::uint8_t> with_byte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

TEST(CheckHeader, ValidityTestInItsOrder) {
    const auto valid3 = header_bytes(3);
    // Accepted rows have a count of zero or more and a length of exactly 18 + 10 * count: 3
    // records need 48 bytes, so 47, 49, 38 and 58 all fail.
    const HeaderCase cases[] = {
        {"header alone, no records", 18, header_bytes(0), 18, true},
        {"three records", 18, valid3, 48, true},
        {"largest count", 18, header_bytes(32767), 18 + 327670, true},
        {"17 bytes delivered", 17, valid3, 17, false},
        {"empty file", 0, valid3, 0, false},
        {"failed header read", -1, valid3, 48, false},
        {"signature letter case", 18, with_byte(valid3, 4, 'M'), 48, false},
        {"signature tail swapped", 18, with_byte(with_byte(valid3, 6, 0xF4), 7, 0xAD), 48, false},
        {"format 0", 18, header_bytes(3, 0), 48, false},
        {"format 256", 18, header_bytes(3, 0x0100), 48, false},
        {"format -1", 18, header_bytes(3, 0xFFFF), 48, false},
        {"one byte appended", 18, valid3, 49, false},
        {"one byte short", 18, valid3, 47, false},
        {"one record more", 18, valid3, 58, false},
        {"one record fewer", 18, valid3, 38, false},
        {"length unknown", 18, header_bytes(0), -1, false},
        {"length unknown, count matches -1 + 1", 18, header_bytes(0xFFFF), -1, false},
        {"negative count", 18, header_bytes(0xFFFF), 18, false},
        {"most negative count", 18, header_bytes(0x8000), 18, false},
        // Only a length that shrank under the header read could match a
        // negative count; it must not pass as a negative body.
        {"negative count matching a short length", 18, header_bytes(0xFFFF), 8, false},
        {"length past 4 GiB that wraps to 28 in 32 bits", 18, header_bytes(1), (std::int64_t{1} << 32) + 28, false},
        {"writer fields are not tested", 18, header_bytes(0, 1, 0xFFFF, 0xFFFF, 0xFFFF), 18, true},
    };
    for (const HeaderCase& c : cases) {
        EXPECT_EQ(check_header(c.bytes_read, decode(c.header), c.file_length), c.valid) << c.why;
    }
}

}  // namespace
}  // namespace bindlist

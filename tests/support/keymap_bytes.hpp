#pragma once

// Writes key-map file bytes for the tests, the fixture writer and the
// benchmark: the one place on the test side that lays out a header and a
// record. It spells the layout on its own, apart from the decoder, so that
// each checks the other.
#include <array>
#include <cstdint>
#include <vector>

namespace bindlist::testing {

// "XOLKmP" followed by 0xAD 0xF4.
inline constexpr std::array<std::uint8_t, 8> written_signature = {'X', 'O', 'L', 'K', 'm', 'P', 0xAD, 0xF4};

// The header's fields as stored: each 16-bit field takes its signed value's
// bit pattern (-1 as 0xFFFF).
struct HeaderFields {
    std::array<std::uint8_t, 8> signature = written_signature;
    std::uint16_t format = 1;
    std::uint16_t writer_major = 0;
    std::uint16_t writer_minor = 0;
    std::uint16_t writer_build = 0;
    std::uint16_t key_count = 0;
};

struct RecordFields {
    std::uint16_t key_code = 0;
    std::uint32_t reserved = 0;
    std::uint16_t command_id = 0;
    std::uint8_t flags = 0;
    std::uint8_t on_menu = 0;
};

inline void append_u16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// 18 bytes: the signature at 0, then format, writer major, minor and build
// and the key count, little-endian, at 8, 10, 12, 14 and 16.
inline void append_header(std::vector<std::uint8_t>& bytes, const HeaderFields& header) {
    for (std::uint8_t byte : header.signature) {
        bytes.push_back(byte);
    }
    for (std::uint16_t field :
         {header.format, header.writer_major, header.writer_minor, header.writer_build, header.key_count}) {
        append_u16(bytes, field);
    }
}

// 10 bytes: the key code at 0, four reserved bytes at 2, the command id at
// 6, the flags at 8 and the on-menu byte at 9.
inline void append_record(std::vector<std::uint8_t>& bytes, const RecordFields& record) {
    append_u16(bytes, record.key_code);
    for (unsigned shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>((record.reserved >> shift) & 0xFFu));
    }
    append_u16(bytes, record.command_id);
    bytes.push_back(record.flags);
    bytes.push_back(record.on_menu);
}

// The 18 header bytes of a key-map file; by default a valid header.
inline std::vector<std::uint8_t> header_bytes(unsigned key_count, unsigned format = 1, unsigned major = 0,
                                              unsigned minor = 0, unsigned build = 0) {
    std::vector<std::uint8_t> bytes;
    append_header(bytes, {written_signature, static_cast<std::uint16_t>(format), static_cast<std::uint16_t>(major),
                          static_cast<std::uint16_t>(minor), static_cast<std::uint16_t>(build),
                          static_cast<std::uint16_t>(key_count)});
    return bytes;
}

// The 10 bytes of one binding record.
inline std::vector<std::uint8_t> record_bytes(unsigned key_code, unsigned command_id, unsigned flags, unsigned on_menu,
                                              std::uint32_t reserved = 0) {
    std::vector<std::uint8_t> bytes;
    append_record(bytes, {static_cast<std::uint16_t>(key_code), reserved, static_cast<std::uint16_t>(command_id),
                          static_cast<std::uint8_t>(flags), static_cast<std::uint8_t>(on_menu)});
    return bytes;
}

// A record as a test writes it: key code, command id, flags, on-menu byte.
struct Binding {
    unsigned code, command, flags, on_menu;
};

// The body of a key-map file: the records back to back, in order.
inline std::vector<std::uint8_t> body_bytes(const std::vector<Binding>& bindings) {
    std::vector<std::uint8_t> body;
    for (const Binding& b : bindings) {
        const auto bytes = record_bytes(b.code, b.command, b.flags, b.on_menu);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return body;
}

}  // namespace bindlist::testing

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "dump/keymap_file.hpp"

namespace bindlist::testing {

inline void put_u16(std::vector<std::uint8_t>& bytes, unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

// The 18 header bytes of a key-map file; by default a valid header.
inline std::vector<std::uint8_t> header_bytes(unsigned key_count, unsigned format = 1, unsigned major = 0,
                                              unsigned minor = 0, unsigned build = 0) {
    std::vector<std::uint8_t> bytes(keymap_signature.begin(), keymap_signature.end());
    for (unsigned field : {format, major, minor, build, key_count}) {
        put_u16(bytes, field);
    }
    return bytes;
}

// The 10 bytes of one binding record.
inline std::vector<std::uint8_t> record_bytes(unsigned key_code, unsigned command_id, unsigned flags, unsigned on_menu,
                                              std::uint32_t reserved = 0) {
    std::vector<std::uint8_t> bytes;
    put_u16(bytes, key_code);
    for (unsigned shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>((reserved >> shift) & 0xFFu));
    }
    put_u16(bytes, command_id);
    bytes.push_back(static_cast<std::uint8_t>(flags));
    bytes.push_back(static_cast<std::uint8_t>(on_menu));
    return bytes;
}

}  // namespace bindlist::testing

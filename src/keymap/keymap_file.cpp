#include "keymap/keymap_file.hpp"

#include <algorithm>

namespace bindlist {
namespace {

std::uint16_t read_u16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

// Two's complement: the stored 0xFFFF is -1.
std::int16_t read_i16(const std::uint8_t* at) {
    return static_cast<std::int16_t>(read_u16(at));
}

}  // namespace

KeymapHeader decode_header(std::span<const std::uint8_t, header_size> bytes) {
    KeymapHeader header;
    std::copy_n(bytes.begin(), header.signature.size(), header.signature.begin());
    header.format_version = read_i16(&bytes[8]);
    header.writer_major = read_i16(&bytes[10]);
    header.writer_minor = read_i16(&bytes[12]);
    header.writer_build = read_i16(&bytes[14]);
    header.key_count = read_i16(&bytes[16]);
    return header;
}

bool check_header(std::int64_t header_bytes_read, const KeymapHeader& header, std::int64_t file_length) {
    if (header_bytes_read != static_cast<std::int64_t>(header_size)) {
        return false;
    }
    if (header.signature != keymap_signature) {
        return false;
    }
    if (header.format_version != 1) {
        return false;
    }
    // Signed and 64 bits wide, so nothing wraps: an unknown length (-1) gives
    // -19, which no count matches. A negative count could only match a length
    // below 18, which a file that delivered 18 header bytes cannot truly have;
    // it is refused outright so that a file growing under the length query
    // cannot announce a negative body.
    const std::int64_t body = file_length - static_cast<std::int64_t>(header_size);
    return header.key_count >= 0 && body == std::int64_t{header.key_count} * static_cast<std::int64_t>(record_size);
}

}  // namespace bindlist

#pragma once

// What the fuzz targets that print a file in memory share: the input's bytes
// taken as a key-map file, through decoding and the validity test as the
// driver applies them, and the check that ends the run on a broken promise.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "keymap/keymap_file.hpp"

namespace bindlist::fuzzing {

// A promise of the code under test that does not hold: libFuzzer keeps the
// input that broke it.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct KeymapInput {
    KeymapHeader header;
    std::span<const std::uint8_t> body;
};

// The header and the body of a valid file, or nothing where the validity
// test refuses the bytes. A valid header announces exactly the body there is.
inline std::optional<KeymapInput> valid_keymap(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, header_size> header_bytes{};
    const std::size_t delivered = size < header_size ? size : header_size;
    std::copy_n(data, delivered, header_bytes.begin());
    const KeymapHeader header = decode_header(header_bytes);
    if (!check_header(static_cast<std::int64_t>(delivered), header, static_cast<std::int64_t>(size))) {
        return std::nullopt;
    }
    require(header.key_count >= 0);
    const std::span<const std::uint8_t> body(data + header_size, size - header_size);
    require(body.size() == body_length(header));
    return KeymapInput{header, body};
}

}  // namespace bindlist::fuzzing

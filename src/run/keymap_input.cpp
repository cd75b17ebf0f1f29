#include "run/keymap_input.hpp"

#include <array>
#include <cstddef>

namespace bindlist {
namespace {

KeymapInput problem(InputProblem what) {
    KeymapInput input;
    input.problem = what;
    return input;
}

// The file's length as its header announces it, or -1 for a count below 0,
// which no length matches.
std::int64_t announced_length(const KeymapHeader& header) {
    return header.key_count < 0
               ? -1
               : static_cast<std::int64_t>(header_size) + static_cast<std::int64_t>(body_length(header));
}

// Asks until `size` bytes came or the stream ended; gives the count, or -1
// where a read failed.
std::int64_t read_until_full(Platform& platform, std::uint8_t* into, std::size_t size) {
    std::size_t delivered = 0;
    while (delivered < size) {
        const std::int64_t count = platform.read_file(into + delivered, size - delivered);
        if (count < 0) {
            return -1;
        }
        if (count == 0) {
            break;
        }
        delivered += static_cast<std::size_t>(count);
    }
    return static_cast<std::int64_t>(delivered);
}

KeymapInput read_regular_file(Platform& platform, int cut_short_status) {
    const std::int64_t file_length = platform.file_length();
    std::array<std::uint8_t, header_size> header_bytes{};
    const std::int64_t header_read = platform.read_file(header_bytes.data(), header_bytes.size());
    KeymapInput input;
    input.header = decode_header(header_bytes);
    if (!check_header(header_read, input.header, file_length)) {
        return problem(InputProblem::invalid_header);
    }
    const std::size_t body_size = body_length(input.header);
    // Mapped where the system can: no block to fill, no copy.
    if (const std::uint8_t* const mapped = platform.map_file(header_size + body_size, cut_short_status)) {
        platform.close_file();
        input.body_read = static_cast<std::int64_t>(body_size);
        input.body = {mapped + header_size, body_size};
        return input;
    }
    std::uint8_t* const body = platform.allocate(body_size);
    if (body == nullptr) {
        return problem(InputProblem::insufficient_memory);
    }
    input.body_read = platform.read_file(body, body_size);
    platform.close_file();
    if (input.body_read != static_cast<std::int64_t>(body_size)) {
        input.problem = InputProblem::wrong_length;
        return input;
    }
    input.body = {body, body_size};
    return input;
}

// A header that fails on its own bytes fails whatever follows it, so the
// reading stops there. Otherwise the body's block has room for one byte
// more than the header announces: the stream that fills it is longer than
// its header says, and one that ends before it is full is as long as it
// held.
KeymapInput read_stream(Platform& platform) {
    std::array<std::uint8_t, header_size> header_bytes{};
    const std::int64_t header_read = read_until_full(platform, header_bytes.data(), header_bytes.size());
    KeymapInput input;
    input.header = decode_header(header_bytes);
    if (!check_header(header_read, input.header, announced_length(input.header))) {
        return problem(InputProblem::invalid_header);
    }
    const std::size_t body_size = body_length(input.header);
    std::uint8_t* const block = platform.allocate(body_size + 1);
    if (block == nullptr) {
        return problem(InputProblem::insufficient_memory);
    }
    input.body_read = read_until_full(platform, block, body_size + 1);
    platform.close_file();
    if (input.body_read < 0) {
        input.problem = InputProblem::wrong_length;
        return input;
    }
    if (input.body_read != static_cast<std::int64_t>(body_size)) {
        return problem(InputProblem::invalid_header);
    }
    input.body = {block, body_size};
    return input;
}

}  // namespace

KeymapInput read_keymap(Platform& platform, const char* path, int cut_short_status) {
    if (const int error = platform.open_file(path); error != 0) {
        KeymapInput input = problem(InputProblem::cannot_open);
        input.open_error = error;
        return input;
    }
    return platform.file_is_stream() ? read_stream(platform) : read_regular_file(platform, cut_short_status);
}

}  // namespace bindlist

// A key-map file read from a stream (a pipe, a FIFO, a character device),
// which has no length to ask for, and a regular file that the system maps:
// the same bytes give the same run as they do in a regular file read into a
// block, however the stream hands them over.
#include "run/keymap_input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "run/driver.hpp"
#include "run/view_table.hpp"
#include "support/fake_platform.hpp"
#include "support/keymap_bytes.hpp"

namespace bindlist {
namespace {

using testing::FakePlatform;

std::vector<std::uint8_t> file_of(unsigned records, std::uint16_t announced) {
    std::vector<std::uint8_t> bytes = testing::header_bytes(announced);
    for (unsigned i = 0; i < records; ++i) {
        testing::append_record(bytes, {.key_code = static_cast<std::uint16_t>(0x8000 + i % 200),
                                       .command_id = static_cast<std::uint16_t>(i % 3 == 0 ? 0 : 3300),
                                       .on_menu = 1});
    }
    return bytes;
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

enum class Source { read_file, mapped_file, stream };

// The stream delivers `piece` bytes a request, as a pipe delivers what its
// writer has put in so far.
RunResult run_on(const std::vector<std::uint8_t>& bytes, const ViewRow& row, Source source, std::int64_t piece,
                 FakePlatform& platform) {
    platform.file = bytes;
    platform.stream = source == Source::stream;
    platform.mappable = source == Source::mapped_file;
    if (platform.stream) {
        platform.length_override = -1;
        platform.read_results.assign(bytes.size() / static_cast<std::size_t>(piece) + 3, piece);
    }
    std::vector<const char*> args;
    if (!row.option.empty()) {
        args.push_back(row.option.data());
    }
    args.push_back("k.kmp");
    const int status = run_bindlist(platform, args);
    return {status, platform.out, platform.err};
}

// Files of every outcome: valid, empty, the largest, and each way to be
// invalid.
TEST(StreamInput, SameRunAsTheSameBytesInAFile) {
    struct Case {
        const char* why;
        std::vector<std::uint8_t> bytes;
        std::int64_t piece;
    };
    std::vector<std::uint8_t> zeros(18 + 327670 + 5000, 0);
    std::vector<std::uint8_t> bad_signature = file_of(3, 3);
    bad_signature[0] = 'x';
    std::vector<std::uint8_t> format_2 = file_of(3, 3);
    format_2[8] = 2;
    const Case cases[] = {
        {"three records", file_of(3, 3), 7},
        {"no records", file_of(0, 0), 5},
        {"the largest valid file", file_of(32767, 32767), 4096},
        {"one byte past the largest valid file",
         [] {
             auto bytes = file_of(32767, 32767);
             bytes.push_back(0);
             return bytes;
         }(),
         4096},
        {"nothing", {}, 7},
        {"17 bytes",
         [] {
             auto bytes = file_of(0, 0);
             bytes.pop_back();
             return bytes;
         }(),
         7},
        {"one byte too many", [] {
             auto bytes = file_of(3, 3);
             bytes.push_back(0);
             return bytes;
         }(), 7},
        {"a record missing", file_of(2, 3), 7},
        {"a record's last byte missing",
         [] {
             auto bytes = file_of(3, 3);
             bytes.pop_back();
             return bytes;
         }(),
         7},
        {"a count below 0", file_of(0, 0xFFFF), 7},
        {"a wrong signature", bad_signature, 7},
        {"format 2", format_2, 7},
        {"zeros past the largest valid file", zeros, 4096},
    };
    for (const ViewRow& row : view_table) {
        for (const Case& c : cases) {
            FakePlatform from_file;
            const RunResult file = run_on(c.bytes, row, Source::read_file, 0, from_file);
            FakePlatform from_stream;
            const RunResult stream = run_on(c.bytes, row, Source::stream, c.piece, from_stream);
            EXPECT_EQ(stream.status, file.status) << row.name << ": " << c.why;
            EXPECT_EQ(stream.err, file.err) << row.name << ": " << c.why;
            EXPECT_TRUE(stream.out == file.out) << row.name << ": " << c.why;
            // The length is never asked of a stream, nor is it mapped.
            EXPECT_EQ(std::count(from_stream.calls.begin(), from_stream.calls.end(), "length"), 0)
                << row.name << ": " << c.why;
            EXPECT_EQ(std::count_if(from_stream.calls.begin(), from_stream.calls.end(),
                                    [](const std::string& call) { return call.starts_with("map "); }),
                      0)
                << row.name << ": " << c.why;
            // A mapped file: the same run, with the body taken from the
            // mapping, neither read nor copied into a block.
            FakePlatform from_mapping;
            const RunResult mapped = run_on(c.bytes, row, Source::mapped_file, 0, from_mapping);
            EXPECT_EQ(mapped.status, file.status) << row.name << ": " << c.why;
            EXPECT_EQ(mapped.err, file.err) << row.name << ": " << c.why;
            EXPECT_TRUE(mapped.out == file.out) << row.name << ": " << c.why;
            EXPECT_LE(from_mapping.read_requests, 1) << row.name << ": " << c.why;
            EXPECT_TRUE(from_mapping.allocations.empty()) << row.name << ": " << c.why;
        }
    }
}

// How far a stream is read: no further than the answer needs, and never
// more than one byte past what its header announces.
TEST(StreamInput, ReadNoFurtherThanTheAnswerNeeds) {
    struct Case {
        const char* why;
        std::vector<std::uint8_t> bytes;
        std::size_t bytes_read;
        std::size_t block;  // 0: none allocated
        bool closed;
    };
    std::vector<std::uint8_t> zeros(400000, 0);
    std::vector<std::uint8_t> long_tail = file_of(3, 3);
    long_tail.resize(long_tail.size() + 100000, 'x');
    const Case cases[] = {
        {"a valid stream, to its end", file_of(3, 3), 48, 31, true},
        {"a header that fails on its own bytes", zeros, 18, 0, false},
        {"a count below 0", file_of(5, 0xFFFF), 18, 0, false},
        {"a stream longer than its header says", long_tail, 49, 31, true},
        {"the largest valid file", file_of(32767, 32767), 18 + 327670, 327671, true},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.file = c.bytes;
        platform.stream = true;
        const KeymapInput input = read_keymap(platform, "k.kmp", 1);
        EXPECT_EQ(platform.delivered(), c.bytes_read) << c.why;
        EXPECT_EQ(platform.allocations, c.block == 0 ? std::vector<std::size_t>{} : std::vector<std::size_t>{c.block})
            << c.why;
        EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "close") == 1, c.closed) << c.why;
        EXPECT_EQ(input.problem == InputProblem::none, c.bytes.size() == 48 || c.bytes.size() == 18 + 327670)
            << c.why;
    }
}

// A read of the stream that fails: before the header is whole, the header
// is not there; after it, the body read failed, as from a file.
TEST(StreamInput, FailedRead) {
    struct Case {
        const char* why;
        std::deque<std::int64_t> reads;
        const char* err;
    };
    const Case cases[] = {
        {"at once", {-1}, "Invalid file header\n"},
        {"inside the header", {10, -1}, "Invalid file header\n"},
        {"right after the header", {18, -1}, "File is the wrong length (read -1 bytes, expected 30)\n"},
        {"inside the body", {18, 12, -1}, "File is the wrong length (read -1 bytes, expected 30)\n"},
        {"at what would be its end", {18, 30, -1}, "File is the wrong length (read -1 bytes, expected 30)\n"},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.file = file_of(3, 3);
        platform.stream = true;
        platform.read_results = c.reads;
        EXPECT_EQ(run_bindlist(platform, std::vector<const char*>{"--json", "k.kmp"}), 1) << c.why;
        EXPECT_EQ(platform.out, "") << c.why;
        EXPECT_EQ(platform.err, c.err) << c.why;
    }
}

TEST(StreamInput, NoMemoryForTheBody) {
    FakePlatform platform;
    platform.file = file_of(3, 3);
    platform.stream = true;
    platform.allocation_fails = true;
    EXPECT_EQ(run_bindlist(platform, std::vector<const char*>{"k.kmp"}), 1);
    EXPECT_EQ(platform.out, "XOL bindlist utility 1.00.000\n\n");
    EXPECT_EQ(platform.err, "Insufficient memory\n");
}

}  // namespace
}  // namespace bindlist

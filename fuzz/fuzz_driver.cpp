// Fuzzes the whole run through the platform seam, once for each row of the
// table of views. The first input byte scripts what the system does (open,
// length query, reads, memory, standard output and its close); the rest is
// the file. Whatever happens, a run either writes the view's complete text
// (the banner, for the report, and what the view's printer writes of the
// file) and ends with 0, or writes exactly one error line and ends with 1;
// it makes at most two read requests and one allocation, of exactly the body
// that the header announced. Standard output is given nothing after a write
// that failed, so it holds the start of the text; a run that wrote to it
// closes it once, at the end, and a run that did not leaves it alone. The
// same bytes through a stream give the same run. Then the file is compared
// with itself (--diff), which finds no difference.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "run/driver.hpp"
#include "run/view_table.hpp"
#include "support/fake_platform.hpp"
#include "support/string_sink.hpp"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::size_t count_lines(std::string_view text) {
    std::size_t lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

void run_one_view(const bindlist::ViewRow& row, const std::uint8_t* data, std::size_t size) {
    using namespace bindlist;
    const std::uint8_t script = data[0];
    testing::FakePlatform platform;
    platform.file.assign(data + 1, data + size);
    if (script & 0x01) {
        platform.open_error = 2;
    }
    if (script & 0x02) {
        platform.length_override = -1;
    }
    if (script & 0x04) {
        platform.read_results.push_back(-1);  // the header read fails
    }
    if (script & 0x08) {
        platform.read_results = {18, static_cast<std::int64_t>(script >> 5)};  // a short body read
    }
    if (script & 0x10) {
        platform.allocation_fails = true;
    }
    const bool output_fails = (script & 0xE0) == 0xE0;
    const bool output_fails_once = (script & 0xE0) == 0xC0;
    const bool close_fails = (script & 0xE0) == 0xA0;
    if (output_fails) {
        // Every write fails after the report's banner; a view's from its
        // first.
        platform.out_error = 28;
        platform.out_fails_from_write = writes_banner(row) ? 2 : 1;
    }
    if (output_fails_once) {
        // The second write fails, and the system would take the ones after.
        platform.out_error = 11;
        platform.out_fails_from_write = 2;
        platform.out_fails_once = true;
    }
    if (close_fails) {
        platform.close_error = 5;
    }
    std::vector<const char*> args;
    if (!row.option.empty()) {
        args.push_back(row.option.data());
    }
    args.push_back("fuzz.kmp");
    const int status = run_bindlist(platform, args);

    const std::string_view banner = writes_banner(row) ? "XOL bindlist utility 1.00.000\n\n" : "";
    require(platform.read_requests <= 2);
    require(platform.allocations.size() <= 1);
    std::vector<std::string> reads;
    for (const std::string& call : platform.calls) {
        if (call.starts_with("read ")) {
            reads.push_back(call);
        }
    }
    if (!reads.empty()) {
        require(reads[0] == "read 18");
    }
    if (!platform.allocations.empty()) {
        // Only a header that passed the test leads to the allocation, and it
        // is of exactly the body it announced; the body read asks no more.
        require(platform.file.size() >= header_size);
        const KeymapHeader header =
            decode_header(std::span<const std::uint8_t, header_size>(platform.file.data(), header_size));
        require(header.key_count >= 0 && platform.allocations[0] == body_length(header));
        require(reads.size() <= 2);
        if (reads.size() == 2) {
            require(reads[1] == "read " + std::to_string(platform.allocations[0]));
        }
    } else {
        require(reads.size() <= 1);
    }
    // Nothing reaches standard output after a write that failed, or after
    // its close; it is closed once where it was written, else never.
    const std::size_t writes = platform.out_sizes.size();
    const std::size_t closes =
        static_cast<std::size_t>(std::count(platform.calls.begin(), platform.calls.end(), "close out"));
    require(!platform.out_used_after_failure && !platform.out_used_after_close);
    require(closes == (writes > 0 ? 1u : 0u));

    // The whole text: the banner where the view has it, then exactly what
    // the view's printer writes of this file, which passed every test.
    const auto whole_text = [&] {
        const KeymapHeader header =
            decode_header(std::span<const std::uint8_t, header_size>(platform.file.data(), header_size));
        const std::span<const std::uint8_t> body(platform.file.data() + header_size, body_length(header));
        testing::StringSink expected;
        row.print(expected, "fuzz.kmp", header, BindingRecords(body));
        return std::string(banner) + expected.text;
    };
    const std::size_t err_lines = count_lines(platform.err);
    if (status == 0) {
        require(!output_fails && !close_fails && !(output_fails_once && writes >= 2));
        require(platform.err.empty());
        require(reads.size() == 2 && platform.allocations.size() == 1);
        require(platform.out == whole_text());
    } else if (platform.err.starts_with("bindlist : cannot write output (")) {
        // A text that could not all be written: the start of it, or all of
        // it where only the close failed, and that one line. Or the report's
        // message about the file, after the banner, lost with standard
        // output: the start of the banner and that line, and that one line.
        require(status == 1 && err_lines == 1 && (output_fails || output_fails_once || close_fails));
        const bool lost_message = writes_banner(row) && count_lines(platform.out) <= 3 &&
                                  (platform.out.starts_with(banner) || banner.starts_with(platform.out));
        const bool cut_text = [&] {
            if (reads.size() != 2 || platform.allocations.size() != 1) {
                return false;
            }
            const std::string whole = whole_text();
            return whole.starts_with(platform.out) &&
                   (platform.out.size() < whole.size() || (close_fails && !output_fails_once)) &&
                   (!output_fails_once || (writes == 2 && platform.out.size() == platform.out_sizes[0]));
        }();
        require(lost_message || cut_text);
    } else if (output_fails || output_fails_once) {
        // Standard output takes nothing after its first write: the one line
        // left is on standard error, or was lost with the rest of standard
        // output.
        require(status == 1 && err_lines <= 1 && platform.out == banner);
    } else if (writes_banner(row)) {
        // Exactly one error line: on standard error, or after the banner on
        // standard output, never both.
        require(status == 1 && platform.out.starts_with(banner));
        require(count_lines(platform.out) - 2 + err_lines == 1);
        require(platform.out.ends_with("\n") && (platform.err.empty() || platform.err.ends_with("\n")));
    } else {
        // A view's one error line is on standard error, and standard output
        // holds nothing.
        require(status == 1 && platform.out.empty() && err_lines == 1 && platform.err.ends_with("\n"));
    }
}

// The comparison of the file with itself, through the same scripted system:
// no difference and nothing written, status 0; or one error line on
// standard error, nothing on standard output, status 2. Each file takes at
// most two reads and one allocation.
void run_diff(const std::uint8_t* data, std::size_t size) {
    using namespace bindlist;
    const std::uint8_t script = data[0];
    testing::FakePlatform platform;
    platform.file.assign(data + 1, data + size);
    platform.open_error = (script & 0x01) != 0 ? 2 : 0;
    if (script & 0x02) {
        platform.length_override = -1;
    }
    if (script & 0x04) {
        platform.read_results = {18, static_cast<std::int64_t>(platform.file.size()) - 18, -1};  // NEW's header
    }
    if (script & 0x08) {
        platform.read_results = {18, static_cast<std::int64_t>(script >> 5)};  // a short body read
    }
    platform.allocation_fails = (script & 0x10) != 0;
    platform.out_error = (script & 0xE0) == 0xE0 ? 28 : 0;
    const int status = run_bindlist(platform, std::vector<const char*>{"--diff", "fuzz.kmp", "fuzz.kmp"});
    require(platform.read_requests <= 4 && platform.allocations.size() <= 2);
    require(platform.out.empty() && platform.out_sizes.empty());
    if (status == 0) {
        require(platform.err.empty());
    } else {
        require(status == 2 && count_lines(platform.err) == 1 && platform.err.ends_with("\n"));
    }
}

// The same bytes as a stream (a pipe, a FIFO) that hands them over in pieces
// of 1 to 64 bytes, the first input byte saying how many: the run is the run
// of the file, byte for byte, with one allocation at most and never more
// than one byte read past what the header announces.
void stream_as_file(const bindlist::ViewRow& row, const std::uint8_t* data, std::size_t size) {
    using namespace bindlist;
    testing::FakePlatform file;
    file.file.assign(data + 1, data + size);
    testing::FakePlatform stream;
    stream.file = file.file;
    stream.stream = true;
    stream.length_override = -1;
    const auto piece = static_cast<std::int64_t>(1 + data[0] % 64);
    stream.read_results.assign(stream.file.size() / static_cast<std::size_t>(piece) + 3, piece);
    std::vector<const char*> args;
    if (!row.option.empty()) {
        args.push_back(row.option.data());
    }
    args.push_back("fuzz.kmp");
    require(run_bindlist(stream, args) == run_bindlist(file, args));
    require(stream.out == file.out && stream.err == file.err);
    require(stream.allocations.size() <= 1);
    if (stream.file.size() >= header_size) {
        const KeymapHeader header =
            decode_header(std::span<const std::uint8_t, header_size>(stream.file.data(), header_size));
        require(header.key_count < 0 ? stream.delivered() <= header_size
                                     : stream.delivered() <= header_size + body_length(header) + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    for (const bindlist::ViewRow& row : bindlist::view_table) {
        run_one_view(row, data, size);
        stream_as_file(row, data, size);
    }
    run_diff(data, size);
    return 0;
}

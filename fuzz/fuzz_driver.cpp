// Fuzzes the whole run through the platform seam, once for each row of the
// table of views. The first input byte scripts what the system does (open,
// length query, reads, memory, standard output); the rest is the file.
// Whatever happens, a run either writes the view's complete text (the
// banner, for the report, and what the view's printer writes of the file)
// and ends with 0, or writes exactly one error line and ends with 1; it makes
// at most two read requests and one allocation, of exactly the body that the
// header announced.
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
    if (output_fails) {
        // Every write fails after the report's banner; a view's from its
        // first.
        platform.out_error = 28;
        platform.out_fails_from_write = row.banner ? 2 : 1;
    }
    std::vector<const char*> args;
    if (!row.option.empty()) {
        args.push_back(row.option.data());
    }
    args.push_back("fuzz.kmp");
    const int status = run_bindlist(platform, args);

    const std::string_view banner = row.banner ? "XOL bindlist utility 1.00.000\n\n" : "";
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
    const std::size_t err_lines = count_lines(platform.err);
    if (status == 0) {
        require(!output_fails);
        require(platform.err.empty());
        require(reads.size() == 2 && platform.allocations.size() == 1);
        // The whole text: the banner where the view has it, then exactly what
        // the view's printer writes of this file.
        const KeymapHeader header =
            decode_header(std::span<const std::uint8_t, header_size>(platform.file.data(), header_size));
        const std::span<const std::uint8_t> body(platform.file.data() + header_size, body_length(header));
        testing::StringSink expected;
        row.print(expected, "fuzz.kmp", header, BindingRecords(body));
        require(platform.out == std::string(banner) + expected.text);
    } else if (output_fails) {
        // Standard output takes nothing after its first write: the one line
        // left is on standard error, or was lost with the rest of standard
        // output.
        require(status == 1 && err_lines <= 1 && platform.out == banner);
    } else if (row.banner) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    for (const bindlist::ViewRow& row : bindlist::view_table) {
        run_one_view(row, data, size);
    }
    return 0;
}

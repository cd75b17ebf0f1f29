// Per-record cost of the report and of the name lookups, in memory, with a
// plain copy of the same report bytes as the reference beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "keymap/name_lookup.hpp"
#include "support/keymap_bytes.hpp"
#include "views/report/report.hpp"
#include "views/text_sink.hpp"

namespace {

using namespace bindlist;

// Takes the text and keeps only its length, as /dev/null would.
struct CountingSink final : TextSink {
    std::size_t characters = 0;
    void write(std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
        characters += text.size();
    }
};

// Keeps the text, for the copy that the report is measured against.
struct StringSink final : TextSink {
    std::string text;
    void write(std::string_view chunk) override { text.append(chunk); }
};

// The largest valid body: 32,767 records, every key bound and on the menu.
std::vector<std::uint8_t> largest_body() {
    std::vector<std::uint8_t> body;
    for (unsigned i = 0; i < 32767; ++i) {
        testing::append_record(body, {.key_code = static_cast<std::uint16_t>(0x7000 + i),
                                      .command_id = static_cast<std::uint16_t>(100 + (i % 124) * 50),
                                      .flags = static_cast<std::uint8_t>(i),
                                      .on_menu = 1});
    }
    return body;
}

KeymapHeader largest_header() {
    KeymapHeader header;
    header.signature = keymap_signature;
    header.format_version = 1;
    header.writer_major = 4;
    header.key_count = 32767;
    return header;
}

void BM_Report(benchmark::State& state) {
    const std::vector<std::uint8_t> body = largest_body();
    const KeymapHeader header = largest_header();
    for (auto _ : state) {
        CountingSink sink;
        print_report(sink, "largest.kmp", header, BindingRecords(body));
        benchmark::DoNotOptimize(sink.characters);
    }
    state.SetItemsProcessed(state.iterations() * 32767);
}
BENCHMARK(BM_Report);

// The reference: copying the finished report's bytes in the same chunks.
void BM_CopyReportBytes(benchmark::State& state) {
    StringSink report;
    const std::vector<std::uint8_t> body = largest_body();
    print_report(report, "largest.kmp", largest_header(), BindingRecords(body));
    std::vector<char> chunk(64 * 1024);
    for (auto _ : state) {
        CountingSink sink;
        for (std::size_t at = 0; at < report.text.size(); at += chunk.size()) {
            const std::size_t size = std::min(chunk.size(), report.text.size() - at);
            std::memcpy(chunk.data(), report.text.data() + at, size);
            sink.write({chunk.data(), size});
        }
        benchmark::DoNotOptimize(sink.characters);
    }
    state.SetItemsProcessed(state.iterations() * 32767);
}
BENCHMARK(BM_CopyReportBytes);

void BM_KeyName(benchmark::State& state) {
    std::uint16_t code = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key_name(code));
        code = static_cast<std::uint16_t>(code + 0x0101);
    }
}
BENCHMARK(BM_KeyName);

void BM_CommandName(benchmark::State& state) {
    std::int16_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(command_name(id));
        id = static_cast<std::int16_t>(id + 50);
    }
}
BENCHMARK(BM_CommandName);

}  // namespace

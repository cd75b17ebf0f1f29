// Fuzzes the in-memory path: bytes as a key-map file, through decoding and
// the validity test, into a report in memory. A file that passes must give a
// complete report: the header block, then exactly key_count entries whose
// first lines are 57 characters long, each followed by a second line only
// for a bound command.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "keymap/keymap_file.hpp"
#include "keymap_input.hpp"
#include "support/string_sink.hpp"
#include "views/report/report.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bindlist;
    using fuzzing::require;
    const std::optional<fuzzing::KeymapInput> input = fuzzing::valid_keymap(data, size);
    if (!input) {
        return 0;
    }
    const KeymapHeader& header = input->header;
    const std::span<const std::uint8_t> body = input->body;

    testing::StringSink sink;
    print_report(sink, "fuzz.kmp", header, BindingRecords(body));

    const std::string_view text = sink.text;
    std::size_t at = 0;
    auto next_line = [&] {
        const std::size_t end = text.find('\n', at);
        require(end != std::string_view::npos);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        return line;
    };
    require(next_line() == "Key mapping file fuzz.kmp");
    require(next_line().empty());
    require(next_line() == "File format 1");
    require(next_line().starts_with("Written by XOL "));
    require(next_line() == "File contains " + std::to_string(header.key_count) + " keys");
    require(next_line().empty());
    for (std::size_t record = 0; record < body.size() / record_size; ++record) {
        const BindingRecord decoded = decode_record(body.subspan(record * record_size).first<record_size>());
        const std::string_view first = next_line();
        require(first.size() == 57 && first.back() == ' ' && first[26] == ':');
        if (decoded.command_id != 0) {
            const std::string_view second = next_line();
            require(second.starts_with("                          : ") && second.back() != ' ');
            require(second.ends_with("; on menu") == (decoded.on_menu != 0));
        }
    }
    require(at == text.size());
    return 0;
}

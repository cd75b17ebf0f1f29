// Fuzzes the comparison of two key maps in memory. The input holds two
// key-map files back to back: the first as long as its header announces,
// the second the rest. A file compared with itself, or with its records
// reordered while each key code keeps its own records in file order, has
// no difference and writes nothing. Two valid files give a text that is
// empty exactly where they are said not to differ, and otherwise reads as
// a unified diff, whose '-' lines are the '+' lines of the comparison the
// other way round.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/keymap_file.hpp"
#include "keymap_input.hpp"
#include "support/string_sink.hpp"
#include "views/diff/keymap_diff.hpp"

namespace {

using namespace bindlist;
using fuzzing::require;

struct Compared {
    bool differs;
    std::string text;
};

Compared compare(const fuzzing::KeymapInput& old_map, const fuzzing::KeymapInput& new_map) {
    testing::StringSink sink;
    const bool differs = print_diff(sink, {"old.kmp", old_map.header, BindingRecords(old_map.body)},
                                    {"new.kmp", new_map.header, BindingRecords(new_map.body)});
    return {differs, sink.text};
}

// The body's records in another order: by a scramble of their key code,
// those of one code in file order.
std::vector<std::uint8_t> reordered(std::span<const std::uint8_t> body) {
    std::vector<std::span<const std::uint8_t>> records;
    for (std::size_t at = 0; at + record_size <= body.size(); at += record_size) {
        records.push_back(body.subspan(at, record_size));
    }
    auto scramble = [](std::span<const std::uint8_t> record) {
        const unsigned code = record[0] | static_cast<unsigned>(record[1] << 8);
        return (code * 40503u) & 0xFFFFu;
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& a, const auto& b) { return scramble(a) < scramble(b); });
    std::vector<std::uint8_t> bytes;
    for (const auto& record : records) {
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// The lines of the text, each with its line end; the text ends with one.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        require(end != std::string_view::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::size_t count_lines(const std::vector<std::string_view>& lines, char sign) {
    return static_cast<std::size_t>(std::count_if(lines.begin() + 2, lines.end(), [sign](std::string_view line) {
        return line.front() == sign;
    }));
}

void check_diff_text(const Compared& compared) {
    require(compared.differs == !compared.text.empty());
    if (!compared.differs) {
        return;
    }
    const std::vector<std::string_view> lines = lines_of(compared.text);
    require(lines.size() >= 4);
    require(lines[0].starts_with("--- old.kmp\tFile format 1, written by XOL "));
    require(lines[1].starts_with("+++ new.kmp\tFile format 1, written by XOL "));
    require(lines[2].starts_with("@@ ") && lines[2].ends_with(" @@"));
    bool changed = false;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        require(line.starts_with("@@ ") || line.starts_with("-") || line.starts_with("+") || line.starts_with(" "));
        require(line.back() != ' ');
        changed = changed || line.front() == '-' || line.front() == '+';
    }
    require(changed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<fuzzing::KeymapInput> first = [&]() -> std::optional<fuzzing::KeymapInput> {
        if (size < header_size) {
            return std::nullopt;
        }
        const std::size_t announced = header_size + body_length(decode_header(
                                                        std::span<const std::uint8_t, header_size>(data, header_size)));
        return fuzzing::valid_keymap(data, std::min(size, announced));
    }();
    if (!first) {
        return 0;
    }
    const Compared with_itself = compare(*first, *first);
    require(!with_itself.differs && with_itself.text.empty());
    const std::vector<std::uint8_t> shuffled_body = reordered(first->body);
    const Compared with_shuffle = compare(*first, {first->header, shuffled_body});
    require(!with_shuffle.differs && with_shuffle.text.empty());

    const std::size_t first_size = header_size + first->body.size();
    const std::optional<fuzzing::KeymapInput> second = fuzzing::valid_keymap(data + first_size, size - first_size);
    if (!second) {
        return 0;
    }
    const Compared forth = compare(*first, *second);
    const Compared back = compare(*second, *first);
    check_diff_text(forth);
    check_diff_text(back);
    require(forth.differs == back.differs);
    if (forth.differs) {
        const std::vector<std::string_view> forth_lines = lines_of(forth.text);
        const std::vector<std::string_view> back_lines = lines_of(back.text);
        require(count_lines(forth_lines, '-') == count_lines(back_lines, '+'));
        require(count_lines(forth_lines, '+') == count_lines(back_lines, '-'));
        require(count_lines(forth_lines, ' ') == count_lines(back_lines, ' '));
    }
    return 0;
}

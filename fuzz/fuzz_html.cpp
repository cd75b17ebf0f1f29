// Fuzzes the sheet: bytes as a key-map file, through decoding and the
// validity test, into an HTML document in memory. A file that passes must
// give one whole document in well-formed UTF-8 with LF line ends and no
// character that HTML may not hold, with one style element, every record
// once in the table of every binding and every bound key once in the index.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "keymap/keymap_file.hpp"
#include "keymap_input.hpp"
#include "support/occurrences.hpp"
#include "support/string_sink.hpp"
#include "text/html_text.hpp"
#include "text/utf8_text.hpp"
#include "views/html/html_sheet.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bindlist;
    using testing::count;
    using fuzzing::require;
    const std::optional<fuzzing::KeymapInput> input = fuzzing::valid_keymap(data, size);
    if (!input) {
        return 0;
    }
    const KeymapHeader& header = input->header;
    const std::span<const std::uint8_t> body = input->body;
    // The path too comes from the input: its first bytes, whatever they are.
    const std::string_view path(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 24));

    testing::StringSink sink;
    const BindingRecords records(body);
    print_html(sink, path, header, records);

    const std::string_view text = sink.text;
    require(text.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n"));
    require(text.ends_with("</main>\n</body>\n</html>\n"));
    for (std::string_view rest = text; !rest.empty();) {
        const auto character = decode_well_formed_utf8(rest);
        require(character.has_value() && allowed_in_html(character->code));
        rest.remove_prefix(character->length);
    }
    require(count(text, "<style>") == 1 && count(text, "</style>") == 1);
    require(count(text, "<tr id=\"b") == static_cast<std::size_t>(header.key_count));
    const auto bound = static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const BindingRecord& r) { return r.command_id != 0; }));
    require(count(text, "<a class=\"k\" href=\"#") == bound);
    return 0;
}

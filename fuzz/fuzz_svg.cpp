// Fuzzes the drawing: bytes as a key-map file, through decoding and the
// validity test, into an SVG document in memory. A file that passes must
// give one whole document in well-formed UTF-8 with LF line ends that shows
// every record once: drawn on a key, or listed under the keyboards.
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
#include "text/utf8_text.hpp"
#include "views/svg/svg_drawing.hpp"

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
    print_svg(sink, path, header, BindingRecords(body));

    const std::string_view text = sink.text;
    require(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    require(text.ends_with("</svg>\n"));
    require(text.find('\r') == std::string_view::npos);
    for (std::string_view rest = text; !rest.empty();) {
        const auto character = decode_utf8(rest);
        require(character.has_value() && (character->code >= 0x20 || character->code == '\n'));
        rest.remove_prefix(character->length);
    }
    require(count(text, "\" data-slot=\"") + count(text, "<text class=\"u\"") ==
            static_cast<std::size_t>(header.key_count));
    return 0;
}

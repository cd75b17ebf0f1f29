#include "views/svg/path_title.hpp"

#include <optional>

#include "text/utf8_text.hpp"
#include "text/xml_text.hpp"

namespace bindlist {
namespace {

// The length in bytes and the cells of the character at the front, as
// xml_text() reads it: a byte that starts no well-formed character stands
// alone.
struct Step {
    std::size_t bytes;
    std::size_t cells;
};

Step step_at(std::string_view bytes) {
    const std::optional<DecodedCharacter> decoded = decode_well_formed_utf8(bytes);
    if (!decoded) {
        return {1, 1};
    }
    return {decoded->length, decoded->code >= 0x1100 ? 2u : 1u};
}

}  // namespace

std::size_t path_cells(std::string_view bytes) {
    std::size_t cells = 0;
    while (!bytes.empty()) {
        const Step step = step_at(bytes);
        cells += step.cells;
        bytes.remove_prefix(step.bytes);
    }
    return cells;
}

std::string shortened_path(std::string_view bytes, std::size_t cells) {
    std::size_t total = path_cells(bytes);
    if (total <= cells) {
        return xml_text(bytes);
    }
    // Drop characters from the front until the rest and the ellipsis fit.
    std::string_view rest = bytes;
    while (!rest.empty() && total + 1 > cells) {
        const Step step = step_at(rest);
        total -= step.cells;
        rest.remove_prefix(step.bytes);
    }
    return "\xE2\x80\xA6" + xml_text(rest);
}

}  // namespace bindlist

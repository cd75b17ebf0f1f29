#include "views/svg/path_title.hpp"

#include "text/utf8_text.hpp"
#include "text/xml_text.hpp"

namespace bindlist {
namespace {

// The cells of one step, as xml_text() reads it: a byte that starts no
// well-formed character stands alone, as U+FFFD.
std::size_t cells_of(const Utf8Step& step) {
    return step.character && step.character->code >= 0x1100 ? 2 : 1;
}

}  // namespace

std::size_t path_cells(std::string_view bytes) {
    std::size_t cells = 0;
    for_each_utf8_step(bytes, [&cells](const Utf8Step& step) { cells += cells_of(step); });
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
        const Utf8Step step = utf8_step(rest);
        total -= cells_of(step);
        rest.remove_prefix(step.bytes.size());
    }
    return "\xE2\x80\xA6" + xml_text(rest);
}

}  // namespace bindlist

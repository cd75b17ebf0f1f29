#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "keymap_file.hpp"
#include "text_sink.hpp"

namespace bindlist {

// Writes the binding report: the header block, then one entry for each
// 10-byte record of `body`, in file order. The driver hands over only a body
// that is exactly key_count records long.
void print_report(TextSink& out, std::string_view path, const KeymapHeader& header, std::span<const std::uint8_t> body);

}  // namespace bindlist

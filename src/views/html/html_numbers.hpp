#pragma once

#include <cstddef>
#include <cstdint>

namespace bindlist {

// The sheet's numbers, each conversion called from here alone: a record's
// number or a count (0 to 65535), and a 16-bit value as "%d", zero-filled to
// `min_width` ("%02d", "%03d"). Kept out of line, so that the link-time
// inliner still folds the shared conversions into the other views' loops,
// which call them once a field.
[[gnu::noinline]] char* put_count(char* at, std::size_t value);
[[gnu::noinline]] char* put_signed(char* at, std::int16_t value, std::size_t min_width = 1);

}  // namespace bindlist

/*
 * Forwards to the shared decimal conversions; a count is first cut to 16 bits, so 65536 would come
 * out as 0.
 */
#include "views/html/html_numbers.hpp"

#include "views/fixed_format.hpp"

namespace bindlist {

char* put_count(char* at, std::size_t value) {
    return fixed_format::put_unsigned(at, static_cast<std::uint16_t>(value));
}

char* put_signed(char* at, std::int16_t value, std::size_t min_width) {
    return fixed_format::put_decimal(at, value, min_width);
}

}  // namespace bindlist

#include "views/header_block.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "support/string_sink.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

std::string header_block(const KeymapHeader& header, const HeaderBlockWords& words) {
    testing::StringSink sink;
    {
        TextBuffer out(sink);
        write_header_block(out, header, words);
    }
    return sink.text;
}

KeymapHeader header_of(std::int16_t format, std::int16_t major, std::int16_t minor, std::int16_t build,
                       std::int16_t keys) {
    KeymapHeader header;
    header.format_version = format;
    header.writer_major = major;
    header.writer_minor = minor;
    header.writer_build = build;
    header.key_count = keys;
    return header;
}

// The facts in their order between the view's own words, the version's
// parts zero-filled to two and three digits, a minus sign counting toward
// the width.
TEST(HeaderBlock, FactsBetweenTheViewsWords) {
    struct Case {
        KeymapHeader header;
        std::string expected;
    };
    const HeaderBlockWords words = {"|before writer|", "|before count|", "|after count"};
    for (const Case& c : {
             Case{header_of(1, 4, 2, 7, 350), "File format 1|before writer|XOL 4.02.007|before count|350|after count"},
             Case{header_of(0, 0, 0, 0, 0), "File format 0|before writer|XOL 0.00.000|before count|0|after count"},
             Case{header_of(-32768, -1, -1, -1, -1),
                  "File format -32768|before writer|XOL -1.-1.-01|before count|-1|after count"},
             Case{header_of(32767, 32767, 32767, 32767, 32767),
                  "File format 32767|before writer|XOL 32767.32767.32767|before count|32767|after count"},
         }) {
        EXPECT_EQ(header_block(c.header, words), c.expected);
    }
}

// The widest version and the most zero-filled one each stay inside the room
// counted for the version, with only NULs after their text.
TEST(HeaderBlock, VersionsStayInsideTheirRoom) {
    for (const auto& [header, expected] : {std::pair{header_of(0, -32768, -32768, -32768, 0), "-32768.-32768.-32768"},
                                           std::pair{header_of(0, 0, 0, 0, 0), "0.00.000"}}) {
        std::string text(writer_version_room + 1, '#');
        std::fill_n(text.begin(), writer_version_room, '\0');
        const char* end = put_writer_version(text.data(), header);
        EXPECT_EQ(std::string(static_cast<const char*>(text.data()), end), expected);
        EXPECT_EQ(text.substr(static_cast<std::size_t>(end - text.data())),
                  std::string(writer_version_room - static_cast<std::size_t>(end - text.data()), '\0') + "#");
    }
}

}  // namespace
}  // namespace bindlist

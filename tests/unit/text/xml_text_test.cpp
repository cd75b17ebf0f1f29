#include "text/xml_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bindlist {
namespace {

constexpr const char* fffd = "\xEF\xBF\xBD";

TEST(XmlText, MarkupAndBytesThatAreNoText) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"keys.kmp", "keys.kmp"},
        {"a<b>&\"'", "a&lt;b&gt;&amp;&quot;&apos;"},
        {"tab\tlf\ncr\r", "tab&#9;lf&#10;cr&#13;"},
        {"Ключи 鍵 🔑", "Ключи 鍵 🔑"},
        // a C0 control character, which XML 1.0 cannot hold even as a
        // reference; DEL and C1 controls it can, and a terminal that shows
        // the document then gets no character it acts on: the first and the
        // last of them, CSI, NEL
        {std::string("a\x01z\x1B[2J", 7), std::string("a") + fffd + "z" + fffd + "[2J"},
        {"del\x7F csi\xC2\x9B"
         "31m",
         "del&#x7F; csi&#x9B;31m"},
        {"\xC2\x80\xC2\x85\xC2\x9F", "&#x80;&#x85;&#x9F;"},
        // their neighbours stay as they are: '~' and U+00A0, U+00FF
        {"~\xC2\xA0\xC3\xBF", "~\xC2\xA0\xC3\xBF"},
        // each byte that is not part of well-formed UTF-8: a stray byte, a
        // character cut short, an overlong form, a surrogate on its own
        {"\xFF\xFE keys", std::string(fffd) + fffd + " keys"},
        {"end\xD0", std::string("end") + fffd},
        {"\xC0\x80", std::string(fffd) + fffd},
        {"\xED\xA0\x80", std::string(fffd) + fffd + fffd},
        // the two characters XML refuses, replaced whole
        {"\xEF\xBF\xBE\xEF\xBF\xBF", std::string(fffd) + fffd},
        {std::string("nul\0", 4), std::string("nul") + fffd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xml_text(c.bytes), c.text) << c.bytes;
    }
}

TEST(XmlText, TableNamesEscapeInPlace) {
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"ESC <", "ESC &lt;"},
                                                                    {"Ctrl-B >", "Ctrl-B &gt;"},
                                                                    {"NewLine", "NewLine"},
                                                                    {"&\"'", "&amp;&quot;&apos;"}}) {
        char room[64];
        char* const end = put_xml_name(room, name);
        EXPECT_EQ(std::string(room, end), text);
        EXPECT_LE(static_cast<std::size_t>(end - room), xml_name_room(std::string(name).size()));
    }
}

}  // namespace
}  // namespace bindlist

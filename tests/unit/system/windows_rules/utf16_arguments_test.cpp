// The command line as Windows hands it over, tested in every build: only "/?"
// as the one argument asks for help, and every near miss of it is a path.
#include "system/windows_rules/utf16_arguments.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bindlist {
namespace {

TEST(Utf16Arguments, OnlySlashQuestionMarkAloneAsksForHelp) {
    struct Case {
        std::vector<const char16_t*> arguments;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{u"/?"}, {"--help"}},
        {{u"/?x"}, {"/?x"}},
        {{u"/"}, {"/"}},
        {{u"/? "}, {"/? "}},
        {{u" /?"}, {" /?"}},
        {{u"/??"}, {"/??"}},
        {{u"-?"}, {"-?"}},
        {{u"/h"}, {"/h"}},
        {{u"?"}, {"?"}},
        {{u""}, {""}},
        {{u"/?", u"keys.kmp"}, {"/?", "keys.kmp"}},
        {{u"keys.kmp", u"/?"}, {"keys.kmp", "/?"}},
        {{u"\u041A\u043B\u044E\u0447\u0438.kmp"}, {"\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8.kmp"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const std::string first = c.texts.empty() ? "(none)" : c.texts[0];
        EXPECT_EQ(arguments_from_utf16(std::span<const char16_t* const>(c.arguments)), c.texts) << first;
    }
}

}  // namespace
}  // namespace bindlist

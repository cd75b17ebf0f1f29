// The decision the Windows output stream makes on a failed write, tested in
// every build: Windows and wine report a gone reader in their own ways, and
// the tests run under wine alone.
#include "system/windows_rules/gone_reader.hpp"

#include <gtest/gtest.h>

namespace bindlist {
namespace {

TEST(GoneReader, OnlyAPipesOwnErrorsMeanItsReaderHasGone) {
    struct Case {
        const char* why;
        unsigned long error;
        bool to_a_pipe;
        bool gone;
    };
    const Case cases[] = {
        {"ERROR_NO_DATA, as Windows reports it", 232, true, true},
        {"ERROR_BROKEN_PIPE, as Windows reports it", 109, true, true},
        {"ERROR_PIPE_NOT_CONNECTED, as wine reports a pipe from the Unix side", 233, true, true},
        {"ERROR_NO_DATA from no pipe", 232, false, false},
        {"ERROR_BROKEN_PIPE from no pipe", 109, false, false},
        {"ERROR_PIPE_NOT_CONNECTED from no pipe", 233, false, false},
        {"no error", 0, true, false},
        {"ERROR_INVALID_HANDLE", 6, true, false},
        {"ERROR_DISK_FULL", 112, true, false},
        {"ERROR_BAD_PIPE", 230, true, false},
        {"ERROR_PIPE_BUSY", 231, true, false},
        {"ERROR_MORE_DATA", 234, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reader_has_gone(c.error, c.to_a_pipe), c.gone) << c.why;
    }
}

}  // namespace
}  // namespace bindlist

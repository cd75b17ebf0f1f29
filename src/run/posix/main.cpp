#include <cstddef>
#include <cstdio>
#include <span>

#include "run/driver.hpp"
#include "system/stdio_platform.hpp"

int main(int argc, char** argv) {
    // The driver gathers its text before it writes (the report in chunks of
    // 64 KiB), so standard output hands each piece on at once: behind the C
    // library's own buffer, each chunk would go out in two writes, the one
    // that fills the buffer and the rest.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A program started with no argv[0] at all still gets a usage message.
    const std::span<const char* const> args =
        argc > 1 ? std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1))
                 : std::span<const char* const>();
    bindlist::StdioPlatform platform;
    return bindlist::run_bindlist(platform, args);
}

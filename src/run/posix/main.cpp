#include <cstddef>
#include <span>

#include "run/driver.hpp"
#include "run/memory_reserve.hpp"
#include "system/stdio_platform.hpp"

int main(int argc, char** argv) {
    // A program started with no argv[0] at all still gets a usage message.
    const std::span<const char* const> args =
        argc > 1 ? std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1))
                 : std::span<const char* const>();
    bindlist::StdioPlatform platform;
    if (!bindlist::set_memory_aside()) {
        platform.write_err("Insufficient memory\n");
        return 1;
    }
    return bindlist::run_bindlist(platform, args);
}

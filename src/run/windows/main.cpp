#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "run/driver.hpp"
#include "system/stdio_platform.hpp"
#include "system/windows_rules/utf16_arguments.hpp"

// Windows hands the command line over in UTF-16, which wmain takes whole.
int wmain(int argc, wchar_t** argv) {
    const std::span<const wchar_t* const> wide =
        argc > 1 ? std::span<const wchar_t* const>(argv + 1, static_cast<std::size_t>(argc - 1))
                 : std::span<const wchar_t* const>();
    const std::vector<std::string> texts = bindlist::arguments_from_utf16(wide);
    std::vector<const char*> args;
    for (const std::string& text : texts) {
        args.push_back(text.c_str());
    }
    bindlist::StdioPlatform platform;
    return bindlist::run_bindlist(platform, args);
}

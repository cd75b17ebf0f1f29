#include <cstddef>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "run/driver.hpp"
#include "run/memory_reserve.hpp"
#include "system/stdio_platform.hpp"
#include "system/windows_rules/utf16_arguments.hpp"

// Windows hands the command line over in UTF-16, which wmain takes whole.
int wmain(int argc, wchar_t** argv) {
    const std::span<const wchar_t* const> wide =
        argc > 1 ? std::span<const wchar_t* const>(argv + 1, static_cast<std::size_t>(argc - 1))
                 : std::span<const wchar_t* const>();
    bindlist::StdioPlatform platform;
    if (!bindlist::set_memory_aside()) {
        platform.write_err("Insufficient memory\n");
        return 1;
    }
    std::vector<std::string> texts;
    std::vector<const char*> args;
    try {
        texts = bindlist::arguments_from_utf16(wide);
        args.reserve(texts.size());
        for (const std::string& text : texts) {
            args.push_back(text.c_str());
        }
    } catch (const std::bad_alloc&) {
        // The command line itself finds no memory: nothing has been written.
        platform.write_err("Insufficient memory\n");
        return 1;
    }
    return bindlist::run_bindlist(platform, args);
}

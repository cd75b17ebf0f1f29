#include <string>
#include <string_view>
#include <vector>

#include "driver.hpp"
#include "stdio_platform.hpp"
#include "utf16_text.hpp"

// Windows hands the command line over in UTF-16. The C runtime's char
// arguments would be in the ANSI code page, where every character outside it
// becomes '?'; the tool takes each argument as UTF-8 instead. "/?" alone asks
// for help, as it does of every Windows command; no Windows file can have
// that name.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) {
        texts.push_back(bindlist::utf8_from_utf16(std::wstring_view(argv[i])));
    }
    if (texts.size() == 1 && texts[0] == "/?") {
        texts[0] = "--help";
    }
    std::vector<const char*> args;
    for (const std::string& text : texts) {
        args.push_back(text.c_str());
    }
    bindlist::StdioPlatform platform;
    return bindlist::run_bindlist(platform, args);
}

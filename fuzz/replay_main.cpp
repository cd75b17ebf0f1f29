// Runs a fuzz target over kept inputs without libFuzzer, so that builds with
// any compiler replay the corpora: each argument is an input file or a folder
// of them. The target aborts on an input that breaks its checks; the name of
// each input goes to standard output first, so the last one shown is the one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay(const std::filesystem::path& input) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(input, error);
    std::ifstream in(input, std::ios::binary);
    // The bytes go in through a block of exactly their size, so reading
    // past them is a fault the sanitizers see.
    std::vector<std::uint8_t> data(error ? 0 : static_cast<std::size_t>(size));
    if (error || !in || !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        std::fprintf(stderr, "replay: cannot read %s\n", input.string().c_str());
        return false;
    }
    std::printf("%s\n", input.string().c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(data.data(), data.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t inputs = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path argument = argv[i];
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                if (entry.is_regular_file()) {
                    ok = replay(entry.path()) && ok;
                    ++inputs;
                }
            }
        } else {
            ok = replay(argument) && ok;
            ++inputs;
        }
    }
    std::printf("replayed %zu inputs\n", inputs);
    return ok && inputs > 0 ? 0 : 1;
}

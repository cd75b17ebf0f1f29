#include "driver.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "keymap_file.hpp"
#include "report.hpp"
#include "text_sink.hpp"
#include "version.hpp"

namespace bindlist {
namespace {

// The banner line with the tool's version, and an empty line, put together at
// compile time so that it goes out in one write.
constexpr std::string_view banner_lead = "XOL bindlist utility ";
constexpr std::string_view banner_end = "\n\n";
constexpr auto banner_chars = [] {
    std::array<char, banner_lead.size() + version_text.size() + banner_end.size()> chars{};
    auto at = std::copy(banner_lead.begin(), banner_lead.end(), chars.begin());
    at = std::copy(version_text.begin(), version_text.end(), at);
    std::copy(banner_end.begin(), banner_end.end(), at);
    return chars;
}();
constexpr std::string_view banner(banner_chars.data(), banner_chars.size());

// Standard output as the report sees it, remembering the first write that
// failed so that the run cannot end as a success after losing text.
class StandardOutput final : public TextSink {
public:
    explicit StandardOutput(Platform& platform) : platform_(platform) {}

    void write(std::string_view text) override { note(platform_.write_out(text)); }
    void flush() { note(platform_.flush_out()); }
    int first_error() const { return first_error_; }

private:
    void note(int error) {
        if (first_error_ == 0) {
            first_error_ = error;
        }
    }

    Platform& platform_;
    int first_error_ = 0;
};

class Run {
public:
    explicit Run(Platform& platform) : platform_(platform), out_(platform) {}

    int dump(std::span<const char* const> args);

private:
    // An error line on standard output, after which the run ends.
    int fail_on_out(std::string_view line) {
        out_.write(line);
        out_.flush();
        return 1;
    }

    // An error line on standard error; standard output goes first, so where
    // both reach one file the banner stands before the error.
    int fail_on_err(std::string_view line) {
        out_.flush();
        platform_.write_err(line);
        return 1;
    }

    Platform& platform_;
    StandardOutput out_;
};

int Run::dump(std::span<const char* const> args) {
    out_.write(banner);
    if (args.size() != 1) {
        return fail_on_err("Usage : bindlist keymapfile\n");
    }
    const char* const path = args[0];

    if (const int error = platform_.open_file(path); error != 0) {
        return fail_on_err("bindlist : cannot open '" + std::string(path) + "' (" + std::to_string(error) + ")\n");
    }
    const std::int64_t file_length = platform_.file_length();

    std::array<std::uint8_t, header_size> header_bytes{};
    const std::int64_t header_read = platform_.read_file(header_bytes.data(), header_bytes.size());
    const KeymapHeader header = decode_header(header_bytes);
    if (!check_header(header_read, header, file_length)) {
        return fail_on_out("Invalid file header\n");
    }

    const std::size_t body_size = body_length(header);
    std::uint8_t* const body = platform_.allocate(body_size);
    if (body == nullptr) {
        return fail_on_err("Insufficient memory\n");
    }
    const std::int64_t body_read = platform_.read_file(body, body_size);
    platform_.close_file();
    if (body_read != static_cast<std::int64_t>(body_size)) {
        return fail_on_out("File is the wrong length (read " + std::to_string(body_read) + " bytes, expected " +
                           std::to_string(body_size) + ")\n");
    }

    print_report(out_, path, header, BindingRecords({body, body_size}));
    out_.flush();
    if (out_.first_error() != 0) {
        platform_.write_err("bindlist : cannot write output (" + std::to_string(out_.first_error()) + ")\n");
        return 1;
    }
    return 0;
}

}  // namespace

int run_bindlist(Platform& platform, std::span<const char* const> args) {
    return Run(platform).dump(args);
}

}  // namespace bindlist

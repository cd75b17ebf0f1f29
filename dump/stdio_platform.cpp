#include "stdio_platform.hpp"

#include <cerrno>
#include <new>

#include "file_position.hpp"
#ifdef _WIN32
#include <share.h>

#include "utf16_text.hpp"
#endif

namespace bindlist {

int StdioPlatform::open_file(const char* path) {
#ifdef _WIN32
    // The path came from the UTF-16 command line and goes back to it whole.
    const auto name = utf16_from_utf8<wchar_t>(path);
    if (!name) {
        return EILSEQ;
    }
    errno = 0;
    file_.reset(_wfsopen(name->c_str(), L"rb", _SH_DENYNO));
#else
    errno = 0;
    file_.reset(std::fopen(path, "rb"));
#endif
    if (file_ == nullptr) {
        return errno;
    }
    // Unbuffered: the header read asks the system for 18 bytes, not a block.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    return 0;
}

std::int64_t StdioPlatform::file_length() {
    if (seek_to(file_.get(), SEEK_END) != 0) {
        return -1;
    }
    const std::int64_t length = tell_position(file_.get());
    if (seek_to(file_.get(), SEEK_SET) != 0) {
        return -1;
    }
    return length;
}

std::int64_t StdioPlatform::read_file(std::uint8_t* into, std::size_t size) {
    const std::size_t delivered = std::fread(into, 1, size, file_.get());
    if (delivered != size && std::ferror(file_.get()) != 0) {
        return -1;
    }
    return static_cast<std::int64_t>(delivered);
}

void StdioPlatform::close_file() {
    file_.reset();
}

std::uint8_t* StdioPlatform::allocate(std::size_t size) {
    block_.reset(new (std::nothrow) std::uint8_t[size]);
    return block_.get();
}

int StdioPlatform::write_out(std::string_view text) {
#ifdef _WIN32
    if (out_console_.attached()) {
        return out_console_.write(text);
    }
#endif
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

int StdioPlatform::flush_out() {
    errno = 0;
    if (std::fflush(out_) != 0) {
        return errno != 0 ? errno : EIO;
    }
    // A write that failed earlier leaves the stream's error mark, even where
    // the text written after it went out.
    return std::ferror(out_) != 0 ? EIO : 0;
}

void StdioPlatform::write_err(std::string_view text) {
#ifdef _WIN32
    if (err_console_.attached()) {
        err_console_.write(text);
        return;
    }
#endif
    std::fwrite(text.data(), 1, text.size(), err_);
    std::fflush(err_);
}

}  // namespace bindlist

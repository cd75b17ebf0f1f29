#include "system/stdio_platform.hpp"

#include <new>
#include <utility>

#include "system/system_files.hpp"

namespace bindlist {

StdioPlatform::~StdioPlatform() {
    for (const FileMapping& mapping : mappings_) {
        unmap(mapping);
    }
}

int StdioPlatform::open_file(const char* path) {
    int error = 0;
    file_.reset(open_read_only(path, error));
    if (file_ == nullptr) {
        return error;
    }
    // Unbuffered: the header read asks the system for 18 bytes, not a block.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    return 0;
}

bool StdioPlatform::file_is_stream() {
    return is_stream(file_.get());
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

const std::uint8_t* StdioPlatform::map_file(std::size_t length, int cut_short_status) {
    // Room to keep the mapping is made first: where there is none, nothing
    // is mapped, and the file is read.
    try {
        mappings_.reserve(mappings_.size() + 1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    const FileMapping mapping = map_read_only(file_.get(), length, cut_short_status);
    if (mapping.bytes != nullptr) {
        mappings_.push_back(mapping);
    }
    return mapping.bytes;
}

void StdioPlatform::close_file() {
    file_.reset();
}

std::uint8_t* StdioPlatform::allocate(std::size_t size) {
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[size]);
    if (block == nullptr) {
        return nullptr;
    }
    // Keeping it may need memory too; where there is none, neither is kept.
    try {
        blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return blocks_.back().get();
}

int StdioPlatform::write_out(std::string_view text) {
    return out_.write(text);
}

int StdioPlatform::flush_out() {
    return out_.flush();
}

void StdioPlatform::write_err(std::string_view text) {
    err_.write(text);
    err_.flush();
}

}  // namespace bindlist

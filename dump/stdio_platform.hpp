#pragma once

#include <cstdio>
#include <memory>

#include "platform.hpp"

namespace bindlist {

// The platform as the C library gives it: a stdio file opened "rb" and left
// unbuffered, so each read request is one read of exactly the bytes asked
// for; standard output and standard error as the text streams they are.
class StdioPlatform final : public Platform {
public:
    StdioPlatform() = default;
    StdioPlatform(const StdioPlatform&) = delete;
    StdioPlatform& operator=(const StdioPlatform&) = delete;
    ~StdioPlatform();

    int open_file(const char* path) override;
    std::int64_t file_length() override;
    std::int64_t read_file(std::uint8_t* into, std::size_t size) override;
    void close_file() override;
    std::uint8_t* allocate(std::size_t size) override;
    int write_out(std::string_view text) override;
    int flush_out() override;
    void write_err(std::string_view text) override;

private:
    std::FILE* file_ = nullptr;
    std::unique_ptr<std::uint8_t[]> block_;
};

}  // namespace bindlist

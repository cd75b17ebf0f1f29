#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/platform.hpp"

namespace bindlist::testing {

// A platform whose file, memory and console are scripted. It keeps what each
// stream received and a log of every call, in the order they came.
class FakePlatform final : public Platform {
public:
    // The file's bytes; reads deliver from them unless a scripted result says
    // otherwise.
    std::vector<std::uint8_t> file;
    int open_error = 0;
    std::optional<std::int64_t> length_override;
    // Results of the next read requests, in order: a count to deliver (at
    // most what is asked) or -1 for a failed read.
    std::deque<std::int64_t> read_results;
    bool allocation_fails = false;
    // Writes to standard output fail with this errno from the n-th on
    // (counted from 1), or only the n-th where out_fails_once is set.
    int out_error = 0;
    int out_fails_from_write = 0;
    bool out_fails_once = false;
    int flush_error = 0;
    bool out_terminal = false;
    bool err_terminal = false;

    std::string out;
    std::string err;
    std::vector<std::string> calls;
    std::vector<std::size_t> allocations;
    int read_requests = 0;

    int open_file(const char* path) override {
        calls.push_back(std::string("open ") + path);
        return open_error;
    }

    std::int64_t file_length() override {
        calls.emplace_back("length");
        return length_override ? *length_override : static_cast<std::int64_t>(file.size());
    }

    std::int64_t read_file(std::uint8_t* into, std::size_t size) override {
        calls.push_back("read " + std::to_string(size));
        ++read_requests;
        std::int64_t deliver = static_cast<std::int64_t>(std::min(size, file.size() - position_));
        if (!read_results.empty()) {
            deliver = std::min(deliver, read_results.front());
            read_results.pop_front();
        }
        if (deliver < 0) {
            return -1;
        }
        if (deliver > 0) {
            std::memcpy(into, file.data() + position_, static_cast<std::size_t>(deliver));
        }
        position_ += static_cast<std::size_t>(deliver);
        return deliver;
    }

    void close_file() override { calls.emplace_back("close"); }

    std::uint8_t* allocate(std::size_t size) override {
        calls.push_back("allocate " + std::to_string(size));
        allocations.push_back(size);
        if (allocation_fails) {
            return nullptr;
        }
        blocks_.push_back(std::make_unique<std::uint8_t[]>(size));
        return blocks_.back().get();
    }

    int write_out(std::string_view text) override {
        calls.emplace_back("out");
        ++out_writes_;
        const bool fails = out_fails_once ? out_writes_ == out_fails_from_write : out_writes_ >= out_fails_from_write;
        if (out_error != 0 && fails) {
            return out_error;
        }
        out.append(text);
        return 0;
    }

    int flush_out() override {
        calls.emplace_back("flush");
        return flush_error;
    }

    void use_raw_line_ends() override { calls.emplace_back("raw line ends"); }

    void write_err(std::string_view text) override {
        calls.emplace_back("err");
        err.append(text);
    }

    bool out_is_terminal() override { return out_terminal; }
    bool err_is_terminal() override { return err_terminal; }

private:
    std::size_t position_ = 0;
    int out_writes_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
};

}  // namespace bindlist::testing

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/failing_allocation.hpp"
#include "system/platform.hpp"

namespace bindlist::testing {

// A platform whose file, memory and console are scripted. It keeps what each
// stream received and a log of every call, in the order they came.
class FakePlatform final : public Platform {
public:
    // The file's bytes; reads deliver from them unless a scripted result says
    // otherwise.
    std::vector<std::uint8_t> file;
    // For a run that opens more than one file: the bytes, or the errno of a
    // failed open, of each path named here; any other path opens `file`.
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::map<std::string, int> open_errors;
    // A pipe, a FIFO or a character device: it has no length to ask for.
    bool stream = false;
    int open_error = 0;
    std::optional<std::int64_t> length_override;
    // Results of the next read requests, in order: a count to deliver (at
    // most what is asked) or -1 for a failed read.
    std::deque<std::int64_t> read_results;
    // A file the system maps: map_file() gives its bytes in place.
    bool mappable = false;
    bool allocation_fails = false;
    // Writes to standard output fail with this errno from the n-th on
    // (counted from 1), or only the n-th where out_fails_once is set.
    int out_error = 0;
    int out_fails_from_write = 0;
    bool out_fails_once = false;
    int flush_error = 0;
    int close_error = 0;
    bool out_terminal = false;
    bool err_terminal = false;

    std::string out;
    std::string err;
    // The length of each write handed to standard output, failed or not.
    std::vector<std::size_t> out_sizes;
    // Set by a write, flush or close of standard output after one that
    // failed, or after the close: what the system would have been given
    // there.
    bool out_used_after_failure = false;
    bool out_used_after_close = false;
    std::vector<std::string> calls;
    std::vector<std::size_t> allocations;
    int read_requests = 0;

    // Each call keeps its record outside the count of the run's
    // allocations.
    int open_file(const char* path) override {
        const UncountedAllocations uncounted;
        calls.push_back(std::string("open ") + path);
        if (const auto error = open_errors.find(path); error != open_errors.end()) {
            return error->second;
        }
        const auto named = files.find(path);
        open_ = named != files.end() ? &named->second : &file;
        position_ = 0;
        return open_error;
    }

    bool file_is_stream() override { return stream; }

    std::int64_t file_length() override {
        const UncountedAllocations uncounted;
        calls.emplace_back("length");
        return length_override ? *length_override : static_cast<std::int64_t>(open_->size());
    }

    std::int64_t read_file(std::uint8_t* into, std::size_t size) override {
        const UncountedAllocations uncounted;
        calls.push_back("read " + std::to_string(size));
        ++read_requests;
        std::int64_t deliver = static_cast<std::int64_t>(std::min(size, open_->size() - position_));
        if (!read_results.empty()) {
            deliver = std::min(deliver, read_results.front());
            read_results.pop_front();
        }
        if (deliver < 0) {
            return -1;
        }
        if (deliver > 0) {
            std::memcpy(into, open_->data() + position_, static_cast<std::size_t>(deliver));
        }
        position_ += static_cast<std::size_t>(deliver);
        return deliver;
    }

    // Logged with the status that a run would end with where the file were
    // cut short: "map 48, cut short 1".
    const std::uint8_t* map_file(std::size_t length, int cut_short_status) override {
        const UncountedAllocations uncounted;
        calls.push_back("map " + std::to_string(length) + ", cut short " + std::to_string(cut_short_status));
        if (!mappable || length == 0 || length > open_->size()) {
            return nullptr;
        }
        return open_->data();
    }

    void close_file() override {
        const UncountedAllocations uncounted;
        calls.emplace_back("close");
    }

    std::uint8_t* allocate(std::size_t size) override {
        const UncountedAllocations uncounted;
        calls.push_back("allocate " + std::to_string(size));
        allocations.push_back(size);
        if (allocation_fails) {
            return nullptr;
        }
        blocks_.push_back(std::make_unique<std::uint8_t[]>(size));
        return blocks_.back().get();
    }

    int write_out(std::string_view text) override {
        const UncountedAllocations uncounted;
        calls.emplace_back("out");
        note_use();
        out_sizes.push_back(text.size());
        ++out_writes_;
        const bool fails = out_fails_once ? out_writes_ == out_fails_from_write : out_writes_ >= out_fails_from_write;
        if (out_error != 0 && fails) {
            out_failed_ = true;
            return out_error;
        }
        out.append(text);
        return 0;
    }

    int flush_out() override {
        const UncountedAllocations uncounted;
        calls.emplace_back("flush");
        note_use();
        out_failed_ = out_failed_ || flush_error != 0;
        return flush_error;
    }

    int close_out() override {
        const UncountedAllocations uncounted;
        calls.emplace_back("close out");
        out_used_after_close = out_used_after_close || out_closed_;
        out_closed_ = true;
        return close_error;
    }

    void use_raw_line_ends() override {
        const UncountedAllocations uncounted;
        calls.emplace_back("raw line ends");
    }

    void write_err(std::string_view text) override {
        const UncountedAllocations uncounted;
        calls.emplace_back("err");
        err.append(text);
    }

    bool out_is_terminal() override { return out_terminal; }
    // The bytes of `file` that the reads have delivered.
    std::size_t delivered() const { return position_; }
    bool err_is_terminal() override { return err_terminal; }

private:
    void note_use() {
        out_used_after_failure = out_used_after_failure || out_failed_;
        out_used_after_close = out_used_after_close || out_closed_;
    }

    const std::vector<std::uint8_t>* open_ = &file;
    std::size_t position_ = 0;
    int out_writes_ = 0;
    bool out_failed_ = false;
    bool out_closed_ = false;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
};

}  // namespace bindlist::testing

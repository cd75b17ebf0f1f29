#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The key-map file: an 18-byte header, then key_count binding records of 10
// bytes each, back to back. Every integer is little-endian.
namespace bindlist {

inline constexpr std::size_t header_size = 18;
inline constexpr std::size_t record_size = 10;

// "XOLKmP" followed by 0xAD 0xF4; no terminator.
inline constexpr std::array<std::uint8_t, 8> keymap_signature = {0x58, 0x4F, 0x4C, 0x4B, 0x6D, 0x50, 0xAD, 0xF4};

struct KeymapHeader {
    std::array<std::uint8_t, 8> signature{};
    std::int16_t format_version = 0;
    std::int16_t writer_major = 0;
    std::int16_t writer_minor = 0;
    std::int16_t writer_build = 0;
    std::int16_t key_count = 0;
};

inline constexpr std::size_t reserved_size = 4;

// The four bytes at record offset 2 to 5 are reserved: nothing reads their
// meaning, and they are kept as stored so that a view can show every byte.
struct BindingRecord {
    std::uint16_t key_code = 0;
    std::array<std::uint8_t, reserved_size> reserved{};  // in file order
    std::int16_t command_id = 0;  // 0: no command bound
    std::uint8_t flags = 0;
    std::uint8_t on_menu = 0;  // any non-zero value: on the editor's menu
};

KeymapHeader decode_header(std::span<const std::uint8_t, header_size> bytes);
BindingRecord decode_record(std::span<const std::uint8_t, record_size> bytes);

// The binding records of a body, in file order, each decoded as it is
// reached: a view over the body's bytes that keeps no list of its own. A
// trailing part of a record, which a valid body never has, is not a record.
class BindingRecords {
public:
    class iterator {
    public:
        using value_type = BindingRecord;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(const std::uint8_t* at) : at_(at) {}

        BindingRecord operator*() const {
            return decode_record(std::span<const std::uint8_t, record_size>(at_, record_size));
        }
        iterator& operator++() {
            at_ += record_size;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        const std::uint8_t* at_ = nullptr;
    };

    explicit BindingRecords(std::span<const std::uint8_t> body)
        : body_(body.first(body.size() / record_size * record_size)) {}

    std::size_t size() const { return body_.size() / record_size; }
    // The stored bytes of the records, record i at 10 * i.
    std::span<const std::uint8_t> bytes() const { return body_; }
    iterator begin() const { return iterator(body_.data()); }
    iterator end() const { return iterator(body_.data() + body_.size()); }

private:
    std::span<const std::uint8_t> body_;
};

// The validity test, in the order that decides it: the header read delivered
// 18 bytes (header_bytes_read is -1 for a failed read), the signature, format
// 1, and a body of exactly 10 * key_count bytes (file_length is -1 where the
// length could not be learned). A valid header has a key_count of 0 or more.
bool check_header(std::int64_t header_bytes_read, const KeymapHeader& header, std::int64_t file_length);

// The body length that a valid header announces.
constexpr std::size_t body_length(const KeymapHeader& header) {
    return static_cast<std::size_t>(header.key_count) * record_size;
}

}  // namespace bindlist

// kmp_writer: turns a readable description of a key-map file into the file.
// Test tooling only; bindlist itself never writes a file.
//
//   kmp_writer SOURCE OUTPUT [SOURCE OUTPUT ...]
//
// A source holds one directive a line; '#' starts a comment. Numbers are
// written as in C: 0x1F, 31, -1. Without header directives the header is a
// valid one: the signature, format 1, writer 0.00.000 and the number of
// records written.
//
//   signature B B B B B B B B     the eight signature bytes
//   format N                      format_version
//   writer MAJOR MINOR BUILD      the version of the editor that wrote it
//   count N                       key_count, whatever the records say
//   key CODE COMMAND FLAGS ON_MENU [RESERVED]
//                                 one binding record; RESERVED fills the
//                                 four reserved bytes (default 0)
//   keys FIRST LAST COMMAND FLAGS ON_MENU
//                                 one record for every key code from FIRST
//                                 to LAST, all with the same binding
//   commands FIRST LAST CODE FLAGS ON_MENU
//                                 one record for every command id from
//                                 FIRST to LAST, all on the same key
//   append B ...                  raw bytes after the records
//   cut N                         drop the last N bytes of the file
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/keymap_bytes.hpp"

namespace {

using bindlist::testing::append_header;
using bindlist::testing::append_record;

struct Failure {
    std::string message;
};

long long parse_number(const std::string& word, long long low, long long high) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 0);
    if (word.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
        throw Failure{"bad number '" + word + "' (from " + std::to_string(low) + " to " + std::to_string(high) + ")"};
    }
    return value;
}

// A 16-bit field takes both its signed and its unsigned spelling: -1 or 0xFFFF.
std::uint16_t parse_u16(const std::string& word) {
    return static_cast<std::uint16_t>(parse_number(word, -32768, 65535));
}

std::uint8_t parse_u8(const std::string& word) {
    return static_cast<std::uint8_t>(parse_number(word, 0, 255));
}

struct Description {
    bindlist::testing::HeaderFields header;
    std::optional<std::uint16_t> count;
    std::vector<std::uint8_t> records;
    std::size_t record_count = 0;
    std::vector<std::uint8_t> appended;
    std::size_t cut = 0;

    void add_record(std::uint16_t code, std::uint16_t command, std::uint8_t flags, std::uint8_t on_menu,
                    std::uint32_t reserved = 0) {
        append_record(records, {code, reserved, command, flags, on_menu});
        ++record_count;
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> file;
        bindlist::testing::HeaderFields written = header;
        written.key_count = count ? *count : static_cast<std::uint16_t>(record_count);
        append_header(file, written);
        file.insert(file.end(), records.begin(), records.end());
        file.insert(file.end(), appended.begin(), appended.end());
        if (cut > file.size()) {
            throw Failure{"cut is longer than the file"};
        }
        file.resize(file.size() - cut);
        return file;
    }
};

void expect_words(const std::vector<std::string>& words, std::size_t low, std::size_t high) {
    if (words.size() < low || words.size() > high) {
        throw Failure{"'" + words[0] + "' takes " + std::to_string(low - 1) +
                      (high > low ? " to " + std::to_string(high - 1) : std::string()) + " values"};
    }
}

void apply(Description& file, const std::vector<std::string>& words) {
    const std::string& directive = words[0];
    if (directive == "signature") {
        expect_words(words, 9, 9);
        for (std::size_t i = 0; i < 8; ++i) {
            file.header.signature[i] = parse_u8(words[i + 1]);
        }
    } else if (directive == "format") {
        expect_words(words, 2, 2);
        file.header.format = parse_u16(words[1]);
    } else if (directive == "writer") {
        expect_words(words, 4, 4);
        file.header.writer_major = parse_u16(words[1]);
        file.header.writer_minor = parse_u16(words[2]);
        file.header.writer_build = parse_u16(words[3]);
    } else if (directive == "count") {
        expect_words(words, 2, 2);
        file.count = parse_u16(words[1]);
    } else if (directive == "key") {
        expect_words(words, 5, 6);
        const auto reserved = words.size() == 6 ? parse_number(words[5], 0, 0xFFFFFFFF) : 0;
        file.add_record(parse_u16(words[1]), parse_u16(words[2]), parse_u8(words[3]), parse_u8(words[4]),
                        static_cast<std::uint32_t>(reserved));
    } else if (directive == "keys" || directive == "commands") {
        expect_words(words, 6, 6);
        const long long first = parse_number(words[1], -32768, 65535);
        const long long last = parse_number(words[2], first, 65535);
        const std::uint16_t other = parse_u16(words[3]);
        for (long long value = first; value <= last; ++value) {
            const auto varying = static_cast<std::uint16_t>(value);
            file.add_record(directive == "keys" ? varying : other, directive == "keys" ? other : varying,
                            parse_u8(words[4]), parse_u8(words[5]));
        }
    } else if (directive == "append") {
        expect_words(words, 2, 1u << 20);
        for (std::size_t i = 1; i < words.size(); ++i) {
            file.appended.push_back(parse_u8(words[i]));
        }
    } else if (directive == "cut") {
        expect_words(words, 2, 2);
        file.cut = static_cast<std::size_t>(parse_number(words[1], 0, 1LL << 30));
    } else {
        throw Failure{"unknown directive '" + directive + "'"};
    }
}

Description read_description(std::istream& in) {
    Description file;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream split(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(split), {}};
        if (words.empty()) {
            continue;
        }
        try {
            apply(file, words);
        } catch (const Failure& failure) {
            throw Failure{"line " + std::to_string(number) + ": " + failure.message};
        }
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: kmp_writer SOURCE OUTPUT [SOURCE OUTPUT ...]\n";
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string source = argv[i];
        const std::string output = argv[i + 1];
        try {
            std::ifstream in(source);
            if (!in) {
                throw Failure{"cannot read"};
            }
            const std::vector<std::uint8_t> bytes = read_description(in).bytes();
            std::ofstream out(output, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                throw Failure{"cannot write " + output};
            }
        } catch (const Failure& failure) {
            std::cerr << "kmp_writer: " << source << ": " << failure.message << "\n";
            return 2;
        }
    }
    return 0;
}

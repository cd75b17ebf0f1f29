#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "keymap/name_lookup.hpp"
#include "views/decimal_counter.hpp"
#include "views/keyboards/keyboard_plan.hpp"
#include "views/padded_text.hpp"

namespace bindlist {

// A key's or a command's name as HTML text: the table's name, "<" and ">"
// of key names such as "ESC <" as entities, or "Unknown".
using NameText = PaddedText<32>;
const NameText& key_name_text(std::uint16_t key_code);
const NameText& command_name_text(std::int16_t command_id);

// "Unknown", which needs no escaping.
inline constexpr NameText unknown_name_text = [] {
    NameText text;
    std::copy(unknown_name.begin(), unknown_name.end(), text.chars.begin());
    text.size = unknown_name.size();
    return text;
}();

// A record's key name where the plan has placed it: a code that the plan
// found unnamed is "Unknown" without a second lookup, which is most records
// of a large file.
inline const NameText& placed_key_name_text(std::uint16_t key_code, Unshown why) {
    return why == Unshown::unnamed_code ? unknown_name_text : key_name_text(key_code);
}

// A record's number, "1" to "32767", or a command id, "-32768" to "32767".
using NumberText = PaddedText<8>;

// A link to record `number`'s row of the table of every binding, the number
// counted from 1 as its text: "<a href="#b5">5</a>". At most 31 bytes.
char* put_record_link(char* at, std::size_t number);

// The records' numbers in file order, counted up from 0 in decimal digits.
using RecordNumberCounter = DecimalCounter<NumberText::room>;

// A command's name and id text, looked up and made again only where the id
// differs from the one before: the records of a file run in long stretches
// of one command.
class CommandTexts {
public:
    struct Texts {
        const NameText* name = nullptr;
        NumberText id;
    };
    const Texts& of(std::int16_t id);

private:
    std::int16_t id_ = 0;
    Texts texts_;
};

}  // namespace bindlist

#include "views/diff/keymap_diff.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "views/diff/diff_line.hpp"
#include "views/diff/diff_order.hpp"
#include "views/header_block.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

// A record's place in the order and its index in the file, in one number:
// sorted, the records run by place, those of one code in file order.
constexpr unsigned index_bits = 15;
static_assert(std::numeric_limits<std::int16_t>::max() < (1 << index_bits), "every record's index fits its bits");
static_assert(diff_place_bits + index_bits <= 32);

constexpr std::uint32_t place_of(std::uint32_t key) {
    return key >> index_bits;
}
constexpr std::uint32_t index_of(std::uint32_t key) {
    return key & ((1u << index_bits) - 1);
}

// One file's records as stored, and their keys sorted.
struct SortedRecords {
    std::span<const std::uint8_t> body;
    std::vector<std::uint32_t> keys;

    const std::uint8_t* record_at(std::uint32_t key) const { return body.data() + index_of(key) * record_size; }
};

// A stable counting sort by one digit of the place.
void sort_by_digit(std::vector<std::uint32_t>& keys, std::vector<std::uint32_t>& spare, unsigned shift,
                   unsigned bits) {
    std::vector<std::uint32_t> starts((std::size_t{1} << bits) + 1);
    const std::uint32_t mask = (1u << bits) - 1;
    for (const std::uint32_t key : keys) {
        ++starts[((key >> shift) & mask) + 1];
    }
    for (std::size_t digit = 1; digit < starts.size(); ++digit) {
        starts[digit] += starts[digit - 1];
    }
    for (const std::uint32_t key : keys) {
        spare[starts[(key >> shift) & mask]++] = key;
    }
    keys.swap(spare);
}

// The keys are made in file order, so two stable passes over the place's
// low and high digits leave each code's records in file order: four
// passes over the records, where a comparison sort takes about fifteen
// comparisons each. `spare`, as long as the longer file's records, is the
// passes' room for both files.
SortedRecords sort_records(const BindingRecords& records, std::vector<std::uint32_t>& spare) {
    SortedRecords sorted{records.bytes(), std::vector<std::uint32_t>(records.size())};
    const std::uint8_t* at = sorted.body.data();
    for (std::uint32_t index = 0; index < sorted.keys.size(); ++index, at += record_size) {
        const auto key_code = static_cast<std::uint16_t>(at[0] | at[1] << 8);
        sorted.keys[index] = diff_place(key_code) << index_bits | index;
    }
    spare.resize(sorted.keys.size());
    constexpr unsigned low_bits = diff_place_bits / 2;
    sort_by_digit(sorted.keys, spare, index_bits, low_bits);
    sort_by_digit(sorted.keys, spare, index_bits + low_bits, diff_place_bits - low_bits);
    return sorted;
}

// Every stored byte, in one fixed-size comparison of the ten.
bool same_record(const std::uint8_t* a, const std::uint8_t* b) {
    std::uint64_t a_start = 0;
    std::uint64_t b_start = 0;
    std::uint16_t a_end = 0;
    std::uint16_t b_end = 0;
    std::memcpy(&a_start, a, sizeof a_start);
    std::memcpy(&b_start, b, sizeof b_start);
    std::memcpy(&a_end, a + sizeof a_start, sizeof a_end);
    std::memcpy(&b_end, b + sizeof b_start, sizeof b_end);
    static_assert(sizeof a_start + sizeof a_end == record_size);
    return a_start == b_start && a_end == b_end;
}

// The records of one place in one file: keys[first, last).
struct PlaceRecords {
    const SortedRecords* side;
    std::size_t first;
    std::size_t last;

    std::size_t size() const { return last - first; }
    const std::uint8_t* operator[](std::size_t i) const { return side->record_at(side->keys[first + i]); }
};

bool same_list(const PlaceRecords& a, const PlaceRecords& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same_record(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// "--- PATH\tFile format 1, written by XOL 3.10.412, 127 keys"
void write_opening_line(TextBuffer& out, std::string_view lead, const DiffSide& side) {
    out.text(lead);
    out.text(side.path);
    out.text("\t");
    write_header_block(out, side.header, {", written by ", ", ", " keys\n"});
}

void write_records(TextBuffer& out, const DiffLineTexts& texts, char sign, const DiffKeyLead& lead,
                   const PlaceRecords& records, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        out.reserve(diff_line_room_max);
        const BindingRecord record = decode_record(std::span<const std::uint8_t, record_size>(records[i], record_size));
        out.advance_to(put_diff_line(out.cursor(), sign, lead, record, texts));
    }
}

// One key's entry: the records both lists start with alike and end with
// alike stand as they are, around OLD's records between them and then
// NEW's.
void write_entry(TextBuffer& out, const DiffLineTexts& texts, std::uint16_t key_code, const PlaceRecords& old_list,
                 const PlaceRecords& new_list) {
    const DiffKeyLead lead = diff_key_lead(key_code);
    const std::size_t shorter = old_list.size() < new_list.size() ? old_list.size() : new_list.size();
    std::size_t before = 0;
    while (before < shorter && same_record(old_list[before], new_list[before])) {
        ++before;
    }
    std::size_t after = 0;
    while (after < shorter - before &&
           same_record(old_list[old_list.size() - 1 - after], new_list[new_list.size() - 1 - after])) {
        ++after;
    }
    // Most entries are one record against one, with nothing kept around
    // them: only the runs that hold records are written.
    if (before != 0) {
        write_records(out, texts, ' ', lead, old_list, 0, before);
    }
    if (before + after != old_list.size()) {
        write_records(out, texts, '-', lead, old_list, before, old_list.size() - after);
    }
    if (before + after != new_list.size()) {
        write_records(out, texts, '+', lead, new_list, before, new_list.size() - after);
    }
    if (after != 0) {
        write_records(out, texts, ' ', lead, old_list, old_list.size() - after, old_list.size());
    }
}

// Where the records of the place that `keys[from]` holds end.
std::size_t end_of_place(const std::vector<std::uint32_t>& keys, std::size_t from) {
    const std::uint32_t place = place_of(keys[from]);
    std::size_t end = from + 1;
    while (end < keys.size() && place_of(keys[end]) == place) {
        ++end;
    }
    return end;
}

}  // namespace

bool print_diff(TextSink& sink, const DiffSide& old_side, const DiffSide& new_side) {
    std::vector<std::uint32_t> spare;
    spare.reserve(std::max(old_side.records.size(), new_side.records.size()));
    const SortedRecords old_sorted = sort_records(old_side.records, spare);
    const SortedRecords new_sorted = sort_records(new_side.records, spare);
    const std::vector<std::uint32_t>& old_keys = old_sorted.keys;
    const std::vector<std::uint32_t>& new_keys = new_sorted.keys;

    const auto texts = std::make_unique<const DiffLineTexts>();

    TextBuffer out(sink);
    bool differs = false;
    std::size_t group = 0;
    std::size_t o = 0;
    std::size_t n = 0;
    constexpr std::uint32_t past_every_place = 1u << diff_place_bits;
    while (o < old_keys.size() || n < new_keys.size()) {
        // The next place in order, and the records each file holds there.
        const std::uint32_t old_place = o < old_keys.size() ? place_of(old_keys[o]) : past_every_place;
        const std::uint32_t new_place = n < new_keys.size() ? place_of(new_keys[n]) : past_every_place;
        const std::uint32_t place = old_place < new_place ? old_place : new_place;
        const PlaceRecords old_list{&old_sorted, o, old_place == place ? end_of_place(old_keys, o) : o};
        const PlaceRecords new_list{&new_sorted, n, new_place == place ? end_of_place(new_keys, n) : n};
        o = old_list.last;
        n = new_list.last;
        if (same_list(old_list, new_list)) {
            continue;
        }
        const std::uint8_t* const first = old_list.size() != 0 ? old_list[0] : new_list[0];
        const auto key_code = static_cast<std::uint16_t>(first[0] | first[1] << 8);
        if (!differs || diff_group(place) != group) {
            if (!differs) {
                write_opening_line(out, "--- ", old_side);
                write_opening_line(out, "+++ ", new_side);
                differs = true;
            }
            group = diff_group(place);
            out.text("@@ ");
            out.text(diff_group_title(group));
            out.text(" @@\n");
        }
        write_entry(out, *texts, key_code, old_list, new_list);
    }
    return differs;
}

}  // namespace bindlist

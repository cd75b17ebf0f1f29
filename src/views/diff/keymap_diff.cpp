#include "views/diff/keymap_diff.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "keymap/name_lookup.hpp"
#include "views/diff/diff_line.hpp"
#include "views/diff/diff_order.hpp"
#include "views/header_block.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

// A record's index in its file, and in its top bit whether more records of
// its code follow it. No file holds more than 32,767 records, so index
// 32,767 and above is free for the mark of none.
using RecordLink = std::uint16_t;
constexpr RecordLink more_follow = 0x8000;
constexpr RecordLink no_record = 0xFFFF;
static_assert(std::numeric_limits<std::int16_t>::max() < more_follow, "every record's index fits beside the bit");

constexpr std::size_t key_code_count = std::size_t{1} << 16;

std::uint16_t key_code_at(const std::uint8_t* record) {
    return static_cast<std::uint16_t>(record[0] | record[1] << 8);
}

// One file's records by key code: for each code its first record, and for
// each record that more of its code follow, the next, so that a code's
// records are found in file order without sorting the file. Most codes have
// one record, and finding it takes no second look.
struct RecordsByCode {
    std::span<const std::uint8_t> body;
    std::vector<RecordLink> first = std::vector<RecordLink>(key_code_count, no_record);
    // Written only for the records that more follow, and read only there.
    std::unique_ptr<RecordLink[]> next;

    explicit RecordsByCode(const BindingRecords& records)
        : body(records.bytes()), next(new RecordLink[records.size()]) {
        // Last record first, so that each code's chain runs in file order.
        for (std::size_t i = records.size(); i-- > 0;) {
            RecordLink& head = first[key_code_at(record(i))];
            if (head != no_record) {
                next[i] = head;
                head = static_cast<RecordLink>(i | more_follow);
            } else {
                head = static_cast<RecordLink>(i);
            }
        }
    }
    const std::uint8_t* record(std::size_t i) const { return body.data() + i * record_size; }

    // The code's records, in file order, into `list`, which has room for all.
    void gather(std::uint16_t key_code, std::vector<const std::uint8_t*>& list) const {
        list.clear();
        for (RecordLink link = first[key_code]; link != no_record;) {
            const std::size_t i = link & (more_follow - 1u);
            list.push_back(record(i));
            link = (link & more_follow) != 0 ? next[i] : no_record;
        }
    }
};

using RecordList = std::span<const std::uint8_t* const>;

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

bool same_list(RecordList a, RecordList b) {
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

void write_records(TextBuffer& out, const DiffLineTexts& texts, char sign, const DiffKeyLead& lead, RecordList records) {
    for (const std::uint8_t* const bytes : records) {
        const BindingRecord record = decode_record(std::span<const std::uint8_t, record_size>(bytes, record_size));
        out.reserve(diff_line_room_max);
        out.advance_to(put_diff_line(out.cursor(), sign, lead, record, texts));
    }
}

// One key's entry: the records both lists start with alike and end with
// alike stand as they are, around OLD's records between them and then
// NEW's.
void write_entry(TextBuffer& out, const DiffLineTexts& texts, std::uint16_t key_code, RecordList old_list,
                 RecordList new_list) {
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
        write_records(out, texts, ' ', lead, old_list.first(before));
    }
    if (before + after != old_list.size()) {
        write_records(out, texts, '-', lead, old_list.subspan(before, old_list.size() - before - after));
    }
    if (before + after != new_list.size()) {
        write_records(out, texts, '+', lead, new_list.subspan(before, new_list.size() - before - after));
    }
    if (after != 0) {
        write_records(out, texts, ' ', lead, old_list.last(after));
    }
}

// The comparison as it goes: the key codes are visited in order, and the
// opening lines and a group's heading go out before the first entry that
// needs them.
class Comparison {
public:
    Comparison(TextSink& sink, const DiffSide& old_side, const DiffSide& new_side)
        : old_side_(old_side), new_side_(new_side), old_codes_(old_side.records), new_codes_(new_side.records),
          out_(sink) {
        old_list_.reserve(old_side.records.size());
        new_list_.reserve(new_side.records.size());
    }

    // Whether either file holds a record of the code.
    bool holds(std::uint16_t key_code) const {
        return old_codes_.first[key_code] != no_record || new_codes_.first[key_code] != no_record;
    }

    // The entry of a code that a file holds, where the two differ.
    void key(std::uint16_t key_code, std::size_t group) {
        old_codes_.gather(key_code, old_list_);
        new_codes_.gather(key_code, new_list_);
        if (same_list(old_list_, new_list_)) {
            return;
        }
        if (!differs_ || group != group_) {
            if (!differs_) {
                write_opening_line(out_, "--- ", old_side_);
                write_opening_line(out_, "+++ ", new_side_);
                differs_ = true;
            }
            group_ = group;
            out_.text("@@ ");
            out_.text(diff_group_title(group));
            out_.text(" @@\n");
        }
        write_entry(out_, *texts_, key_code, old_list_, new_list_);
    }

    bool differs() const { return differs_; }

private:
    const DiffSide& old_side_;
    const DiffSide& new_side_;
    const RecordsByCode old_codes_;
    const RecordsByCode new_codes_;
    std::vector<const std::uint8_t*> old_list_;
    std::vector<const std::uint8_t*> new_list_;
    const std::unique_ptr<const DiffLineTexts> texts_ = std::make_unique<const DiffLineTexts>();
    TextBuffer out_;
    bool differs_ = false;
    std::size_t group_ = 0;
};

}  // namespace

bool print_diff(TextSink& sink, const DiffSide& old_side, const DiffSide& new_side) {
    Comparison comparison(sink, old_side, new_side);
    for (const OrderedKey& key : named_keys_in_order()) {
        if (comparison.holds(key.code)) {
            comparison.key(key.code, key.group);
        }
    }
    for (std::size_t code = 0; code < key_code_count; ++code) {
        const auto key_code = static_cast<std::uint16_t>(code);
        if (comparison.holds(key_code) && key_name_slot(key_code) == 0) {
            comparison.key(key_code, unnamed_group);
        }
    }
    return comparison.differs();
}

}  // namespace bindlist

#include "views/diff/keymap_diff.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "views/diff/diff_line.hpp"
#include "views/diff/diff_order.hpp"
#include "views/fixed_format.hpp"
#include "views/text_buffer.hpp"

namespace bindlist {
namespace {

// The records of one file sorted by their key's place, those of one code in
// file order.
struct SortedRecords {
    std::vector<std::uint32_t> orders;  // the place of each, in sorted order
    std::vector<BindingRecord> records;
};

SortedRecords sort_records(const BindingRecords& records) {
    struct Item {
        std::uint32_t order;
        std::uint32_t index;  // in the file, which keeps a code's records in file order
        BindingRecord record;
    };
    std::vector<Item> items;
    items.reserve(records.size());
    for (const BindingRecord record : records) {
        items.push_back({diff_order(record.key_code), static_cast<std::uint32_t>(items.size()), record});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    SortedRecords sorted;
    sorted.orders.reserve(items.size());
    sorted.records.reserve(items.size());
    for (const Item& item : items) {
        sorted.orders.push_back(item.order);
        sorted.records.push_back(item.record);
    }
    return sorted;
}

bool same_record(const BindingRecord& a, const BindingRecord& b) {
    return a.key_code == b.key_code && a.reserved == b.reserved && a.command_id == b.command_id &&
           a.flags == b.flags && a.on_menu == b.on_menu;
}

// Where the records of the place at `from` end.
std::size_t end_of_place(const std::vector<std::uint32_t>& orders, std::size_t from) {
    std::size_t end = from;
    while (end < orders.size() && orders[end] == orders[from]) {
        ++end;
    }
    return end;
}

using Records = std::span<const BindingRecord>;

bool same_list(Records a, Records b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_record);
}

// "--- PATH\tFile format 1, written by XOL 3.10.412, 127 keys"
void write_opening_line(TextBuffer& out, std::string_view lead, const DiffSide& side) {
    out.text(lead);
    out.text(side.path);
    out.text("\tFile format ");
    out.reserve(4 * fixed_format::decimal_room(3) + 32);
    char* at = out.cursor();
    at = fixed_format::put_decimal(at, side.header.format_version);
    at = fixed_format::put(at, ", written by XOL ");
    at = fixed_format::put_decimal(at, side.header.writer_major);
    *at++ = '.';
    at = fixed_format::put_decimal(at, side.header.writer_minor, 2);
    *at++ = '.';
    at = fixed_format::put_decimal(at, side.header.writer_build, 3);
    at = fixed_format::put(at, ", ");
    at = fixed_format::put_decimal(at, side.header.key_count);
    at = fixed_format::put(at, " keys\n");
    out.advance_to(at);
}

void write_records(TextBuffer& out, char sign, Records records) {
    for (const BindingRecord& record : records) {
        out.reserve(diff_line_room_max);
        out.advance_to(put_diff_line(out.cursor(), sign, record));
    }
}

// One key's entry: the records both lists start with alike and end with
// alike stand as they are, around OLD's records between them and then
// NEW's.
void write_entry(TextBuffer& out, Records old_list, Records new_list) {
    const auto [old_stop, new_stop] =
        std::mismatch(old_list.begin(), old_list.end(), new_list.begin(), new_list.end(), same_record);
    const auto kept_before = static_cast<std::size_t>(old_stop - old_list.begin());
    const Records old_rest = old_list.subspan(kept_before);
    const Records new_rest = new_list.subspan(kept_before);
    const auto [old_back, new_back] =
        std::mismatch(old_rest.rbegin(), old_rest.rend(), new_rest.rbegin(), new_rest.rend(), same_record);
    const auto kept_after = static_cast<std::size_t>(old_back - old_rest.rbegin());
    write_records(out, ' ', old_list.first(kept_before));
    write_records(out, '-', old_rest.first(old_rest.size() - kept_after));
    write_records(out, '+', new_rest.first(new_rest.size() - kept_after));
    write_records(out, ' ', old_rest.last(kept_after));
}

}  // namespace

bool print_diff(TextSink& sink, const DiffSide& old_side, const DiffSide& new_side) {
    const SortedRecords old_sorted = sort_records(old_side.records);
    const SortedRecords new_sorted = sort_records(new_side.records);
    const Records old_records(old_sorted.records);
    const Records new_records(new_sorted.records);

    TextBuffer out(sink);
    bool differs = false;
    std::uint32_t group = 0;
    std::size_t o = 0;
    std::size_t n = 0;
    while (o < old_records.size() || n < new_records.size()) {
        // The next place in order, and the records each file holds there.
        const bool in_old = o < old_records.size();
        const bool in_new = n < new_records.size();
        const std::uint32_t place = !in_new                                      ? old_sorted.orders[o]
                                    : !in_old                                    ? new_sorted.orders[n]
                                                                                 : std::min(old_sorted.orders[o],
                                                                                            new_sorted.orders[n]);
        const std::size_t o_end = in_old && old_sorted.orders[o] == place ? end_of_place(old_sorted.orders, o) : o;
        const std::size_t n_end = in_new && new_sorted.orders[n] == place ? end_of_place(new_sorted.orders, n) : n;
        const Records old_list = old_records.subspan(o, o_end - o);
        const Records new_list = new_records.subspan(n, n_end - n);
        o = o_end;
        n = n_end;
        if (same_list(old_list, new_list)) {
            continue;
        }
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
        write_entry(out, old_list, new_list);
    }
    return differs;
}

}  // namespace bindlist

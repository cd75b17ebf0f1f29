#include "views/html/command_index.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <utility>

#include "keymap/name_lookup.hpp"
#include "keymap/tables/command_name_table.hpp"
#include "views/fixed_format.hpp"
#include "views/html/sheet_texts.hpp"

namespace bindlist {
namespace {

constexpr std::size_t id_count = ValueTable::size;
static_assert(32767 * 2 < 65536, "a group's end, up to the most records there are, fits 16 bits");

constexpr std::size_t id_slot(std::int16_t id) {
    return static_cast<std::size_t>(static_cast<int>(id) + 32768);
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names in the order of a book's index: letter case aside, then as the bytes
// run, so that "CaretCentre" comes before "CMatchBrace".
bool name_before(std::string_view a, std::string_view b) {
    const auto folded =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
    if (folded.first != a.end() && folded.second != b.end()) {
        return lower(*folded.first) < lower(*folded.second);
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

// The rows of the command name table in index order, with 0 standing for the
// ids that no row names ("Unknown"), among them by that name.
std::vector<std::size_t> slots_in_name_order() {
    std::vector<std::size_t> slots(command_name_table.size() + 1);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot] = slot;
    }
    const auto slot_name = [](std::size_t slot) {
        return slot == 0 ? unknown_name : command_name_table[slot - 1].name;
    };
    const auto slot_id = [](std::size_t slot) { return slot == 0 ? std::int16_t{0} : command_name_table[slot - 1].id; };
    std::stable_sort(slots.begin(), slots.end(), [&](std::size_t a, std::size_t b) {
        const std::string_view name_a = slot_name(a);
        const std::string_view name_b = slot_name(b);
        if (name_a != name_b) {
            return name_before(name_a, name_b);
        }
        return slot_id(a) < slot_id(b);
    });
    return slots;
}

// One key of an entry: its name, a code that has no name beside it, in a
// link to where the key is shown: the keyboard that shows it, or its row
// among the records that no keyboard shows ("#uN").
//   <a class="k" href="#ANCHOR">KEY (CODE)</a>
namespace key_link {

constexpr std::string_view start = "<a class=\"k\" href=\"#";
constexpr char unshown_row = 'u';
constexpr std::string_view text = "\">";
constexpr std::string_view before_code = " (";
constexpr std::size_t code_digits = 4;
constexpr char after_code = ')';
constexpr std::string_view end = "</a>";
constexpr std::string_view between = ", ";
// After a repeat's link, the earlier record that holds its key code.
constexpr std::string_view before_first = " (repeat of record ";
constexpr char after_first = ')';

// The most a link takes, with the separator after it: the longer anchor,
// the longest key name escaped and the code.
constexpr std::size_t room = start.size() +
                             std::max(keyboard_anchor_max_length, 1 + fixed_format::unsigned16_text_max) + text.size() +
                             NameText::room + before_code.size() + code_digits + 1 + end.size() +
                             before_first.size() + record_link_room + 1 + between.size();
static_assert(room <= TextBuffer::capacity);

}  // namespace key_link

char* put_key_link(char* at, std::uint32_t entry, const RecordPlace& place) {
    using fixed_format::put;
    const auto key_code = static_cast<std::uint16_t>(entry & 0xFFFF);
    at = put(at, key_link::start);
    if (place.why == Unshown::shown) {
        at = put(at, keyboard_anchor({layer_of_place(place.at), state_of_place(place.at)}));
    } else {
        *at++ = key_link::unshown_row;
        at = fixed_format::put_unsigned(at, static_cast<std::uint16_t>(((entry >> 16) & 0x7FFF) + 1));
    }
    at = put(at, key_link::text);
    at = put_padded(at, key_name_text(key_code));
    // A code without a name says which it is; a repeat's may have none too.
    if (place.why == Unshown::unnamed_code || (place.why == Unshown::repeat && key_name_slot(key_code) == 0)) {
        at = put(at, key_link::before_code);
        at = fixed_format::put_hex4(at, key_code);
        *at++ = key_link::after_code;
    }
    at = put(at, key_link::end);
    if (place.why == Unshown::repeat) {
        at = put(at, key_link::before_first);
        at = put_record_link(at, std::size_t{place.at} + 1);
        *at++ = key_link::after_first;
    }
    return at;
}

// An entry's command, bold where a record on the menu binds it, each piece
// a block chosen by that:
//   <tr><td><span class="c[ m]">NAME</span> (ID)[, on menu]:
namespace entry_head {

using Text = PaddedText<32>;
constexpr std::array<Text, 2> openings = {padded<32>("<tr><td><span class=\"c\">"),
                                          padded<32>("<tr><td><span class=\"c m\">")};
constexpr std::string_view before_id = "</span> (";
constexpr std::array<Text, 2> after_id = {padded<32>("): "), padded<32>("), on menu: ")};
constexpr std::size_t room = Text::room + NameText::room + before_id.size() + NumberText::room + Text::room;
static_assert(room <= TextBuffer::capacity);

}  // namespace entry_head

}  // namespace

CommandIndex index_commands(const BindingRecords& records, ValueTable table) {
    CommandIndex index{
        .ids = {}, .ends = {}, .entries = {}, .id_texts = {}, .place = std::move(table), .on_menu_bits = {}};
    if (records.size() == 0) {
        return index;
    }
    // A count for each id, and a bit for each id bound and for each id that a
    // record on the menu binds. Every record is counted, id 0's too, so that
    // no record takes a branch on its command: a key map's commands come in
    // no order.
    ValueTable& count = index.place;
    std::fill_n(count.entries.get(), id_count, std::uint16_t{0});
    std::vector<std::uint64_t> bound_bits(id_count / 64);
    index.on_menu_bits.assign(id_count / 64, 0);
    for (const BindingRecord record : records) {
        const std::size_t slot = id_slot(record.command_id);
        ++count[slot];
        bound_bits[slot / 64] |= std::uint64_t{record.command_id != 0} << (slot % 64);
        index.on_menu_bits[slot / 64] |= std::uint64_t{record.on_menu != 0} << (slot % 64);
    }
    const auto bound = [&](std::int16_t id) { return ((bound_bits[id_slot(id) / 64] >> (id_slot(id) % 64)) & 1) != 0; };

    // The ids in the index's order: the named ones by name, then, where
    // "Unknown" stands among them, the ids without a name by number, which
    // the bits give in order.
    index.ids.reserve(std::min(records.size(), id_count));
    for (const std::size_t slot : slots_in_name_order()) {
        if (slot != 0) {
            const std::int16_t id = command_name_table[slot - 1].id;
            if (bound(id) && command_name_slot(id) == slot) {
                index.ids.push_back(id);
            }
            continue;
        }
        for (std::size_t word = 0; word < bound_bits.size(); ++word) {
            for (std::uint64_t bits = bound_bits[word]; bits != 0; bits &= bits - 1) {
                const std::size_t bit = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                const auto id = static_cast<std::int16_t>(static_cast<int>(bit) - 32768);
                if (command_name_slot(id) == 0) {
                    index.ids.push_back(id);
                }
            }
        }
    }

    // Each id's group where the id stands in the index, and its text. The
    // records of id 0 go last, after every group, and are dropped.
    index.ends.resize(index.ids.size());
    index.id_texts.resize(index.ids.size() + 1);
    std::vector<std::uint16_t> next(index.ids.size() + 1);
    std::uint16_t start = 0;
    for (std::size_t place = 0; place < index.ids.size(); ++place) {
        const std::int16_t id = index.ids[place];
        IdText& text = index.id_texts[place];
        text.size = static_cast<std::uint8_t>(fixed_format::put_decimal(text.chars.data(), id) - text.chars.data());
        next[place] = start;
        start = static_cast<std::uint16_t>(start + count[id_slot(id)]);
        index.ends[place] = start;
        count[id_slot(id)] = static_cast<std::uint16_t>(place);
    }
    next[index.ids.size()] = start;
    count[id_slot(0)] = static_cast<std::uint16_t>(index.ids.size());
    // From here on `count` is `place`. The records are read a second time,
    // from a file that the system may map: where another program rewrote it
    // in between, a group may get more records than were counted, and the
    // index is then wrong, but every entry still lands inside the table.
    index.entries.resize(records.size());
    const std::size_t last_entry = records.size() - 1;
    std::uint32_t number = 0;
    for (const BindingRecord record : records) {
        index.entries[std::min<std::size_t>(next[index.place[id_slot(record.command_id)]]++, last_entry)] =
            record.key_code | number << 16;
        ++number;
    }
    index.entries.resize(start);
    return index;
}

void write_command_index(MarkupWriter& html, const CommandIndex& index, const KeymapPlan& plan) {
    html << "<section id=\"index\">\n<h2>Command index</h2>\n";
    if (index.ids.empty()) {
        html << "<p>The file binds no command.</p>\n</section>\n";
        return;
    }
    html << "<p>Every command that the file binds, by name, with its id and every key that runs it. A command on "
            "the editor's menu is in bold and says \xE2\x80\x9Con menu\xE2\x80\x9D. A key whose code an earlier "
            "record holds is marked as a repeat of that record, which the keyboards go by.</p>\n"
            "<div class=\"index\">\n<table>\n<thead><tr><th>Command (id), on menu: keys</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    std::uint16_t group_start = 0;
    for (std::size_t place = 0; place < index.ids.size(); ++place) {
        const std::int16_t id = index.ids[place];
        const auto first = index.entries.begin() + group_start;
        group_start = index.ends[place];
        const auto end = index.entries.begin() + group_start;
        const std::size_t on_menu = (index.on_menu_bits[id_slot(id) / 64] >> (id_slot(id) % 64)) & 1;
        out.reserve(entry_head::room);
        char* head = put_padded(out.cursor(), entry_head::openings[on_menu]);
        head = put_padded(head, command_name_text(id));
        head = fixed_format::put(head, entry_head::before_id);
        head = put_padded(head, index.id_texts[place]);
        out.advance_to(put_padded(head, entry_head::after_id[on_menu]));
        for (auto at = first; at != end; ++at) {
            out.reserve(key_link::room);
            char* cursor = put_key_link(out.cursor(), *at, plan.records[(*at >> 16) & 0x7FFF]);
            if (at + 1 != end) {
                cursor = fixed_format::put(cursor, key_link::between);
            }
            out.advance_to(cursor);
        }
        html << "\n";
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

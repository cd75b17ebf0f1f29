#include "views/html/binding_table.hpp"

#include <cstddef>

#include "keymap/binding_flags.hpp"
#include "keymap/name_lookup.hpp"
#include "keymap/tables/table_rows.hpp"
#include "views/fixed_format.hpp"
#include "views/html/sheet_texts.hpp"

namespace bindlist {
namespace {

using fixed_format::put;

// The flag words of the set bits, one space between them.
char* put_flag_words(char* at, std::uint8_t flags) {
    bool first = true;
    for (const WordedFlag& flag : worded_flags) {
        if ((flags & flag.mask) != 0) {
            if (!first) {
                *at++ = ' ';
            }
            at = put(at, flag.word);
            first = false;
        }
    }
    return at;
}

// The most a row takes: its markup around the longest names, each escaped,
// the widest numbers, every flag word and a repeat's note.
constexpr std::size_t row_room = 200 + 2 * NameText::room + flags_text_length + 5 * NumberText::room;

// A row, its end tags left out, as HTML allows: a sheet has up to 32,767 of
// them.
// The flag words of a record, made again only where its flags differ from
// the record before's: most files use a few sets of flags throughout.
class FlagWordsText {
public:
    const PaddedText<flags_text_length>& of(std::uint8_t flags) {
        if (flags != flags_ || !made_) {
            flags_ = flags;
            made_ = true;
            text_ = {};
            text_.size = static_cast<std::size_t>(put_flag_words(text_.chars.data(), flags) - text_.chars.data());
        }
        return text_;
    }

private:
    std::uint8_t flags_ = 0;
    bool made_ = false;
    PaddedText<flags_text_length> text_;
};

char* put_row(char* at, const BindingRecord& record, const RecordPlace& place, const NumberText& number,
              FlagWordsText& flag_words, CommandTexts& command) {
    at = put(at, "<tr id=\"b");
    at = put_padded(at, number);
    at = put(at, "\"><td>");
    at = put_padded(at, number);
    at = put(at, "<td class=\"k\">");
    at = put_padded(at, placed_key_name_text(record.key_code, place.why));
    at = put(at, "<td>");
    at = fixed_format::put_hex4(at, record.key_code);
    at = put(at, "<td>");
    at = fixed_format::put_hex2(at, record.flags);
    at = put(at, "<td>");
    at = put_padded(at, flag_words.of(record.flags));
    if (record.command_id == 0) {
        at = put(at, "<td><td><td>");
    } else {
        const bool on_menu = record.on_menu != 0;
        at = put(at, on_menu ? "<td class=\"c m\">" : "<td class=\"c\">");
        const CommandTexts::Texts& texts = command.of(record.command_id);
        at = put_padded(at, *texts.name);
        at = put(at, "<td>");
        at = put_padded(at, texts.id);
        at = put(at, on_menu ? "<td>on menu" : "<td>");
    }
    if (place.why == Unshown::repeat) {
        // The keyboards show the earlier record of the code, not this one.
        at = put(at, record.command_id != 0 && record.on_menu != 0 ? "<br>repeat of " : "repeat of ");
        at = put_record_link(at, std::size_t{place.first} + 1);
    }
    return put(at, "\n");
}

}  // namespace

void write_binding_table(MarkupWriter& html, const BindingRecords& records, const KeymapPlan& plan) {
    html << "<section id=\"bindings\">\n<h2>Every binding, in file order</h2>\n";
    if (records.size() == 0) {
        html << "<p>The file holds no records.</p>\n</section>\n";
        return;
    }
    html << "<div class=\"cols\">\n<table>\n<thead><tr><th>Record</th><th>Key</th><th>Code</th><th>Flags</th>"
            "<th>Flag words</th><th>Command</th><th>Id</th><th>Menu</th></tr></thead>\n<tbody>\n";
    TextBuffer& out = html.buffer();
    FlagWordsText flag_words;
    CommandTexts command;
    RecordNumberCounter number(0);
    std::size_t at = 0;
    for (const BindingRecord record : records) {
        number.add(1);
        out.reserve(row_room);
        out.advance_to(put_row(out.cursor(), record, plan.records[at++], number.text(), flag_words, command));
    }
    html << "</tbody>\n</table>\n</div>\n</section>\n";
}

}  // namespace bindlist

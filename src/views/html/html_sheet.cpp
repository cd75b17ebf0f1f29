#include "views/html/html_sheet.hpp"

#include <utility>

#include "keymap/value_table.hpp"
#include "views/html/binding_table.hpp"
#include "views/html/command_index.hpp"
#include "views/html/keyboard_section.hpp"
#include "views/html/sheet_head.hpp"
#include "views/html/unshown_list.hpp"
#include "views/keyboards/keyboard_figure.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

void print_html(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    // All that the sheet allocates is made before any of its text, so that
    // its chunks go out as they fill and running out of memory still leaves
    // nothing written.
    // The plan's table by key code becomes the index's by command id.
    ValueTable table;
    const KeymapPlan plan = plan_keymap(records, table);
    const CommandIndex index = index_commands(records, std::move(table));
    TextBuffer buffer(out);
    MarkupWriter html(buffer);
    write_sheet_head(html, path, header);
    write_keyboard_section(html, plan);
    write_command_index(html, index, plan);
    write_binding_table(html, records, plan, index);
    write_unshown_list(html, records, plan, index);
    html << "</main>\n</body>\n</html>\n";
}

}  // namespace bindlist

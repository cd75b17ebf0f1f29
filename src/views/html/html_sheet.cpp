#include "views/html/html_sheet.hpp"

#include "views/html/binding_table.hpp"
#include "views/html/command_index.hpp"
#include "views/html/keyboard_section.hpp"
#include "views/html/sheet_head.hpp"
#include "views/html/unshown_list.hpp"
#include "views/keyboards/keyboard_figure.hpp"
#include "views/markup_writer.hpp"

namespace bindlist {

void print_html(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    const KeymapPlan plan = plan_keymap(records);
    TextBuffer buffer(out);
    MarkupWriter html(buffer);
    write_sheet_head(html, path, header);
    write_keyboard_section(html, plan);
    write_command_index(html, records, plan);
    write_binding_table(html, records, plan);
    write_unshown_list(html, records, plan);
    html << "</main>\n</body>\n</html>\n";
}

}  // namespace bindlist

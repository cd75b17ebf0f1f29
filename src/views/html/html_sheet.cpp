#include "views/html/html_sheet.hpp"

#include "views/html/binding_table.hpp"
#include "views/html/command_index.hpp"
#include "views/html/html_writer.hpp"
#include "views/html/record_places.hpp"
#include "views/html/sheet_head.hpp"
#include "views/html/unshown_list.hpp"

namespace bindlist {

void print_html(TextSink& out, std::string_view path, const KeymapHeader& header, const BindingRecords& records) {
    const RecordPlaces places = place_records(records);
    HtmlWriter html(out);
    write_sheet_head(html, path, header);
    write_command_index(html, records, places);
    write_binding_table(html, records);
    write_unshown_list(html, records, places);
    html << "</main>\n</body>\n</html>\n";
}

}  // namespace bindlist

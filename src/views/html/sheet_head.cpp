/*
 * Writes the sheet's opening markup in one pass: the head with its style, the page heading, the
 * facts list and the links to the sections. The path goes out in two forms, as HTML text in the
 * title and heading and as a shortened CSS string in the page rule. The main element is left open
 * for the caller to fill and close.
 */
#include "views/html/sheet_head.hpp"

#include <string>

#include "text/html_text.hpp"
#include "views/header_block.hpp"
#include "views/html/html_style.hpp"
#include "views/keyboards/keyboard_style.hpp"

namespace bindlist {
namespace {

// The end of a long path, cut at the start of a character and led by an
// ellipsis; a short one whole.
std::string page_margin_path(std::string_view path) {
    if (path.size() <= page_margin_path_bytes) {
        return css_string_text(path);
    }
    std::size_t cut = path.size() - page_margin_path_bytes;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves on past them. A path
    // of 103 bytes is cut at 3, or at 4 if byte 3 is such a byte.
    while (cut < path.size() && (static_cast<unsigned char>(path[cut]) & 0xC0) == 0x80) {
        ++cut;
    }
    return "\xE2\x80\xA6" + css_string_text(path.substr(cut));
}

// The header block as a list, a fact an item.
constexpr HeaderBlockWords header_words = {"</li><li>Written by ", "</li><li>File contains ", " keys</li></ul>\n"};

}  // namespace

void write_sheet_head(MarkupWriter& html, std::string_view path, const KeymapHeader& header) {
    const std::string shown_path = html_text(path);
    // The dark rules follow the light ones so that they win on a dark screen, while print keeps
    // the light ones.
    html << "<!DOCTYPE html>\n"
            "<html lang=\"en\">\n"
            "<head>\n"
            "<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"color-scheme\" content=\"light dark\">\n"
            "<title>Key map "
         << shown_path << "</title>\n<style>\n"
         << sheet_style << keyboard_style_light << "@media screen and (prefers-color-scheme:dark){\n"
         << keyboard_style_dark << "}\n"
         << "@page{size:landscape;"
            "@top-left{content:\"Key map "
         << page_margin_path(path)
         << "\";font:7pt sans-serif;color:#000000}"
            "@bottom-right{content:\"Page \" counter(page) \" of \" counter(pages);font:7pt sans-serif;"
            "color:#000000}}\n"
            "</style>\n"
            "</head>\n"
            "<body>\n"
            "<header>\n"
            "<h1>Key map "
         << shown_path << "</h1>\n<ul class=\"facts\"><li>";
    // The list and its first item are already open here; the last of the header words closes both.
    write_header_block(html.buffer(), header, header_words);
    html << "<nav><a href=\"#keyboards\">Keyboards</a><a href=\"#index\">Command index</a>"
            "<a href=\"#bindings\">Every binding</a><a href=\"#unshown\">Not on a keyboard</a></nav>\n"
            "</header>\n"
            "<main>\n";
}

}  // namespace bindlist

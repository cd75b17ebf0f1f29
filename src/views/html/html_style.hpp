#pragma once

#include <string_view>

namespace bindlist {

// The sheet's style. On screen: names of at least 11 px, and a dark style
// where the viewer asks for one; margins of 12 px a side, so that a keyboard
// of 1,230 px fits a 1280-px window beside its scroll bar. On a screen of
// at most 700 px (a phone's) the keyboards give way to their layers' lines
// and the tables' rows to lines of their cells, each labelled. On paper:
// landscape pages, dark on white, text of 6.4 to 13 pt: the card (the keys'
// layer on one keyboard, keyboard_card.hpp), the layers' lines in four
// columns, the index in three and the list of records no keyboard shows in
// two, its rows (up to 86 characters) at 6.5 pt so that each keeps to a line
// of its column; the table in file order is for the screen alone.
// Meaning never rests on colour alone: a command on the editor's menu is
// bold and says "on menu". The page's margin boxes, which name the file,
// follow this in a rule of their own (sheet_head.cpp).
inline constexpr std::string_view sheet_style =
    ":root{color-scheme:light dark}\n"
    "body{margin:0;padding:16px 12px 32px;font:15px/1.45 sans-serif;color:#1b1b1b;background:#ffffff}\n"
    "h1{font-size:24px;margin:0 0 4px;white-space:pre-wrap;overflow-wrap:anywhere}\n"
    "h2{font-size:20px;margin:28px 0 6px}\n"
    "p{margin:4px 0}\n"
    ".facts{margin:0;padding:0;list-style:none}\n"
    ".facts li{display:inline;margin-right:24px}\n"
    "nav a{margin-right:16px}\n"
    "table{border-collapse:collapse;font-size:14px}\n"
    "th{text-align:left;border-bottom:1px solid #767676;padding:2px 12px 2px 0;white-space:nowrap}\n"
    "td{padding:1px 12px 1px 0;vertical-align:top}\n"
    ".k,.c,.w{white-space:nowrap}\n"
    ".m{font-weight:bold}\n"
    "a{color:#0b57b0}\n"
    ":target{outline:2px solid #0b57b0}\n"
    "h3{font-size:17px;margin:20px 0 2px}\n"
    ".kb{margin:8px 0 16px;overflow-x:auto}\n"
    ".kb svg{display:block}\n"
    ".paper,.lines{display:none}\n"
    ".lines ul{margin:0 0 8px;padding:0;list-style:none}\n"
    ".lines h4{font-size:15px;margin:10px 0 2px}\n"
    ".lines .k{display:inline-block;min-width:9.5em}\n"
    "@media screen and (max-width:700px){\n"
    "body{padding:12px 10px 24px}\n"
    ".kb{display:none}\n"
    ".lines{display:block}\n"
    ".facts li{display:block}\n"
    "#bindings thead,#unshown thead,#bindings td:empty,#unshown td:empty{display:none}\n"
    "#bindings table,#unshown table,#bindings tbody,#unshown tbody,#bindings tr,#unshown tr{display:block}\n"
    "#bindings tr,#unshown tr{padding:3px 0;border-bottom:1px solid #767676}\n"
    "#bindings td,#unshown td{display:inline-block;padding:0 10px 0 0}\n"
    "#bindings td:first-child::before,#unshown td:first-child::before{content:\"record \"}\n"
    "#bindings td:nth-child(3)::before,#unshown td:nth-child(3)::before{content:\"code \"}\n"
    "#bindings td:nth-child(4)::before{content:\"flags \"}\n"
    "#bindings td:nth-child(7)::before,#unshown td:nth-child(5)::before{content:\"id \"}\n"
    "}\n"
    "@media screen and (prefers-color-scheme:dark){\n"
    "body{color:#e8e8e8;background:#141414}\n"
    "th{border-color:#9a9a9a}\n"
    "a{color:#8ab4f8}\n"
    ":target{outline-color:#8ab4f8}\n"
    "}\n"
    "@media print{\n"
    ":root{color-scheme:light}\n"
    "body{padding:0;font-size:7.5pt;line-height:1.25;color:#000000;background:#ffffff}\n"
    "h1{font-size:13pt}\n"
    "h2{font-size:11pt;margin:6pt 0 3pt;break-after:avoid}\n"
    "nav,.kb,#keyboards>p,#bindings{display:none}\n"
    "table{width:100%;font-size:7pt}\n"
    "th{border-color:#000000;padding:0 4pt 1pt 0}\n"
    "td{padding:0 4pt 0 0}\n"
    ".cols td{white-space:nowrap;padding-right:3pt}\n"
    ".cols table{font-size:6.5pt}\n"
    "#unshown td:last-child{white-space:normal}\n"
    "thead{display:table-header-group}\n"
    "tr{break-inside:avoid}\n"
    ".cols{columns:2;column-gap:8mm}\n"
    ".index{columns:3;column-gap:6mm}\n"
    ".index tr{break-inside:auto}\n"
    "a{color:inherit;text-decoration:none}\n"
    ":target{outline:none}\n"
    ".paper{display:block;break-inside:avoid}\n"
    ".paper p{margin:0 0 3pt}\n"
    ".card{display:block}\n"
    ".card rect{fill:#ffffff;stroke:#767676;stroke-width:0.75}\n"
    ".card .bound rect{fill:#f0f0f0;stroke:#000000}\n"
    ".card text{font-family:monospace;font-size:8.5px;fill:#000000}\n"
    ".card .cl{fill:#404040}\n"
    ".card .cs{font-weight:bold}\n"
    "h3{font-size:9pt;margin:4pt 0 0;break-after:avoid}\n"
    ".layer>p{display:none}\n"
    ".lines{display:block;columns:4;column-gap:6mm;font-size:7pt;line-height:1.2}\n"
    ".lines h4{font-size:7.5pt;margin:0;break-after:avoid}\n"
    ".lines ul{margin:0 0 3pt}\n"
    ".lines li{break-inside:avoid}\n"
    "}\n";

}  // namespace bindlist

#pragma once

#include <string_view>

namespace bindlist {

// The sheet's style. On screen: names of at least 11 px, and a dark style
// where the viewer asks for one. On paper: landscape pages, dark on white,
// text of 6.5 to 13 pt; the index and the tables in columns, the tables' rows
// (up to 86 characters) at 6.5 pt so that each keeps to a line of its
// column; a keyboard never split across pages. A keyboard's main block
// prints as wide as a Letter page's text, at 78 % of its size, so its
// smallest texts, 10 px on screen, print at 10.5 px, above 6 pt there.
// Meaning never rests on colour alone: a command on the editor's menu is
// bold and says "on menu". The page's margin boxes, which name the file,
// follow this in a rule of their own (sheet_head.cpp).
inline constexpr std::string_view sheet_style =
    ":root{color-scheme:light dark}\n"
    "body{margin:0;padding:16px 24px 32px;font:15px/1.45 sans-serif;color:#1b1b1b;background:#ffffff}\n"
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
    ".paper{display:none}\n"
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
    "h2{font-size:11pt;margin:0 0 4pt;break-after:avoid}\n"
    "nav{display:none}\n"
    "section{break-before:page}\n"
    "#keyboards{break-before:auto}\n"
    "table{width:100%;font-size:7pt}\n"
    "th{border-color:#000000;padding:0 4pt 1pt 0}\n"
    "td{padding:0 4pt 0 0}\n"
    ".cols td{white-space:nowrap;padding-right:3pt}\n"
    ".cols table{font-size:6.5pt}\n"
    "#bindings td:nth-child(5),#unshown td:last-child{white-space:normal}\n"
    "thead{display:table-header-group}\n"
    "tr{break-inside:avoid}\n"
    ".cols{columns:2;column-gap:8mm;column-fill:auto}\n"
    ".index{columns:3;column-gap:6mm;column-fill:auto}\n"
    ".index tr{break-inside:auto}\n"
    "a{color:inherit;text-decoration:none}\n"
    ":target{outline:none}\n"
    "h3{font-size:10pt;margin:0;break-after:avoid}\n"
    "h3+p{margin:0 0 4pt;break-after:avoid}\n"
    ".screen{display:none}\n"
    ".paper{display:block}\n"
    "span.paper{display:inline}\n"
    ".kb{margin:0 0 6pt;overflow:visible;break-inside:avoid}\n"
    ".kb svg{width:100%;height:auto}\n"
    ".kb .keyboard .cap,.kb .keyboard .mk,.kb .keyboard .px,.kb .keyboard .hd{font-size:10.5px}\n"
    ".rests{display:flex;flex-wrap:wrap;justify-content:space-between}\n"
    "}\n";

}  // namespace bindlist

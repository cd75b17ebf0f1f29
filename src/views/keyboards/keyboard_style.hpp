#pragma once

#include <string_view>

// The style of the keyboards' classes (views/keyboards/keyboard_figure.hpp
// names them). Sizes in px; every text of a key is monospace, whose widths
// the layout counts. No figure sets a font, a size or a colour of its own,
// so these rules are the only ones that style it.
namespace bindlist {

// clang-format off
inline constexpr std::string_view keyboard_style_light =
    ".keyboard text{font-family:monospace;fill:#1b1b1b}\n"
    ".keyboard .kt{font-family:sans-serif;font-size:16px;font-weight:bold}\n"
    ".keyboard .kn{font-family:sans-serif;font-size:13px;font-weight:normal;fill:#404040}\n"
    ".key>rect{fill:#ffffff;stroke:#4d4d4d;stroke-width:1.5}\n"
    ".key.unbound>rect{fill:#f0f0f0;stroke:#a8a8a8;stroke-dasharray:4 3}\n"
    ".key.menu>rect{fill:#ffe6a8}\n"
    ".key.held>rect{fill:#d5e0ee;stroke:#1b1b1b;stroke-width:2}\n"
    ".key.prefix>rect{fill:#d9efd9;stroke:#1b1b1b;stroke-width:3}\n"
    ".key .cap{font-size:10px;font-weight:bold;fill:#474747}\n"
    ".key.unbound .cap{fill:#595959}\n"
    ".key .mk{font-size:10px;font-weight:bold;fill:#8a4b00}\n"
    ".key .nm{font-size:12px}\n"
    ".key .nm.sm{font-size:11px}\n"
    ".key.menu .nm{font-weight:bold}\n"
    ".key .px,.key .hd{font-size:10px}\n";

inline constexpr std::string_view keyboard_style_dark =
    ".keyboard text{fill:#e8e8e8}\n"
    ".keyboard .kn{fill:#c8c8c8}\n"
    ".key>rect{fill:#262626;stroke:#a0a0a0}\n"
    ".key.unbound>rect{fill:#1c1c1c;stroke:#6a6a6a}\n"
    ".key.menu>rect{fill:#4d3b0c}\n"
    ".key.held>rect{fill:#2b3a4e;stroke:#e8e8e8}\n"
    ".key.prefix>rect{fill:#1f3d22;stroke:#e8e8e8}\n"
    ".key .cap{fill:#cccccc}\n"
    ".key.unbound .cap{fill:#a8a8a8}\n"
    ".key .mk{fill:#ffb54d}\n";
// clang-format on

}  // namespace bindlist

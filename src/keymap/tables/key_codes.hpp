#pragma once

#include <cstdint>

// The bits of a 16-bit key code. The tool never takes a code apart at run
// time; these constants only spell the key name table's codes.
namespace bindlist {

// Set: bits 0 to 7 hold a Windows virtual-key code; clear: a character code.
inline constexpr std::uint16_t KEY_VIRTUAL = 0x8000;
inline constexpr std::uint16_t KEY_SHIFT = 0x4000;
inline constexpr std::uint16_t KEY_CTRL = 0x2000;
// The key is the second key of a sequence begun with this prefix key.
inline constexpr std::uint16_t KEY_PREFIX_CTRL_X = 0x1000;
inline constexpr std::uint16_t KEY_PREFIX_CTRL_B = 0x0800;
inline constexpr std::uint16_t KEY_PREFIX_CTRL_F = 0x0400;
inline constexpr std::uint16_t KEY_PREFIX_ESC = 0x0200;

// Windows virtual-key codes of the keys the table names. The keypad's 5 key
// sends the code Windows calls Clear.
inline constexpr std::uint16_t vk_clear = 0x0C;
inline constexpr std::uint16_t vk_enter = 0x0D;
inline constexpr std::uint16_t vk_page_up = 0x21;
inline constexpr std::uint16_t vk_page_down = 0x22;
inline constexpr std::uint16_t vk_end = 0x23;
inline constexpr std::uint16_t vk_home = 0x24;
inline constexpr std::uint16_t vk_left = 0x25;
inline constexpr std::uint16_t vk_up = 0x26;
inline constexpr std::uint16_t vk_right = 0x27;
inline constexpr std::uint16_t vk_down = 0x28;
inline constexpr std::uint16_t vk_insert = 0x2D;
inline constexpr std::uint16_t vk_delete = 0x2E;

// Function key n (1 to 12) as a virtual-key code.
constexpr std::uint16_t function_key(int n) {
    return static_cast<std::uint16_t>(0x6F + n);
}

// Ctrl with a letter is stored as the letter's control character alone.
constexpr std::uint16_t ctrl(char upper_case_letter) {
    return static_cast<std::uint16_t>(upper_case_letter - 0x40);
}

// The BackSpace key, a character code; after a prefix key the same code is
// named as Ctrl-H.
inline constexpr std::uint16_t backspace = 0x08;

}  // namespace bindlist

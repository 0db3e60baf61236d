#pragma once
// Keys as virtual key codes, the numbers the window procedures test.
// Letters and digits are their upper-case ASCII codes.

namespace ui {

namespace vk {
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Enter = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int Numpad0 = 0x60;  // Numpad0..Numpad9 are 0x60..0x69
inline constexpr int Add = 0x6B;
inline constexpr int Subtract = 0x6D;
inline constexpr int Decimal = 0x6E;
inline constexpr int F1 = 0x70;  // F1..F12 are 0x70..0x7B
inline constexpr int Plus = 0xBB;
inline constexpr int Minus = 0xBD;
inline constexpr int Period = 0xBE;
}  // namespace vk

enum class Modifier { None, Ctrl };

struct KeyEvent {
    int virtualKey = 0;
    Modifier modifier = Modifier::None;
};

}  // namespace ui

#include "platform/qt/key_mapping.h"

#include <QList>
#include <array>

namespace ui::qt {

namespace {

struct KeyPair {
    int qtKey;
    int virtualKey;
};

constexpr std::array<KeyPair, 19> kNamedKeys{{
    {Qt::Key_Backspace, vk::Back}, {Qt::Key_Tab, vk::Tab},           {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Enter},   {Qt::Key_Enter, vk::Enter},       {Qt::Key_Escape, vk::Escape},
    {Qt::Key_PageUp, vk::PageUp},  {Qt::Key_PageDown, vk::PageDown}, {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},      {Qt::Key_Left, vk::Left},         {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},    {Qt::Key_Down, vk::Down},         {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},  {Qt::Key_Plus, vk::Plus},         {Qt::Key_Minus, vk::Minus},
    {Qt::Key_Period, vk::Period},
}};

constexpr std::array<KeyPair, 4> kKeypadKeys{{
    {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract},
    {Qt::Key_Period, vk::Decimal},
    {Qt::Key_Comma, vk::Decimal},
}};

int Lookup(const auto& table, int qtKey) {
    for (const KeyPair& pair : table) {
        if (pair.qtKey == qtKey) return pair.virtualKey;
    }
    return 0;
}

bool IsDigit(int qtKey) { return qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9; }

int KeypadKey(int qtKey) {
    if (IsDigit(qtKey)) return vk::Numpad0 + (qtKey - Qt::Key_0);
    return Lookup(kKeypadKeys, qtKey);
}

}  // namespace

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (const int key = KeypadKey(qtKey)) return key;
    }
    // Letters and digits share their codes with Qt's keys.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || IsDigit(qtKey)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vk::F1 + (qtKey - Qt::Key_F1);
    return Lookup(kNamedKeys, qtKey);
}

ui::Modifier ModifierOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ControlModifier) ? ui::Modifier::Ctrl : ui::Modifier::None;
}

std::u32string TypedCharacters(const QString& text, Qt::KeyboardModifiers modifiers) {
    std::u32string typed;
    for (const char32_t c : text.toUcs4()) {
        if (c == 0x7F) continue;
        const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        const bool ctrlOnly = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
        typed.push_back(ctrlOnly && letter ? (c & 0x1F) : c);
    }
    return typed;
}

}  // namespace ui::qt

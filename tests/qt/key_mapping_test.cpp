#include "platform/qt/key_mapping.h"

#include <gtest/gtest.h>

namespace ui::qt {
namespace {

struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
};

TEST(VirtualKey, MapsQtKeysToTheCodesTheProceduresTest) {
    const KeyCase cases[] = {
        {"letter", Qt::Key_M, Qt::NoModifier, 'M'},
        {"letter with Ctrl", Qt::Key_M, Qt::ControlModifier, 'M'},
        {"digit", Qt::Key_7, Qt::NoModifier, '7'},
        {"F1", Qt::Key_F1, Qt::NoModifier, vk::F1},
        {"F12", Qt::Key_F12, Qt::NoModifier, vk::F1 + 11},
        {"Return", Qt::Key_Return, Qt::NoModifier, vk::Enter},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, vk::Enter},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, vk::Escape},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, vk::Back},
        {"Shift+Tab is Tab", Qt::Key_Backtab, Qt::ShiftModifier, vk::Tab},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, vk::PageDown},
        {"Home", Qt::Key_Home, Qt::NoModifier, vk::Home},
        {"arrow", Qt::Key_Left, Qt::NoModifier, vk::Left},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, vk::Delete},
        {"plus on the main block", Qt::Key_Plus, Qt::NoModifier, vk::Plus},
        {"minus on the main block", Qt::Key_Minus, Qt::NoModifier, vk::Minus},
        {"period on the main block", Qt::Key_Period, Qt::NoModifier, vk::Period},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, vk::Numpad0 + 5},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, vk::Add},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, vk::Subtract},
        {"keypad comma of a German keypad", Qt::Key_Comma, Qt::KeypadModifier, vk::Decimal},
        {"keypad Home without NumLock", Qt::Key_Home, Qt::KeypadModifier, vk::Home},
        {"umlaut has no code", Qt::Key_Adiaeresis, Qt::NoModifier, 0},
        {"Shift alone has no code", Qt::Key_Shift, Qt::ShiftModifier, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VirtualKey(c.qtKey, c.modifiers), c.virtualKey);
    }
}

TEST(ModifierOf, OnlyCtrlCounts) {
    EXPECT_EQ(ModifierOf(Qt::ControlModifier | Qt::ShiftModifier), ui::Modifier::Ctrl);
    EXPECT_EQ(ModifierOf(Qt::ShiftModifier | Qt::AltModifier), ui::Modifier::None);
}

struct TypedCase {
    const char* name;
    QString text;
    Qt::KeyboardModifiers modifiers;
    std::u32string typed;
};

TEST(TypedCharacters, GivesWhatTheKeyTypes) {
    const TypedCase cases[] = {
        {"plain letter", QStringLiteral("m"), Qt::NoModifier, U"m"},
        {"Ctrl+M is carriage return", QStringLiteral("m"), Qt::ControlModifier, U"\r"},
        {"Ctrl+Shift+A is 1", QStringLiteral("A"), Qt::ControlModifier | Qt::ShiftModifier, U"\x01"},
        {"Ctrl with a digit stays the digit", QStringLiteral("4"), Qt::ControlModifier, U"4"},
        {"Ctrl+Alt is not a control code", QStringLiteral("q"), Qt::ControlModifier | Qt::AltModifier, U"q"},
        {"umlaut", QStringLiteral("ä"), Qt::NoModifier, U"ä"},
        {"character beyond the basic plane", QStringLiteral("\U0001D49C"), Qt::NoModifier, U"\U0001D49C"},
        {"Delete types nothing", QStringLiteral("\x7f"), Qt::NoModifier, U""},
        {"no text", QString(), Qt::NoModifier, U""},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TypedCharacters(c.text, c.modifiers), c.typed);
    }
}

}  // namespace
}  // namespace ui::qt

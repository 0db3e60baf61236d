#pragma once
// Qt keys as the virtual key codes and characters the window procedures expect.

#include <QString>
#include <Qt>
#include <string>

#include "platform/ui/keys.h"

namespace ui::qt {

// The virtual key code of a Qt key, or 0 for a key no procedure tests.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

ui::Modifier ModifierOf(Qt::KeyboardModifiers modifiers);

// The characters a key press types. Ctrl with a letter types its control code
// (Ctrl+M is 13), as the window procedures know it; Delete types nothing.
std::u32string TypedCharacters(const QString& text, Qt::KeyboardModifiers modifiers);

}  // namespace ui::qt

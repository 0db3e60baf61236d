#pragma once
// Conversions between the program's UTF-8 strings and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace ui::qt {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace ui::qt

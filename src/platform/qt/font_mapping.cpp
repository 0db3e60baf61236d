#include "platform/qt/font_mapping.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <array>

#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

struct Substitution {
    std::string_view face;
    const char* family;
};

constexpr std::array<Substitution, 9> kSubstitutions{{
    {"", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
}};

bool IsMonospaceFamily(const QString& family) { return family == QLatin1String("Liberation Mono"); }

void SetFamily(QFont& font, std::string_view face, Pitch pitch) {
    const QString family = SubstituteFamily(face);
    font.setFamily(family);
    const bool fixed = pitch == Pitch::Fixed || IsMonospaceFamily(family);
    font.setFixedPitch(fixed);
    font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
}

}  // namespace

QString SubstituteFamily(std::string_view face) {
    for (const Substitution& substitution : kSubstitutions) {
        if (substitution.face == face) return QString::fromLatin1(substitution.family);
    }
    return ToQString(face);
}

QFont DialogFont(std::string_view face, int points) {
    QFont font;
    SetFamily(font, face, Pitch::Variable);
    font.setPointSize(std::max(1, points));
    return font;
}

QFont PixelFont(const ui::Font& font) {
    QFont result;
    SetFamily(result, font.face, font.pitch);
    result.setBold(font.weight == Weight::Bold);
    const int cell = std::max(1, font.height);
    result.setPixelSize(cell);
    // Qt sizes the em square; shrink it until ascent plus descent fill the cell.
    const int measured = QFontMetrics(result).height();
    if (measured > cell) result.setPixelSize(std::max(1, cell * cell / measured));
    if (font.width > 0) {
        const int natural = QFontMetrics(result).averageCharWidth();
        if (natural > 0 && natural != font.width) {
            result.setStretch(std::clamp(100 * font.width / natural, 1, 4000));
        }
        // A fixed-pitch font advances by exactly its width, so that columns
        // of text line up on the pixel grid the program computes.
        if (result.fixedPitch()) {
            const qreal advance = QFontMetricsF(result).horizontalAdvance(QLatin1Char('0'));
            if (advance > 0) result.setLetterSpacing(QFont::AbsoluteSpacing, font.width - advance);
        }
    }
    return result;
}

}  // namespace ui::qt

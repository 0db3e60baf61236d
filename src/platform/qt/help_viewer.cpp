#include "platform/qt/help_viewer.h"

#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {
constexpr int kHelpFontPoints = 10;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window), text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    text_->setReadOnly(true);
    // Help files are laid out in columns of characters.
    text_->setFont(DialogFont("Courier New", kHelpFontPoints));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(640, 480);
}

void HelpViewer::ShowText(std::string_view name, std::string_view text) {
    setWindowTitle(QStringLiteral("Hilfe - ") + ToQString(name));
    text_->setPlainText(ToQString(text).remove(u'\r'));
    text_->moveCursor(QTextCursor::Start);
    text_->ensureCursorVisible();
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

}  // namespace ui::qt

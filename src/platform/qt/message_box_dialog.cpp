#include "platform/qt/message_box_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <map>

#include "platform/qt/dialog_look.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

struct ButtonText {
    ui::Answer answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

std::vector<ButtonText> ButtonsOf(ui::Buttons buttons) {
    const ButtonText ok{ui::Answer::Ok, "OK", QMessageBox::AcceptRole};
    const ButtonText cancel{ui::Answer::Cancel, "Abbrechen", QMessageBox::RejectRole};
    const ButtonText yes{ui::Answer::Yes, "Ja", QMessageBox::YesRole};
    const ButtonText no{ui::Answer::No, "Nein", QMessageBox::NoRole};
    switch (buttons) {
        case ui::Buttons::OkCancel:
            return {ok, cancel};
        case ui::Buttons::YesNo:
            return {yes, no};
        case ui::Buttons::YesNoCancel:
            return {yes, no, cancel};
        case ui::Buttons::Ok:
            break;
    }
    return {ok};
}

QMessageBox::Icon ToQtIcon(ui::Icon icon) {
    switch (icon) {
        case ui::Icon::Information:
            return QMessageBox::Information;
        case ui::Icon::Warning:
            return QMessageBox::Warning;
        case ui::Icon::Error:
            return QMessageBox::Critical;
        case ui::Icon::Question:
            return QMessageBox::Question;
        case ui::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Room for the title bar's buttons beside the caption.
constexpr int kCaptionRoom = 80;

// The caption is often the result's only label, so the title bar must show
// it whole: the box is at least as wide as the caption plus the room for the
// title bar's buttons. A message box sizes itself from its layout, so the
// width goes in as a spacer across the layout's last row.
void KeepCaptionVisible(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(caption) + kCaptionRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Escape, or a box closed without a button: Cancel where there is one, else
// the last button (No, or the lone OK).
ui::Answer EscapeAnswer(const std::vector<ButtonText>& buttons) {
    for (const ButtonText& button : buttons) {
        if (button.answer == ui::Answer::Cancel) return button.answer;
    }
    return buttons.back().answer;
}

}  // namespace

ui::Answer RunMessageBox(OwnerModality& modality, QWidget* owner, std::string_view text,
                         std::string_view caption, ui::Icon icon, ui::Buttons buttons) {
    QMessageBox box(owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    ApplyDialogLook(box);
    box.setWindowTitle(ToQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setIcon(ToQtIcon(icon));
    const std::vector<ButtonText> texts = ButtonsOf(buttons);
    std::map<const QAbstractButton*, ui::Answer> answers;
    for (const ButtonText& button : texts) {
        QPushButton* added = box.addButton(QString::fromUtf8(button.text), button.role);
        answers.emplace(added, button.answer);
        if (answers.size() == 1) box.setDefaultButton(added);
        if (button.answer == EscapeAnswer(texts)) box.setEscapeButton(added);
    }
    KeepCaptionVisible(box, ToQString(caption));
    modality.Run(box, owner);
    const auto found = answers.find(box.clickedButton());
    return found != answers.end() ? found->second : EscapeAnswer(texts);
}

}  // namespace ui::qt

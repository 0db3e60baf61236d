#include "platform/qt/dialog_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/dialog_units.h"
#include "platform/qt/picture_button.h"
#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

constexpr int kThinShade = 3;  // pixels: thinner shades are drawn as a line

Qt::Alignment TextAlignment(unsigned style) {
    if (style & ui::kCentred) return Qt::AlignHCenter | Qt::AlignTop;
    if (style & ui::kRightAligned) return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

class ControlFactory final {
public:
    ControlFactory(const ControlSetup& setup, QWidget& dialog) : setup_(setup), dialog_(dialog) {}

    QWidget* Create(const ui::ControlTemplate& control) {
        const QString text = ToQString(control.text);
        switch (control.kind) {
            case ui::ControlKind::Text:
                return Label(text, control.style);
            case ui::ControlKind::Edit:
                return (control.style & ui::kMultiLine) ? MultiLineEdit(control) : LineEdit(control);
            case ui::ControlKind::Button:
            case ui::ControlKind::DefaultButton:
                return PushButton(control, text);
            case ui::ControlKind::PictureButton:
                return Clickable(control.id, new PictureButton(control.picture, text, &dialog_),
                                 setup_.buttonFocus);
            case ui::ControlKind::CheckBox:
                return Clickable(control.id, new QCheckBox(text, &dialog_), Qt::StrongFocus);
            case ui::ControlKind::RadioButton:
                return RadioButton(control.id, text);
            case ui::ControlKind::GroupBox:
                return Behind(new QGroupBox(text, &dialog_));
            case ui::ControlKind::ListBox:
                return ListBox(control);
            case ui::ControlKind::ComboBox:
                return ComboBox(control.id);
            case ui::ControlKind::Shade:
                return Behind(new QFrame(&dialog_));
        }
        return new QWidget(&dialog_);
    }

private:
    // The factory is gone once the controls exist, so the slot keeps its own copy.
    std::function<void()> Notifier(int id, ui::Notification notification) const {
        return [notify = setup_.notify, id, notification] {
            if (notify) notify(id, notification);
        };
    }

    QWidget* Label(const QString& text, unsigned style) {
        auto* label = new QLabel(text, &dialog_);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(TextAlignment(style));
        label->setWordWrap(true);
        return label;
    }

    QWidget* LineEdit(const ui::ControlTemplate& control) {
        auto* edit = new QLineEdit(&dialog_);
        edit->setReadOnly(control.style & ui::kReadOnly);
        edit->setAlignment((control.style & ui::kRightAligned) ? Qt::AlignRight : Qt::AlignLeft);
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         Notifier(control.id, ui::Notification::EditChanged));
        return edit;
    }

    QWidget* MultiLineEdit(const ui::ControlTemplate& control) {
        auto* edit = new QPlainTextEdit(&dialog_);
        edit->setReadOnly(control.style & ui::kReadOnly);
        edit->setVerticalScrollBarPolicy((control.style & ui::kVScroll) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         Notifier(control.id, ui::Notification::EditChanged));
        return edit;
    }

    QWidget* PushButton(const ui::ControlTemplate& control, const QString& text) {
        auto* button = new QPushButton(text, &dialog_);
        button->setDefault(control.kind == ui::ControlKind::DefaultButton);
        return Clickable(control.id, button, setup_.buttonFocus);
    }

    QWidget* RadioButton(int id, const QString& text) {
        auto* radio = new QRadioButton(text, &dialog_);
        radio->setAutoExclusive(false);  // grouped by CreateControls
        return Clickable(id, radio, Qt::StrongFocus);
    }

    QWidget* Clickable(int id, QAbstractButton* button, Qt::FocusPolicy focus) {
        button->setFocusPolicy(focus);
        QObject::connect(button, &QAbstractButton::clicked, button, Notifier(id, ui::Notification::Clicked));
        return button;
    }

    QWidget* ListBox(const ui::ControlTemplate& control) {
        auto* list = new QListWidget(&dialog_);
        list->setFont(setup_.listFont);
        list->setUniformItemSizes(true);
        list->setSelectionMode((control.style & ui::kMultiSelect) ? QAbstractItemView::MultiSelection
                                                                  : QAbstractItemView::SingleSelection);
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         Notifier(control.id, ui::Notification::SelectionChanged));
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         Notifier(control.id, ui::Notification::DoubleClicked));
        return list;
    }

    // A drop-down list with an edit field: the user picks an entry or types.
    QWidget* ComboBox(int id) {
        auto* combo = new QComboBox(&dialog_);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo, &QComboBox::activated, combo,
                         Notifier(id, ui::Notification::SelectionChanged));
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         Notifier(id, ui::Notification::EditChanged));
        return combo;
    }

    // Frames stay behind the controls they surround.
    static QWidget* Behind(QWidget* frame) {
        frame->lower();
        return frame;
    }

    const ControlSetup& setup_;
    QWidget& dialog_;
};

void Place(QWidget& widget, const ui::ControlTemplate& control, ui::BaseUnits units) {
    QRect rect = ToPixels(control.rect, units);
    // A combo box's template height includes its dropped-down list.
    if (control.kind == ui::ControlKind::ComboBox) rect.setHeight(widget.sizeHint().height());
    widget.setGeometry(rect);
    if (auto* shade = qobject_cast<QFrame*>(&widget);
        shade != nullptr && control.kind == ui::ControlKind::Shade) {
        const QFrame::Shape shape = rect.height() <= kThinShade  ? QFrame::HLine
                                    : rect.width() <= kThinShade ? QFrame::VLine
                                                                 : QFrame::Panel;
        shade->setFrameStyle(shape | QFrame::Sunken);
    }
}

// The index of the group box that contains the control, or -1.
int EnclosingGroup(const ui::DialogTemplate& dialogTemplate, const ui::ControlTemplate& control) {
    const ui::Rect& inner = control.rect;
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const ui::ControlTemplate& candidate = dialogTemplate.controls[i];
        if (candidate.kind != ui::ControlKind::GroupBox) continue;
        const ui::Rect& outer = candidate.rect;
        if (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
            inner.y + inner.height <= outer.y + outer.height) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GroupRadioButtons(const ui::DialogTemplate& dialogTemplate, const std::vector<PlacedControl>& placed,
                       QWidget& dialog) {
    QButtonGroup* group = nullptr;
    int groupBox = -2;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].kind != ui::ControlKind::RadioButton) {
            group = nullptr;
            continue;
        }
        const int enclosing = EnclosingGroup(dialogTemplate, dialogTemplate.controls[i]);
        if (group == nullptr || enclosing != groupBox) {
            group = new QButtonGroup(&dialog);
            group->setExclusive(true);
            groupBox = enclosing;
        }
        group->addButton(static_cast<QAbstractButton*>(placed[i].widget));
    }
}

bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return true;
        ++i;
    }
    return false;
}

void LinkLabelsToNextControl(const std::vector<PlacedControl>& placed) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(placed[i].widget);
        if (label == nullptr || !HasMnemonic(label->text())) continue;
        for (std::size_t next = i + 1; next < placed.size(); ++next) {
            if (placed[next].widget->focusPolicy() != Qt::NoFocus) {
                label->setBuddy(placed[next].widget);
                break;
            }
        }
    }
}

}  // namespace

std::vector<PlacedControl> CreateControls(const ui::DialogTemplate& dialogTemplate, const ControlSetup& setup,
                                          QWidget& dialog) {
    ControlFactory factory(setup, dialog);
    std::vector<PlacedControl> placed;
    placed.reserve(dialogTemplate.controls.size());
    for (const ui::ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = factory.Create(control);
        widget->setObjectName(QString::number(control.id));
        if (!control.tooltip.empty()) widget->setToolTip(ToQString(control.tooltip));
        Place(*widget, control, setup.units);
        placed.push_back({control.id, control.kind, widget});
    }
    GroupRadioButtons(dialogTemplate, placed, dialog);
    LinkLabelsToNextControl(placed);
    return placed;
}

}  // namespace ui::qt

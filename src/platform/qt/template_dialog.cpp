#include "platform/qt/template_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/control_access.h"
#include "platform/qt/dialog_look.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/qt_text.h"
#include "text/utf8.h"

namespace ui::qt {

namespace {

constexpr int kOkId = 1;
constexpr int kCancelId = 2;

Qt::WindowFlags FlagsFor(DialogKind kind, bool hasCaption) {
    switch (kind) {
        case DialogKind::ChildRow:
            return Qt::Widget;
        case DialogKind::Floating:
            return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        case DialogKind::Modal:
            break;
    }
    if (!hasCaption) return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// Result lists show their lines in columns, so their lists use a fixed-pitch font.
QFont ListFont(const ui::DialogTemplate& dialogTemplate, const QFont& dialogFont) {
    if (dialogTemplate.role != ui::DialogRole::ResultList) return dialogFont;
    return DialogFont("Courier New", dialogTemplate.fontPoints);
}

}  // namespace

TemplateDialog::TemplateDialog(const ui::DialogTemplate& dialogTemplate, ui::DialogProcedure& procedure,
                               DialogKind kind, OwnerModality& modality, QWidget* parent)
    : QDialog(parent), template_(dialogTemplate), procedure_(procedure), kind_(kind), modality_(modality) {
    setWindowFlags(FlagsFor(kind, dialogTemplate.hasCaption));
    setObjectName(ToQString(dialogTemplate.name));
    setWindowTitle(ToQString(dialogTemplate.caption));
    ApplyDialogLook(*this);
    const QFont dialogFont = DialogFont(dialogTemplate.fontFace, dialogTemplate.fontPoints);
    setFont(dialogFont);
    units_ = MeasureBaseUnits(dialogFont);
    setFixedSize(ToPixels(dialogTemplate.size, units_));

    ControlSetup setup;
    setup.units = units_;
    setup.listFont = ListFont(dialogTemplate, dialogFont);
    // Button rows leave the keyboard focus with their window.
    setup.buttonFocus = IsModeless() ? Qt::NoFocus : Qt::StrongFocus;
    setup.notify = [this](int id, ui::Notification notification) { Notify(id, notification); };
    for (const PlacedControl& placed : CreateControls(template_, setup, *this)) {
        controls_.try_emplace(placed.id, placed.widget);
    }
}

bool TemplateDialog::Initialise() {
    procedure_.OnInit(*this);
    // Unless the procedure chose, the focus starts on the first control that takes it.
    if (!ended_ && !IsModeless() && focusWidget() == nullptr) FocusFirstControl();
    return !ended_;
}

void TemplateDialog::CloseWithOwner() { End(IsModeless() ? 0 : kCancelId); }

const ui::DialogTemplate& TemplateDialog::Template() const { return template_; }

std::string TemplateDialog::Text(int id, std::size_t maxChars) const {
    const QWidget* control = Control(id);
    if (control == nullptr) return {};
    return std::string(utf8::CutToChars(ToUtf8(ControlText(*control)), maxChars));
}

void TemplateDialog::SetText(int id, std::string_view text) {
    QWidget* control = Control(id);
    if (control == nullptr) return;
    SetControlText(*control, ToQString(text));
    // Long computations write their progress into a button row without
    // returning to the event loop; show it now.
    if (IsModeless() && isVisible()) control->repaint();
}

void TemplateDialog::SetFocus(int id) {
    QWidget* control = Control(id);
    if (control == nullptr) return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void TemplateDialog::SetChecked(int id, bool checked) {
    if (QWidget* control = Control(id)) SetControlChecked(*control, checked);
}

bool TemplateDialog::IsChecked(int id) const {
    const QWidget* control = Control(id);
    return control != nullptr && IsControlChecked(*control);
}

void TemplateDialog::SetEnabled(int id, bool enabled) {
    if (QWidget* control = Control(id)) control->setEnabled(enabled);
}

void TemplateDialog::ClearList(int id) {
    if (QWidget* control = Control(id)) ClearListControl(*control);
}

int TemplateDialog::AddListItem(int id, std::string_view text) {
    QWidget* control = Control(id);
    return control != nullptr ? AddListEntry(*control, ToQString(text)) : -1;
}

int TemplateDialog::ListCount(int id) const {
    const QWidget* control = Control(id);
    return control != nullptr ? ListEntryCount(*control) : 0;
}

std::string TemplateDialog::ListItemText(int id, int index) const {
    const QWidget* control = Control(id);
    return control != nullptr ? ToUtf8(ListEntryText(*control, index)) : std::string();
}

void TemplateDialog::SelectListItem(int id, int index, bool selected) {
    if (QWidget* control = Control(id)) SelectListEntry(*control, index, selected);
}

std::vector<int> TemplateDialog::SelectedListItems(int id) const {
    const QWidget* control = Control(id);
    return control != nullptr ? SelectedListEntries(*control) : std::vector<int>{};
}

ui::BaseUnits TemplateDialog::DialogBaseUnits() const { return units_; }

void TemplateDialog::Move(ui::Point screenTopLeft) {
    const QPoint target(screenTopLeft.x, screenTopLeft.y);
    move(isWindow() ? target : parentWidget()->mapFromGlobal(target));
}

void TemplateDialog::End(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    if (!IsModeless()) {
        done(result);
        return;
    }
    hide();
    procedure_.OnDestroyed();
    modality_.DeleteWhenIdle(this);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressButton(DefaultButtonId());
            return;
        case Qt::Key_Escape:
            PressButton(kCancelId);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void TemplateDialog::reject() {
    // A dialog beneath another modal one waits until that one is answered.
    if (ended_ || modality_.IsBlocked(this)) return;
    if (IsModeless()) {
        procedure_.OnSystemClose(*this);
    } else {
        Notify(kCancelId, ui::Notification::Clicked);
    }
}

QWidget* TemplateDialog::Control(int id) const {
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : nullptr;
}

void TemplateDialog::Notify(int id, ui::Notification notification) {
    if (!ended_) procedure_.OnCommand(*this, id, notification);
}

// A disabled button takes no press, not even by key.
void TemplateDialog::PressButton(int id) {
    if (const QWidget* control = Control(id); control != nullptr && !control->isEnabled()) return;
    Notify(id, ui::Notification::Clicked);
}

void TemplateDialog::FocusFirstControl() {
    for (const ui::ControlTemplate& control : template_.controls) {
        QWidget* widget = Control(control.id);
        if (widget != nullptr && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int TemplateDialog::DefaultButtonId() const {
    for (const ui::ControlTemplate& control : template_.controls) {
        if (control.kind == ui::ControlKind::DefaultButton) return control.id;
    }
    return kOkId;
}

}  // namespace ui::qt

#pragma once
// A dialog built from a template, as its procedure sees it. A modal one ends
// with End(result); a modeless one (a button row) is destroyed by End.
// Enter presses the default button (else id 1), Escape presses id 2; the
// title bar's close button is id 2 for a modal dialog and the system command
// "close" for a modeless one.

#include <QDialog>
#include <map>

#include "platform/qt/dialog_controls.h"
#include "platform/ui/dialog.h"

namespace ui::qt {

class OwnerModality;

enum class DialogKind {
    Modal,
    Floating,  // a modeless tool window with a caption
    ChildRow,  // a modeless row inside its owner's client area
};

class TemplateDialog final : public QDialog, public ui::DialogHandle {
public:
    TemplateDialog(const ui::DialogTemplate& dialogTemplate, ui::DialogProcedure& procedure, DialogKind kind,
                   OwnerModality& modality, QWidget* parent);

    // Runs the procedure's OnInit; false when the procedure ended the dialog there.
    bool Initialise();
    int Result() const { return result_; }
    // The owner is being destroyed: a modal dialog ends as cancelled, a modeless one goes.
    void CloseWithOwner();

    const ui::DialogTemplate& Template() const override;
    std::string Text(int id, std::size_t maxChars) const override;
    void SetText(int id, std::string_view text) override;
    void SetFocus(int id) override;
    void SetChecked(int id, bool checked) override;
    bool IsChecked(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    void ClearList(int id) override;
    int AddListItem(int id, std::string_view text) override;
    int ListCount(int id) const override;
    std::string ListItemText(int id, int index) const override;
    void SelectListItem(int id, int index, bool selected) override;
    std::vector<int> SelectedListItems(int id) const override;
    ui::BaseUnits DialogBaseUnits() const override;
    void Move(ui::Point screenTopLeft) override;
    void End(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    bool IsModeless() const { return kind_ != DialogKind::Modal; }
    QWidget* Control(int id) const;
    void Notify(int id, ui::Notification notification);
    void PressButton(int id);
    int DefaultButtonId() const;
    void FocusFirstControl();

    ui::DialogTemplate template_;
    ui::DialogProcedure& procedure_;
    DialogKind kind_;
    OwnerModality& modality_;
    ui::BaseUnits units_;
    std::map<int, QWidget*> controls_;  // the first control of each id
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace ui::qt

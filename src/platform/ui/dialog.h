#pragma once
// Dialogs built from templates in dialog units. Modal dialogs run until their
// procedure calls End; modeless ones (the button rows) live until destroyed.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace ui {

class Window;

enum class ControlKind {
    Text,  // static text
    Edit,
    Button,         // push button
    DefaultButton,  // push button taken by Enter
    PictureButton,  // shows its Picture
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    ComboBox,
    Shade,  // a thin sunken line or frame
};

// Style bits of a control.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kMultiSelect = 1u << 0,  // list box: several entries selectable
    kReadOnly = 1u << 1,
    kMultiLine = 1u << 2,
    kVScroll = 1u << 3,
    kCentred = 1u << 4,  // text centred
    kRightAligned = 1u << 5,
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Text;
    std::string text;
    Rect rect;  // dialog units
    unsigned style = kStyleNone;
    const Picture* picture = nullptr;  // PictureButton
    std::string tooltip;               // shown when the pointer rests on the control
};

// How a transcript shows the dialog: result lists print their entries.
enum class DialogRole { Input, ResultList, ButtonRow };

struct DialogTemplate {
    std::string name;
    std::string caption;
    Size size;  // dialog units
    std::string fontFace = "MS Sans Serif";
    int fontPoints = 8;
    bool hasCaption = true;
    DialogRole role = DialogRole::Input;
    std::vector<ControlTemplate> controls;
};

enum class Notification { Clicked, DoubleClicked, SelectionChanged, EditChanged };

struct BaseUnits {
    int horizontal = 8;  // pixels per 4 horizontal dialog units
    int vertical = 16;   // pixels per 8 vertical dialog units
};

// The open dialog as its procedure sees it.
class DialogHandle {
public:
    virtual ~DialogHandle() = default;
    virtual const DialogTemplate& Template() const = 0;
    // Control text, cut after maxChars characters.
    virtual std::string Text(int id, std::size_t maxChars) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
    virtual void SetFocus(int id) = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual bool IsChecked(int id) const = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    virtual void ClearList(int id) = 0;
    virtual int AddListItem(int id, std::string_view text) = 0;  // the new entry's index
    virtual int ListCount(int id) const = 0;
    // The entry's text; empty for an index outside the list.
    virtual std::string ListItemText(int id, int index) const = 0;
    virtual void SelectListItem(int id, int index, bool selected) = 0;
    virtual std::vector<int> SelectedListItems(int id) const = 0;
    virtual BaseUnits DialogBaseUnits() const = 0;
    virtual void Move(Point screenTopLeft) = 0;
    // Ends a modal dialog with this result, or destroys a modeless one.
    virtual void End(int result) = 0;
};

class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    // The exported procedure name ("FORMEL_DIALOG"), shown in transcripts of result lists.
    virtual std::string_view Name() const = 0;
    virtual void OnInit(DialogHandle& dialog) = 0;
    virtual void OnCommand(DialogHandle& dialog, int id, Notification notification) = 0;
    // The system command "close" of a modeless dialog; the default destroys it.
    virtual void OnSystemClose(DialogHandle& dialog);
    // A modeless dialog is gone; its handle must no longer be used.
    virtual void OnDestroyed() {}
};

int RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure, Window* owner);

enum class Placement {
    ChildTopLeft,  // inside the owner's client area at its top left, no caption
    Floating,      // a small popup owned by the owner, at `position` (dialog units)
};

// The handle lives until the dialog ends; OnDestroyed tells when.
DialogHandle* CreateModelessDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                                   Window* owner, Placement placement, Point position);

}  // namespace ui

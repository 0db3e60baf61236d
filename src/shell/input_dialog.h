#pragma once
// The frame of every modal input dialog: "&OK" (1) hands over to OnOk, which
// checks the fields and ends the dialog or keeps it open; "&Abbruch" (2) sets
// cancelFlag and ends it. Both end with result 1, as callers only look at
// cancelFlag.

#include <string_view>

#include "platform/ui/dialog.h"
#include "shell/state.h"

namespace rtx {

class InputDialog : public ui::DialogProcedure {
public:
    InputDialog(State& state, std::string_view name, ui::Window* owner)
        : state_(state), name_(name), owner_(owner) {}
    std::string_view Name() const override { return name_; }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override;

protected:
    virtual void OnOk(ui::DialogHandle& dialog) = 0;
    virtual void OnCancel() {}
    // Centres the dialog by its template size.
    void Centre(ui::DialogHandle& dialog) const;
    // A warning box about an input error; the dialog stays open.
    void Warn(std::string_view text, std::string_view caption) const;

    State& state_;
    std::string_view name_;
    ui::Window* owner_;
};

}  // namespace rtx

#include "platform/qt/menu_bar.h"

#include <QMenu>

#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

class MenuFiller final {
public:
    MenuFiller(const std::function<void(int)>& onCommand, MenuActions& actions)
        : onCommand_(onCommand), actions_(actions) {}

    template <typename Container>  // QMenuBar or QMenu
    void Fill(Container& container, const std::vector<ui::MenuItem>& items) {
        for (const ui::MenuItem& item : items) {
            switch (item.kind) {
                case ui::MenuItem::Kind::Separator:
                    container.addSeparator();
                    break;
                case ui::MenuItem::Kind::Popup:
                    Fill(*container.addMenu(ToQString(item.text)), item.items);
                    break;
                case ui::MenuItem::Kind::Command:
                    AddCommand(*container.addAction(ToQString(item.text)), item);
                    break;
            }
        }
    }

private:
    void AddCommand(QAction& action, const ui::MenuItem& item) {
        ShowCheckMark(action, item.checked);
        const int id = item.id;
        const std::function<void(int)> onCommand = onCommand_;
        QObject::connect(&action, &QAction::triggered, &action, [&action, id, onCommand](bool nowChecked) {
            // Qt has just toggled a checkable entry; put it back, the program decides.
            if (action.isCheckable()) action.setChecked(!nowChecked);
            onCommand(id);
        });
        actions_.try_emplace(id, &action);
    }

    const std::function<void(int)>& onCommand_;
    MenuActions& actions_;
};

}  // namespace

MenuActions BuildMenuBar(QMenuBar& bar, const ui::Menu& menu, const std::function<void(int)>& onCommand) {
    MenuActions actions;
    MenuFiller(onCommand, actions).Fill(bar, menu.popups);
    return actions;
}

void ShowCheckMark(QAction& action, bool checked) {
    action.setCheckable(checked);
    action.setChecked(checked);
}

}  // namespace ui::qt

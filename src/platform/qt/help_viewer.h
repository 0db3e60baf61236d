#pragma once
// The help window: a help file's text, read-only, shown from its start.
// The program keeps one and shows every help file in it.

#include <QPlainTextEdit>
#include <QWidget>
#include <string_view>

namespace ui::qt {

class HelpViewer final : public QWidget {
public:
    HelpViewer();

    void ShowText(std::string_view name, std::string_view text);

private:
    QPlainTextEdit* text_;
};

}  // namespace ui::qt

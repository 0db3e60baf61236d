#include "platform/ui/menu.h"

#include <utility>

namespace ui {

MenuItem Command(std::string text, int id, bool checked) {
    MenuItem item;
    item.kind = MenuItem::Kind::Command;
    item.text = std::move(text);
    item.id = id;
    item.checked = checked;
    return item;
}

MenuItem Separator() {
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    MenuItem item;
    item.kind = MenuItem::Kind::Popup;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

namespace {
const MenuItem* FindIn(const std::vector<MenuItem>& items, int id) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.id == id) return &item;
        if (item.kind == MenuItem::Kind::Popup) {
            if (const MenuItem* found = FindIn(item.items, id)) return found;
        }
    }
    return nullptr;
}
}  // namespace

const MenuItem* FindMenuCommand(const Menu& menu, int id) { return FindIn(menu.popups, id); }

std::string PlainMenuText(std::string_view text) {
    text = text.substr(0, text.find('\t'));
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

}  // namespace ui

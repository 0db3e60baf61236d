#pragma once
// A window's menu bar as data: popups, commands, separators and check marks.
// Texts keep their "&" mnemonics and "\t" key texts.

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string text;
    int id = 0;
    bool checked = false;
    std::vector<MenuItem> items;  // entries of a popup
};

struct Menu {
    std::string name;
    std::vector<MenuItem> popups;
};

MenuItem Command(std::string text, int id, bool checked = false);
MenuItem Separator();
MenuItem Popup(std::string text, std::vector<MenuItem> items);

// Finds the command entry with this id anywhere in the menu, or nullptr.
const MenuItem* FindMenuCommand(const Menu& menu, int id);

// A menu text as plain words: without its "&" mnemonic marks ("&&" stays one
// "&"), its "\t" key text and the blanks before it.
std::string PlainMenuText(std::string_view text);

}  // namespace ui

#include "platform/script/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ui::script {

namespace {

struct NamedKey {
    std::string_view name;
    int virtualKey;
};

// Letters, digits, F1..F12 and Numpad0..Numpad9 are read by rule, the rest by name.
constexpr std::array<NamedKey, 20> kNamedKeys = {{
    {"Enter", vk::Enter},     {"Escape", vk::Escape}, {"Back", vk::Back},     {"Tab", vk::Tab},
    {"Up", vk::Up},           {"Down", vk::Down},     {"Left", vk::Left},     {"Right", vk::Right},
    {"Home", vk::Home},       {"End", vk::End},       {"PageUp", vk::PageUp}, {"PageDown", vk::PageDown},
    {"Insert", vk::Insert},   {"Delete", vk::Delete}, {"Add", vk::Add},       {"Subtract", vk::Subtract},
    {"Decimal", vk::Decimal}, {"Minus", vk::Minus},   {"Plus", vk::Plus},     {"Period", vk::Period},
}};

constexpr std::string_view kCtrlPrefix = "Ctrl+";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The number after a prefix ("F" 1..12, "Numpad" 0..9), or -1.
int NumberAfter(std::string_view name, std::string_view prefix, int lowest, int highest) {
    if (!StartsWithIgnoringCase(name, prefix) || name.size() == prefix.size()) return -1;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    if (digits.size() == 2 && digits[0] == '0') return -1;
    const int number = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    return number >= lowest && number <= highest ? number : -1;
}

std::optional<int> VirtualKeyOf(std::string_view name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
        return std::nullopt;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (SameIgnoringCase(name, key.name)) return key.virtualKey;
    }
    if (const int f = NumberAfter(name, "F", 1, 12); f >= 0) return vk::F1 + f - 1;
    if (const int pad = NumberAfter(name, "Numpad", 0, 9); pad >= 0) return vk::Numpad0 + pad;
    return std::nullopt;
}

std::string BareKeyName(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return std::string(1, static_cast<char>(virtualKey));
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 12)
        return "F" + std::to_string(virtualKey - vk::F1 + 1);
    if (virtualKey >= vk::Numpad0 && virtualKey < vk::Numpad0 + 10)
        return "Numpad" + std::to_string(virtualKey - vk::Numpad0);
    for (const NamedKey& key : kNamedKeys) {
        if (key.virtualKey == virtualKey) return std::string(key.name);
    }
    return "#" + std::to_string(virtualKey);
}

}  // namespace

std::optional<KeyEvent> ParseKey(std::string_view name) {
    KeyEvent key;
    if (StartsWithIgnoringCase(name, kCtrlPrefix)) {
        key.modifier = Modifier::Ctrl;
        name.remove_prefix(kCtrlPrefix.size());
    }
    const std::optional<int> virtualKey = VirtualKeyOf(name);
    if (!virtualKey) return std::nullopt;
    key.virtualKey = *virtualKey;
    return key;
}

std::string KeyName(const KeyEvent& key) {
    const std::string bare = BareKeyName(key.virtualKey);
    return key.modifier == Modifier::Ctrl ? std::string(kCtrlPrefix) + bare : bare;
}

std::optional<char32_t> KeyCharacter(const KeyEvent& key) {
    const int code = key.virtualKey;
    if (code >= 'A' && code <= 'Z') {
        const int letter = code - 'A';
        return static_cast<char32_t>(key.modifier == Modifier::Ctrl ? letter + 1 : letter + 'a');
    }
    if (code >= '0' && code <= '9') return static_cast<char32_t>(code);
    if (code >= vk::Numpad0 && code < vk::Numpad0 + 10)
        return static_cast<char32_t>(code - vk::Numpad0 + '0');
    switch (code) {
        case vk::Period:
        case vk::Decimal:
            return U'.';
        case vk::Minus:
        case vk::Subtract:
            return U'-';
        case vk::Plus:
        case vk::Add:
            return U'+';
        case vk::Enter:
            return U'\r';
        case vk::Back:
            return U'\b';
        case vk::Tab:
            return U'\t';
        case vk::Escape:
            return U'\x1b';
        default:
            return std::nullopt;
    }
}

}  // namespace ui::script

// Checks the layers on the include graph of a source tree (its src/ folder):
// - computation (an area's files other than *_window, *_dialogs and
//   *_commands, and src/text) includes nothing from platform/, shell/, app/
//   or resources/ and no window, dialog or command file;
// - src/text includes only src/text;
// - src/shell/ includes no area's window, dialog or command file and nothing of src/app/;
// - only src/platform/qt/ includes Qt headers.
// Prints every violation and exits with 1 if there is one.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 8> kAreas = {"stoichiometry", "measurement", "matrix", "numerics",
                                                    "periodic",      "thermo",      "ph",     "biochem"};

bool IsArea(std::string_view folder) {
    return std::find(kAreas.begin(), kAreas.end(), folder) != kAreas.end();
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A window, dialog or command file: the ui part of an area.
bool IsUiKind(const fs::path& file) {
    const std::string stem = file.stem().string();
    return EndsWith(stem, "_window") || EndsWith(stem, "_dialogs") || EndsWith(stem, "_commands");
}

std::string FolderOf(std::string_view include) {
    const auto slash = include.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(include.substr(0, slash));
}

struct Include {
    std::string target;
    bool angled = false;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, kInclude)) includes.push_back({match[2], match[1] == "<"});
    }
    return includes;
}

// Why this include breaks a layer, or "" when it is fine.
std::string Violation(std::string_view folder, const fs::path& file, const Include& include) {
    const std::string target = include.target;
    const std::string targetFolder = FolderOf(target);
    if (include.angled) {
        const bool qt = target.rfind("Q", 0) == 0 || target.rfind("qt", 0) == 0;
        return qt && folder != "platform/qt" ? "Qt outside src/platform/qt" : "";
    }
    const bool computation = folder == "text" || (IsArea(folder) && !IsUiKind(file));
    const bool uiKindTarget = IsUiKind(fs::path(target));
    if (folder == "text" && targetFolder != "text") return "text helpers include only text/";
    if (computation) {
        if (targetFolder == "platform" || targetFolder == "shell" || targetFolder == "app" ||
            targetFolder == "resources") {
            return "computation includes no ui";
        }
        if (uiKindTarget) return "computation includes no window, dialog or command file";
    }
    if (folder == "shell") {
        if (targetFolder == "app") return "the shell includes nothing of the composition point";
        if (IsArea(targetFolder) && uiKindTarget)
            return "the shell includes no area's window, dialog or command";
    }
    return "";
}

// "platform/qt" for src/platform/qt/x.cpp, "shell" for src/shell/x.cpp.
std::string FolderOfSource(const fs::path& relative) {
    const fs::path parent = relative.parent_path();
    auto part = parent.begin();
    if (part == parent.end()) return "";
    std::string folder = part->string();
    if (folder == "platform" && ++part != parent.end()) folder += "/" + part->string();
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: include_check SOURCE_TREE\n";
        return 2;
    }
    const fs::path src = fs::path(argv[1]) / "src";
    if (!fs::is_directory(src)) {
        std::cerr << src << " is no folder\n";
        return 2;
    }
    int violations = 0;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
        ++files;
        const fs::path relative = fs::relative(file, src);
        const std::string folder = FolderOfSource(relative);
        for (const Include& include : IncludesOf(file)) {
            const std::string why = Violation(folder, file, include);
            if (why.empty()) continue;
            std::cout << "src/" << relative.generic_string() << ": " << include.target << ": " << why << "\n";
            ++violations;
        }
    }
    std::cout << files << " files, " << violations << " layer violations\n";
    return violations == 0 ? 0 : 1;
}

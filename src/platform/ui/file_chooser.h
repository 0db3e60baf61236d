#pragma once
// The common open and save dialogs.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Window;

enum class FileMode { Open, Save };

// A further choice of the file type list, after the request's own.
struct FileFilter {
    std::string text;     // "PNG-Bild (*.PNG)"
    std::string pattern;  // "*.PNG"
};

struct FileRequest {
    FileMode mode = FileMode::Open;
    std::string title;       // "Datei öffnen", "Datei speichern"
    std::string filterText;  // "Gleichung (*.EQU)"
    std::string pattern;     // "*.EQU"; also the preset of the name field
    std::string defaultExtension = "TXT";
    bool mustExist = true;         // open: the file and its path must exist
    bool confirmOverwrite = true;  // save: ask before replacing a file
    Window* owner = nullptr;
    std::vector<FileFilter> moreFilters = {};
};

struct ChosenFile {
    std::string path;
    // 0 for the request's filter, 1 + i for moreFilters[i].
    std::size_t filter = 0;
};

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> ChooseFile(const FileRequest& request);
// The same, with the file type the user chose beside the path.
std::optional<ChosenFile> ChooseFileAndFilter(const FileRequest& request);

}  // namespace ui

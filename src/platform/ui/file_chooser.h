#pragma once
// The common open and save dialogs.

#include <optional>
#include <string>

namespace ui {

class Window;

enum class FileMode { Open, Save };

struct FileRequest {
    FileMode mode = FileMode::Open;
    std::string title;       // "Datei öffnen", "Datei speichern"
    std::string filterText;  // "Gleichung (*.EQU)"
    std::string pattern;     // "*.EQU"; also the preset of the name field
    std::string defaultExtension = "TXT";
    bool mustExist = true;         // open: the file and its path must exist
    bool confirmOverwrite = true;  // save: ask before replacing a file
    Window* owner = nullptr;
};

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> ChooseFile(const FileRequest& request);

}  // namespace ui

#include "shell/help_files.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/help.h"
#include "platform/ui/message_box.h"
#include "text/text_file.h"

namespace rtx {

namespace {

constexpr std::string_view kQuickOverview = "LIESMICH.HLP";
// Help texts are a few kilobytes; anything this large is no help file.
constexpr std::uintmax_t kLargestHelpFile = 4 * 1024 * 1024;

constexpr std::array<HelpEntry, 19> kHelpTable = {{
    {155, "RTX_HELP/RKW_WHAT.HLP"}, {135, "RTX_HELP/FORMEL.HLP"},   {142, "RTX_HELP/WORKPAD.HLP"},
    {154, "RTX_HELP/DATEIEN.HLP"},  {156, "RTX_HELP/FEHLER_B.HLP"}, {158, "RTX_HELP/LITERATR.HLP"},
    {143, "RTX_HELP/BIOCHEM.HLP"},  {163, "RTX_HELP/ELEKTROC.HLP"}, {146, "RTX_HELP/FUNKTION.HLP"},
    {149, "RTX_HELP/LGS_MAT.HLP"},  {145, "RTX_HELP/M_GRAPH.HLP"},  {144, "RTX_HELP/MESSWERT.HLP"},
    {151, "RTX_HELP/PH_WERT.HLP"},  {157, "RTX_HELP/PSE.HLP"},      {159, "RTX_HELP/KINETIK.HLP"},
    {152, "RTX_HELP/STOECHEO.HLP"}, {150, "RTX_HELP/THERMOCH.HLP"}, {138, kQuickOverview},
    {167, "RTX_HELP/USERIDEA.HLP"},
}};

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The quick overview lives in the working folder; the copy shipped with the
// program stands in when the working folder has none.
std::string HelpPath(const State& state, std::string_view name) {
    const std::string folder = state.shell.programFolder + "/";
    if (name == kQuickOverview) {
        if (IsRegularFile(std::string(name))) return std::string(name);
        return folder + "RTX_HELP/" + std::string(name);
    }
    return folder + std::string(name);
}

bool TooLarge(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > kLargestHelpFile;
}

void ShowHelpFailure(State& state, std::string_view name, std::string_view reason) {
    const std::string message = "Die Hilfedatei " + std::string(name) + " " + std::string(reason);
    ui::MessageBox(state.shell.mainWindow, message, "Hilfe nicht verfügbar", ui::Icon::Warning);
}

}  // namespace

std::span<const HelpEntry> HelpEntries() { return kHelpTable; }

void OpenHelpFile(State& state, std::string_view name) {
    const std::string path = HelpPath(state, name);
    if (TooLarge(path)) {
        ShowHelpFailure(state, name, "ist zu groß.");
        return;
    }
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        ShowHelpFailure(state, name, "wurde nicht gefunden.");
        return;
    }
    ui::ShowHelp(name, *text);
}

}  // namespace rtx

// Reading the script up front and opening the transcript.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"

namespace ui::script {

namespace {

std::optional<std::string> ReadAll(std::istream& in) {
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadScriptBytes(const std::string& path) {
    if (path == "-") return ReadAll(std::cin);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        std::cerr << "Das Skript \"" << path << "\" ist ein Ordner.\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "Das Skript \"" << path << "\" lässt sich nicht öffnen: " << std::strerror(errno)
                  << "\n";
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadAll(in);
    if (!bytes) std::cerr << "Das Skript \"" << path << "\" lässt sich nicht lesen.\n";
    return bytes;
}

}  // namespace

std::unique_ptr<ScriptBackend> MakeScriptBackend(const ScriptOptions& options) {
    std::optional<std::string> bytes = ReadScriptBytes(options.scriptPath);
    if (!bytes) return nullptr;
    Script script = ReadScript(*bytes);
    if (options.transcriptPath.empty()) return std::make_unique<ScriptBackend>(std::move(script), std::cout);
    auto file = std::make_unique<std::ofstream>(options.transcriptPath, std::ios::binary | std::ios::trunc);
    if (!*file) {
        std::cerr << "Die Mitschrift \"" << options.transcriptPath
                  << "\" lässt sich nicht anlegen: " << std::strerror(errno) << "\n";
        return nullptr;
    }
    return std::make_unique<ScriptBackend>(std::move(script), std::move(file));
}

}  // namespace ui::script

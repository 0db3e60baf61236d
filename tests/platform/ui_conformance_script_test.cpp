// The ui contracts on the script backend: each gesture becomes a script line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/script/key_names.h"
#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"
#include "support/ui_conformance.h"

namespace ui::script {
namespace {

std::string ScriptLine(const conformance::Gesture& gesture) {
    const auto point = [](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    switch (gesture.kind) {
        case conformance::Gesture::Kind::Key:
            return "key " + KeyName(gesture.key);
        case conformance::Gesture::Kind::DoubleClick:
            return "dblclick " + point(gesture.from);
        case conformance::Gesture::Kind::Drag:
            return "drag " + point(gesture.from) + " " + point(gesture.to);
        case conformance::Gesture::Kind::Menu:
            return "menu " + std::to_string(gesture.command);
    }
    return {};
}

class ScriptDriver final : public conformance::Driver {
public:
    void Run(const WindowSpec& spec, WindowProcedure& procedure,
             const std::vector<conformance::Gesture>& gestures) override {
        std::string script;
        for (const conformance::Gesture& gesture : gestures) script += ScriptLine(gesture) + "\n";
        std::ostringstream transcript;
        ScriptBackend backend(ReadScript(script), transcript);
        InstallBackend(&backend);
        CreateAppWindow(spec, procedure);
        RunEventLoop();
        InstallBackend(nullptr);
        EXPECT_EQ(backend.ExitStatus(), 0) << transcript.str();
    }
};

TEST(UiConformance, ScriptBackendKeepsTheContracts) {
    ScriptDriver driver;
    conformance::RunAllCases(driver);
}

}  // namespace
}  // namespace ui::script

#pragma once
// A script backend installed for one test: the script's lines answer the
// dialogs and boxes the code under test opens; the transcript shows them.

#include <sstream>
#include <string>
#include <string_view>

#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"
#include "shell/state.h"
#include "stoichiometry/element_table.h"

namespace rtx::testing {

class ScriptRun final {
public:
    explicit ScriptRun(std::string_view script) : backend_(ui::script::ReadScript(script), transcript_) {
        ui::InstallBackend(&backend_);
        LoadElementSymbols(state.stoich.elements);
        InitElementTable(state.stoich.elements);
    }
    ~ScriptRun() { ui::InstallBackend(nullptr); }
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;
    std::string Transcript() const { return transcript_.str(); }
    int ExitStatus() const { return backend_.ExitStatus(); }
    State state;

private:
    std::ostringstream transcript_;
    ui::script::ScriptBackend backend_;
};

}  // namespace rtx::testing

// The formula identifier and the ion information on arbitrary typed text:
// every outcome is a message or a named result, and nothing reads outside
// its text or table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "periodic/formula_exerciser.h"
#include "periodic/formula_identifier.h"
#include "periodic/ion_information.h"

namespace {

constexpr std::size_t kLargestInput = 300;

const rtx::ElementTable& Elements() {
    static const rtx::ElementTable elements = fuzz::StartElementTable();
    return elements;
}

void CheckIdentifier(const std::string& text) {
    const rtx::IdentifierOutcome outcome = rtx::IdentifyFormula(Elements(), text);
    if (outcome.message) {
        fuzz::Require(!outcome.message->text.empty() && !outcome.message->caption.empty());
        return;
    }
    fuzz::Require(!outcome.formulaLine.empty() && !outcome.resultLine.empty());
}

void CheckIonInformation(const rtx::IonInformation& info) {
    fuzz::Require(info.result.has_value() != !info.messages.empty());
    if (info.result) fuzz::Require(info.result->lines.size() == 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckIdentifier(text);
    CheckIonInformation(rtx::CationInformation(Elements(), text));
    CheckIonInformation(rtx::AnionInformation(text));
    const rtx::AnionPart part = rtx::CountAnion(text, static_cast<int>(size % 4));
    fuzz::Require(part.anion == nullptr || part.count >= 0);
    rtx::ExerciseTask task;
    task.z = 26;
    task.cationSymbol = "Fe";
    task.valences = rtx::CationValences(26);
    task.anion = rtx::AnionByNumber(static_cast<int>(size % rtx::kAnionCount) + 1);
    const rtx::AnswerCheck check = rtx::CheckAnswer(Elements(), task, text);
    fuzz::Require(check.right || check.correction.starts_with("Richtig wäre :  "));
    return 0;
}

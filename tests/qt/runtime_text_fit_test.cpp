// The texts the program writes into dialog controls while it runs must fit
// them as well as the fixed ones: each control gets the longest text it can
// be given and must show it whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "periodic/element_properties.h"
#include "periodic/element_record.h"
#include "periodic/formula_exerciser.h"
#include "periodic/ion_tables.h"
#include "periodic/periodic_fixture.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/template_dialog.h"
#include "qt/text_fit.h"
#include "resources/periodic_dialogs.h"
#include "resources/shell_dialogs.h"

namespace ui::qt {
namespace {

struct RunTimeText {
    int id;
    std::string text;
};

// Builds the template, writes each text into its control and checks it fits.
void ExpectTextsFit(const ui::DialogTemplate& dialogTemplate, const std::vector<RunTimeText>& texts) {
    OwnerModality modality;
    SilentProcedure procedure;
    TemplateDialog dialog(dialogTemplate, procedure, DialogKind::Modal, modality, nullptr);
    for (const RunTimeText& entry : texts) {
        SCOPED_TRACE(dialogTemplate.name + " control " + std::to_string(entry.id));
        dialog.SetText(entry.id, entry.text);
        const auto* control = dialog.findChild<QWidget*>(QString::number(entry.id));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Misfit(*control), "") << '"' << entry.text << '"';
    }
}

// Of all the exerciser's tasks, the longest question and the longest
// correction it can show.
std::vector<RunTimeText> LongestExerciserTexts() {
    const rtx::ElementTable& elements = rtx::testing::StartElements();
    std::string question;
    std::string correction;
    for (int z = 1; z <= rtx::kTableElements; ++z) {
        if (rtx::CationValences(z).empty()) continue;
        for (int n = 1; n <= rtx::kAnionCount; ++n) {
            const rtx::ExerciseTask task{z, rtx::WrittenSymbol(elements, z), rtx::CationValences(z),
                                         rtx::AnionByNumber(n)};
            const std::string asked = rtx::ExerciseQuestion(task);
            const std::string right = rtx::CheckAnswer(elements, task, "?").correction;
            if (asked.size() > question.size()) question = asked;
            if (right.size() > correction.size()) correction = right;
        }
    }
    return {{108, question}, {101, correction}};
}

TEST(RunTimeTextFit, QuantityPromptHoldsTheLongestFormula) {
    const std::string formula =
        std::string("C12H22O11C12H22O11C12H22O11C12H22O11C12H22O11CH2CH2CH2CH3").substr(0, 58);
    ExpectTextsFit(rtx::res::MengeEing(), {{65534, "Menge " + formula + " eingeben :"}});
}

TEST(RunTimeTextFit, ExerciserShowsItsVerdictsWhole) {
    std::vector<RunTimeText> texts = LongestExerciserTexts();
    // The exerciser reads at most 39 characters of an answer and quotes them back.
    const std::string answer = std::string("C12H22O11C12H22O11C12H22O11C12H22O11C12H22O11").substr(0, 39);
    texts.push_back({107, "Ihre Formel : " + answer + " ist leider falsch !"});
    texts.push_back({102, "  - Leider falsch, bitte [Weiter] anklicken -"});
    ExpectTextsFit(rtx::res::ZyExerciser(), texts);
}

}  // namespace
}  // namespace ui::qt

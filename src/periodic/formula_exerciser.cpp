#include "periodic/formula_exerciser.h"

#include <numeric>

#include "periodic/element_properties.h"
#include "periodic/element_record.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kOverkillCations = 90;
constexpr int kMediumCations = 56;
constexpr int kOverkillAnions = 68;
constexpr int kMediumAnions = 44;
constexpr int kFirstLeftOut = 59;  // x of the next task's draw, Z = x + 2
constexpr int kLastLeftOut = 79;
constexpr const char* kLeaveBlank = "-";

// r·n/32768 in integer arithmetic: 0..n-1.
int Draw(ExerciseRandom& random, int n) { return random.Next() * n / kExerciseRandomRange; }

int DrawAnion(ExerciseRandom& random, ExerciseLevel level) {
    // Anion 1 (sulfate) is never asked.
    return 2 + Draw(random, level == ExerciseLevel::Overkill ? kOverkillAnions : kMediumAnions);
}

ExerciseTask MakeTask(const ElementTable& elements, int z, int anionNumber) {
    ExerciseTask task;
    task.z = z;
    task.cationSymbol = WrittenSymbol(elements, z);
    task.valences = CationValences(z);
    task.anion = AnionByNumber(anionNumber);
    return task;
}

unsigned Seed(int value) { return static_cast<unsigned>(value); }

// A polyatomic anion is bracketed when it occurs more than once.
bool Monatomic(const ElementTable& elements, std::string_view formula) {
    return formula.size() <= 2 && FindSymbolSlot(elements, formula) != 0;
}

std::string Formula(const ExerciseTask& task, int charge, bool monatomic) {
    const int anionCharge = -task.anion->charge;
    const std::string_view anion = task.anion->formula;
    if (charge == anionCharge) return task.cationSymbol + std::string(anion);
    const int common = std::lcm(charge, anionCharge);
    const int cations = common / charge;
    const int anions = common / anionCharge;
    std::string formula = task.cationSymbol;
    if (cations > 1) formula += std::to_string(cations);
    if (anions < 2) return formula + std::string(anion);
    if (monatomic) return formula + std::string(anion) + std::to_string(anions);
    return formula + "(" + std::string(anion) + ")" + std::to_string(anions);
}

}  // namespace

ExerciseTask ChooseOpeningTask(const ElementTable& elements, ExerciseRandom& random, ClockTime clock,
                               ExerciseLevel level) {
    random.SeedFromClock(Seed(clock.seconds * 357));
    const int cations = level == ExerciseLevel::Overkill ? kOverkillCations : kMediumCations;
    int z = 0;
    do {
        z = 2 + Draw(random, cations);
    } while (CationValences(z).empty());
    random.SeedFromClock(Seed(clock.hundredths * 193));
    return MakeTask(elements, z, DrawAnion(random, level));
}

ExerciseTask ChooseNextTask(const ElementTable& elements, ExerciseRandom& random, ClockTime clock,
                            ExerciseLevel level) {
    random.SeedFromClock(Seed(clock.seconds * 357 + clock.hundredths + clock.minutes));
    int z = 0;
    do {
        const int x = Draw(random, kOverkillCations);
        const bool leftOut = level == ExerciseLevel::Medium && x >= kFirstLeftOut && x <= kLastLeftOut;
        z = leftOut ? 0 : x + 2;
    } while (CationValences(z).empty());
    return MakeTask(elements, z, DrawAnion(random, level));
}

std::string ExerciseQuestion(const ExerciseTask& task) {
    return "Wie lautet Formel für " + ElementName(task.z) + "-" + std::string(task.anion->name) + " ?";
}

std::vector<std::string> ExpectedFormulas(const ElementTable& elements, const ExerciseTask& task) {
    std::vector<std::string> formulas;
    const bool monatomic = Monatomic(elements, task.anion->formula);
    for (char digit : task.valences) formulas.push_back(Formula(task, digit - '0', monatomic));
    return formulas;
}

AnswerCheck CheckAnswer(const ElementTable& elements, const ExerciseTask& task, std::string_view answer) {
    std::string text(answer);
    RemoveBlanks(text);
    AnswerCheck check{false, "Richtig wäre :  "};
    for (const std::string& formula : ExpectedFormulas(elements, task)) {
        if (formula == text) return {true, {}};
        check.correction += formula + "  ";
    }
    return check;
}

const ExerciserScreen& FormulaExerciser::Open(ClockTime clock) {
    task_ = ChooseOpeningTask(elements_, random_, clock, level_);
    screen_ = {ExerciseQuestion(task_), kLeaveBlank, kLeaveBlank, "", ExerciserFocus::Answer};
    wrongAnswerShown_ = false;
    return screen_;
}

const ExerciserScreen& FormulaExerciser::Continue(std::string_view answer, ExerciseLevel marked,
                                                  ClockTime clock) {
    if (wrongAnswerShown_) {
        // The correction has been read: on to the task chosen meanwhile.
        wrongAnswerShown_ = false;
        screen_ = {ExerciseQuestion(task_), kLeaveBlank, kLeaveBlank, "", ExerciserFocus::Answer};
        return screen_;
    }
    level_ = marked;
    std::string text(answer);
    RemoveBlanks(text);
    if (!answer.empty()) {
        const AnswerCheck check = CheckAnswer(elements_, task_, text);
        if (check.right) {
            screen_.verdict = "Gratuliere, vorherige Formel war richtig !";
            screen_.correction = kLeaveBlank;
            screen_.focus = ExerciserFocus::Answer;
        } else {
            screen_.verdict = "Ihre Formel : " + text + " ist leider falsch !";
            screen_.correction = check.correction;
            screen_.focus = ExerciserFocus::Continue;
            wrongAnswerShown_ = true;
        }
    }
    task_ = ChooseNextTask(elements_, random_, clock, level_);
    if (wrongAnswerShown_) {
        screen_.answer = "  - Leider falsch, bitte [Weiter] anklicken -";
    } else {
        screen_.answer.clear();
        screen_.question = ExerciseQuestion(task_);
    }
    return screen_;
}

}  // namespace rtx

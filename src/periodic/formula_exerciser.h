#pragma once
// The formula exerciser: it names a salt of a randomly chosen cation and
// anion, asks for its formula and checks the answer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "periodic/exercise_random.h"
#include "periodic/ion_tables.h"
#include "stoichiometry/element_table.h"

namespace rtx {

enum class ExerciseLevel : std::uint8_t { Medium = 1, Overkill = 2 };  // "Mittel", "Prof-Overkill"

// The clock's reading the exerciser seeds its numbers from.
struct ClockTime {
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

struct ExerciseTask {
    int z = 0;
    std::string cationSymbol;   // without the blank of a one-letter symbol
    std::string_view valences;  // the cation's usual charges
    const AnionEntry* anion = nullptr;
};

// The first task of a dialog: the generator is seeded from the seconds for
// the cation and from the hundredths for the anion.
ExerciseTask ChooseOpeningTask(const ElementTable& elements, ExerciseRandom& random, ClockTime clock,
                               ExerciseLevel level);
// The task after an answer: one seed from the whole reading; the medium
// level leaves out the elements 61 to 81.
ExerciseTask ChooseNextTask(const ElementTable& elements, ExerciseRandom& random, ClockTime clock,
                            ExerciseLevel level);

// "Wie lautet Formel für : Natrium-chlorid ?".
std::string ExerciseQuestion(const ExerciseTask& task);

// The right formulas, one per usual charge of the cation: "FeCl2", "FeCl3".
std::vector<std::string> ExpectedFormulas(const ElementTable& elements, const ExerciseTask& task);

struct AnswerCheck {
    bool right = false;
    std::string correction;  // "Richtig wäre :  FeCl2  FeCl3  " for a wrong answer
};
// The answer with its blanks removed against the right formulas.
AnswerCheck CheckAnswer(const ElementTable& elements, const ExerciseTask& task, std::string_view answer);

// What the exerciser dialog shows.
enum class ExerciserFocus { Answer, Continue };
struct ExerciserScreen {
    std::string question;    // 108
    std::string verdict;     // 107
    std::string correction;  // 101
    std::string answer;      // 102
    ExerciserFocus focus = ExerciserFocus::Answer;
};

// The exerciser dialog's course from opening to "Schluß"; `level` is the
// program's level, which outlives the dialog.
class FormulaExerciser final {
public:
    FormulaExerciser(const ElementTable& elements, ExerciseRandom& random, ExerciseLevel& level)
        : elements_(elements), random_(random), level_(level) {}

    const ExerciserScreen& Open(ClockTime clock);
    // "Weiter" with the answer field's text and the level marked in the dialog.
    const ExerciserScreen& Continue(std::string_view answer, ExerciseLevel marked, ClockTime clock);

    const ExerciseTask& Task() const { return task_; }
    bool WrongAnswerShown() const { return wrongAnswerShown_; }

private:
    const ElementTable& elements_;
    ExerciseRandom& random_;
    ExerciseLevel& level_;
    ExerciseTask task_;
    ExerciserScreen screen_;
    bool wrongAnswerShown_ = false;
};

}  // namespace rtx

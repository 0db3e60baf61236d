#include "periodic/formula_exerciser.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "periodic/element_record.h"
#include "periodic/periodic_fixture.h"

namespace rtx {
namespace {

using testing::StartElements;

// Hands out the numbers it is given and records the seeds it receives.
class ScriptedRandom final : public ExerciseRandom {
public:
    explicit ScriptedRandom(std::deque<int> numbers) : numbers_(std::move(numbers)) {}
    void SeedFromClock(unsigned seed) override { seeds.push_back(seed); }
    int Next() override {
        const int number = numbers_.front();
        numbers_.pop_front();
        return number;
    }
    std::vector<unsigned> seeds;

private:
    std::deque<int> numbers_;
};

// The random number that draws index k of n.
int For(int k, int n) { return (k * 32768 + n - 1) / n; }

ExerciseTask Task(int z, const char* anion) {
    ExerciseTask task;
    task.z = z;
    task.cationSymbol = WrittenSymbol(StartElements(), z);
    task.valences = CationValences(z);
    task.anion = LookupAnion(anion);
    return task;
}

TEST(FormulaExerciserTest, ExpectedFormulas) {
    const struct {
        int z;
        const char* anion;
        std::vector<std::string> formulas;
    } cases[] = {
        {11, "Cl", {"NaCl"}},
        {20, "NO3", {"Ca(NO3)2"}},
        {13, "O", {"Al2O3"}},
        {13, "C", {"Al4C3"}},
        {26, "Cl", {"FeCl2", "FeCl3"}},
        {11, "TeO6", {"Na6TeO6"}},
        {11, "SiO4", {"Na4SiO4"}},
        {20, "PO4", {"Ca3(PO4)2"}},
        {19, "MnO4", {"KMnO4"}},
        {26, "SO4", {"FeSO4", "Fe2(SO4)3"}},
        {50, "O", {"SnO", "SnO2"}},
        {20, "N", {"Ca3N2"}},
        {25, "O", {"MnO", "MnO2", "Mn2O5", "Mn2O7"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpectedFormulas(StartElements(), Task(c.z, c.anion)), c.formulas) << c.z;
}

TEST(FormulaExerciserTest, CheckingAnAnswer) {
    const ExerciseTask iron = Task(26, "Cl");
    EXPECT_TRUE(CheckAnswer(StartElements(), iron, "FeCl2").right);
    EXPECT_TRUE(CheckAnswer(StartElements(), iron, " Fe Cl3 ").right);
    const AnswerCheck wrong = CheckAnswer(StartElements(), iron, "FeCl");
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.correction, "Richtig wäre :  FeCl2  FeCl3  ");
    EXPECT_FALSE(CheckAnswer(StartElements(), iron, "fecl2").right);
    EXPECT_EQ(CheckAnswer(StartElements(), Task(11, "Cl"), "").correction, "Richtig wäre :  NaCl  ");
}

TEST(FormulaExerciserTest, TasksFollowTheDrawsAndTheClock) {
    // Medium level: helium has no charges and is drawn again; sodium is
    // index 9 of 56, chloride anion 4 is index 2 of 44.
    ScriptedRandom random({For(0, 56), For(9, 56), For(2, 44)});
    const ExerciseTask task = ChooseOpeningTask(StartElements(), random, {12, 34, 56}, ExerciseLevel::Medium);
    EXPECT_EQ(task.z, 11);
    EXPECT_EQ(task.cationSymbol, "Na");
    EXPECT_EQ(task.anion->formula, "Cl");
    EXPECT_EQ(random.seeds, (std::vector<unsigned>{34 * 357, 56 * 193}));
    EXPECT_EQ(ExerciseQuestion(task), "Wie lautet Formel für : Natrium-chlorid ?");

    // The next task at medium level leaves out x from 59 to 79 (Z 61 to 81).
    ScriptedRandom next({For(59, 90), For(79, 90), For(80, 90), For(67, 68)});
    const ExerciseTask lead = ChooseNextTask(StartElements(), next, {12, 34, 56}, ExerciseLevel::Medium);
    EXPECT_EQ(lead.z, 82);
    EXPECT_EQ(lead.anion->formula, "ClO4");  // anion 2 + 43
    EXPECT_EQ(next.seeds, (std::vector<unsigned>{34 * 357 + 56 + 12}));
    ScriptedRandom overkill({For(59, 90), For(67, 68)});
    const ExerciseTask promethium =
        ChooseNextTask(StartElements(), overkill, {0, 0, 0}, ExerciseLevel::Overkill);
    EXPECT_EQ(promethium.z, 61);
    EXPECT_EQ(promethium.anion->formula, "V2O7");
}

TEST(FormulaExerciserTest, NeverSulfateNeverHydrogenAndOnlyCationsWithCharges) {
    ExerciseGenerator random;
    std::set<int> anions;
    for (int second = 0; second < 60; ++second) {
        for (ExerciseLevel level : {ExerciseLevel::Medium, ExerciseLevel::Overkill}) {
            const ClockTime clock{second % 7, second, (second * 13) % 100};
            for (const ExerciseTask& task : {ChooseOpeningTask(StartElements(), random, clock, level),
                                             ChooseNextTask(StartElements(), random, clock, level)}) {
                EXPECT_GE(task.z, 2);
                EXPECT_FALSE(task.valences.empty());
                ASSERT_NE(task.anion, nullptr);
                EXPECT_NE(task.anion->formula, "SO4");
                anions.insert(static_cast<int>(task.anion - AnionByNumber(1)) + 1);
            }
        }
    }
    EXPECT_EQ(*anions.begin(), 2);
    EXPECT_LE(*anions.rbegin(), 69);
}

TEST(FormulaExerciserTest, AFixedSeedIgnoresTheClock) {
    ExerciseGenerator fixed;
    fixed.FixSeed(7);
    ExerciseGenerator same;
    same.FixSeed(7);
    fixed.SeedFromClock(12345);
    EXPECT_EQ(fixed.Next(), same.Next());
    ExerciseGenerator clocked;
    clocked.SeedFromClock(7);
    ExerciseGenerator reference;
    reference.FixSeed(7);
    EXPECT_EQ(clocked.Next(), reference.Next());
    for (int i = 0; i < 1000; ++i) {
        const int number = clocked.Next();
        EXPECT_GE(number, 0);
        EXPECT_LT(number, 32768);
    }
}

TEST(FormulaExerciserTest, DialogCourse) {
    ExerciseLevel level = ExerciseLevel::Overkill;
    // Opening at the kept level: iron (index 24 of 90) with chloride; then
    // sodium (x = 9) with nitrate (anion 2); then calcium with oxide.
    ScriptedRandom random(
        {For(24, 90), For(2, 68), For(9, 90), For(0, 44), For(18, 90), For(6, 44), For(11, 90), For(0, 44)});
    FormulaExerciser exerciser(StartElements(), random, level);
    const ExerciserScreen& opened = exerciser.Open({1, 2, 3});
    EXPECT_EQ(opened.question, "Wie lautet Formel für : Eisen-chlorid ?");
    EXPECT_EQ(opened.verdict, "-");
    EXPECT_EQ(opened.correction, "-");
    EXPECT_EQ(opened.answer, "");
    EXPECT_EQ(opened.focus, ExerciserFocus::Answer);

    // A right answer: congratulations and the next question at the marked level.
    const ExerciserScreen& right = exerciser.Continue("FeCl3", ExerciseLevel::Medium, {1, 2, 3});
    EXPECT_EQ(level, ExerciseLevel::Medium);
    EXPECT_EQ(right.verdict, "Gratuliere, vorherige Formel war richtig !");
    EXPECT_EQ(right.correction, "-");
    EXPECT_EQ(right.question, "Wie lautet Formel für : Natrium-nitrat ?");
    EXPECT_EQ(right.focus, ExerciserFocus::Answer);

    // A wrong answer: the correction, the old question and a hint in the field.
    const ExerciserScreen& wrong = exerciser.Continue("Na(NO3)2", ExerciseLevel::Medium, {1, 2, 3});
    EXPECT_EQ(wrong.verdict, "Ihre Formel : Na(NO3)2 ist leider falsch !");
    EXPECT_EQ(wrong.correction, "Richtig wäre :  NaNO3  ");
    EXPECT_EQ(wrong.question, "Wie lautet Formel für : Natrium-nitrat ?");
    EXPECT_EQ(wrong.answer, "  - Leider falsch, bitte [Weiter] anklicken -");
    EXPECT_EQ(wrong.focus, ExerciserFocus::Continue);
    EXPECT_TRUE(exerciser.WrongAnswerShown());

    // "Weiter" after the correction shows the task chosen meanwhile.
    const ExerciserScreen& after = exerciser.Continue("ignored", ExerciseLevel::Overkill, {1, 2, 3});
    EXPECT_EQ(level, ExerciseLevel::Medium);
    EXPECT_EQ(after.question, "Wie lautet Formel für : Calcium-oxid ?");
    EXPECT_EQ(after.verdict, "-");
    EXPECT_EQ(after.correction, "-");
    EXPECT_EQ(after.answer, "");
    EXPECT_FALSE(exerciser.WrongAnswerShown());

    // An empty answer only moves on to the next task.
    const ExerciserScreen& skipped = exerciser.Continue("", ExerciseLevel::Medium, {1, 2, 3});
    EXPECT_EQ(skipped.question, "Wie lautet Formel für : Aluminium-nitrat ?");
    EXPECT_EQ(skipped.verdict, "-");
}

}  // namespace
}  // namespace rtx

#include "periodic/periodic_dialogs.h"

#include <chrono>
#include <ctime>

#include "periodic/element_record.h"
#include "periodic/formula_exerciser.h"
#include "resources/periodic_dialogs.h"
#include "shell/centre_dialog.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kClose = 2;  // Escape and the title bar's close button

class ElementDialog final : public ui::DialogProcedure {
public:
    explicit ElementDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "ELEMENT_DIALOG"; }

    void OnInit(ui::DialogHandle& dialog) override {
        const ElementRecord record = ElementRecordOf(state_.stoich.elements, state_.periodic.selectedElement);
        dialog.SetText(65436, record.name);
        dialog.SetText(65435, record.symbol);
        dialog.SetText(65429, record.atomicNumber);
        dialog.SetText(65434, record.group);
        dialog.SetText(65427, record.mass);
        dialog.SetText(65433, record.meltingPoint);
        dialog.SetText(65432, record.boilingPoint);
        dialog.SetText(65428, record.density);
        dialog.SetText(65431, record.electronegativity);
        CentreDialog(dialog, state_.shell.screenSize);
        dialog.SetFocus(kOk);
    }

    // The picture button 580 is decoration only.
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification == ui::Notification::Clicked && (id == kOk || id == kClose)) dialog.End(1);
    }

private:
    State& state_;
};

constexpr int kFirstGroupRadio = 105;  // "1" to "8": 105 to 112
constexpr int kFirstKindBox = 113;     // Hauptgruppe, Nebengruppe, Lanthonoide, Actinoide
constexpr int kGroupCount = 8;
constexpr int kKindCount = 4;

class GroupDialog final : public ui::DialogProcedure {
public:
    explicit GroupDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "GRUPPEN_DIALOG"; }
    bool Chosen() const { return chosen_; }

    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetChecked(kFirstGroupRadio, true);
        for (int i = 0; i < kKindCount; ++i) dialog.SetChecked(kFirstKindBox + i, false);
        state_.periodic.groupKind = GroupKind::None;
        CentreDialog(dialog, state_.shell.screenSize);
        dialog.SetFocus(kOk);
    }

    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id >= kFirstKindBox && id < kFirstKindBox + kKindCount) {
            KeepFirstMarkedBox(dialog);
        } else if (id == kOk) {
            for (int i = 0; i < kGroupCount; ++i) {
                if (dialog.IsChecked(kFirstGroupRadio + i)) state_.periodic.groupNumber = i + 1;
            }
            chosen_ = true;
            dialog.End(1);
        } else if (id == kClose) {
            dialog.End(1);
        }
    }

private:
    // The first marked box in the order 113 to 116 wins; the others are cleared.
    void KeepFirstMarkedBox(ui::DialogHandle& dialog) {
        const GroupKind kind =
            FirstMarkedKind(dialog.IsChecked(kFirstKindBox), dialog.IsChecked(kFirstKindBox + 1),
                            dialog.IsChecked(kFirstKindBox + 2), dialog.IsChecked(kFirstKindBox + 3));
        state_.periodic.groupKind = kind;
        for (int i = 0; i < kKindCount; ++i)
            dialog.SetChecked(kFirstKindBox + i, static_cast<int>(kind) == i + 1);
    }

    State& state_;
    bool chosen_ = false;
};

constexpr int kGoOn = 65484;    // "Ich geb nicht auf !"
constexpr int kFinish = 65482;  // "Schluß"

class IdentifierDialog final : public ui::DialogProcedure {
public:
    explicit IdentifierDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "IDENTIFIER_DIALOG"; }

    void OnInit(ui::DialogHandle& dialog) override {
        state_.periodic.identifierRepeat = 1;
        dialog.SetText(65485, state_.dialogs.dialogTitle);
        dialog.SetText(65486, state_.dialogs.firstLabel);
        CentreDialog(dialog, state_.shell.screenSize);
        dialog.SetFocus(kGoOn);
    }

    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kFinish || id == kClose) state_.periodic.identifierRepeat = 2;
        if (id == kFinish || id == kClose || id == kGoOn) dialog.End(1);
    }

private:
    State& state_;
};

constexpr int kQuestion = 108;
constexpr int kVerdict = 107;
constexpr int kCorrection = 101;
constexpr int kAnswer = 102;
constexpr int kMedium = 103;
constexpr int kContinue = 105;
constexpr int kStop = 106;
constexpr std::size_t kAnswerChars = 39;

ClockTime ReadClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now.time_since_epoch() % std::chrono::seconds(1);
    const auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10;
    return {local.tm_min, local.tm_sec, static_cast<int>(hundredths)};
}

class ExerciserDialog final : public ui::DialogProcedure {
public:
    explicit ExerciserDialog(State& state)
        : state_(state),
          exerciser_(state.stoich.elements, state.periodic.exerciseRandom, state.periodic.exerciseLevel) {}
    std::string_view Name() const override { return "EXERCISER_DIALOG"; }

    void OnInit(ui::DialogHandle& dialog) override {
        Show(dialog, exerciser_.Open(ReadClock()));
        dialog.SetChecked(kMedium, true);
        CentreDialog(dialog, state_.shell.screenSize);
    }

    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kContinue) {
            const ExerciseLevel marked =
                dialog.IsChecked(kMedium) ? ExerciseLevel::Medium : ExerciseLevel::Overkill;
            Show(dialog, exerciser_.Continue(dialog.Text(kAnswer, kAnswerChars), marked, ReadClock()));
        } else if (id == kStop || id == kClose) {
            state_.periodic.identifierRepeat = 2;
            dialog.End(1);
        }
    }

private:
    static void Show(ui::DialogHandle& dialog, const ExerciserScreen& screen) {
        dialog.SetText(kQuestion, screen.question);
        dialog.SetText(kVerdict, screen.verdict);
        dialog.SetText(kCorrection, screen.correction);
        dialog.SetText(kAnswer, screen.answer);
        dialog.SetFocus(screen.focus == ExerciserFocus::Answer ? kAnswer : kContinue);
    }

    State& state_;
    FormulaExerciser exerciser_;
};

}  // namespace

void RunElementDialog(State& state, ui::Window* owner) {
    ElementDialog dialog(state);
    ui::RunModalDialog(res::ElementDialog(), dialog, owner);
}

bool RunGroupDialog(State& state, ui::Window* owner) {
    GroupDialog dialog(state);
    ui::RunModalDialog(res::GruppenWahl(), dialog, owner);
    return dialog.Chosen();
}

void RunIdentifierDialog(State& state, ui::Window* owner) {
    IdentifierDialog dialog(state);
    ui::RunModalDialog(res::ZxIdent(), dialog, owner);
}

void RunExerciserDialog(State& state, ui::Window* owner) {
    ExerciserDialog dialog(state);
    ui::RunModalDialog(res::ZyExerciser(), dialog, owner);
}

}  // namespace rtx

#include "biochem/biochem_dialogs.h"

#include "resources/biochem_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/input_dialog.h"

namespace rtx {

namespace {

class SequenceSourceDialog final : public InputDialog {
public:
    SequenceSourceDialog(State& state, SequenceKind kind, ui::Window* owner)
        : InputDialog(state, "BIO_QUELLE", owner), kind_(kind) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(res::kBioSourceLine, kind_ == SequenceKind::Polypeptide
                                                ? "Polypeptid-Sequenz analysieren"
                                                : "Nucleotid-Sequenz analysieren");
        dialog.SetChecked(res::kBioSourceFile, true);
        dialog.SetChecked(res::kBioSourceTyped, false);
        Centre(dialog);
        dialog.SetFocus(res::kBioSourceFile);
    }
    std::optional<SequenceSource> source;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        source = dialog.IsChecked(res::kBioSourceTyped) ? SequenceSource::Typed : SequenceSource::File;
        dialog.End(1);
    }
    SequenceKind kind_;
};

class NucleotideTypeDialog final : public ui::DialogProcedure {
public:
    explicit NucleotideTypeDialog(const State& state) : screen_(state.shell.screenSize) {}
    std::string_view Name() const override { return "NUCLEOTID_TYP"; }
    void OnInit(ui::DialogHandle& dialog) override {
        CentreDialog(dialog, screen_);
        dialog.SetFocus(1);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification) override {
        if (id != 1 && id != 2) return;
        kind = id == 1 ? SequenceKind::Dna : SequenceKind::Rna;
        dialog.End(1);
    }
    SequenceKind kind = SequenceKind::Rna;

private:
    ui::Size screen_;
};

}  // namespace

std::optional<SequenceSource> RunSequenceSourceDialog(State& state, SequenceKind kind, ui::Window* owner) {
    SequenceSourceDialog dialog(state, kind, owner);
    ui::RunModalDialog(res::BioQuelle(), dialog, owner);
    return dialog.source;
}

SequenceKind RunNucleotideTypeDialog(State& state, ui::Window* owner) {
    NucleotideTypeDialog dialog(state);
    ui::RunModalDialog(res::NucleotidTyp(), dialog, owner);
    return dialog.kind;
}

}  // namespace rtx

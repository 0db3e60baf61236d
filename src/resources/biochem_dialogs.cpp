#include "resources/biochem_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

const ui::DialogTemplate& BioQuelle() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("BIO_QUELLE", "Biochemische Sequenzen auswerten", {180, 86});
        d.controls = {
            Text(kBioSourceLine, "", {8, 6, 164, 10}),
            Control(ui::ControlKind::GroupBox, kStaticId, "", {6, 18, 168, 36}),
            Control(ui::ControlKind::RadioButton, kBioSourceFile, "Biochem. Sequenz-&Datei (ASCII) laden",
                    {12, 24, 156, 10}),
            Control(ui::ControlKind::RadioButton, kBioSourceTyped, "Biochem. Sequenz-&Eingabe verwenden",
                    {12, 38, 156, 10}),
        };
        AddOkCancel(d, 64);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& NucleotidTyp() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("NUCLEOTID_TYP", "Nucleotid-Sequenzen analysieren", {150, 56});
        d.controls = {
            Label("Wählen Sequenztyp aus :", {8, 8, 134, 10}),
            DefaultButton(1, "&DNA", {25, 32, 40, 14}),
            Button(2, "&RNA", {85, 32, 40, 14}),
        };
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res

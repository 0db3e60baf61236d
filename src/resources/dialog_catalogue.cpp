#include "resources/dialog_catalogue.h"

#include "resources/biochem_dialogs.h"
#include "resources/conversion_dialogs.h"
#include "resources/equation_dialogs.h"
#include "resources/function_dialogs.h"
#include "resources/macro_dialogs.h"
#include "resources/measurement_dialogs.h"
#include "resources/mixed_phase_dialogs.h"
#include "resources/periodic_dialogs.h"
#include "resources/ph_dialogs.h"
#include "resources/plot_dialogs.h"
#include "resources/reaction_dialogs.h"
#include "resources/shell_dialogs.h"
#include "resources/thermo_dialogs.h"

namespace rtx::res {

const std::vector<const ui::DialogTemplate*>& AllDialogTemplates() {
    static const std::vector<const ui::DialogTemplate*> templates = {
        // The shell's shared dialogs.
        &MolmassInput(),
        &Umrechnung(),
        &Werteingabe(),
        &Ergebnis(),
        &MengeEing(),
        &Zpad(),
        &Design(),
        &SymbolRow(),
        &ElementPlot(),
        // The windows' own dialogs.
        &BioQuelle(),
        &NucleotidTyp(),
        &RadioUmr(),
        &GlInput(),
        &GlSelect(),
        &TitraMlG(),
        &FunctionInput(),
        &FunctionSelect(),
        &ParserHelp(),
        &SeriesFileHelp(),
        &TestConfidence(),
        &BartlettConfidence(),
        &ReactionSystemStart(),
        &ReactionSystemEdit(),
        &FormelMacro(),
        &TexEinstell(),
        &MessFormat(),
        &MessFuellen(),
        &SpaltenWahl(),
        &WertEdit(),
        &VertrauenP(),
        &MessTex(),
        &MixtureDialog(),
        &SubstanceDialog(),
        &ElementDialog(),
        &GruppenWahl(),
        &ZxIdent(),
        &ZyExerciser(),
        &AmphDialog(),
        &GraphTyp(),
        &GraphScale(),
        &ZoomReset(),
        &ThermoRecordDialog(),
        &CpTransformDialog(),
    };
    return templates;
}

}  // namespace rtx::res

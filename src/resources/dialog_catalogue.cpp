#include "resources/dialog_catalogue.h"

#include "resources/conversion_dialogs.h"
#include "resources/equation_dialogs.h"
#include "resources/macro_dialogs.h"
#include "resources/mixed_phase_dialogs.h"
#include "resources/ph_dialogs.h"
#include "resources/shell_dialogs.h"

namespace rtx::res {

const std::vector<const ui::DialogTemplate*>& AllDialogTemplates() {
    static const std::vector<const ui::DialogTemplate*> templates = {
        &MolmassInput(), &Umrechnung(),  &Werteingabe(), &Ergebnis(),      &MengeEing(),       &Zpad(),
        &Design(),       &SymbolRow(),   &ElementPlot(), &GlInput(),       &GlSelect(),        &TitraMlG(),
        &RadioUmr(),     &FormelMacro(), &TexEinstell(), &MixtureDialog(), &SubstanceDialog(), &AmphDialog(),
    };
    return templates;
}

}  // namespace rtx::res

#include "stoichiometry/state_code.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

struct MessageCase {
    const char* name;
    StateCode code;
    const char* expected;
};

TEST(StateMessage, CopiesTheTextEmptiesOnZeroAndKeepsOnUnknown) {
    const MessageCase cases[] = {
        {"success empties", state::kOk, ""},
        {"first character", state::kFirstCharacter, " 1. Zeichen fehlerhaft ! "},
        {"empty input", state::kEmpty, " Leere Eingabe ? "},
        {"water part", state::kWaterMissing, " Kristallwasser-Anteil fehlt !"},
        {"brackets", state::kBrackets, " Klammerung fehlerhaft ! "},
        {"not solvable", state::kNotSolvable, " Gleichungssystem konnte nicht gelöst werden !"},
        {"capital", state::kCapitalExpected, " Element muß mit Großbuchstaben beginnen !"},
        {"character", state::kUnknownCharacter, " Unbekanntes Zeichen entdeckt !"},
        {"element", state::kUnknownElement, " Unbekanntes Element entdeckt !"},
        {"trial method", state::kTrialMethod, " Nach Probiermethode lösen ?"},
        {"equals sign", state::kNoEqualsSign, " Vermisse das Gleichheitszeichen ! "},
        {"sides", state::kElementsUnequal, " Elemente ungleich (Edukt-/Produktseite) !"},
        {"too many elements", state::kTooManyElements, " Max. 9 verschiedene Elemente erlaubt ! "},
        {"integer solution", state::kNoIntegerSolution, " Ganzzahlige Lösung konnte nicht erzeugt werden ! "},
        {"count too large", state::kCountTooLarge, " Anzahl zu groß ! "},
        {"unknown code keeps the buffer", kLastStateCode + 1, "vorher"},
        {"largest byte keeps the buffer", 255, "vorher"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string buffer = "vorher";
        StateMessage(c.code, buffer);
        EXPECT_EQ(buffer, c.expected);
        EXPECT_EQ(StateText(c.code), c.code <= kLastStateCode ? c.expected : "");
    }
}

}  // namespace
}  // namespace rtx

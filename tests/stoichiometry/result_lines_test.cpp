#include "stoichiometry/result_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/text_routines.h"
#include "text/workpad_format.h"

namespace rtx {
namespace {

using Lines = std::vector<std::string>;

const std::string kFormula58 = "C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6H2";

TEST(WrapResultLine, BreaksWhereNoNumberOrSpeciesIsCut) {
    const struct {
        const char* name;
        std::string line;
        Lines pieces;
    } cases[] = {
        {"a line that fits stays", std::string(69, 'x'), {std::string(69, 'x')}},
        {"the value goes on with its =",
         " Molmasse " + kFormula58 + " = 1443.27340",
         {" Molmasse " + kFormula58, "  = 1443.27340"}},
        {"the = stays with the value although it would fit",
         " Molmasse " + kFormula58.substr(0, 48) + " = 1443.27340",
         {" Molmasse " + kFormula58.substr(0, 48), "  = 1443.27340"}},
        {"an exponent's sign is no break",
         " Molmasse " + kFormula58.substr(0, 50) + " = 1.00000E+300",
         {" Molmasse " + kFormula58.substr(0, 50), "  = 1.00000E+300"}},
        {"an equation breaks after + or =",
         "4H2+3O2+N2+5C+3S+P+Cl2+F2+Br2+I2+Na+K+Ca+Li=H8O6N2C5S3PCl2F2Br2I2NaKCaLi",
         {"4H2+3O2+N2+5C+3S+P+Cl2+F2+Br2+I2+Na+K+Ca+Li=", "  H8O6N2C5S3PCl2F2Br2I2NaKCaLi"}},
        {"a typed equation breaks after + and leaves no blank behind",
         " H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 = 14H2",
         {" H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 + H2 +", "  H2 = 14H2"}},
        {"at a blank, the label before its value",
         " 1. Titration =    12.34 mg und   0.1234 mol/l " + kFormula58.substr(0, 30),
         {" 1. Titration =    12.34 mg und   0.1234 mol/l", "  " + kFormula58.substr(0, 30)}},
        {"a long formula after its label",
         " Elementanteile von " + kFormula58,
         {" Elementanteile von", "  " + kFormula58}},
        {"no break at all: cut at the line's end, nothing lost",
         std::string(150, 'H'),
         {std::string(69, 'H'), "  " + std::string(67, 'H'), "  " + std::string(14, 'H')}},
        {"characters, not bytes",
         std::string(30, 'x') + " " + std::string(37, 'x') + "ä",
         {std::string(30, 'x') + " " + std::string(37, 'x') + "ä"}},
        {"one character more",
         std::string(30, 'x') + " " + std::string(38, 'x') + "ä",
         {std::string(30, 'x'), "  " + std::string(38, 'x') + "ä"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapResultLine(c.line), c.pieces) << c.name;
}

// Every piece fits its line, and the pieces hold every character but the
// blanks at the breaks.
TEST(WrapResultLine, KeepsEveryCharacterOfRandomLines) {
    std::mt19937 random(69);
    const std::string alphabet = "HO2= +.E1ä";
    for (int round = 0; round < 2000; ++round) {
        std::string line;
        const int length = std::uniform_int_distribution<int>(0, 220)(random);
        for (int i = 0; i < length; ++i) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, 9)(random);
            line += k == 9 ? std::string("ä") : std::string(1, alphabet[k]);
        }
        const Lines pieces = WrapResultLine(line);
        std::string joined;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            EXPECT_LE(CharCount(pieces[p]), kWorkpadLineChars) << line;
            if (p > 0) {
                EXPECT_EQ(pieces[p].substr(0, 2), "  ") << line;
            }
            joined += p > 0 ? pieces[p].substr(2) : pieces[p];
        }
        std::string withoutBlanks = line;
        RemoveBlanks(withoutBlanks);
        RemoveBlanks(joined);
        EXPECT_EQ(joined, withoutBlanks) << line;
    }
}

TEST(WrapResultLines, ContinuesALongLineInTheNextOnesAndKeepsTheOrder) {
    EXPECT_EQ(WrapResultLines({"a", " Molmasse " + kFormula58 + " = 1443.27340", "b"}),
              (Lines{"a", " Molmasse " + kFormula58, "  = 1443.27340", "b"}));
    EXPECT_EQ(WrapResultLines({}), Lines{});
}

}  // namespace
}  // namespace rtx

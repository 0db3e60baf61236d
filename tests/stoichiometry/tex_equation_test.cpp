#include "stoichiometry/tex_equation.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

struct BodyCase {
    const char* name;
    const char* equation;
    const char* body;
};

TEST(TexBody, ConvertsTheMarkupCharacterByCharacter) {
    const BodyCase cases[] = {
        {"oxyhydrogen", "2H2+O2=2H2O", "2H_{2}\\;+\\;O_{2}\\;\\rightarrow\\;2H_{2}O"},
        {"ions and a precipitate", "Fe<3+>+3OH<->=Fe(OH)3!",
         "Fe^{3+}\\;+\\;3OH^{-}\\;\\rightarrow\\;Fe(OH)_{3}{\\downarrow}"},
        {"sulfate ion", "SO4<2->", "SO_{4}^{2-}"},
        {"coefficient after an operator stays a coefficient", "Zn+2HCl=ZnCl2+H2",
         "Zn\\;+\\;2HCl\\;\\rightarrow\\;ZnCl_{2}\\;+\\;H_{2}"},
        {"coefficient after the arrow", "H2O=2H+O", "H_{2}O\\;\\rightarrow\\;2H\\;+\\;O"},
        {"coefficient after a blank", "Zn + 2HCl", "Zn \\;+\\; 2HCl"},
        {"equilibrium, hydrate dot, triple bond, colon",
         "N2&2N*5H2O%C:", "N_{2}\\;\\rightleftharpoons\\;2N\\,\\cdot\\,5H_{2}O{\\equiv}C="},
        {"subscript after a square bracket", "[Cu(NH3)4]2", "[Cu(NH_{3})_{4}]_{2}"},
        {"digits of several places", "C12H22O11", "C_{12}H_{22}O_{11}"},
        {"line ends and other characters are left out", "H2\r\n#O2\xC3\xA4", "H_{2}O_{2}"},
        {"empty", "", ""},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TexBody(c.equation), c.body);
    }
}

struct BlockCase {
    const char* name;
    TexSettings settings;
    const char* block;
};

TEST(TexBlock, WritesSizeFrameBodyAndTrailer) {
    const BlockCase cases[] = {
        {"normal size with frame: six lines",
         {TexSize::Normal, TexFrame::Framed},
         "\\normalsize \r\n\\fbox{\r\n$\\rm "
         "2H_{2}\\;+\\;O_{2}\\;\\rightarrow\\;2H_{2}O$\r\n}\r\n\\normalsize\r\n\r\n"},
        {"large without frame",
         {TexSize::Large, TexFrame::None},
         "\\large $\\rm 2H_{2}\\;+\\;O_{2}\\;\\rightarrow\\;2H_{2}O$\\normalsize\r\n\r\n"},
        {"huge with frame",
         {TexSize::Huge, TexFrame::Framed},
         "\\huge \r\n\\fbox{\r\n$\\rm "
         "2H_{2}\\;+\\;O_{2}\\;\\rightarrow\\;2H_{2}O$\r\n}\r\n\\normalsize\r\n\r\n"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TexBlock("2H2+O2=2H2O", c.settings), c.block);
    }
}

TEST(TexBlock, LongEquationsAreWrittenWhole) {
    std::string equation;
    for (int i = 0; i < 40; ++i) equation += "Fe<3+>+";
    equation += "H2";
    const std::string block = TexBlock(equation, {TexSize::Normal, TexFrame::None});
    EXPECT_GT(block.size(), 255u);
    EXPECT_NE(block.find("H_{2}$\\normalsize\r\n\r\n"), std::string::npos);
}

struct BracketCase {
    const char* name;
    const char* equation;
    bool balanced;
};

TEST(TexBracketsBalanced, CountsEachPairSeparately) {
    const BracketCase cases[] = {
        {"balanced", "Fe<3+>+3OH<->=Fe(OH)3![x]", true},
        {"no brackets", "2H2+O2=2H2O", true},
        {"open round", "Ca(OH2", false},
        {"extra square", "Cu]", false},
        {"open superscript", "SO4<2-", false},
        {"mixed pairs do not cancel", "(]", false},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TexBracketsBalanced(c.equation), c.balanced);
    }
}

}  // namespace
}  // namespace rtx

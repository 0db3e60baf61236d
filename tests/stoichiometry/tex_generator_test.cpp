#include "stoichiometry/tex_generator.h"

#include <gtest/gtest.h>

#include "support/pdflatex.h"

namespace rtx {
namespace {

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;
};

TEST(GeneratorLines, ReadsLinesInPiecesOfAtMost99Characters) {
    const std::string ninetyNine(99, 'H');
    const LinesCase cases[] = {
        {"two lines", "H2\nO2\n", {"H2", "O2"}},
        {"last line without line end", "H2\nO2", {"H2", "O2"}},
        {"empty lines stay as empty pieces", "H2\n\nO2\n", {"H2", "", "O2"}},
        {"a line of exactly 99 characters", ninetyNine + "\nO2", {ninetyNine, "O2"}},
        {"a longer line continues in the next piece", ninetyNine + "O2\n", {ninetyNine, "O2"}},
        {"characters, not bytes",
         std::string(98, 'H') + "\xC3\xA4" + "O\n",
         {std::string(98, 'H') + "\xC3\xA4", "O"}},
        {"CR alone ends a line", "H2\rO2\r\n", {"H2", "O2"}},
        {"empty file", "", {}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeneratorLines(c.text), c.pieces);
    }
}

TEST(GenerateTex, WritesOneBlockPerLineAndSkipsEmptyOnes) {
    const TexSettings settings{TexSize::Normal, TexFrame::None};
    // CR LF, LF and CR alone all end a line.
    const GeneratorResult result = GenerateTex("2H2+O2=2H2O\r\n\n\rH2=H2\rSO4<2->\n", settings);
    EXPECT_EQ(result.tex, TexBlock("2H2+O2=2H2O", settings) + TexBlock("H2=H2", settings) +
                              TexBlock("SO4<2->", settings));
    EXPECT_EQ(result.lastLine, "SO4<2->");
}

TEST(GenerateTex, EmptyInputWritesNothing) {
    const GeneratorResult result = GenerateTex("\n\n", {});
    EXPECT_EQ(result.tex, "");
    EXPECT_EQ(result.lastLine, "");
}

// The blocks of a two-line equation file, in every size and with and without
// frame, must make a document that TeX compiles without an error.
TEST(GenerateTex, TwoLineFileCompilesWithPdflatex) {
    if (!testing::PdflatexInstalled()) GTEST_SKIP() << "pdflatex is not installed";
    const std::string equations = "2H2+O2=2H2O\nFe<3+>+3OH<->=Fe(OH)3!\n";
    std::string blocks;
    for (TexSize size : {TexSize::Normal, TexSize::Large, TexSize::Huge}) {
        for (TexFrame frame : {TexFrame::Framed, TexFrame::None})
            blocks += GenerateTex(equations, {size, frame}).tex;
    }
    EXPECT_TRUE(testing::CompilesWithPdflatex(blocks, "EQU.TEX"));
}

}  // namespace
}  // namespace rtx

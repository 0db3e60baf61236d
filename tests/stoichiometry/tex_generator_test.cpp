#include "stoichiometry/tex_generator.h"

#include <gtest/gtest.h>

#include "support/pdflatex.h"

namespace rtx {
namespace {

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(GeneratorLines, ReadsEachLineWhole) {
    const std::string longLine = std::string(120, 'H') + "O";
    const LinesCase cases[] = {
        {"two lines", "H2\nO2\n", {"H2", "O2"}},
        {"last line without line end", "H2\nO2", {"H2", "O2"}},
        {"empty lines stay", "H2\n\nO2\n", {"H2", "", "O2"}},
        {"a line longer than 99 characters", longLine + "\nO2", {longLine, "O2"}},
        {"CR alone ends a line", "H2\rO2\r\n", {"H2", "O2"}},
        {"empty file", "", {}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeneratorLines(c.text), c.lines);
    }
}

// A long line stays one equation: cut after 99 characters, the superscript
// of the 17th ion would be torn between two blocks.
TEST(GenerateTex, LongLineIsOneBlock) {
    std::string ions;
    for (int i = 0; i < 17; ++i) ions += "Fe<3+>";
    const TexSettings settings{TexSize::Normal, TexFrame::None};
    const GeneratorResult result = GenerateTex(ions + "\n", settings);
    EXPECT_EQ(result.tex, TexBlock(ions, settings));
    EXPECT_EQ(result.lastLine, ions.substr(0, kGeneratorLineChars));
    if (testing::PdflatexInstalled()) {
        EXPECT_TRUE(testing::CompilesWithPdflatex(result.tex, "LONG.TEX"));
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

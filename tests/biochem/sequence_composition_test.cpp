#include "biochem/sequence_composition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/double_compare.h"

namespace rtx {
namespace {

constexpr SequenceKind kPeptide = SequenceKind::Polypeptide;

SequenceAnalysis Analyse(const std::string& sequence, SequenceKind kind, const std::string& added,
                         const std::string& subtracted) {
    const SequenceParse parse = ParseSequence(sequence, kind);
    EXPECT_TRUE(parse.ok) << sequence << ": " << parse.message;
    return AnalyseSequence(kind, parse.counts, added, subtracted);
}

ElementTotals Totals(const std::string& sequence, SequenceKind kind, const std::string& added,
                     const std::string& subtracted = "") {
    const SequenceParse parse = ParseSequence(sequence, kind);
    EXPECT_TRUE(parse.ok) << sequence << ": " << parse.message;
    return SequenceTotals(kind, parse.counts, ParseBalancingAtoms(added, kind).atoms,
                          ParseBalancingAtoms(subtracted, kind).atoms);
}

TEST(SequenceCompositionTest, WritesTheWholeAnalysisOfATripeptide) {
    const SequenceAnalysis analysis = Analyse("Ala-Gly-Ser", kPeptide, "H2O", "");
    ASSERT_TRUE(analysis.messages.empty());
    EXPECT_EQ(analysis.title, "Analyse einer Polypeptidsequenz");
    const std::vector<std::string> expected = {
        "Ausgleichsatome addiert     : H2O",
        "Ausgleichsatome subtrahiert : ",
        " ",
        "Element Atomanzahl  Elementanteil in %",
        "  C           8          41.2010%",
        "  H          15           6.4823%",
        "  N           3          18.0168%",
        "  O           5          34.3000%",
        "  S           0           0.0000%",
        " ",
        "Molmasse =    233.22760",
        "Anzahl Aminosäuren :",
        "Ala:     1  Arg:     0  Asn:     0  Asp:     0  Cys:     0",
        "Gln:     0  Glu:     0  Gly:     1  His:     0  Ile:     0",
        "Leu:     0  Lys:     0  Met:     0  Phe:     0  Pro:     0",
        "Ser:     1  Thr:     0  Try:     0  Tyr:     0  Val:     0",
    };
    EXPECT_EQ(analysis.lines, expected);
}

TEST(SequenceCompositionTest, WritesTheNucleotideCountsOfDnaAndRna) {
    const SequenceAnalysis dna = Analyse("A.G-C15T", SequenceKind::Dna, "", "");
    EXPECT_EQ(dna.title, "Analyse einer DNA-Sequenz");
    ASSERT_EQ(dna.lines.size(), 16u);
    EXPECT_EQ(dna.lines[4], "  C         165          37.6335%");
    EXPECT_EQ(dna.lines[8], "  P          18          10.5867%");
    EXPECT_EQ(dna.lines[11], "Anzahl Nucleotide :");
    EXPECT_EQ(dna.lines[12], "dAMP  A :     1");
    EXPECT_EQ(dna.lines[14], "dGMP  G :     1");
    EXPECT_EQ(dna.lines[13], "dCMP  C :    15");
    EXPECT_EQ(dna.lines[15], "dTMP  T :     1");
    const SequenceAnalysis rna = Analyse("A5.U-C3G", SequenceKind::Rna, "", "");
    EXPECT_EQ(rna.title, "Analyse einer RNA-Sequenz");
    EXPECT_EQ(rna.lines[12], "AMP  A :     5");
    EXPECT_EQ(rna.lines[15], "UMP  U :     1");
}

TEST(SequenceCompositionTest, GlycylglycineHasTheMolarMassOfItsFormula) {
    const ElementTotals totals = Totals("Gly-Gly", kPeptide, "H2O");
    EXPECT_EQ(totals, (ElementTotals{4, 8, 2, 3, 0}));
    EXPECT_DOUBLE_NEAR(SequenceMolarMass(kPeptide, totals),
                       4 * 12.0115 + 8 * 1.0079 + 2 * 14.0067 + 3 * 15.9994);
}

// Sum formulas from the literature, typed as sequences with their balancing atoms.
TEST(SequenceCompositionTest, GivesTheLiteratureSumFormulas) {
    const struct {
        const char* name;
        const char* sequence;
        SequenceKind kind;
        const char* added;
        const char* subtracted;
        ElementTotals formula;
    } cases[] = {
        // Glucagon (human), CAS 16941-32-5, C153H225N43O49S (PubChem, "Glucagon"); Try is tryptophan.
        {"glucagon",
         "His-Ser-Gln-Gly-Thr-Phe-Thr-Ser-Asp-Tyr-Ser-Lys-Tyr-Leu-Asp-Ser-Arg-Arg-Ala-Gln-Asp-Phe-Val-Gln-"
         "Try-"
         "Leu-Met-Asn-Thr",
         kPeptide,
         "H2O",
         "",
         {153, 225, 43, 49, 1}},
        // L-Alanyl-L-glutamine, CAS 39537-23-0, C8H15N3O4 (PubChem, "Alanylglutamine").
        {"alanylglutamine", "Ala-Gln", kPeptide, "H2O", "", {8, 15, 3, 4, 0}},
        // Adenylyl-(3'-5')-adenosine (ApA), C20H25N10O10P (PubChem, "Adenylyl-(3'-5')-adenosine"):
        // two AMP residues of the chain, the 5' end free of its phosphate.
        {"ApA", "A-A", SequenceKind::Rna, "H3", "PO2", {20, 25, 10, 10, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Totals(c.sequence, c.kind, c.added, c.subtracted), c.formula) << c.name;
    }
}

TEST(SequenceCompositionTest, RefusesBalancingAtomsOfOtherElements) {
    const struct {
        const char* added;
        const char* subtracted;
        SequenceKind kind;
        std::vector<BioMessage> messages;
    } cases[] = {
        {"h2o",
         "",
         kPeptide,
         {{"Nur C,H,O,N,S-Atome erlaubt, Abbruch !", "Ausgleichsatom-Warnung !", BioSeverity::Warning}}},
        {"H2 O",
         "P",
         kPeptide,
         {{"Nur C,H,O,N,S-Atome erlaubt, Abbruch !", "Ausgleichsatom-Warnung !", BioSeverity::Warning},
          {"Nur C,H,O,N,S-Atome erlaubt, Abbruch !", "Ausgleichsatom-Warnung !", BioSeverity::Warning}}},
        {"H2O",
         "S",
         SequenceKind::Dna,
         {{"Nur C,H,O,N,P-Atome erlaubt, Abbruch !", "Ausgleichsatom-Warnung !", BioSeverity::Warning}}},
        {"2H",
         "",
         kPeptide,
         {{"Nur C,H,O,N,S-Atome erlaubt, Abbruch !", "Ausgleichsatom-Warnung !", BioSeverity::Warning}}},
        {"H1000000",
         "",
         kPeptide,
         {{" Anzahl zu groß ! ", "Ausgleichsatom-Warnung !", BioSeverity::Warning}}},
    };
    for (const auto& c : cases) {
        const SequenceAnalysis analysis =
            Analyse(c.kind == kPeptide ? "Gly" : "A", c.kind, c.added, c.subtracted);
        EXPECT_EQ(analysis.messages, c.messages) << c.added << " / " << c.subtracted;
        EXPECT_TRUE(analysis.lines.empty());
    }
}

TEST(SequenceCompositionTest, RefusesAnalysesWithoutAnythingToWeigh) {
    const BioMessage nothing{"Keine biochem. Sequenz vorhanden !", "Biochemie", BioSeverity::Error};
    const BioMessage tooMuch{"Abzug größer als Elementanzahl !", "Biochemie", BioSeverity::Error};
    const struct {
        const char* sequence;
        const char* added;
        const char* subtracted;
        BioMessage message;
    } cases[] = {
        {"", "", "", nothing},          {"---", "", "", nothing},
        {"Gly", "", "C2H3NO", nothing}, {"Gly", "H0", "C2H3N1O1", nothing},
        {"Gly", "", "C3", tooMuch},     {"Gly", "H2O", "H6", tooMuch},
    };
    for (const auto& c : cases) {
        const SequenceAnalysis analysis = Analyse(c.sequence, kPeptide, c.added, c.subtracted);
        ASSERT_EQ(analysis.messages.size(), 1u) << c.sequence << " - " << c.subtracted;
        EXPECT_EQ(analysis.messages[0], c.message) << c.sequence << " - " << c.subtracted;
        EXPECT_TRUE(analysis.lines.empty());
    }
    // Water alone, without residues, is still something to weigh.
    EXPECT_TRUE(Analyse("---", kPeptide, "H2O", "").messages.empty());
}

TEST(SequenceCompositionTest, KeepsLongLinesWhole) {
    std::string sequence;
    for (const AminoAcidResidue& residue : AminoAcidResidues()) {
        for (int i = 0; i < 200; ++i) sequence += std::string(residue.code) + "999999";
    }
    const std::string added(77, 'C');
    const SequenceAnalysis analysis = Analyse(sequence, kPeptide, added, "");
    ASSERT_TRUE(analysis.messages.empty());
    EXPECT_EQ(analysis.lines[0], "Ausgleichsatome addiert     : " + added);
    // 200 x 999999 of each residue: nine digits in every field.
    EXPECT_EQ(analysis.lines.back(),
              "Ser:199999800  Thr:199999800  Try:199999800  Tyr:199999800  Val:199999800");
}

}  // namespace
}  // namespace rtx

#include "biochem/sequence_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rtx {
namespace {

// Counts by code: "Ala" for amino acids, the letter for nucleotides.
using Counts = std::map<std::string, std::uint64_t>;

Counts NonZeroCounts(const ResidueCounts& counts, SequenceKind kind) {
    Counts result;
    if (kind == SequenceKind::Polypeptide) {
        for (std::size_t i = 0; i < kAminoAcids; ++i) {
            if (counts.aminoAcids[i] != 0)
                result[std::string(AminoAcidResidues()[i].code)] = counts.aminoAcids[i];
        }
    } else {
        for (std::size_t i = 0; i < kNucleotides; ++i) {
            const NucleotideResidue& r = NucleotideResidues()[i];
            const char letter = kind == SequenceKind::Dna ? r.dnaLetter : r.rnaLetter;
            if (counts.nucleotides[i] != 0) result[std::string(1, letter)] = counts.nucleotides[i];
        }
    }
    return result;
}

constexpr SequenceKind kPeptide = SequenceKind::Polypeptide;
constexpr SequenceKind kDna = SequenceKind::Dna;
constexpr SequenceKind kRna = SequenceKind::Rna;

TEST(SequenceParserTest, CountsTheResiduesOfValidSequences) {
    const struct {
        const char* text;
        SequenceKind kind;
        Counts counts;
    } cases[] = {
        {"Gly-Gly", kPeptide, {{"Gly", 2}}},
        {"Ala3", kPeptide, {{"Ala", 3}}},
        {"AspNH2", kPeptide, {{"Asn", 1}}},
        {"GluNH2-Glu", kPeptide, {{"Gln", 1}, {"Glu", 1}}},
        {"Asp", kPeptide, {{"Asp", 1}}},
        {"Asn-Ser-Tyr", kPeptide, {{"Asn", 1}, {"Ser", 1}, {"Tyr", 1}}},
        {"AsnSerTyr", kPeptide, {{"Asn", 1}, {"Ser", 1}, {"Tyr", 1}}},
        {"Asn.Ser3.Tyr.Phe", kPeptide, {{"Asn", 1}, {"Ser", 3}, {"Tyr", 1}, {"Phe", 1}}},
        {"Val5-Ser3.Phe4Thr", kPeptide, {{"Val", 5}, {"Ser", 3}, {"Phe", 4}, {"Thr", 1}}},
        {"Ala10 Ala\r\nAla\t", kPeptide, {{"Ala", 12}}},
        {"Gly999999", kPeptide, {{"Gly", 999999}}},
        {"", kPeptide, {}},
        {"--- . -", kPeptide, {}},
        {"A.G-C15T", kDna, {{"A", 1}, {"G", 1}, {"C", 15}, {"T", 1}}},
        {"dAMP-dGMP-dCMP4", kDna, {{"A", 1}, {"G", 1}, {"C", 4}}},
        {"AGC", kDna, {{"A", 1}, {"G", 1}, {"C", 1}}},
        {"dTMP2T", kDna, {{"T", 3}}},
        {"AMP5.UMP-CMP3GMP", kRna, {{"A", 5}, {"U", 1}, {"C", 3}, {"G", 1}}},
        {"A5.U-C3G", kRna, {{"A", 5}, {"U", 1}, {"C", 3}, {"G", 1}}},
        {"AMP", kRna, {{"A", 1}}},
    };
    for (const auto& c : cases) {
        const SequenceParse parse = ParseSequence(c.text, c.kind);
        ASSERT_TRUE(parse.ok) << c.text << ": " << parse.message;
        EXPECT_EQ(NonZeroCounts(parse.counts, c.kind), c.counts) << c.text;
    }
}

TEST(SequenceParserTest, ReportsTheOffendingCharacterWithItsContext) {
    const struct {
        const char* text;
        SequenceKind kind;
        const char* message;
    } cases[] = {
        {"Ala 3", kPeptide, "Fehler um 5. Zeichen (Ala >3<)"},
        {"ala", kPeptide, "Fehler um 1. Zeichen (>a<la)"},
        {"ALA", kPeptide, "Fehler um 2. Zeichen (A>L<A)"},
        {"Wxy", kPeptide, "Fehler um 1. Zeichen (>W<xy)"},
        {"Bla", kPeptide, "Fehler um 1. Zeichen (>B<la)"},
        {"Glx", kPeptide, "Fehler um 3. Zeichen (Gl>x<)"},
        {"Gly-Gl", kPeptide, "Fehler um 7. Zeichen (Gly-Gl><)"},
        {"Ala0", kPeptide, "Fehler um 4. Zeichen (Ala>0<)"},
        {"Trp", kPeptide, "Fehler um 3. Zeichen (Tr>p<)"},
        {"AspNHx", kPeptide, "Fehler um 6. Zeichen (AspNH>x<)"},
        {"A.G-C15T", kRna, "Fehler um 8. Zeichen (A.G-C15>T<)"},
        {"AMP", kDna, "Fehler um 2. Zeichen (A>M<P)"},
        {"dAM", kDna, "Fehler um 4. Zeichen (dAM><)"},
        {"dU", kDna, "Fehler um 2. Zeichen (d>U<)"},
        {"AMx", kRna, "Fehler um 3. Zeichen (AM>x<)"},
        {"dAMP", kRna, "Fehler um 1. Zeichen (>d<AMP)"},
        {"Ala-Glyä-Ser", kPeptide, "Fehler um 8. Zeichen (Ala-Gly>ä<-Ser)"},
        {"Ala\nX\tGly", kPeptide, "Fehler um 5. Zeichen (Ala >X< Gly)"},
    };
    for (const auto& c : cases) {
        const SequenceParse parse = ParseSequence(c.text, c.kind);
        EXPECT_FALSE(parse.ok) << c.text;
        EXPECT_EQ(parse.message, c.message) << c.text;
    }
}

TEST(SequenceParserTest, ShortensLongContextsOnBothSides) {
    // The offending "X" is the 20th of 40 characters.
    const std::string text = "AlaGlySerAlaGlySerA" + std::string("X") + "laGlySerAlaGlySerAla";
    ASSERT_EQ(text.size(), 40u);
    const SequenceParse parse = ParseSequence(text, kPeptide);
    EXPECT_EQ(parse.message, "Fehler um 20. Zeichen (...GlySerA>X<laGlyS...)");
    // Exactly seven before and six after: no dots.
    EXPECT_EQ(ParseSequence("AlaGlySX123456", kPeptide).message, "Fehler um 8. Zeichen (AlaGlyS>X<123456)");
}

TEST(SequenceParserTest, RefusesRepeatCountsAboveTheLimit) {
    for (const char* text : {"Ala1000000", "Gly99999999999999999999999", "C1000000"}) {
        const SequenceParse parse = ParseSequence(text, text[0] == 'C' ? kDna : kPeptide);
        EXPECT_FALSE(parse.ok) << text;
        EXPECT_EQ(parse.message, " Anzahl zu groß ! ") << text;
    }
}

TEST(SequenceParserTest, AddsUpAVeryLongSequence) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "Gly999999-";
    const SequenceParse parse = ParseSequence(text, kPeptide);
    ASSERT_TRUE(parse.ok);
    EXPECT_EQ(parse.counts.aminoAcids[7], 99999900000u);
}

}  // namespace
}  // namespace rtx

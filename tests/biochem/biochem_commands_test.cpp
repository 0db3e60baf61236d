// The biochemistry commands driven through the script backend, as a user
// would answer their dialogs.

#include "biochem/biochem_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/script_run.h"

namespace rtx {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

struct CommandRun {
    std::string transcript;
    int status = 0;
    std::string sequence;
};

CommandRun RunCommand(int id, const std::string& script, const std::string& sequence = "") {
    testing::ScriptRun run(script);
    run.state.biochem.sequence = sequence;
    EXPECT_TRUE(RunBiochemCommand(run.state, id, nullptr));
    return {run.Transcript(), run.ExitStatus(), run.state.biochem.sequence};
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

// The script lines of the source dialog: the file, or the typed sequence.
constexpr const char* kFromFile = "press 1\n";
constexpr const char* kTyped = "check 104\npress 1\n";

TEST(BiochemCommandsTest, AnalysesATypedPeptide) {
    const CommandRun run = RunCommand(
        101, std::string(kTyped) + Lines({"set 101 Ala-Gly-Ser", "press 1", "set 101 H2O", "press 1"}));
    EXPECT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(run.sequence, "Ala-Gly-Ser");
    EXPECT_NE(run.transcript.find(Lines({"workpad ZPAD_BOUTPUT", "| Analyse einer Polypeptidsequenz", "|  ",
                                         "| Ausgleichsatome addiert     : H2O"})),
              std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("| Molmasse =    233.22760\n"), std::string::npos);
    EXPECT_NE(run.transcript.find("|   C           8          41.2010%\n"), std::string::npos);
}

TEST(BiochemCommandsTest, AnalysesAFileAsDnaOrRna) {
    const std::string file = "file " + (kFixtures / "TRIPEPT.SEQ").string() + "\n";
    const CommandRun peptide = RunCommand(101, kFromFile + file + Lines({"press 1"}), "kept");
    EXPECT_EQ(peptide.sequence, "kept");
    EXPECT_NE(peptide.transcript.find("| Ser:     1"), std::string::npos) << peptide.transcript;

    // The same file as nucleotides: RNA (Escape) stops at the "l" of "Ala".
    const CommandRun rna = RunCommand(102, kFromFile + file + Lines({"show dialog", "press 2"}));
    EXPECT_NE(rna.transcript.find("| 1 defbutton \"&DNA\""), std::string::npos) << rna.transcript;
    EXPECT_NE(rna.transcript.find(
                  "message error \"Sequenzsyntax inkorrekt !\" \"Fehler um 2. Zeichen (A>l<a-Gly-...)\""),
              std::string::npos)
        << rna.transcript;
    EXPECT_EQ(rna.transcript.find("UMRECHNUNG"), std::string::npos);

    const CommandRun dna =
        RunCommand(102, std::string(kTyped) + Lines({"set 101 A.G-C15T", "press 1", "press 1", "press 1"}));
    EXPECT_NE(dna.transcript.find("| Analyse einer DNA-Sequenz"), std::string::npos) << dna.transcript;
    EXPECT_NE(dna.transcript.find("| dCMP  C :    15"), std::string::npos);
}

TEST(BiochemCommandsTest, ReportsWhatCannotBeAnalysed) {
    const struct {
        const char* name;
        int id;
        std::string script;
        std::string box;
    } cases[] = {
        {"empty typed sequence", 101, std::string(kTyped) + "press 1\n",
         "message error \"Biochemie - Fehler\" \"Keine biochem. Sequenz vorhanden !\"\n"},
        {"separators only", 101, std::string(kTyped) + Lines({"set 101 ---", "press 1", "press 1"}),
         "message error \"Biochemie\" \"Keine biochem. Sequenz vorhanden !\"\n"},
        {"removal larger than the count", 101,
         std::string(kTyped) + Lines({"set 101 Gly", "press 1", "set 103 N2", "press 1"}),
         "message error \"Biochemie\" \"Abzug größer als Elementanzahl !\"\n"},
        {"both balancing fields wrong", 102,
         std::string(kTyped) +
             Lines({"set 101 AGC", "press 1", "press 1", "set 101 h2o", "set 103 S", "press 1"}),
         "message warning \"Ausgleichsatom-Warnung !\" \"Nur C,H,O,N,P-Atome erlaubt, Abbruch !\"\n"
         "message warning \"Ausgleichsatom-Warnung !\" \"Nur C,H,O,N,P-Atome erlaubt, Abbruch !\"\n"},
        {"repeat count too large", 101, std::string(kTyped) + Lines({"set 101 Gly1000000", "press 1"}),
         "message error \"Sequenzsyntax inkorrekt !\" \" Anzahl zu groß ! \"\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunCommand(c.id, c.script);
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.transcript;
        EXPECT_NE(run.transcript.find(c.box), std::string::npos) << c.name << "\n" << run.transcript;
        EXPECT_EQ(run.transcript.find("workpad"), std::string::npos) << c.name;
    }
    // An empty file does nothing; cancelling the source dialog neither.
    const CommandRun empty =
        RunCommand(101, kFromFile + ("file " + (kFixtures / "EMPTY.SEQ").string() + "\n"));
    EXPECT_EQ(empty.transcript.find("message"), std::string::npos) << empty.transcript;
    EXPECT_EQ(RunCommand(101, "press 2\n").transcript,
              "dialog BIO_QUELLE \"Biochemische Sequenzen auswerten\"\n");
}

class BiochemFileCommands : public ::testing::Test {
protected:
    // One folder per test, as ctest runs them side by side.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("rtx_biochem_commands_test_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(BiochemFileCommands, LoadsAndSavesTheCurrentSequence) {
    const CommandRun load = RunCommand(103, "file " + (kFixtures / "TRIPEPT.SEQ").string() + "\n", "old");
    EXPECT_EQ(load.sequence, "Ala-Gly-Ser");
    EXPECT_NE(load.transcript.find("file open \"Biochemie (*.SEQ)\" \"*.SEQ\""), std::string::npos)
        << load.transcript;

    const CommandRun tooLong = RunCommand(103, "file " + (kFixtures / "LONGER.SEQ").string() + "\n", "old");
    EXPECT_EQ(tooLong.sequence, "old");
    EXPECT_NE(tooLong.transcript.find(
                  "\"Eingabe-Sequenz länger 255 Zeichen\" \"Hierzu bitte Molmassenbest. direkt aufrufen !\""),
              std::string::npos)
        << tooLong.transcript;

    const std::filesystem::path path = folder / "NEU.SEQ";
    const CommandRun save = RunCommand(104, "file " + path.string() + "\n", "dAMP-dGMP");
    EXPECT_EQ(save.status, 0) << save.transcript;
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "dAMP-dGMP");

    EXPECT_EQ(RunCommand(104, "").transcript,
              "message warning \"Speicherung abgebrochen\" \"Keine biochem. Sequenz eingeben !\"\n");
}

// The workpad lines of a transcript, without their "| ".
std::vector<std::string> WorkpadLines(const std::string& transcript) {
    std::vector<std::string> lines;
    std::size_t at = transcript.find("workpad ZPAD_BOUTPUT\n");
    if (at == std::string::npos) return lines;
    at = transcript.find('\n', at) + 1;
    while (at < transcript.size() && transcript.compare(at, 2, "| ") == 0) {
        const std::size_t end = transcript.find('\n', at);
        lines.push_back(transcript.substr(at + 2, end - at - 2));
        at = end + 1;
    }
    return lines;
}

TEST_F(BiochemFileCommands, ContinuesLongResultLinesOnTheNextWorkpadLine) {
    const CommandRun balancing =
        RunCommand(101, std::string(kTyped) +
                            Lines({"set 101 Gly", "press 1", ("set 101 " + std::string(77, 'C')).c_str(),
                                   "press 1", "press 1"}));
    std::size_t carbons = 0;
    for (const std::string& line : WorkpadLines(balancing.transcript)) {
        EXPECT_LE(line.size(), 69u) << line;
        if (line.rfind("Ausgleichsatome subtrahiert", 0) == 0) break;
        carbons += static_cast<std::size_t>(std::count(line.begin(), line.end(), 'C'));
    }
    EXPECT_EQ(carbons, 77u) << balancing.transcript;

    // 200 x 999999 of every residue: nine digits in each field, which only files this large reach.
    const std::filesystem::path path = folder / "GROSS.SEQ";
    {
        std::ofstream file(path, std::ios::binary);
        for (const char* code : {"Ala", "Arg", "Asn", "Asp", "Cys", "Gln", "Glu", "Gly", "His", "Ile",
                                 "Leu", "Lys", "Met", "Phe", "Pro", "Ser", "Thr", "Try", "Tyr", "Val"}) {
            for (int i = 0; i < 200; ++i) file << code << "999999-";
        }
    }
    const CommandRun counts =
        RunCommand(101, kFromFile + ("file " + path.string() + "\n") + "press 1\npress 1\n");
    const std::vector<std::string> lines = WorkpadLines(counts.transcript);
    ASSERT_GE(lines.size(), 2u) << counts.transcript;
    for (const std::string& line : lines) EXPECT_LE(line.size(), 69u) << line;
    const auto first =
        std::find(lines.begin(), lines.end(), "Ala:199999800  Arg:199999800  Asn:199999800  Asp:199999800");
    ASSERT_NE(first, lines.end()) << counts.transcript;
    EXPECT_EQ(*(first + 1), "  Cys:199999800");
    // Twenty lines do not hold them all: the pad's last line says so.
    EXPECT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.back(), " ...");
}

TEST(BiochemCommandsTest, EntersTheSequenceAndShowsTheFixedTexts) {
    EXPECT_EQ(RunCommand(121, "set 101 Gly-Gly\npress 1\n", "old").sequence, "Gly-Gly");
    EXPECT_EQ(RunCommand(121, "press 2\n", "old").sequence, "old");
    const CommandRun rules = RunCommand(108, "press 1\n");
    EXPECT_NE(rules.transcript.find(
                  "| Eingabeformate für Polypeptide und Nucleotidsequenzen\n|  \n| Für Polypeptide"),
              std::string::npos)
        << rules.transcript;
    EXPECT_NE(RunCommand(105, "press 1\n").transcript.find("| " + std::string(" ") + std::string(55, '-')),
              std::string::npos);
    EXPECT_NE(RunCommand(106, "press 1\n").transcript.find("|  Ile = L-Isoleucin            Val = L-Valin"),
              std::string::npos);
    testing::ScriptRun none("");
    EXPECT_FALSE(RunBiochemCommand(none.state, 999, nullptr));
}

TEST(BiochemCommandsTest, RunsTheCalculatorsThroughTheirDialogs) {
    const CommandRun gas = RunCommand(
        120, Lines({"set 101 273.15", "set 103 2", "press 1", "set 101 22.4", "set 103 101.325", "press 1"}));
    EXPECT_EQ(gas.status, 0) << gas.transcript;
    EXPECT_NE(gas.transcript.find("message none \"Molmasse eines Gases\" \"Molmasse = 2.001258685 g/mol\""),
              std::string::npos)
        << gas.transcript;

    const CommandRun state2 =
        RunCommand(124, Lines({"show dialog", "set 101 300", "set 103 350", "press 1", "set 101 10",
                               "set 103 5", "press 1", "show dialog", "set 104 100", "press 1"}));
    EXPECT_NE(state2.transcript.find("| 65531 text \"Zustandsgleichung idealer Gase (Typ 2)\""),
              std::string::npos)
        << state2.transcript;
    EXPECT_NE(state2.transcript.find("| 65525 text \"Druck p1 in kPa     :\""), std::string::npos);
    EXPECT_NE(state2.transcript.find("\"Zustandsgleichung\" \"p2 = 233.333333333 kPa\""), std::string::npos);

    // A temperature of 0 and an empty divisor field are refused in the dialog.
    const CommandRun refused =
        RunCommand(118, Lines({"set 101 0", "set 103 2", "press 1", "set 101 1", "press 1", "set 104 -5",
                               "press 1", "set 104 300", "press 1"}));
    EXPECT_NE(refused.transcript.find("\"Gay-Lussac T2 = V2/V1*T1\" \"T2 = 600 K\""), std::string::npos)
        << refused.transcript;
    std::size_t refusals = 0;
    for (std::size_t at = 0; (at = refused.transcript.find("\"Eingabe-Fehler !\" \"Ungültige Eingabe\"",
                                                           at)) != std::string::npos;
         ++at) {
        ++refusals;
    }
    EXPECT_EQ(refusals, 2u);

    const CommandRun gasVolume =
        RunCommand(115, Lines({"show dialog", "set 101 CO2", "press 1", "set 104 2", "press 1"}));
    EXPECT_NE(gasVolume.transcript.find("| 65523 text \"Formel Gas eingeben, falls gewünscht (z.B. N2)\""),
              std::string::npos)
        << gasVolume.transcript;
    EXPECT_NE(gasVolume.transcript.find("\"Mol Gas in Volumen\" \"Kohlendioxid = 44.526 l\""),
              std::string::npos);

    // The molar mass shows its workpad line first, then the next dialogs follow.
    const CommandRun rotation = RunCommand(113, Lines({"set 101 C6H12O6", "press 1", "press 1", "set 101 2",
                                                       "set 103 100", "press 1", "set 104 52.7", "press 1"}));
    EXPECT_NE(
        rotation.transcript.find("workpad ZPAD_BOUTPUT\n| Molmasse berechnen :\n|  \n|  Molmasse C6H12O6 = "),
        std::string::npos)
        << rotation.transcript;
    EXPECT_NE(rotation.transcript.find("\"Molare Drehung\" \"MD = "), std::string::npos)
        << rotation.transcript;
    EXPECT_EQ(RunCommand(113, "press 2\n").transcript.find("UMRECHNUNG"), std::string::npos);
}

}  // namespace
}  // namespace rtx

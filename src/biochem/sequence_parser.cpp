#include "biochem/sequence_parser.h"

#include <algorithm>
#include <vector>

#include "stoichiometry/state_code.h"
#include "text/utf8.h"

namespace rtx {

namespace {

constexpr std::size_t kContextBefore = 7;
constexpr std::size_t kContextAfter = 6;
constexpr std::size_t kNoResidue = static_cast<std::size_t>(-1);

// One way of writing a residue: its text and the residue it counts.
struct TokenCode {
    std::string_view text;
    std::size_t residue;
};

std::vector<TokenCode> PeptideCodes() {
    std::vector<TokenCode> codes;
    for (std::size_t i = 0; i < kAminoAcids; ++i) codes.push_back({AminoAcidResidues()[i].code, i});
    // The amides written as the acid with its amino group.
    codes.push_back({"AspNH2", 2});
    codes.push_back({"GluNH2", 5});
    return codes;
}

std::vector<TokenCode> NucleotideCodes(SequenceKind kind) {
    static constexpr std::array<std::string_view, kNucleotides> kDnaLetters = {"A", "C", "G", "T"};
    static constexpr std::array<std::string_view, kNucleotides> kRnaLetters = {"A", "C", "G", "U"};
    const bool dna = kind == SequenceKind::Dna;
    std::vector<TokenCode> codes;
    for (std::size_t i = 0; i < kNucleotides; ++i) {
        const NucleotideResidue& residue = NucleotideResidues()[i];
        codes.push_back({dna ? residue.dnaCode : residue.rnaCode, i});
        codes.push_back({dna ? kDnaLetters[i] : kRnaLetters[i], i});
    }
    return codes;
}

const std::vector<TokenCode>& CodesOf(SequenceKind kind) {
    static const std::vector<TokenCode> peptide = PeptideCodes();
    static const std::vector<TokenCode> dna = NucleotideCodes(SequenceKind::Dna);
    static const std::vector<TokenCode> rna = NucleotideCodes(SequenceKind::Rna);
    switch (kind) {
        case SequenceKind::Polypeptide:
            return peptide;
        case SequenceKind::Dna:
            return dna;
        case SequenceKind::Rna:
            return rna;
    }
    return peptide;
}

bool IsSeparator(char c) { return static_cast<unsigned char>(c) < '!' || c == '.' || c == '-'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

// The code that the text starts with. A text that begins a longer code but
// breaks off ("AM" followed by anything but "P" in RNA) is no token: the
// character where it breaks off is the offending one.
struct TokenMatch {
    std::size_t residue = kNoResidue;
    std::size_t length = 0;  // of the token, or up to the offending character
};

TokenMatch MatchToken(std::string_view rest, const std::vector<TokenCode>& codes) {
    TokenMatch full;
    std::size_t partial = 0;
    for (const TokenCode& code : codes) {
        const std::size_t common = CommonPrefix(rest, code.text);
        if (common == code.text.size()) {
            if (common > full.length) full = {code.residue, common};
        } else if (common > partial) {
            partial = common;
        }
    }
    if (full.residue != kNoResidue && full.length >= partial) return full;
    return {kNoResidue, partial};
}

std::uint64_t& CounterOf(ResidueCounts& counts, SequenceKind kind, std::size_t residue) {
    return kind == SequenceKind::Polypeptide ? counts.aminoAcids[residue] : counts.nucleotides[residue];
}

// Control characters of the context are shown as blanks, so the message stays one line.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return out;
}

}  // namespace

std::string SequenceSyntaxErrorText(std::string_view text, std::size_t index) {
    // Every character before the offending one was read as part of the
    // sequence, so it is a single byte.
    const std::size_t start = index > kContextBefore ? index - kContextBefore : 0;
    std::string context = start > 0 ? "..." : "";
    context += Printable(text.substr(start, index - start));
    std::size_t offendingBytes = 0;
    if (index < text.size()) {
        offendingBytes = std::max<std::size_t>(1, utf8::ValidSequenceLength(text.substr(index)));
    }
    context += ">" + Printable(text.substr(index, offendingBytes)) + "<";
    const std::string_view rest =
        index + offendingBytes < text.size() ? text.substr(index + offendingBytes) : "";
    const std::string_view after = utf8::CutToChars(rest, kContextAfter);
    context += Printable(after);
    if (after.size() < rest.size()) context += "...";
    return "Fehler um " + std::to_string(index + 1) + ". Zeichen (" + context + ")";
}

SequenceParse ParseSequence(std::string_view text, SequenceKind kind) {
    const std::vector<TokenCode>& codes = CodesOf(kind);
    SequenceParse parse;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        const TokenMatch token = MatchToken(text.substr(i), codes);
        if (token.residue == kNoResidue) {
            parse.ok = false;
            parse.message = SequenceSyntaxErrorText(text, i + token.length);
            return parse;
        }
        i += token.length;
        std::uint64_t count = 1;
        if (i < text.size() && text[i] >= '1' && text[i] <= '9') {
            count = 0;
            for (; i < text.size() && IsDigit(text[i]); ++i) {
                if (count <= kMaxRepeatCount) count = count * 10 + static_cast<std::uint64_t>(text[i] - '0');
            }
            if (count > kMaxRepeatCount) {
                parse.ok = false;
                parse.message = std::string(StateText(state::kCountTooLarge));
                return parse;
            }
        }
        CounterOf(parse.counts, kind, token.residue) += count;
    }
    return parse;
}

}  // namespace rtx

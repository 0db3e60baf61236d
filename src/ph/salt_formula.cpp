#include "ph/salt_formula.h"

#include <limits>

#include "ph/selection_error.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

enum class CountRead { Fits, TooLarge };

// The whole number directly at pos (1 when there is none); pos moves past it.
CountRead ReadCount(std::string_view text, std::size_t& pos, std::int16_t& count) {
    if (pos >= text.size() || !IsDigit(text[pos])) {
        count = 1;
        return CountRead::Fits;
    }
    long value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (value <= std::numeric_limits<std::int16_t>::max()) value = value * 10 + (text[pos] - '0');
    }
    if (value > std::numeric_limits<std::int16_t>::max()) return CountRead::TooLarge;
    count = static_cast<std::int16_t>(value);
    return CountRead::Fits;
}

// An element symbol at pos: one character and a following lower-case letter.
std::size_t SymbolEnd(std::string_view text, std::size_t pos) {
    ++pos;
    if (pos < text.size() && IsLower(text[pos])) ++pos;
    return pos;
}

PhMessage UnknownAnion() { return SelectionMessage("Unbekanntes Anion !"); }
PhMessage CountTooLarge() { return SelectionMessage(" Anzahl zu groß ! "); }

int CationCharge(const SaltDescription& salt) {
    for (int r = 1; r <= 8; ++r) {
        if (r * salt.cationCount == salt.anionCharge * salt.anionCount) return r;
    }
    return 0;
}

}  // namespace

std::variant<SaltDescription, PhMessage, SaltSplit> SplitSaltFormula(std::string_view formula,
                                                                     const AnionChargeLookup& anionCharge) {
    std::string text(formula.substr(0, formula.find('*')));
    RemoveBlanks(text);
    if (text.empty()) return SaltSplit::Empty;

    SaltDescription salt;
    std::size_t pos = 0;
    if (text.front() == '(') {
        const std::size_t close = text.find(')');
        if (close == std::string::npos) return UnknownAnion();
        pos = close + 1;
    } else {
        pos = SymbolEnd(text, 0);
    }
    if (ReadCount(text, pos, salt.cationCount) == CountRead::TooLarge) return CountTooLarge();
    if (pos >= text.size()) return UnknownAnion();

    if (text[pos] == '(') {
        const std::size_t close = text.find(')', pos);
        if (close == std::string::npos) return UnknownAnion();
        salt.anion = text.substr(pos + 1, close - pos - 1);
        pos = close + 1;
        if (ReadCount(text, pos, salt.anionCount) == CountRead::TooLarge) return CountTooLarge();
    } else {
        const std::size_t start = pos;
        const std::size_t symbolEnd = SymbolEnd(text, pos);
        std::size_t digitsEnd = symbolEnd;
        while (digitsEnd < text.size() && IsDigit(text[digitsEnd])) ++digitsEnd;
        if (digitsEnd == text.size()) {
            // Symbol alone or symbol with its count closes the formula.
            salt.anion = text.substr(start, symbolEnd - start);
            pos = symbolEnd;
            if (ReadCount(text, pos, salt.anionCount) == CountRead::TooLarge) return CountTooLarge();
        } else {
            salt.anion = text.substr(start);
        }
    }

    const std::optional<int> charge = anionCharge(salt.anion);
    if (!charge) return PhMessage{"Anion ist dem System unbekannt !", "Anion-Fehler", MessageIcon::Error};
    salt.anionCharge = *charge < 0 ? -*charge : *charge;
    salt.cationCharge = CationCharge(salt);
    return salt;
}

}  // namespace rtx

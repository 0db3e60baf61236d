#pragma once
// Romberg integration of the current function over [a, b]: trapezoid sums
// with halved steps, extrapolated in a triangular table of at most 16 rows.

#include "numerics/function_parser.h"
#include "numerics/numeric_message.h"

namespace rtx {

inline constexpr const char* kRombergTitle = "Romberg-Integration";
inline constexpr const char* kRombergErrorTitle = "Romberg-Fehler";
inline constexpr const char* kRombergNoOde = "Bitte eine Funktion und keine DGL !";
inline constexpr const char* kRombergBadRange = "Integrationsbereich sinnlos !";
inline constexpr const char* kRombergBadValue = "Funktionswert nicht erlaubt !";
inline constexpr const char* kRombergDefaultTolerance = "0.00001";
inline constexpr int kRombergMaxRows = 16;

struct RombergResult {
    bool valid = false;  // false: an evaluation failed or left the number range
    double area = 0.0;   // T(i, i) of the last row
    int rows = 0;        // rows of the table computed
};

// parser holds the compiled function, evaluated with Y = 0; its status is
// cleared first and tells afterwards why a result is not valid. From row 5
// on the table stops once eps relative to T(i,2) or to T(i,i) covers the
// last change of that column (when T(i,2) is not 0).
RombergResult RombergIntegral(FunctionParser& parser, double a, double b, double eps);

// "Fläche = ..." titled as the command, or the refusal of an invalid result.
NumericMessage RombergMessage(const RombergResult& result);

}  // namespace rtx

#pragma once
// The evaluation of a series of titrations: mass and content of the titrated
// substance (the titrand) per titration, their means and, from two
// titrations on, their standard deviations.

#include <string>
#include <string_view>
#include <vector>

namespace rtx {

inline constexpr const char* kTitrationTitle = "Titrations-Auswertung";
inline constexpr int kMaxTitrations = 10;  // what the workpad can show

enum class SampleMode {
    Millilitres = 1,  // the titrand is a solution of V0 ml
    Grams = 2,        // the titrand is part of a sample of V0 g
};

struct TitrationInput {
    double concentration = 0.0;   // titrator, mol/l
    std::vector<double> volumes;  // titrator used per titration, ml
    double sample = 0.0;          // V0: ml or g by the sample mode
    SampleMode mode = SampleMode::Millilitres;
    double titrandMolarMass = 0.0;
    int titratorCoefficient = 1;
    int titrandCoefficient = 1;
};

// Per titration the mass m_i in mg and the content k_i: mol/l in a solution
// of V0 ml, or the mass fraction in percent of a sample of V0 g.
struct TitrationResult {
    std::vector<double> masses;
    std::vector<double> contents;
    double meanMass = 0.0;
    double meanContent = 0.0;
    double massDeviation = 0.0;     // from two titrations on
    double contentDeviation = 0.0;  // from two titrations on
};

// Zero volumes, masses or coefficients are not guarded: the results follow
// the arithmetic.
TitrationResult EvaluateTitration(const TitrationInput& input);

// The result from line 2 on.
std::vector<std::string> TitrationLines(std::string_view equation, std::string_view titrator,
                                        std::string_view titrand, const TitrationInput& input,
                                        const TitrationResult& result);

}  // namespace rtx

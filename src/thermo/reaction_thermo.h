#pragma once
// Reaction enthalpy, entropy, Gibbs energy and equilibrium constant from the
// standard values of the species, at one temperature or after the four
// approximations of Ulich, with their workpad lines.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "thermo/reaction_species.h"
#include "thermo/thermo_message.h"

namespace rtx {

inline constexpr const char* kReactionTitle = "Thermochemische Reaktionsauswertung";
inline constexpr const char* kUlichTitle = "Näherungsverfahren nach Ulich";
inline constexpr const char* kDefineReactionTitle = "Definiere thermochemische Reaktionsgleichung :";
inline constexpr const char* kEvaluateReactionTitle = "Thermochemische Reaktionsgleichung auswerten";
inline constexpr const char* kReactionTemperaturePrompt = "Reaktionstemperatur in K eingeben :";

// The boxes of the evaluation's way to its result.
ThermoMessage EmptyDatabaseMessage();
ThermoMessage MissingRecordMessage(std::string_view name);
// Normal mode, once at the first species without a Cp polynomial.
ThermoMessage FixedTemperatureMessage();
// Ulich mode, at every species without a Cp polynomial.
ThermoMessage FourthApproximationImpossibleMessage();

// One species with the values of its database record.
struct ReactionTerm {
    ReactionSpecies species;
    double dH = 0.0;  // kJ/mol
    double S = 0.0;   // J/(K mol)
    double Cp = 0.0;  // J/(K mol) at 298 K
    double a = 0.0, b = 0.0, c = 0.0;
};

// A record whose a, b and c are all 0 has no Cp polynomial.
bool HasCpPolynomial(const ReactionTerm& term);
bool AllHaveCpPolynomial(std::span<const ReactionTerm> terms);

struct ReactionEnergies {
    double dH = 0.0;  // kJ/mol
    double dS = 0.0;  // J/(K mol)
    double dG = 0.0;  // kJ/mol
    double lnK = 0.0;
    double lgK = 0.0;
    bool Finite() const;
};

// Products count +factor, educts -factor. At exactly 298.15 K the 298 K heat
// capacities are used, otherwise the polynomials; the Gibbs energies of
// formation are not used.
ReactionEnergies EvaluateReaction(std::span<const ReactionTerm> terms, double T);

// Cp of the polynomial averaged over the Ulich sampling points 300, 600,
// 1200 and 2400 K that lie below T (500 to 3000 K); outside that range Cp(T).
double MeanHeatCapacity(double a, double b, double c, double T);

// The number of Ulich sampling points the user types for a species without
// a polynomial at T >= 500 K: 2 below 1000 K, 3 below 2000 K, else 4.
int AskedSamplingPoints(double T);
// The prompt for sampling point `index` (0 = 300 K) of a species.
std::string AskedHeatCapacityPrompt(std::string_view name, int index);
// The weighted mean of 2, 3 or 4 heat capacities at 300, 600, 1200, 2400 K.
double WeightedMeanHeatCapacity(std::span<const double> samples);

// Whether the mean heat capacity of a term at T is asked of the user.
bool AsksMeanHeatCapacity(const ReactionTerm& term, double T);

struct UlichResult {
    double lgK1 = 0.0;
    double lgK2 = 0.0;
    std::optional<double> lgK3;  // none when the mean heat capacities sum to 0
    std::optional<double> lgK4;  // none when a species has no polynomial
    bool Finite() const;
};

// askedMeans holds, for every term that AsksMeanHeatCapacity, the mean the
// user typed (0 after Abbruch); other entries are not read.
UlichResult EvaluateUlich(std::span<const ReactionTerm> terms, double T, std::span<const double> askedMeans);

// The result lines from workpad line 2 on.
std::vector<std::string> ReactionLines(const ReactionEnergies& result, double T, bool eductsOnly);
std::vector<std::string> UlichLines(const UlichResult& result, double T);

}  // namespace rtx

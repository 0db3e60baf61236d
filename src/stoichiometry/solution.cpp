#include "stoichiometry/solution.h"

#include <cmath>

namespace rtx {

namespace {
constexpr double kPercent = 100.0f;
constexpr double kPerLitre = 1000.0f;
constexpr double kPercentToGramsPerLitre = 10.0;  // w % of 1 ml of solution, per litre
}  // namespace

double MolarityFromMassFraction(double percent, double density, double molarMass) {
    return density * kPercentToGramsPerLitre * percent / molarMass;
}

double MassFromMolarity(double molarity, double volume, double molarMass) {
    return molarity / kPerLitre * volume * molarMass;
}

double MolarityOfSolution(double mass, double volume, double molarMass) {
    return (mass / molarMass) / (volume / kPerLitre);
}

double MolalityOfSolution(double mass, double solutionMass, double molarMass) {
    return (mass / molarMass) / ((solutionMass - mass) / kPerLitre);
}

double PrimaryStandardMass(double molarity, double volume, double molarMass) {
    return volume * molarMass * (molarity / kPerLitre);
}

HydrateSolution HydrateSolutionMasses(double solutionMass, double percent, double molarMass,
                                      double anhydrousMolarMass) {
    const double anhydrousShare = anhydrousMolarMass / molarMass;
    HydrateSolution result;
    result.hydrateMass = percent / kPercent * solutionMass * (molarMass / anhydrousMolarMass);
    const double anhydrousMass = anhydrousShare * result.hydrateMass;
    result.solventMass = std::fabs(solutionMass - anhydrousMass) - (result.hydrateMass - anhydrousMass);
    return result;
}

}  // namespace rtx

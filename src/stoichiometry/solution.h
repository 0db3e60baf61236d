#pragma once
// The solution calculations of the conversion menu. M is the molar mass of
// the formula entered; volumes are in ml, masses in g.

namespace rtx {

// Molarity in mol/l of a solution with w percent by mass and density rho in g/ml.
double MolarityFromMassFraction(double percent, double density, double molarMass);
// Mass in g of the substance in V ml of a solution of c mol/l.
double MassFromMolarity(double molarity, double volume, double molarMass);
// Molarity in mol/l of m g dissolved to V ml of solution.
double MolarityOfSolution(double mass, double volume, double molarMass);
// Molality in mol/kg of m g in a solution of m_L g; m = m_L divides by zero.
double MolalityOfSolution(double mass, double solutionMass, double molarMass);
// Mass in g of a primary standard for V ml of c mol/l.
double PrimaryStandardMass(double molarity, double volume, double molarMass);

struct HydrateSolution {
    double hydrateMass = 0.0;  // the hydrate to weigh in
    double solventMass = 0.0;  // the solvent to add
};
// m_L g of a solution with w percent of the anhydrous substance (molar mass
// M_a), made from its hydrate (molar mass M).
HydrateSolution HydrateSolutionMasses(double solutionMass, double percent, double molarMass,
                                      double anhydrousMolarMass);

}  // namespace rtx

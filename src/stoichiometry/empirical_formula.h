#pragma once
// The empirical formula of a compound from the amounts (masses or mass
// percentages) of its components: the amounts of substance divided by the
// smallest of them. Only the ratios of the amounts matter.

#include <string>
#include <vector>

namespace rtx {

inline constexpr const char* kEmpiricalTitle = "Empirische Formel";
inline constexpr int kMaxEmpiricalComponents = 15;  // what the workpad can show

struct EmpiricalComponent {
    std::string formula;
    double amount = 0.0;
    double molarMass = 0.0;
};

// q_k / q_min with q_k = amount_k / M_k, in the components' order.
std::vector<double> EmpiricalIndices(const std::vector<EmpiricalComponent>& components);

// The result from line 2 on.
std::vector<std::string> EmpiricalFormulaLines(const std::vector<EmpiricalComponent>& components,
                                               const std::vector<double>& indices);

}  // namespace rtx

#include "stoichiometry/empirical_formula.h"

#include <gtest/gtest.h>

#include "support/double_compare.h"

namespace rtx {
namespace {

TEST(EmpiricalFormulaTest, IndicesNormalisedToTheSmallest) {
    const struct {
        const char* name;
        std::vector<EmpiricalComponent> components;
        std::vector<double> indices;
        double tolerance;
    } cases[] = {
        {"percentages of C, H, O",
         {{"C", 40, 12.011}, {"H", 6.7, 1.0079}, {"O", 53.3, 15.9994}},
         {1, 2, 1},
         0.02},
        {"divided by the smallest", {{"A", 4, 2}, {"B", 3, 3}, {"C", 3, 2}}, {2, 1, 1.5}, 1e-12},
        {"one component", {{"Fe", 7, 55.847}}, {1}, 1e-12},
        {"none", {}, {}, 0},
    };
    for (const auto& c : cases) {
        const std::vector<double> indices = EmpiricalIndices(c.components);
        ASSERT_EQ(indices.size(), c.indices.size()) << c.name;
        for (std::size_t k = 0; k < indices.size(); ++k)
            EXPECT_NEAR(indices[k], c.indices[k], c.tolerance) << c.name;
    }
}

TEST(EmpiricalFormulaTest, LinesPadTheFormulas) {
    const std::vector<EmpiricalComponent> components = {{"Na", 2, 1}, {"SO4", 1, 1}};
    const std::vector<std::string> expected = {
        "Formel / Indizes normiert auf 1",
        "Na   =      2.00000",
        "SO4  =      1.00000",
    };
    EXPECT_EQ(EmpiricalFormulaLines(components, EmpiricalIndices(components)), expected);
}

}  // namespace
}  // namespace rtx

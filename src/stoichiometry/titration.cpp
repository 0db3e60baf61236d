#include "stoichiometry/titration.h"

#include <cmath>
#include <numeric>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

// A sample of V0 g holding m mg of titrand: m / (V0 x 1000) x 100 percent.
constexpr double kMilligramsPerGramPercent = 10.0;

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double StandardDeviation(const std::vector<double>& values, double mean) {
    double squares = 0.0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

std::string Compact(const char* format, double value) {
    return FieldNumber(kResultNumberChars, format, value);
}

// The content with its unit: "%9.4f mol/l " for a solution, "%9.4f % " for
// the percentage of a weighed sample.
std::string ContentText(double content, SampleMode mode) {
    return ResultNumber("%9.4f", content) + (mode == SampleMode::Grams ? " % " : " mol/l ");
}

}  // namespace

TitrationResult EvaluateTitration(const TitrationInput& input) {
    TitrationResult result;
    const double ratio = static_cast<double>(input.titrandCoefficient) / input.titratorCoefficient;
    for (const double volume : input.volumes) {
        const double millimoles = ratio * volume * input.concentration;
        const double milligrams = millimoles * input.titrandMolarMass;
        result.masses.push_back(milligrams);
        result.contents.push_back(input.mode == SampleMode::Grams
                                      ? milligrams / (kMilligramsPerGramPercent * input.sample)
                                      : millimoles / input.sample);
    }
    if (result.masses.empty()) return result;
    result.meanMass = Mean(result.masses);
    result.meanContent = Mean(result.contents);
    if (result.masses.size() >= 2) {
        result.massDeviation = StandardDeviation(result.masses, result.meanMass);
        result.contentDeviation = StandardDeviation(result.contents, result.meanContent);
    }
    return result;
}

std::vector<std::string> TitrationLines(std::string_view equation, std::string_view titrator,
                                        std::string_view titrand, const TitrationInput& input,
                                        const TitrationResult& result) {
    const std::string fd(titrand);
    const std::string sampleUnit = input.mode == SampleMode::Grams ? " g " : " ml ";
    std::vector<std::string> lines = {
        std::string(equation),
        " ",
        "Titrator : " + Compact("%12.4f", input.concentration) + "M " + std::string(titrator),
        "Vorlage  : " + Compact("%12.3f", input.sample) + sampleUnit + fd,
        " ",
    };
    for (std::size_t i = 0; i < result.masses.size(); ++i) {
        lines.push_back(Format("%2d. Titration =", static_cast<int>(i + 1)) +
                        ResultNumber("%8.2f", result.masses[i]) + " mg und" +
                        ContentText(result.contents[i], input.mode) + fd);
    }
    lines.push_back(" ");
    lines.push_back("   Mittelwert =" + ResultNumber("%8.2f", result.meanMass) + " mg und" +
                    ContentText(result.meanContent, input.mode) + fd);
    if (result.masses.size() >= 2) {
        lines.push_back("   Standabw.  =" + ResultNumber("%8.2f", result.massDeviation) + " mg und" +
                        ContentText(result.contentDeviation, input.mode) + fd);
    }
    return lines;
}

}  // namespace rtx

#include "numerics/fit_report.h"

#include "numerics/line_fit.h"
#include "numerics/model_fit.h"
#include "numerics/polynomial_fit.h"
#include "numerics/simpson_integration.h"

namespace rtx {

namespace {

FitReport Refused(NumericMessage message, std::optional<bool> fitValid) {
    FitReport report;
    report.refusal = std::move(message);
    report.fitValid = fitValid;
    return report;
}

FitReport Fitted(std::string title, std::vector<std::string> lines) {
    FitReport report;
    report.fitValid = true;
    report.title = std::move(title);
    report.lines = std::move(lines);
    return report;
}

int CountOf(XYSamples data) { return static_cast<int>(data.size()); }

}  // namespace

FitReport ReportLineFit(XYSamples data, bool hasY, FitCoefficients& fit) {
    if (auto refusal = CheckFitData(CountOf(data), hasY)) return Refused(*refusal, false);
    const FitOutcome outcome = FitLine(data, fit);
    if (!outcome.Valid()) return Refused(*outcome.refusal, false);
    const LineFitFigures figures = LineFitStatistics(data, fit);
    FitReport report = Fitted(kLineFitTitle, LineFitLines(fit, figures));
    report.firstValue = figures.errors.standardError;
    report.secondValue = figures.correlation;
    return report;
}

FitReport ReportPolynomialFit(XYSamples data, bool hasY, int degree, FitCoefficients& fit) {
    if (auto refusal = CheckFitData(CountOf(data), hasY)) return Refused(*refusal, std::nullopt);
    const FitOutcome outcome = FitPolynomial(data, degree, fit);
    if (!outcome.Valid()) return Refused(*outcome.refusal, false);
    return Fitted(kPolynomialFitTitle,
                  PolynomialFitLines(degree, fit, PolynomialFitErrors(data, degree, fit)));
}

FitReport ReportModelFit(XYSamples data, bool hasY, FitModel model, FitCoefficients& fit) {
    if (model != FitModel::Rational) {
        if (auto refusal = CheckPositiveData(model, data)) return Refused(*refusal, std::nullopt);
    }
    if (auto refusal = CheckFitData(CountOf(data), hasY)) return Refused(*refusal, false);
    const FitOutcome outcome = FitModelCurve(model, data, fit);
    if (!outcome.Valid()) return Refused(*outcome.refusal, false);
    return Fitted(ModelFitTitle(model), ModelFitLines(model, fit, ModelFitErrors(model, data, fit)));
}

FitReport ReportSimpsonIntegral(XYSamples data, bool hasY) {
    if (auto refusal = CheckFitData(CountOf(data), hasY)) return Refused(*refusal, std::nullopt);
    FitReport report;
    report.title = kIntegrationTitle;
    report.lines = SimpsonLines(SimpsonIntegral(data));
    return report;
}

}  // namespace rtx

#include "ph/titration_curve.h"

#include <cmath>

#include "ph/ph_constants.h"
#include "ph/ph_kernels.h"
#include "ph/proton_balance.h"

namespace rtx {

namespace {

constexpr int kCurveSteps = 500;
constexpr int kDegreeSteps = 280;

std::vector<double> Beta(const PhEntry& entry) {
    return CumulativeConstants(entry.values.data(), entry.StepCount());
}

const char* StepText(int steps) {
    switch (steps) {
        case 1:
            return "Diese Säure ist nicht 1-protonig !";
        case 2:
            return "Diese Säure ist nicht 2-protonig !";
        default:
            return "Diese Säure ist nicht 3-protonig !";
    }
}

// Sum over k = from..n of k^weight beta_k x^k y^(n-k): the sums of both
// tau formulas.
double WeightedSum(const std::vector<double>& beta, double x, double y, int from, bool weighted) {
    const int n = static_cast<int>(beta.size()) - 1;
    double sum = 0.0;
    for (int k = from; k <= n; ++k) {
        const double term = beta[static_cast<std::size_t>(k)] * std::pow(x, k) * std::pow(y, n - k);
        sum += weighted ? k * term : term;
    }
    return sum;
}

}  // namespace

std::optional<PhMessage> CurveAcidCheck(const PhEntry& acid, int steps) {
    if (acid.StepCount() == steps && acid.P(steps + 1) == 0.0) return std::nullopt;
    return PhMessage{StepText(steps), "Auswahl-Fehler", MessageIcon::Error};
}

CurvePoints TitrationCurve(const PhEntry& acid, const TitrationInput& input,
                           const std::function<void(int)>& progress) {
    const std::vector<double> beta = Beta(acid);
    const double step = input.ve / kCurveSteps;
    CurvePoints points;
    if (!(input.ca > 0 && input.cb > 0 && input.va > 0 && input.ve > 0)) return points;
    // Volumes as k * step, so no rounding piles up along the curve; k = 500
    // is the end volume itself, which the curve stops short of.
    for (int k = 1; k < kCurveSteps; ++k) {
        if (progress) progress(k);
        const double v = k * step;
        const double total = input.va + v;
        const double ca = input.ca * input.va / total;
        const double cb = input.cb * v / total;
        const std::optional<double> h = BisectBalance(AcidWithBaseBalance(beta, ca, kStrongBaseConstant, cb));
        if (!h) break;
        points.x.push_back(v);
        points.y.push_back(-std::log10(*h));
    }
    return points;
}

std::variant<PhMessage, CurvePoints> TitrationDegree(const PhEntry& acid, double c, const PhEntry& base,
                                                     bool monovalentBase) {
    if (monovalentBase && base.P(2) != 0.0) {
        return PhMessage{"Base nicht einwertig !", "Auswahl-Fehler", MessageIcon::Error};
    }
    const PhMessage nothingSensible{"Keine sinnvollen Tau-Werte errechnet !", "Titrationsfehler",
                                    MessageIcon::Error};
    // A negative concentration flips the sign of the water term and gives
    // rows of tau that belong to no titration.
    if (c < 0) return nothingSensible;
    const std::vector<double> acidBeta = Beta(acid);
    const std::vector<double> baseBeta = Beta(base);
    const int n = acid.StepCount();
    const int m = base.StepCount();
    CurvePoints points;
    for (int i = 0; i < kDegreeSteps; ++i) {
        const double ph = i / 20.0;
        const double h = std::pow(10.0, -ph);
        // The acid's sums run over h^(n-k): x = 1, y = h.
        const double tauAcid =
            WeightedSum(acidBeta, 1.0, h, 1, true) / WeightedSum(acidBeta, 1.0, h, 0, false) +
            (kKw / h - h) / c;
        const double tau = monovalentBase ? tauAcid * (1.0 + kKw / (h * baseBeta[1]))
                                          : tauAcid * WeightedSum(baseBeta, h, kKw, 0, false) /
                                                WeightedSum(baseBeta, h, kKw, 1, true);
        if (tau > 0 && tau <= n + m) {
            points.x.push_back(tau);
            points.y.push_back(ph);
        }
    }
    if (points.x.size() <= 1) return nothingSensible;
    return points;
}

}  // namespace rtx

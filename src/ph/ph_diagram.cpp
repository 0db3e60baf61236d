#include "ph/ph_diagram.h"

#include <cmath>
#include <vector>

#include "ph/newton_iteration.h"
#include "ph/ph_constants.h"
#include "ph/ph_kernels.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kDiagramLines = 141;
constexpr double kLn10 = 2.302585092994046;

std::string LogField(double concentration) {
    const double v = concentration > 0 ? -std::log10(concentration) : 0.0;
    if (v > 14 || v <= 0) return "  -1  ";
    return Format("%6.3f", v);
}

}  // namespace

const char* PhDiagramFileName(DiagramScale scale) {
    return scale == DiagramScale::Linear ? "PH_D_LIN.ASC" : "PH_D_LOG.ASC";
}

std::optional<std::string> PhDiagramText(const PhEntry& acid, double c, DiagramScale scale) {
    // A negative concentration has no species to show (its logarithms would all read -1).
    if (!std::isfinite(c) || c < 0) return std::nullopt;
    const int n = acid.StepCount();
    const std::vector<double> beta = CumulativeConstants(acid.values.data(), n);
    std::string text;
    for (int s = 0; s < kDiagramLines; ++s) {
        const double ph = s / 10.0;
        const double h = std::pow(10.0, -ph);
        std::vector<double> terms;
        double sum = 0.0;
        for (int p = 0; p <= n; ++p) {
            terms.push_back(beta[static_cast<std::size_t>(p)] * std::pow(h, n - p));
            sum += terms.back();
        }
        text += Format("%4.1f, ", ph);
        for (int p = 0; p <= n; ++p) {
            // The share cp / C directly: C * share / C loses the share's digits
            // for a concentration near the smallest doubles.
            const double share = terms[static_cast<std::size_t>(p)] / sum;
            if (!std::isfinite(share)) return std::nullopt;
            if (p > 0) text += ", ";
            text += scale == DiagramScale::Linear ? Format("%12.6E", share) : LogField(c * share);
        }
        text += "\n";
    }
    return text;
}

PhMessage PhDiagramWrittenMessage(DiagramScale scale) {
    return {std::string("ASCII-Tabelle in ") + PhDiagramFileName(scale), "pH-Diagramm-Datei erzeugt",
            MessageIcon::None};
}

std::optional<PhMessage> BufferAcidCheck(const PhEntry& acid) {
    if (acid.P(2) == 0.0) return std::nullopt;
    return PhMessage{"Säuren bzw. Base nicht einwertig !", "Auswahl-Fehler", MessageIcon::Error};
}

PhMessage BufferPhMessage(double pkHa, double cHa, double cA, double pkHx, double cHx) {
    // A negative concentration has no pH, though the quartic may have a root for it.
    if (cHa < 0 || cA < 0 || cHx < 0) return NotComputableMessage();
    const double ka = FromPk(pkHa);
    const double kx = FromPk(pkHx);
    const double b3 = cA + ka + kx;
    const double b2 = ka * (kx - cHa) + kx * (cA - cHx) - kKw;
    const double b1 = -(ka * kx * (cHa + cHx) + (ka + kx) * kKw);
    const double b0 = -ka * kx * kKw;
    const auto f = [=](double h) { return (((h + b3) * h + b2) * h + b1) * h + b0; };
    const auto df = [=](double h) { return ((4 * h + 3 * b3) * h + 2 * b2) * h + b1; };
    for (const double start : {0.1, 1e-4, 1e-6}) {
        const NewtonRun run = RunNewton(f, df, start, 100);
        if (Settled(run, 1e-4))
            return ValueMessage("pH-Wert = %6.3f", -std::log10(run.x), "pH-Wert Puffer HA/A- + HX");
    }
    return {"Keine Nullstelle gefunden !", "Newton-Näherung", MessageIcon::Error};
}

PhMessage BufferCapacityMessage(double cHa, double cA) {
    // A negative concentration would give a negative capacity, which no buffer has.
    if (cHa < 0 || cA < 0) return NotComputableMessage();
    return ValueMessage("ß = %10.4E mol/l", kLn10 * cHa * cA / (cHa + cA), "Pufferkapazität ß");
}

std::optional<PhMessage> MaximalCapacityCheck(const PhEntry& acid) {
    if (acid.P(2) != 0.0) return PhMessage{"Säure ist mehrwertig !", "Auswahl-Fehler", MessageIcon::Error};
    if (acid.P(1) <= 3) {
        return PhMessage{"ß_Max nur für schwache Säuren HA (pks>3) !", "Puffer-Warnung", MessageIcon::Error};
    }
    return std::nullopt;
}

PhMessage MaximalCapacityMessage(double pks, double c) {
    if (c < 0) return NotComputableMessage();
    const double ka = FromPk(pks);
    return ValueMessage("ß_max = %10.4E mol/l", kLn10 * (c / 4 + ka + kKw / ka),
                        "Max. Pufferkapazität ß_max");
}

}  // namespace rtx

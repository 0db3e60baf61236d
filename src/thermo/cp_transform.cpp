#include "thermo/cp_transform.h"

#include <cmath>
#include <cstdlib>

#include "text/text_routines.h"

namespace rtx {

namespace {

double TwoDecimals(double value) { return std::strtod(Format("%10.2f", value).c_str(), nullptr); }

}  // namespace

double FourTermCpAt(const FourTermCp& cp, double T) {
    return cp.a + (cp.b * 1e-3) * T + (cp.c * 1e5) / (T * T) + (cp.d * 1e-6) * T * T;
}

bool SensibleRange(const FourTermCp& cp) {
    return std::isfinite(cp.T1) && std::isfinite(cp.T2) && cp.T1 > 0.0 && cp.T1 < cp.T2;
}

CpSamples SampleFourTermCp(const FourTermCp& cp) {
    CpSamples samples;
    samples.T.reserve(kCpSamples);
    samples.Cp.reserve(kCpSamples);
    const double h = (cp.T2 - cp.T1) / kCpSamples;
    for (int i = 1; i <= kCpSamples; ++i) {
        const double T = cp.T1 + (i - 1) * h;
        samples.T.push_back(T);
        samples.Cp.push_back(FourTermCpAt(cp, T));
    }
    return samples;
}

std::optional<RecordCoefficients> TransformCpPolynomial(const FourTermCp& cp, const QuadraticFit& fit) {
    if (!SensibleRange(cp)) return std::nullopt;
    const CpSamples samples = SampleFourTermCp(cp);
    const std::optional<std::array<double, 3>> parabola = fit(samples.T, samples.Cp);
    if (!parabola) return std::nullopt;
    const RecordCoefficients result{(*parabola)[0], (*parabola)[1] * 1000.0, (*parabola)[2] * 1e6};
    if (!std::isfinite(result.a) || !std::isfinite(result.b) || !std::isfinite(result.c)) return std::nullopt;
    return result;
}

std::string TransformMessage(const RecordCoefficients& coefficients) {
    std::string text = Format("%10.2f + %10.2fT + %10.2fT*T", coefficients.a, coefficients.b, coefficients.c);
    RemoveBlanks(text);
    return text;
}

RecordCoefficients RoundedToTwoDecimals(const RecordCoefficients& coefficients) {
    return {TwoDecimals(coefficients.a), TwoDecimals(coefficients.b), TwoDecimals(coefficients.c)};
}

}  // namespace rtx

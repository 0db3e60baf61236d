#pragma once
// The heat-capacity tools: the transformation of a polynomial
// a + bT + c/T^2 + dT^2 (b, c, d given scaled by 1e-3, 1e5, 1e-6) into the
// record's form a1 + b1 1e-3 T + c1 1e-6 T^2 by a least-squares parabola
// through 500 samples of the range T1..T2.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rtx {

inline constexpr int kCpSamples = 500;

struct FourTermCp {
    double a = 0.0;
    double b = 0.0;  // "b * 1000"
    double c = 0.0;  // "c / 10^5"
    double d = 0.0;  // "d * 10^6"
    double T1 = 298.0;
    double T2 = 1000.0;
};

double FourTermCpAt(const FourTermCp& cp, double T);

// A range the samples can be taken over: 0 < T1 < T2, both finite.
bool SensibleRange(const FourTermCp& cp);

struct CpSamples {
    std::vector<double> T;
    std::vector<double> Cp;
};
// T_i = T1 + (i - 1)(T2 - T1)/500 for i = 1..500.
CpSamples SampleFourTermCp(const FourTermCp& cp);

// c0, c1, c2 of the least-squares parabola c0 + c1 x + c2 x^2, or nothing
// when it cannot be fitted.
using QuadraticFit =
    std::function<std::optional<std::array<double, 3>>(std::span<const double> x, std::span<const double> y)>;

// The record's a, b, c: c0, c1 1000, c2 1e6.
struct RecordCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};
std::optional<RecordCoefficients> TransformCpPolynomial(const FourTermCp& cp, const QuadraticFit& fit);

// "%10.2f + %10.2fT + %10.2fT*T" without its blanks.
std::string TransformMessage(const RecordCoefficients& coefficients);

// Each coefficient as "%10.2f" prints it and reads it back.
RecordCoefficients RoundedToTwoDecimals(const RecordCoefficients& coefficients);

}  // namespace rtx

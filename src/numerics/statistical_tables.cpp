#include "numerics/statistical_tables.h"

#include <cstddef>

namespace rtx {

namespace {

std::size_t ConfidenceRow(Confidence confidence) {
    switch (confidence) {
        case Confidence::P90:
            return 0;
        case Confidence::P95:
            return 1;
        case Confidence::P99:
            return 2;
    }
    return 0;
}

std::size_t ConfidenceRow(BartlettConfidence confidence) {
    switch (confidence) {
        case BartlettConfidence::P900:
            return 0;
        case BartlettConfidence::P950:
            return 1;
        case BartlettConfidence::P975:
            return 2;
        case BartlettConfidence::P990:
            return 3;
        case BartlettConfidence::P999:
            return 4;
    }
    return 0;
}

// Rows P = 90, 95, 99 %; columns n = 3 to 10.
constexpr double kQTable[3][kMaxQTestValues - kMinQTestValues + 1] = {
    {0.89, 0.68, 0.56, 0.48, 0.43, 0.40, 0.38, 0.37},
    {0.94, 0.77, 0.64, 0.56, 0.51, 0.48, 0.46, 0.45},
    {0.99, 0.89, 0.76, 0.70, 0.64, 0.58, 0.55, 0.53},
};

// Rows P = 90, 95, 97.5, 99, 99.9 %; columns f = 1 to 10.
constexpr double kChiSquareTable[5][kMaxChiSquareDegrees] = {
    {2.706, 4.605, 6.251, 7.779, 9.236, 10.645, 12.017, 13.362, 14.684, 15.987},
    {3.841, 5.991, 7.815, 9.488, 11.070, 12.592, 14.067, 15.507, 16.919, 18.307},
    {5.024, 7.378, 9.348, 11.143, 12.833, 14.449, 16.013, 17.535, 19.023, 20.483},
    {6.635, 9.210, 11.345, 13.277, 15.086, 16.812, 18.475, 20.090, 21.666, 23.209},
    {10.828, 13.816, 16.266, 18.467, 20.515, 22.458, 24.322, 26.124, 27.877, 29.588},
};

}  // namespace

double QTestCriticalValue(Confidence confidence, int count) {
    return kQTable[ConfidenceRow(confidence)][static_cast<std::size_t>(count - kMinQTestValues)];
}

double ChiSquareCriticalValue(BartlettConfidence confidence, int degrees) {
    return kChiSquareTable[ConfidenceRow(confidence)][static_cast<std::size_t>(degrees - 1)];
}

}  // namespace rtx

#include "numerics/fit_data.h"

namespace rtx {

std::optional<NumericMessage> CheckFitData(int count, bool hasY) {
    if (count < 3) return NumericMessage{"Mindestens 3 Meßwertpaaare !", kMeasuredDataTitle};
    if (!hasY) return NumericMessage{"Keine Y-Werte vorhanden !", kMeasuredDataTitle};
    return std::nullopt;
}

namespace {

bool Admits(FitModel model, double x, double y) {
    switch (model) {
        case FitModel::Exponential:
            return y > 0.0;
        case FitModel::Power:
            return x > 0.0 && y > 0.0;
        case FitModel::Logarithm:
            return x > 0.0;
        case FitModel::Rational:
            return x != 0.0;
    }
    return false;
}

const char* RefusalText(FitModel model) {
    switch (model) {
        case FitModel::Exponential:
            return "Mind. ein y[i] <= 0, nicht zugelassen !";
        case FitModel::Power:
            return "x[i] bzw. y[i] <= 0, nicht zugelassen !";
        case FitModel::Logarithm:
            return "Mind. ein x[i] <= 0, nicht zugelassen !";
        case FitModel::Rational:
            return "x[i]=0 gefunden, nicht erlaubt !";
    }
    return "";
}

}  // namespace

std::optional<NumericMessage> CheckPositiveData(FitModel model, XYSamples data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!Admits(model, data.x[i], data.y[i]))
            return NumericMessage{RefusalText(model), kMeasuredDataTitle};
    }
    return std::nullopt;
}

}  // namespace rtx

#include "measurement/error_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "numerics/student_t.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

std::vector<double> XValues(const MeasurementTable& table) {
    const int n = std::clamp<int>(table.count, 0, kMaxMeasuredRows);
    return {table.x.begin() + 1, table.x.begin() + 1 + n};
}

double Mean(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    double sum = 0.0;
    for (double value : values) sum += value;
    if (std::isfinite(sum) ||
        !std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return sum / n;
    // Large finite values overflow their sum; the mean of the shares does not.
    double mean = 0.0;
    for (double value : values) mean += value / n;
    return mean;
}

double Median(std::vector<double> values) {
    // Values that are not numbers sort last instead of breaking the order.
    std::sort(values.begin(), values.end(),
              [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
    const std::size_t n = values.size();
    if (n % 2 == 1) return values[n / 2];
    // The midpoint of two large values does not overflow as their sum would.
    return std::midpoint(values[n / 2 - 1], values[n / 2]);
}

double StandardDeviationOf(const std::vector<double>& values) {
    if (values.size() < 2) return 0.0;
    const double mean = Mean(values);
    const double degrees = static_cast<double>(values.size() - 1);
    if (!std::isfinite(mean)) return mean;
    // Half deviations relative to the largest one: values near the end of the
    // number range then give a finite deviation wherever one exists.
    double largest = 0.0;
    for (double value : values) largest = std::max(largest, std::fabs(value / 2.0 - mean / 2.0));
    if (largest == 0.0) return 0.0;
    double squares = 0.0;
    for (double value : values) {
        const double share = (value / 2.0 - mean / 2.0) / largest;
        squares += share * share;
    }
    return 2.0 * largest * std::sqrt(squares / degrees);
}

}  // namespace

double StandardDeviation(const MeasurementTable& table) { return StandardDeviationOf(XValues(table)); }

std::optional<StatisticsLines> MeanRangeMedian(const MeasurementTable& table) {
    const std::vector<double> values = XValues(table);
    if (values.empty()) return std::nullopt;
    const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
    return StatisticsLines{"Arithmetisches Mittel / Spannweite / Median",
                           {"Arithmetisches Mittel = " + FormatNumber(Mean(values)), " ",
                            "Spannweite R          = " + FormatNumberOrNotComputable(*maximum - *minimum),
                            " ", "Median M              = " + FormatNumber(Median(values))}};
}

std::string StandardDeviationText(const MeasurementTable& table) {
    return "Standardabweichung = " + FormatNumberOrNotComputable(StandardDeviation(table));
}

StatisticsLines VarianceAndVariation(const MeasurementTable& table) {
    const std::vector<double> values = XValues(table);
    const double s = StandardDeviationOf(values);
    StatisticsLines result{"Varianz / Variationskoeffizient",
                           {"Varianz = " + FormatNumberOrNotComputable(s * s), " "}};
    // The coefficient divides by the mean and needs a deviation to mean anything.
    if (values.size() < 2)
        result.lines.push_back("Variationskoeffizient nicht definiert (weniger als 2 Werte)");
    else if (const double mean = Mean(values); mean == 0.0)
        result.lines.push_back("Variationskoeffizient nicht definiert (Mittelwert = 0)");
    else
        result.lines.push_back("Variationskoeffizient = " + FormatNumberOrNotComputable(100.0 * s / mean));
    return result;
}

std::optional<StatisticsLines> MeanError(const MeasurementTable& table, int confidencePercent) {
    const std::vector<double> values = XValues(table);
    if (values.size() < 2) return std::nullopt;
    const double n = static_cast<double>(values.size());
    const double t = StudentTwoSidedQuantile(confidencePercent / 100.0, n - 1.0);
    const double error = t / std::sqrt(n) * StandardDeviationOf(values);
    return StatisticsLines{
        "Mittlerer Fehler des Mittelwerts",
        {Format("Vertrauensintervall P = %3d %%", confidencePercent), " ",
         "Mittelwert = " + FormatNumber(Mean(values)), "+/- Fehler = " + FormatNumberOrNotComputable(error)}};
}

}  // namespace rtx

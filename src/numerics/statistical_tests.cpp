#include "numerics/statistical_tests.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

#include "numerics/f_distribution.h"
#include "numerics/fit_data.h"
#include "numerics/student_t.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kTooFewSeries = "Mindestens 2 Meßreihen nötig !";
constexpr const char* kTooFewValues = "Mindestens 2 Werte pro Meßreihe nötig !";
constexpr const char* kZeroVariance = "Varianz = 0, Test nicht möglich !";
constexpr const char* kOutOfRange = "Zahlenbereich überschritten, Test nicht möglich !";

NumericMessage StatisticsError(const char* text) { return {text, kStatisticsErrorTitle, MessageIcon::Error}; }

StatisticsReport Refused(NumericMessage message) {
    StatisticsReport report;
    report.refusal = std::move(message);
    return report;
}

// Values near the ends of the number range overflow the sums of squares;
// a decision taken on an infinite or undefined figure would be no decision.
bool AllFinite(std::initializer_list<double> figures) {
    return std::all_of(figures.begin(), figures.end(), [](double x) { return std::isfinite(x); });
}

StatisticsReport Reported(std::string title, std::vector<std::string> lines) {
    StatisticsReport report;
    report.title = std::move(title);
    report.lines = std::move(lines);
    return report;
}

// "%7.2f" as printed, and with its blanks removed.
std::string Fixed2(double value) { return Format("%7.2f", value); }
std::string Fixed2Stripped(double value) {
    std::string text = Fixed2(value);
    RemoveBlanks(text);
    return text;
}

unsigned Percent(Confidence confidence) { return static_cast<unsigned>(confidence); }
double Probability(Confidence confidence) { return Percent(confidence) / 100.0; }

double Mean(std::span<const double> x) {
    return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
}

double SquaredDeviations(std::span<const double> x) {
    const double mean = Mean(x);
    double sum = 0.0;
    for (double value : x) sum += (value - mean) * (value - mean);
    return sum;
}

// s² = Σ(x − x̄)² / (n − 1), for n >= 2.
double SampleVariance(std::span<const double> x) {
    return SquaredDeviations(x) / static_cast<double>(x.size() - 1);
}

// The number the user typed for a value, as index 0..n-1; nothing outside 1..n.
std::optional<std::size_t> ValueIndex(double number, std::size_t count) {
    const double truncated = std::trunc(number);
    if (!(truncated >= 1.0 && truncated <= static_cast<double>(count))) return std::nullopt;
    return static_cast<std::size_t>(truncated) - 1;
}

// The nearest other value on the side of the rest: the largest other value
// not above the suspect one, or, when the suspect is the smallest, the
// smallest other. A value that occurs twice is its own neighbour.
double QTestNeighbour(std::vector<double> others, double suspect) {
    std::sort(others.begin(), others.end());
    const auto above = std::upper_bound(others.begin(), others.end(), suspect);
    return above == others.begin() ? others.front() : *(above - 1);
}

std::vector<double> WithoutValue(std::span<const double> x, std::size_t index) {
    std::vector<double> others(x.begin(), x.end());
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
    return others;
}

// A set holds ten series at most, as many as the chi-square table has rows for.
std::span<const std::vector<double>> AtMostASet(std::span<const std::vector<double>> series) {
    return series.first(std::min(series.size(), kMaxStatisticsSeries));
}

bool AnySeriesTooShort(std::span<const std::vector<double>> series) {
    return std::any_of(series.begin(), series.end(), [](const auto& s) { return s.size() < 2; });
}

}  // namespace

std::optional<NumericMessage> CheckQTestCount(std::size_t count) {
    if (count >= kMinQTestValues && count <= kMaxQTestValues) return std::nullopt;
    return NumericMessage{"Q-Test erlaubt nur 3 bis 10 X-Werte !", kQTestErrorTitle, MessageIcon::Error};
}

StatisticsReport QTest(std::span<const double> x, double number, Confidence confidence) {
    if (auto refusal = CheckQTestCount(x.size())) return Refused(*refusal);
    const std::optional<std::size_t> index = ValueIndex(number, x.size());
    if (!index) return Refused({"Diese X-Wert-Nummer gibt es nicht !", kQTestErrorTitle, MessageIcon::Error});
    const auto [smallest, largest] = std::minmax_element(x.begin(), x.end());
    const double range = *largest - *smallest;
    if (range == 0.0) return Refused(StatisticsError("Spannweite = 0, Test nicht möglich !"));
    const double suspect = x[*index];
    const double q = std::fabs(suspect - QTestNeighbour(WithoutValue(x, *index), suspect)) / range;
    const double critical = QTestCriticalValue(confidence, static_cast<int>(x.size()));
    if (!AllFinite({range, q})) return Refused(StatisticsError(kOutOfRange));
    return Reported(
        "Q-Test (Ausreißer-Test n <= 10)",
        {"Q-Wert   = " + Fixed2Stripped(q),
         Format("Q(P=%2u%%) = ", Percent(confidence)) + Fixed2Stripped(critical), " ",
         q > critical ? "Q > Q(P) Ausreißer nachgewiesen" : "Q <= Q(P) Ausreißer nicht nachgewiesen"});
}

std::optional<NumericMessage> CheckOutlierTestCount(std::size_t count) {
    if (count >= 11) return std::nullopt;
    return NumericMessage{"Mind. 10 X-Werte benötigt !", kMeasuredDataTitle, MessageIcon::Error};
}

StatisticsReport OutlierTest(std::span<const double> x, double number) {
    if (auto refusal = CheckOutlierTestCount(x.size())) return Refused(*refusal);
    const std::optional<std::size_t> index = ValueIndex(number, x.size());
    if (!index) return Refused(StatisticsError("Nummer außerhalb der Meßreihe !"));
    const std::vector<double> others = WithoutValue(x, *index);
    const double mean = Mean(others);
    const double deviation = std::sqrt(SampleVariance(others));
    if (!AllFinite({mean, deviation, x[*index] - mean})) return Refused(StatisticsError(kOutOfRange));
    const bool within = std::fabs(x[*index] - mean) <= 4.0 * deviation;
    return Reported("Ausreißer-Test n > 10)",
                    {"Zu prüfender X-Wert = " + Fixed2Stripped(x[*index]), " ",
                     "Mittelwert ohne X-Wert   = " + Fixed2Stripped(mean),
                     "Standardabw. ohne X-Wert = " + Fixed2Stripped(deviation), " ",
                     within ? "|Mittelwert-x| <= 4 * Standardabw." : "|Mittelwert-x| > 4 * Standardabw.",
                     within ? "Ausreißer nicht nachgewiesen" : "Ausreißer nachgewiesen"});
}

StatisticsReport TTest(std::span<const double> first, std::span<const double> second, Confidence confidence) {
    if (first.size() < 2 || second.size() < 2) return Refused(StatisticsError(kTooFewValues));
    const double n1 = static_cast<double>(first.size());
    const double n2 = static_cast<double>(second.size());
    const double degrees = n1 + n2 - 2.0;
    const double pooled = (SquaredDeviations(first) + SquaredDeviations(second)) / degrees;
    if (pooled == 0.0) return Refused(StatisticsError(kZeroVariance));
    const double t = std::fabs(Mean(first) - Mean(second)) / std::sqrt(pooled * (1.0 / n1 + 1.0 / n2));
    const double critical = StudentTwoSidedQuantile(Probability(confidence), degrees);
    if (!AllFinite({pooled, t})) return Refused(StatisticsError(kOutOfRange));
    return Reported("t-Test für Mittelwerte",
                    {"t-Wert   = " + Fixed2Stripped(t),
                     Format("t(P=%2u%%) = ", Percent(confidence)) + Fixed2Stripped(critical)});
}

StatisticsReport FTest(std::span<const double> first, std::span<const double> second, Confidence confidence) {
    if (first.size() < 2 || second.size() < 2) return Refused(StatisticsError(kTooFewValues));
    const double v1 = SampleVariance(first);
    const double v2 = SampleVariance(second);
    const bool firstLarger = v1 >= v2;
    const double smaller = firstLarger ? v2 : v1;
    if (smaller == 0.0) return Refused(StatisticsError(kZeroVariance));
    const double f = (firstLarger ? v1 : v2) / smaller;
    if (!AllFinite({v1, v2, f})) return Refused(StatisticsError(kOutOfRange));
    const double numeratorDegrees = static_cast<double>((firstLarger ? first : second).size() - 1);
    const double denominatorDegrees = static_cast<double>((firstLarger ? second : first).size() - 1);
    // F is the larger variance over the smaller: each tail holds (1 − P)/2.
    const double critical =
        FQuantile((1.0 + Probability(confidence)) / 2.0, numeratorDegrees, denominatorDegrees);
    return Reported(
        "F-Test für Varianzen",
        {"F-Wert = " + Fixed2(f), Format("F(P=%2u%%) = ", Percent(confidence)) + Fixed2Stripped(critical),
         f > critical ? "f > f(P) Nullhypothese ablehnen" : "f <= f(P) Nullhypothese annehmen"});
}

BartlettFigures BartlettStatistic(std::span<const std::vector<double>> series) {
    const double k = static_cast<double>(series.size());
    double sumDegrees = 0.0, sumReciprocalDegrees = 0.0, sumSquares = 0.0, sumLogVariances = 0.0;
    for (const std::vector<double>& values : series) {
        const double degrees = static_cast<double>(values.size() - 1);
        const double variance = SampleVariance(values);
        sumDegrees += degrees;
        sumReciprocalDegrees += 1.0 / degrees;
        sumSquares += degrees * variance;
        sumLogVariances += degrees * std::log10(variance);
    }
    const double pooled = sumSquares / sumDegrees;
    return {2.302585 * (sumDegrees * std::log10(pooled) - sumLogVariances),
            1.0 + (sumReciprocalDegrees - 1.0 / sumDegrees) / (3.0 * (k - 1.0))};
}

StatisticsReport BartlettTest(std::span<const std::vector<double>> series, BartlettConfidence confidence) {
    series = AtMostASet(series);
    if (series.size() < 2) return Refused(StatisticsError(kTooFewSeries));
    if (AnySeriesTooShort(series)) return Refused(StatisticsError(kTooFewValues));
    const bool anyConstant =
        std::any_of(series.begin(), series.end(), [](const auto& s) { return SampleVariance(s) == 0.0; });
    if (anyConstant) return Refused(StatisticsError(kZeroVariance));
    const BartlettFigures figures = BartlettStatistic(series);
    if (!AllFinite({figures.chiSquare, figures.correction})) return Refused(StatisticsError(kOutOfRange));
    double chiSquare = figures.chiSquare;
    const double critical = ChiSquareCriticalValue(confidence, static_cast<int>(series.size()) - 1);
    std::vector<std::string> lines = {
        "(Vergleich mehrerer Standardabweichungen)", " ", "Chi^2-Verteilung  : " + FormatNumber(chiSquare),
        Format("Chi^2 (P=%4.1f%%)   : ", static_cast<int>(confidence) / 10.0) + FormatNumber(critical), " "};
    // Only a value just above the critical one is worth the correction.
    if (chiSquare > critical && chiSquare <= 1.05 * critical) {
        chiSquare /= figures.correction;
        lines.insert(lines.end(), {"Chi^2 geringfügig > Chi^2(P,f) deshalb ", "folgende Korrektur von Chi^2",
                                   "Chi^2-Verteilung  : " + FormatNumber(chiSquare), " "});
    }
    lines.push_back(chiSquare > critical ? "Signifikanter Unterschied der Standardabw."
                                         : "Kein signifik. Unterschied der Standardabw.");
    return Reported("Bartlett-Test", std::move(lines));
}

StatisticsReport AnalysisOfVariance(std::span<const std::vector<double>> series, Confidence confidence) {
    series = AtMostASet(series);
    if (series.size() < 2) return Refused(StatisticsError(kTooFewSeries));
    if (AnySeriesTooShort(series)) return Refused(StatisticsError(kTooFewValues));
    std::vector<double> all;
    for (const std::vector<double>& values : series) all.insert(all.end(), values.begin(), values.end());
    const double grandMean = Mean(all);
    double between = 0.0, within = 0.0;
    for (const std::vector<double>& values : series) {
        const double offset = Mean(values) - grandMean;
        between += static_cast<double>(values.size()) * offset * offset;
        within += SquaredDeviations(values);
    }
    const unsigned betweenDegrees = static_cast<unsigned>(series.size() - 1);
    const unsigned withinDegrees = static_cast<unsigned>(all.size() - series.size());
    const double betweenMean = between / betweenDegrees;
    const double withinMean = within / withinDegrees;
    if (withinMean == 0.0) return Refused(StatisticsError(kZeroVariance));
    const double f = betweenMean / withinMean;
    if (!AllFinite({between, within, between + within, f})) return Refused(StatisticsError(kOutOfRange));
    const double critical = FQuantile(Probability(confidence), betweenDegrees, withinDegrees);
    return Reported(
        "Einfache Varianzanalyse",
        {"1. Variabilität zwischen den Meßreihen", Format("   - Freiheitsgrade : %u", betweenDegrees),
         "   - Summe Abweichungsquadrate : " + FormatNumber(between),
         "   - Durchschnittsquadrate : " + FormatNumber(betweenMean),
         "2. Variabilität innerhalb der Meßreihen", Format("   - Freiheitsgrade : %u", withinDegrees),
         "   - Summe Abweichungsquadrate : " + FormatNumber(within),
         "   - Durchschnittsquadrate : " + FormatNumber(withinMean),
         Format("Gesamt-Freiheitsgrade : %u", betweenDegrees + withinDegrees),
         "Gesamtsumme Abweichungsquadrate : " + FormatNumber(between + within), "F-Wert = " + Fixed2(f),
         Format("F(P=%2u%%) = ", Percent(confidence)) + Fixed2Stripped(critical),
         f > critical ? "f > f(p) Nullhypothese ablehnen" : "f <= f(p) Nullhypothese annehmen"});
}

StatisticsReport CorrelationCoefficient(std::span<const double> x, std::span<const double> y, bool hasY) {
    const std::size_t count = std::min(x.size(), y.size());
    if (auto refusal = CheckFitData(static_cast<int>(count), hasY)) return Refused(*refusal);
    x = x.first(count);
    y = y.first(count);
    const double xMean = Mean(x), yMean = Mean(y);
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        xx += (x[i] - xMean) * (x[i] - xMean);
        yy += (y[i] - yMean) * (y[i] - yMean);
        xy += (x[i] - xMean) * (y[i] - yMean);
    }
    if (xx == 0.0 || yy == 0.0) return Refused(StatisticsError(kZeroVariance));
    const double r = xy / std::sqrt(xx * yy);
    if (!AllFinite({xx, yy, xy, r})) return Refused(StatisticsError(kOutOfRange));
    return Reported("Korrelations-Koeffizient",
                    {"Bravais-Pearson-Korrelationskoeffizient :", " ", "r = " + FormatNumber(r)});
}

std::optional<NumericMessage> CheckBlankValues(std::size_t count) {
    if (count >= 2) return std::nullopt;
    return StatisticsError(kTooFewValues);
}

StatisticsReport DetectionLimit(std::span<const double> blanks, double parallelCount, double sensitivity) {
    if (auto refusal = CheckBlankValues(blanks.size())) return Refused(*refusal);
    const double np = std::trunc(parallelCount);
    if (!(np >= 1.0) || sensitivity == 0.0 || !std::isfinite(np) || !std::isfinite(sensitivity)) {
        return Refused(StatisticsError("Kalibrierdaten ungeeignet !"));
    }
    const double mean = Mean(blanks);
    const double deviation = std::sqrt(SampleVariance(blanks));
    const double limit = 3.0 * deviation / (std::sqrt(np) * sensitivity);
    if (!AllFinite({mean, deviation, limit})) return Refused(StatisticsError(kOutOfRange));
    return Reported("Nachweisgrenze bestimmen",
                    {"Mittelwert der Blindwerte   = " + FormatNumber(mean),
                     "Standardabw. der Blindwerte = " + FormatNumber(deviation), " ",
                     Format("Anzahl Parallelbestimmungen np =%3.0f", np), "(Hinweis Anzahl Blindwerte >> np)",
                     " ", "Nachweisgrenze : " + FormatNumber(limit)});
}

}  // namespace rtx

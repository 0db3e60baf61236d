#pragma once
// The texts of the measured-value files: the standard format and the exports
// for spreadsheets, TeX and plain text. Every line ends with CR LF; rows
// 1..count are written.

#include <string>

#include "measurement/measurement_table.h"

namespace rtx {

// The five texts of the "TeX-Tabelle generieren" dialog.
struct TexTableLabels {
    std::string heading;
    std::string xName;
    std::string yName;
    std::string xUnit;
    std::string yUnit;
};

std::string StandardFileText(const MeasurementTable& table);
std::string CommaFileText(const MeasurementTable& table);
std::string SemicolonFileText(const MeasurementTable& table);
std::string DifFileText(const MeasurementTable& table);
std::string SylkFileText(const MeasurementTable& table);
std::string TexTableText(const MeasurementTable& table, const TexTableLabels& labels);
std::string PlainTextFileText(const MeasurementTable& table);

}  // namespace rtx

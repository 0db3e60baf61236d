#include "measurement/measurement_export.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "measurement/cell_format.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kLineEnd = "\r\n";

void AddLine(std::string& text, const std::string& line) {
    text += line;
    text += kLineEnd;
}

std::string CellText(const MeasurementTable& table, int row, Column column) {
    std::string text = FormatCell(table, row, column);
    RemoveBlanks(text);
    return text;
}

std::string DecimalCommas(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string StandardNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%30.16E", value);
    std::string text = buffer;
    RemoveBlanks(text);
    return text;
}

// Picture records 0..36 of the SYLK header.
constexpr const char* kSylkPictures[] = {
    "P;PGeneral",
    "P;P0",
    "P;P0.00",
    "P;P#,##0",
    "P;P#,##0.00",
    R"(P;P#,##0\ _D_M;;\-#,##0\ _D_M)",
    R"(P;P#,##0\ _D_M;;[Red]\-#,##0\ _D_M)",
    R"(P;P#,##0.00\ _D_M;;\-#,##0.00\ _D_M)",
    R"(P;P#,##0.00\ _D_M;;[Red]\-#,##0.00\ _D_M)",
    R"(P;P#,##0\ "$";;\-#,##0\ "$")",
    R"(P;P#,##0\ "$";;[Red]\-#,##0\ "$")",
    R"(P;P#,##0.00\ "$";;\-#,##0.00\ "$")",
    R"(P;P#,##0.00\ "$";;[Red]\-#,##0.00\ "$")",
    "P;P0%",
    "P;P0.00%%",
    "P;P0.00E+00",
    "P;P##0.0E+0",
    R"(P;P#\ ?/?)",
    R"(P;P#\ ??/??)",
    "P;Pdd/mm/yyyy",
    R"(P;Pdd/\ mmm\ yy)",
    R"(P;Pdd/\ mmm)",
    R"(P;Pmmm\ yy)",
    R"(P;Ph:mm\ AM/PM)",
    R"(P;Ph:mm:ss\ AM/PM)",
    "P;Phh:mm",
    "P;Phh:mm:ss",
    R"(P;Pdd/mm/yyyy\ hh:mm)",
    "P;Pmm:ss",
    "P;Pmm:ss.0",
    "P;P@",
    "P;P[h]:mm:ss",
    R"(P;P_-* #,##0\ "$"_-;;\-* #,##0\ "$"_-;;_-* "-"\ "$"_-;;_-@_-)",
    R"(P;P_-* #,##0\ _D_M_-;;\-* #,##0\ _D_M_-;;_-* "-"\ _D_M_-;;_-@_-)",
    R"(P;P_-* #,##0.00\ "$"_-;;\-* #,##0.00\ "$"_-;;_-* "-"??\ "$"_-;;_-@_-)",
    R"(P;P_-* #,##0.00\ _D_M_-;;-* #,##0.00\ _D_M_-;;_-* "-"??\ _D_M_-;;_-@_-)",
    "P;P0.0000000000000000E+00",
};

// Picture record 37 by display format code 1..10.
constexpr const char* kSylkValuePictures[] = {
    "P;P0.00",
    "P;P0.000",
    "P;P0.0000",
    "P;P0.00000",
    "P;P0.000000",
    "P;P0.00000000",
    "P;P0.0000000000",
    "P;P0.000000000000",
    "P;P0.000000000000E+00",
    "P;P0",
};

// A typed "%", "&" or "#" would end the line, split the cell or stop TeX, so
// each is written as its TeX escape; one the user escaped stays as it is.
std::string TexLabel(std::string_view label) {
    std::string text;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const bool special = label[i] == '%' || label[i] == '&' || label[i] == '#';
        if (special && (i == 0 || label[i - 1] != '\\')) text += '\\';
        text += label[i];
    }
    return text;
}

}  // namespace

std::string StandardFileText(const MeasurementTable& table) {
    std::string text;
    for (int row = 1; row <= table.count; ++row) {
        AddLine(text, StandardNumber(table.x[static_cast<std::size_t>(row)]));
        AddLine(text, StandardNumber(table.y[static_cast<std::size_t>(row)]));
    }
    return text;
}

std::string CommaFileText(const MeasurementTable& table) {
    std::string text;
    for (int row = 1; row <= table.count; ++row) {
        std::string line = CellText(table, row, Column::X);
        if (table.hasY) line += "," + CellText(table, row, Column::Y);
        AddLine(text, line);
    }
    return text;
}

std::string SemicolonFileText(const MeasurementTable& table) {
    std::string text;
    for (int row = 1; row <= table.count; ++row) {
        std::string line = CellText(table, row, Column::X);
        if (table.hasY) line += ";" + CellText(table, row, Column::Y);
        AddLine(text, DecimalCommas(line));
    }
    return text;
}

std::string DifFileText(const MeasurementTable& table) {
    std::string text;
    for (const char* line : {"TABLE", "0,1", "\"RKW\"", "VECTORS", "0,2", "\"\"", "TUPLES"})
        AddLine(text, line);
    AddLine(text, "0," + std::to_string(table.count));
    for (const char* line : {"\"\"", "DATA", "0,0", "\"\"", "-1,0"}) AddLine(text, line);
    for (int row = 1; row <= table.count; ++row) {
        AddLine(text, "BOT");
        AddLine(text, "0," + DecimalCommas(CellText(table, row, Column::X)));
        AddLine(text, "V");
        AddLine(text, "0," + DecimalCommas(CellText(table, row, Column::Y)));
        AddLine(text, "V");
        AddLine(text, "-1,0");
    }
    AddLine(text, "EOD");
    return text;
}

std::string SylkFileText(const MeasurementTable& table) {
    std::string text;
    AddLine(text, "ID;PWXL;N;E");
    for (const char* picture : kSylkPictures) AddLine(text, picture);
    const int code = std::max(DisplayFormatCode(table.xFormat), DisplayFormatCode(table.yFormat));
    AddLine(text, kSylkValuePictures[code - 1]);
    AddLine(text, "F;P0;DG0G10;M255");
    AddLine(text, "B;Y" + std::to_string(table.count) + ";X2;D0 0 " + std::to_string(table.count - 1) + " 1");
    for (const char* line : {"O;L;D;V0;K47;G100 0.001", "F;W1 1 19", "F;W2 2 21", "F;W3 256 11"})
        AddLine(text, line);
    for (int row = 1; row <= table.count; ++row) {
        AddLine(text, "F;P37;FF16G;Y" + std::to_string(row) + ";X1");
        AddLine(text, "C;K" + CellText(table, row, Column::X));
        AddLine(text, "F;P37;FF16G;X2");
        AddLine(text, "C;K" + CellText(table, row, Column::Y));
    }
    AddLine(text, "E");
    return text;
}

std::string TexTableText(const MeasurementTable& table, const TexTableLabels& labels) {
    std::string text;
    AddLine(text, R"(\begin{tabular}{|r|r|r|l} \hline)");
    AddLine(text, R"(\multicolumn{3}{|c|}{\bf )" + TexLabel(labels.heading) + R"(}\\)");
    AddLine(text, R"(\hline)");
    AddLine(text, R"( Nr. &\it )" + TexLabel(labels.xName) + " " + TexLabel(labels.xUnit) + R"( &\it )" +
                      TexLabel(labels.yName) + " " + TexLabel(labels.yUnit) + " " + R"(\\ \hline\hline)");
    for (int row = 1; row <= table.count; ++row) {
        AddLine(text, std::to_string(row) + ". & " + CellText(table, row, Column::X) + " & " +
                          CellText(table, row, Column::Y) + R"(\\ \hline)");
    }
    AddLine(text, R"(\end{tabular})");
    return text;
}

std::string PlainTextFileText(const MeasurementTable& table) {
    std::string text;
    for (int row = 1; row <= table.count; ++row) {
        std::string line = FormatCell(table, row, Column::X);
        if (table.hasY) line += FormatCell(table, row, Column::Y);
        AddLine(text, line);
    }
    return text;
}

}  // namespace rtx

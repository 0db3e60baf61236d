#pragma once
// What the measured-value file targets check on every input: a read gives a
// whole table of at most 500 finite rows or a refusal with nothing in it; a
// table read is stored by the writer routine without harm, every export can
// be written, and the standard format reads back exactly.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "measurement/measurement_export.h"
#include "measurement/measurement_import.h"
#include "table_file_support.h"

namespace fuzz {

// Lines of an export, each ended by CR LF.
inline std::size_t LineCount(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\r' && text[i + 1] == '\n';
    return lines;
}

inline void CheckMeasuredRead(const rtx::ImportResult& result) {
    const rtx::TableContents& contents = result.contents;
    if (!rtx::IsLoaded(result)) {
        Require(contents.x.empty() && contents.y.empty());
        return;
    }
    Require(contents.x.size() == contents.y.size() && contents.x.size() <= rtx::kMaxMeasuredRows);
    for (std::size_t i = 0; i < contents.x.size(); ++i)
        Require(std::isfinite(contents.x[i]) && std::isfinite(contents.y[i]));

    rtx::MeasurementTable table;
    rtx::TableWindowState window;
    rtx::PlotView view;
    const rtx::TableHooks hooks;
    rtx::ReplaceTable({table, window, view, hooks}, contents);
    Require(static_cast<std::size_t>(table.count) == contents.x.size());
    const std::size_t rows = contents.x.size();
    Require(LineCount(rtx::CommaFileText(table)) == rows &&
            LineCount(rtx::SemicolonFileText(table)) == rows &&
            LineCount(rtx::PlainTextFileText(table)) == rows);
    Require(LineCount(rtx::DifFileText(table)) == 14 + 6 * rows);
    Require(LineCount(rtx::SylkFileText(table)) == 46 + 4 * rows);
    Require(LineCount(rtx::TexTableText(table, {})) == 5 + rows);

    const rtx::ImportResult again =
        rtx::ImportTextBytes(rtx::TextFormat::Standard, rtx::StandardFileText(table));
    Require(again.status == rtx::ImportStatus::Loaded && again.contents.x.size() == contents.x.size());
    for (std::size_t i = 0; i < contents.x.size(); ++i)
        Require(again.contents.x[i] == contents.x[i] &&
                (!table.hasY || again.contents.y[i] == contents.y[i]));
}

// A text file through its reader, from a path as the commands read it.
inline void CheckTextFile(rtx::TextFormat format, const std::uint8_t* data, std::size_t size) {
    CheckMeasuredRead(rtx::ImportTextFile(format, WriteTableFile(data, size)));
}

}  // namespace fuzz

// The table's cell editor on arbitrary bytes: the first part is converted
// as a cell text, the rest drives the editor as key presses. Every accepted
// number is finite, every cell text fits 20 characters and converts back,
// the EditLine keeps its mark and limit, and the table its row limits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "measurement/cell_editor.h"
#include "measurement/cell_format.h"
#include "measurement/table_cursor.h"

namespace {

constexpr std::size_t kLargestInput = 4096;

// A cell text read back by the editor gives a value that shows the same text.
void CheckCellTexts(double value) {
    for (int code = 1; code <= rtx::kDisplayFormatCount; ++code) {
        const rtx::DisplayFormat format = rtx::DisplayFormatFromCode(code);
        std::string text = rtx::FormatCellValue(value, format);
        fuzz::Require(text.size() == static_cast<std::size_t>(rtx::kCellChars));
        text.erase(0, text.find_first_not_of(' '));
        const std::optional<double> back = rtx::ConvertCellText(text);
        fuzz::Require(back.has_value());
        fuzz::Require(format == rtx::DisplayFormat::WholeNumber ||
                      rtx::FormatCellValue(*back, format) == rtx::FormatCellValue(value, format));
    }
}

void CheckState(const rtx::MeasurementTable& table, const rtx::TableWindowState& window) {
    fuzz::Require(table.count >= 0 && table.count <= rtx::kMaxMeasuredRows);
    fuzz::Require(!window.editLine.empty() && window.editLine.back() == rtx::kEditMark);
    fuzz::Require(window.editLine.size() <= rtx::kEditLineChars);
    fuzz::Require(window.topRow >= 1 && window.topRow <= rtx::kMaxMeasuredRows);
    fuzz::Require(table.x[0] == 0.0 && table.y[0] == 0.0);
}

void Press(rtx::MeasurementTable& table, rtx::TableWindowState& window, rtx::PlotView& view,
           std::uint8_t key) {
    switch (key) {
        case 0x08:
            rtx::EraseEditCharacter(window);
            return;
        case 0x1b:
            rtx::ClearEditLine(window);
            return;
        case 0x01:
            rtx::PageDown(window);
            break;
        case 0x02:
            rtx::PageUp(window);
            break;
        case 0x03:
            rtx::ClickCell(window, {300, 46 + 20 * (window.visibleRows - 1) + 5}, 410, 600);
            break;
        case '\n':
        case '\t': {
            const rtx::CommitResult result = rtx::CommitEditLine(table, window, view);
            if (result.outcome == rtx::CommitOutcome::Stored) {
                const double stored = rtx::Cell(table, window.currentColumn, window.currentRow);
                fuzz::Require(std::isfinite(stored));
                CheckCellTexts(stored);
                if (key == '\n')
                    rtx::MoveRowDown(window);
                else
                    rtx::SwitchColumn(window);
            }
            break;
        }
        default:
            rtx::TypeEditCharacter(window, static_cast<char>(key));
            return;
    }
    rtx::RefillEditLine(table, window);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > kLargestInput) return 0;
    const std::size_t split = std::min<std::size_t>(data[0], size - 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), split);
    if (const std::optional<double> value = rtx::ConvertCellText(text)) {
        fuzz::Require(std::isfinite(*value));
        CheckCellTexts(*value);
    }

    rtx::MeasurementTable table;
    rtx::TableWindowState window;
    window.visibleRows = 12;
    rtx::PlotView view;
    for (std::size_t i = 1 + split; i < size; ++i) {
        Press(table, window, view, data[i]);
        CheckState(table, window);
    }
    return 0;
}

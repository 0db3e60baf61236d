#include "measurement/table_commands.h"

#include <string>

#include "measurement/cell_editor.h"
#include "measurement/error_calculation.h"
#include "measurement/table_cursor.h"
#include "measurement/table_dialogs.h"
#include "measurement/table_file_commands.h"
#include "measurement/table_operations.h"
#include "platform/ui/message_box.h"
#include "shell/help_files.h"
#include "shell/shared_dialogs.h"
#include "shell/working_windows.h"
#include "shell/workpad.h"
#include "shell/workpad_dialog.h"

namespace rtx {

namespace {

constexpr const char* kNoPairs = "Keine Meßwertpaare X,Y vorhanden";

struct Command {
    State& state;
    ui::Window& window;
    MeasurementTable& table;
    TableWindowState& cursor;

    TableContext Context() const { return TableContextOf(state); }
    bool PlotterOpen() const { return static_cast<bool>(state.tableHooks.repaintPlotter); }

    void Changed(TableRepaint repaint) const { AnnounceTableChange(Context(), FitChange::Invalid, repaint); }
    void Redraw() const {
        RefillEditLine(table, cursor);
        window.SetScrollPosition(ui::Orientation::Vertical, cursor.currentRow);
        window.Invalidate();
    }
    void Stop(const char* text, const char* caption) const {
        ui::MessageBox(&window, text, caption, ui::Icon::Error);
    }
    void WarnWithoutPairs() const {
        if (PlotterOpen() && (table.count < 2 || !table.hasY)) Stop(kNoPairs, "Meßwertfenster");
    }
    void ShowLines(const StatisticsLines& result) const {
        WriteWorkpadResult(state.workpad, result.title, result.lines);
        ShowWorkpad(state, &window, "ZMESS_OUTPUT");
    }

    void Clear() const {
        ClearTable(table, cursor);
        Changed(TableRepaint::TableFromTop);
        Redraw();
        if (PlotterOpen()) Stop(kNoPairs, "Meßwertfenster");
    }
    void Insert() const {
        if (!InsertCell(table, cursor)) {
            Stop("Mehr als 500 Meßwerte nicht zugelassen !", "Meßwertanzahl überschritten !");
            return;
        }
        Changed(TableRepaint::TableAndPlotter);
        Redraw();
    }
    void Remove() const {
        RemoveCell(table, cursor);
        Changed(TableRepaint::TableAndPlotter);
        Redraw();
        WarnWithoutPairs();
    }
    void Sort() const {
        if (table.count < 2) return;
        SortTable(table, ChooseColumn(state, &window, "Soll nach X- oder Y-Werten sortiert werden ?"));
        GoToFirstRow(cursor);
        Changed(TableRepaint::TableFromTop);
        Redraw();
    }
    void Logarithm() const {
        if (table.count <= 0) return;
        const Column column = ChooseColumn(state, &window, "X- oder Y-Werte logarithmieren ?");
        if (TakeLogarithm(table, column) == ColumnResult::Refused) {
            Stop("Logarithmus von Meßwert <= 0 !", "Meßwertfehler");
            return;
        }
        Changed(TableRepaint::TableAndPlotter);
        Redraw();
    }
    void Multiply() const {
        if (table.count <= 0) return;
        const Column column = ChooseColumn(state, &window, "X- oder Y-Werte multiplizieren ?");
        state.dialogs.dialogTitle = "Meßwerte mit Faktor multiplizieren :";
        state.dialogs.cancelFlag = false;
        RunOneValueDialog(state, {.name = "WERT_MESS", .owner = state.shell.mainWindow});
        if (state.dialogs.cancelFlag) return;
        if (MultiplyColumn(table, column, state.dialogs.firstValue) == ColumnResult::Refused) {
            ui::MessageBox(state.shell.mainWindow, "Ungültige Eingabe", "Eingabe-Fehler !",
                           ui::Icon::Warning);
            return;
        }
        Changed(TableRepaint::TableAndPlotter);
        Redraw();
    }
    void Fill() const {
        const std::optional<FillRequest> request = RunFillDialog(state, state.shell.mainWindow);
        if (!request) return;
        GoToFirstRow(cursor);
        FillColumn(table, *request);
        Changed(TableRepaint::TableFromTop);
        Redraw();
    }
    void ChangeFormat(Column column) const {
        const std::optional<DisplayFormat> format = RunFormatDialog(state, &window, column);
        if (format) (column == Column::X ? table.xFormat : table.yFormat) = *format;
        Redraw();
    }
    void MeanError() const {
        if (table.count < 2) return;
        const std::optional<int> percent = RunConfidenceDialog(state, &window);
        if (!percent) return;
        if (const std::optional<StatisticsLines> result = rtx::MeanError(table, *percent)) ShowLines(*result);
    }

    bool Run(int id) const {
        if (RunTableFileCommand(state, window, id)) {
            window.BringToTop();
            return true;
        }
        switch (id) {
            case 101:
                Clear();
                break;
            case 102:
                GoToFirstRow(cursor);
                Redraw();
                break;
            case 103:
                SwitchColumn(cursor);
                Redraw();
                break;
            case 104:
                GoToLastRow(cursor, table.count);
                Redraw();
                break;
            case 105:
                Sort();
                break;
            case 106:
                SwapColumns(table);
                Changed(TableRepaint::TableAndPlotter);
                Redraw();
                break;
            case 107:
                OpenHelpFile(state, "RTX_HELP/TASTMESS.HLP");
                break;
            case 108:
                if (const std::optional<StatisticsLines> result = MeanRangeMedian(table)) ShowLines(*result);
                break;
            case 109:
                ui::MessageBox(&window, StandardDeviationText(table), "Standardabweichung", ui::Icon::None);
                break;
            case 110:
                ShowLines(VarianceAndVariation(table));
                break;
            case 111:
                MeanError();
                break;
            case 114:
                Insert();
                break;
            case 115:
                Remove();
                break;
            case 117:
                Logarithm();
                break;
            case 118:
                Multiply();
                break;
            case 119:
                Fill();
                break;
            case 130:
                OpenHelpFile(state, "RTX_HELP/MESSWERT.HLP");
                break;
            case 917:
                ChangeFormat(Column::Y);
                break;
            case 918:
                ChangeFormat(Column::X);
                break;
            default:
                return false;
        }
        window.BringToTop();
        return true;
    }
};

}  // namespace

TableContext TableContextOf(State& state) {
    return {state.measurement, state.tableWindow, state.plotView, state.tableHooks};
}

bool RunTableCommand(State& state, ui::Window& window, int id) {
    return Command{state, window, state.measurement, state.tableWindow}.Run(id);
}

}  // namespace rtx

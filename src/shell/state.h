#pragma once
// The program's one state block: every window and command works on the parts
// it is given. A test builds a fresh State in one line.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "matrix/matrix_cursor.h"
#include "matrix/matrix_store.h"
#include "biochem/biochem_state.h"
#include "measurement/measurement_table.h"
#include "measurement/plot_settings.h"
#include "measurement/plot_view.h"
#include "measurement/table_window_state.h"
#include "measurement/table_writer.h"
#include "numerics/fit_coefficients.h"
#include "numerics/function_parser.h"
#include "periodic/periodic_state.h"
#include "platform/ui/dialog.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"
#include "stoichiometry/element_table.h"
#include "stoichiometry/formula_parser.h"
#include "text/workpad_format.h"
#include "thermo/thermo_database.h"

namespace rtx {

class Registry;

// The working windows the main window opens, each at most once.
enum class WorkingWindow { Measurement, Matrix, PeriodicTable, Ph, Function, Biochemistry, Plotter, Thermo };
inline constexpr std::size_t kWorkingWindowCount = 8;

struct WindowOpenFlag {
    bool open = false;
    ui::Window* window = nullptr;
};

struct ShellState {
    ui::Window* mainWindow = nullptr;
    ui::DialogHandle* symbolRow = nullptr;
    ui::DialogHandle* elementPlot = nullptr;
    std::array<WindowOpenFlag, kWorkingWindowCount> windowOpenFlags{};
    ui::Size screenSize{1024, 768};
    bool formulaBuffering = false;
    std::string programFolder = ".";     // holds RTX_SYS, RTX_TAB and RTX_HELP
    const Registry* registry = nullptr;  // what the areas registered; set while the program runs
};

// The buffers through which dialogs and commands exchange texts and values.
struct DialogBuffers {
    std::string dialogTitle;
    std::string firstLabel;
    std::string secondLabel;
    std::string textBuffer;
    std::string currentFormula;
    std::string currentEquation;
    std::string messageBuffer;
    std::string fileName;
    std::string filterText;
    std::string empiricalComponent;  // the formula of the empirical-formula dialog
    double firstValue = 0.0;
    double secondValue = 0.0;
    double thirdValue = 0.0;
    bool cancelFlag = false;
    int presetMarker = 0;  // 999: the next thermochemistry value dialog starts with TextBuffer
    int titrationCount = 0;
    int coefficientLevel = 5;
};

struct Workpad {
    std::array<std::string, kWorkpadLines> lines{};
    std::array<bool, kWorkpadLines> selected{};
    int lastShown = 0;
};

struct StoichiometryState {
    ElementTable elements;
    FormulaState formula;
    double usedAmount = 0.0;
    std::array<std::string, 10> macroNames{};
    std::optional<unsigned> balanceSeed;  // none: the clock seeds every balancing
};

struct NumericsState {
    FunctionParser functionParser;  // the one compiled expression every numeric command evaluates
    std::string currentFunctionText;
    std::string currentFunctionName;
    FitCoefficients fit;  // the last fit of the menu or the plotter, drawn by the fit graph types
};

struct State {
    ShellState shell;
    DialogBuffers dialogs;
    Workpad workpad;
    StoichiometryState stoich;
    MeasurementTable measurement;
    MatrixStore matrix;
    MatrixCursor matrixCursor;  // the matrix window's current cell and view; kept while it is closed
    TableWindowState tableWindow;
    PlotView plotView;
    PlotSettings plotSettings;
    TableHooks tableHooks;  // the redraws of the windows that show the table, while they are open
    NumericsState numerics;
    PeriodicState periodic;
    BiochemState biochem;
    ThermoDatabase thermoPool;  // the substance database, allocated at start-up
};

}  // namespace rtx

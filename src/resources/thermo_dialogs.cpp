#include "resources/thermo_dialogs.h"

#include "resources/dialog_builder.h"

namespace rtx::res {

const ui::DialogTemplate& ThermoRecordDialog() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("148", "Thermochemie-Dateneingabe", {239, 152});
        d.controls = {
            Label("Name /Bezeichner :", {8, 8, 80, 10}),     Edit(thc::kName, {92, 6, 139, 12}),
            Label("dH(298) in kJ/mol :", {8, 26, 80, 10}),   Edit(thc::kEnthalpy, {92, 24, 139, 12}),
            Label("S(298) in J/(Kmol) :", {8, 42, 80, 10}),  Edit(thc::kEntropy, {92, 40, 139, 12}),
            Label("dG(298) in kJ/mol :", {8, 58, 80, 10}),   Edit(thc::kGibbs, {92, 56, 139, 12}),
            Label("Cp(298) in J/(Kmol) :", {8, 74, 80, 10}), Edit(thc::kHeatCapacity, {92, 72, 139, 12}),
            Label("Cp-Polynom  a :", {8, 92, 80, 10}),       Edit(thc::kCoefficientA, {92, 90, 139, 12}),
            Label("b * 1E-3 * T :", {8, 108, 80, 10}),       Edit(thc::kCoefficientB, {92, 106, 139, 12}),
            Label("c * 1E-6 * T*T :", {8, 124, 80, 10}),     Edit(thc::kCoefficientC, {92, 122, 139, 12}),
        };
        AddOkCancel(d, 138);
        return d;
    }();
    return dialog;
}

const ui::DialogTemplate& CpTransformDialog() {
    static const ui::DialogTemplate dialog = [] {
        ui::DialogTemplate d = Dialog("152", "Cp(T)-Polynom transformieren", {251, 152});
        d.controls = {
            Label("Cp = a + bT + c/(T*T) + d*T*T  in  a1 + b1*T + c1*T*T", {8, 6, 235, 10}),
            Label("a :", {8, 26, 80, 10}),
            Edit(thc::kCoefficientA, {92, 24, 151, 12}),
            Label("b * 1000:", {8, 42, 80, 10}),
            Edit(thc::kCoefficientB, {92, 40, 151, 12}),
            Label("c / 10^5:", {8, 58, 80, 10}),
            Edit(thc::kCoefficientC, {92, 56, 151, 12}),
            Label("d * 10^6:", {8, 74, 80, 10}),
            Edit(thc::kCoefficientD, {92, 72, 151, 12}),
            Label("Temperaturbereich  (in K) :", {8, 96, 235, 10}),
            Edit(thc::kLowTemperature, {8, 110, 110, 12}),
            Edit(thc::kHighTemperature, {133, 110, 110, 12}),
        };
        AddOkCancel(d, 134);
        return d;
    }();
    return dialog;
}

}  // namespace rtx::res

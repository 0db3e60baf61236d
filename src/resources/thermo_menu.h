#pragma once
// The thermochemistry window's menu THCHEMIE.

#include "platform/ui/menu.h"

namespace rtx::res {

namespace thc {
inline constexpr int kNewRecord = 101;
inline constexpr int kDeleteRecord = 102;
inline constexpr int kImportAscii = 103;
inline constexpr int kEditRecord = 104;
inline constexpr int kSaveDatabase = 105;
inline constexpr int kNewDatabase = 106;
inline constexpr int kLoadDatabase = 107;
inline constexpr int kCpAtTemperature = 111;
inline constexpr int kExportAscii = 115;
inline constexpr int kLoadEquation = 116;
inline constexpr int kHelp = 117;
inline constexpr int kQuickJumpHelp = 135;
inline constexpr int kTransformCp = 136;
}  // namespace thc

const ui::Menu& ThchemieMenu();

}  // namespace rtx::res

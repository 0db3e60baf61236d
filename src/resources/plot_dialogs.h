#pragma once
// Templates of the plotter's dialogs on the plot palette.

#include "platform/ui/dialog.h"

namespace rtx::res {

inline constexpr int kGraphTypeList = 101;
inline constexpr int kShowPointsBox = 102;
inline constexpr int kFunctionOnlyBox = 103;
inline constexpr int kFunctionYAutoBox = 104;
inline constexpr int kXStartEdit = 105;
inline constexpr int kXEndEdit = 106;
inline constexpr int kYStartEdit = 107;
inline constexpr int kYEndEdit = 108;

inline constexpr int kScaleXMinEdit = 101;
inline constexpr int kScaleXMaxEdit = 102;
inline constexpr int kScaleYMinEdit = 103;
inline constexpr int kScaleYMaxEdit = 104;
inline constexpr int kAutoscaleXBox = 105;
inline constexpr int kAutoscaleYBox = 106;
inline constexpr int kShowLabelsBox = 107;
inline constexpr int kShowGridBox = 108;
inline constexpr int kZeroOriginBox = 109;

const ui::DialogTemplate& GraphTyp();    // 143 "Meßwert - Ausgleichsfunktion"
const ui::DialogTemplate& GraphScale();  // 144 "Bemaßung des Meßgraphen"
const ui::DialogTemplate& ZoomReset();   // 145 "Zoom zurücksetzen"

}  // namespace rtx::res

#pragma once
// Templates of the table window's dialogs.

#include "platform/ui/dialog.h"

namespace rtx::res {

// MESS_FORMAT, "Zahlen-Darstellungsformat": the title text and ten radio
// buttons, one per display format code (ids kFormatFirstRadio + code - 1).
inline constexpr int kFormatTitle = 101;
inline constexpr int kFormatFirstRadio = 201;
const ui::DialogTemplate& MessFormat();

// MESS_FUELLEN, "Meßwertspalte automatisch füllen".
inline constexpr int kFillStart = 101;
inline constexpr int kFillStep = 102;
inline constexpr int kFillSteps = 103;
inline constexpr int kFillXColumn = 201;
inline constexpr int kFillYColumn = 202;
const ui::DialogTemplate& MessFuellen();

// SPALTEN_WAHL, "Meßwert-Bearbeitung": a question, "&X-Werte" (OK) and "&Y-Werte" (cancel).
inline constexpr int kChooseColumnText = 101;
const ui::DialogTemplate& SpaltenWahl();

// WERT_EDIT, "Wert editieren": one field and OK.
inline constexpr int kEditValueField = 101;
const ui::DialogTemplate& WertEdit();

// VERTRAUEN_P, "Vertrauensintervall P": 90, 95 and 99 per cent.
inline constexpr int kConfidenceFirstRadio = 201;
const ui::DialogTemplate& VertrauenP();

// MESS_TEX, "TeX-Tabelle generieren": five fields and OK.
inline constexpr int kTexHeading = 101;
inline constexpr int kTexXName = 102;
inline constexpr int kTexYName = 103;
inline constexpr int kTexXUnit = 104;
inline constexpr int kTexYUnit = 105;
const ui::DialogTemplate& MessTex();

}  // namespace rtx::res

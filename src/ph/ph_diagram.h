#pragma once
// The distribution of an acid's protonation stages over pH 0 .. 14 as the
// text of PH_D_LIN.ASC (fractions) or PH_D_LOG.ASC (-log10 of the
// concentrations), and the three buffer quantities.

#include <optional>
#include <string>

#include "ph/ph_message.h"
#include "ph/ph_table.h"

namespace rtx {

enum class DiagramScale { Linear, Logarithmic };

// "PH_D_LIN.ASC" or "PH_D_LOG.ASC".
const char* PhDiagramFileName(DiagramScale scale);

// 141 lines "pH, c0, c1, ..." for pH = 0.0, 0.1, ... 14.0; nothing for a
// negative concentration, and when the concentration or a share is not
// finite (a constant beyond the double range).
std::optional<std::string> PhDiagramText(const PhEntry& acid, double c, DiagramScale scale);

// The box after the file is written: "ASCII-Tabelle in " + the file name.
PhMessage PhDiagramWrittenMessage(DiagramScale scale);

// The check of an acid for the buffer pH (HA and HX both one-step).
std::optional<PhMessage> BufferAcidCheck(const PhEntry& acid);

// pH of HA/A- with a further acid HX by the Newton passes on the quartic.
PhMessage BufferPhMessage(double pkHa, double cHa, double cA, double pkHx, double cHx);

// Buffer capacity of HA/A-.
PhMessage BufferCapacityMessage(double cHa, double cA);

// The checks of the acid for the maximal buffer capacity.
std::optional<PhMessage> MaximalCapacityCheck(const PhEntry& acid);

PhMessage MaximalCapacityMessage(double pks, double c);

}  // namespace rtx

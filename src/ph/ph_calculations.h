#pragma once
// The pH of strong and weak acids and bases, two-step acids and bases,
// ampholytes, the iterative one-step and n-step acids, the salt of an acid
// and a base and an n-protic acid with a monovalent base, each as the message
// its command ends with. A command's checks of the chosen entry come before
// its concentration question, so they are separate functions returning the
// error box, or nothing when the entry fits.
//
// Wherever a Newton iteration fails, the same balance is solved by bisection
// on log h before a failure is reported, so a root that exists is found.

#include <optional>
#include <string>

#include "ph/ph_message.h"
#include "ph/ph_table.h"

namespace rtx {

namespace ph_title {
inline constexpr const char* kStrongAcid = "pH-Wert einer starken Säure";
inline constexpr const char* kStrongBase = "pH-Wert einer starken Base";
inline constexpr const char* kWeakAcid = "pH-Wert einer schwachen 1-protonigen Säure";
inline constexpr const char* kWeakBase = "pH-Wert einer schwachen 1-wertigen Base";
inline constexpr const char* kTwoStepAcid = "pH-Wert einer 2-protonigen Säure";
inline constexpr const char* kTwoStepBase = "pH-Wert einer 2-wertigen Base";
inline constexpr const char* kAmpholyte = "pH-Wert eines Ampholyten";
inline constexpr const char* kIterativeAcid = "pH-Wert 1-protonige Säure (iterativ)";
inline constexpr const char* kPolyproticAcid = "pH-Wert der n-wertigen Säure";
inline constexpr const char* kSalt = "pH-Wert der Salzlösung";
inline constexpr const char* kAcidWithBase = "pH-Wert n-Säure mit 1-Base";
}  // namespace ph_title

// Strong acid and base at concentration c.
PhMessage StrongAcidMessage(double c);
PhMessage StrongBaseMessage(double c);

// Weak one-step acid and base.
std::optional<PhMessage> WeakAcidCheck(const PhEntry& acid);
PhMessage WeakAcidMessage(const PhEntry& acid, double c);
std::optional<PhMessage> WeakBaseCheck(const PhEntry& base);
PhMessage WeakBaseMessage(const PhEntry& base, double c);

// Two-step acid and base.
std::optional<PhMessage> TwoStepAcidCheck(const PhEntry& acid);
PhMessage TwoStepAcidMessage(const PhEntry& acid, double c);
std::optional<PhMessage> TwoStepBaseCheck(const PhEntry& base);
PhMessage TwoStepBaseMessage(const PhEntry& base, double c);

// Ampholyte: the approximation (pKs1 + pKs2) / 2, or the quartic balance.
PhMessage AmpholyteApproximationMessage(const PhEntry& ampholyte);
std::optional<double> AmpholytePh(const PhEntry& ampholyte, double c);
PhMessage AmpholyteNewtonMessage(const PhEntry& ampholyte, double c);

// One-step acid, iterative from a start pH (above 7 taken as 6).
std::optional<PhMessage> IterativeAcidCheck(const PhEntry& acid);
std::optional<double> IterativeAcidPh(const PhEntry& acid, double c, double startPh);
PhMessage IterativeAcidMessage(const PhEntry& acid, double c, double startPh);

// n-protic acid, iterative; n is the number of values before the first 0.
std::optional<double> PolyproticAcidPh(const PhEntry& acid, double c);
PhMessage PolyproticAcidMessage(const PhEntry& acid, double c);

// The salt of an acid HA and a base B. The base's name is looked up once
// more as an acid and, when it is one, as an ampholyte.
struct SaltEntries {
    PhEntry acid;
    PhEntry base;
    PhEntry baseAsAcid;                      // all 0 when the base is no acid
    std::optional<PhEntry> baseAsAmpholyte;  // looked up when the base is an acid too
};
SaltEntries LookupSaltPartners(const std::string& tablePath, PhEntry acid, PhEntry base);
// The acid value that marks "no acid": the base alone, or the ampholyte.
inline constexpr double kNoAcidValue = 50.0;
PhMessage SaltMessage(const SaltEntries& entries, double c);

// An n-protic acid (n at most 3) with a monovalent base from a start pH.
std::optional<PhMessage> AcidWithBaseAcidCheck(const PhEntry& acid);
std::optional<PhMessage> AcidWithBaseBaseCheck(const PhEntry& base);
std::optional<PhMessage> AcidWithBaseStartCheck(double startPh);
PhMessage AcidWithBaseMessage(const PhEntry& acid, double ca, const PhEntry& base, double cb, double startPh);

}  // namespace rtx

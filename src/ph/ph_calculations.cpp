#include "ph/ph_calculations.h"

#include <algorithm>
#include <cmath>

#include "ph/ph_constants.h"
#include "ph/ph_kernels.h"
#include "ph/proton_balance.h"
#include "ph/selection_error.h"

namespace rtx {

namespace {

constexpr const char* kPhFormat = "pH-Wert = %6.3f";
constexpr const char* kNewtonPhFormat = "pH-Wert (Newton) = %6.3f";
constexpr const char* kNoRootText = "Leider keine Nullstelle gefunden";
constexpr const char* kNoRootCaption = "Newton-Nullstellensuche";

// A pH below 0 is shown as 0 with a note.
PhMessage AcidPhMessage(double ph, const char* caption) {
    if (!std::isfinite(ph)) return NotComputableMessage();
    if (ph >= 0) return ValueMessage(kPhFormat, ph, caption);
    PhMessage message = ValueMessage(kPhFormat, 0.0, caption);
    message.text += " (=> auf 0 korrigiert)";
    return message;
}

// pH (or pOH) from a concentration, held at 7 from above.
double AtMostNeutral(double x) { return std::min(PFromConcentration(x), 7.0); }

// The pH of a root h, or nothing when there is none.
std::optional<double> PhOfRoot(const std::optional<double>& h) {
    if (!h) return std::nullopt;
    return PFromConcentration(*h);
}

std::optional<double> NewtonOrBisection(const NewtonRun& run, double tolerance, const Balance& balance) {
    if (Settled(run, tolerance)) return PFromConcentration(run.x);
    return PhOfRoot(BisectBalance(balance));
}

// pH of an ampholyte from the quartic balance; nothing when no root exists.
std::optional<double> AmpholyteRoot(double pk1, double pk2, double pkx, double c) {
    const double ph = AmpholyteNewton(pk1, pk2, pkx, c);
    if (ph != 0.0) return ph;
    return PhOfRoot(BisectBalance(AmpholyteBalance(FromPk(pk1), FromPk(pk2), c)));
}

// A weak base alone: pKb above 2 weak, otherwise complete.
double BasePh(double pkb, double c) {
    const double poh = pkb > 2 ? PFromConcentration(WeakRoot(FromPk(pkb), c, kBaseBound)) : -std::log10(c);
    return std::max(14.0 - poh, 7.0);
}

std::vector<double> Beta(const PhEntry& acid) {
    return CumulativeConstants(acid.values.data(), acid.StepCount());
}

std::optional<PhMessage> Refuse(bool refused, const char* text) {
    if (!refused) return std::nullopt;
    return SelectionMessage(text);
}

// The two steps of a two-step acid (or base): [H+] (or [OH-]) and its p value.
double TwoStepP(const PhEntry& entry, double c) {
    double first = c;  // a first step below -2 is complete
    if (entry.P(1) >= -2) first = FromPk(AtMostNeutral(WeakRoot(FromPk(entry.P(1)), c, kAcidBound)));
    const double k2 = FromPk(entry.P(2));
    const double p = -(k2 + first) / 2;
    const double x = p + std::sqrt(p * p + k2 * first);
    return AtMostNeutral(first + x);
}

}  // namespace

PhMessage StrongAcidMessage(double c) {
    if (!std::isfinite(PFromConcentration(c))) return NotComputableMessage();
    return AcidPhMessage(AtMostNeutral(c), ph_title::kStrongAcid);
}

PhMessage StrongBaseMessage(double c) {
    const double ph = PFromConcentration(kKw / c);
    if (!std::isfinite(ph)) return NotComputableMessage();
    return ValueMessage(kPhFormat, std::max(ph, 7.0), ph_title::kStrongBase);
}

std::optional<PhMessage> WeakAcidCheck(const PhEntry& acid) {
    return Refuse(acid.P(2) != 0, "Diese Säure ist nicht 1-protonig !");
}

PhMessage WeakAcidMessage(const PhEntry& acid, double c) {
    const double h = WeakRoot(FromPk(acid.P(1)), c, kAcidBound);
    if (!std::isfinite(PFromConcentration(h))) return NotComputableMessage();
    return ValueMessage(kPhFormat, AtMostNeutral(h), ph_title::kWeakAcid);
}

std::optional<PhMessage> WeakBaseCheck(const PhEntry& base) {
    return Refuse(base.P(2) != 0, "Diese Base hat mehrere pKb-Werte !");
}

PhMessage WeakBaseMessage(const PhEntry& base, double c) {
    const double poh = PFromConcentration(WeakRoot(FromPk(base.P(1)), c, kBaseBound));
    if (!std::isfinite(poh)) return NotComputableMessage();
    return ValueMessage(kPhFormat, std::max(14.0 - poh, 7.0), ph_title::kWeakBase);
}

std::optional<PhMessage> TwoStepAcidCheck(const PhEntry& acid) {
    return Refuse(acid.P(2) == 0 || acid.P(3) != 0, "Diese Säure ist nicht 2-protonig !");
}

PhMessage TwoStepAcidMessage(const PhEntry& acid, double c) {
    return AcidPhMessage(TwoStepP(acid, c), ph_title::kTwoStepAcid);
}

std::optional<PhMessage> TwoStepBaseCheck(const PhEntry& base) {
    return Refuse(base.P(2) == 0 || base.P(3) != 0, "Diese Base ist nicht 2-wertig !");
}

PhMessage TwoStepBaseMessage(const PhEntry& base, double c) {
    return ValueMessage(kPhFormat, 14.0 - TwoStepP(base, c), ph_title::kTwoStepBase);
}

PhMessage AmpholyteApproximationMessage(const PhEntry& ampholyte) {
    return ValueMessage(kPhFormat, (ampholyte.P(1) + ampholyte.P(2)) * 0.5, ph_title::kAmpholyte);
}

std::optional<double> AmpholytePh(const PhEntry& ampholyte, double c) {
    return AmpholyteRoot(ampholyte.P(1), ampholyte.P(2), ampholyte.P(4), c);
}

// A negative concentration has no pH: the iterations below would still settle
// on a root of its charge balance and show that as one.
PhMessage AmpholyteNewtonMessage(const PhEntry& ampholyte, double c) {
    if (c < 0) return NotComputableMessage();
    const std::optional<double> ph = AmpholytePh(ampholyte, c);
    if (!ph) return {kNoRootText, kNoRootCaption, MessageIcon::None};
    return ValueMessage(kNewtonPhFormat, *ph, ph_title::kAmpholyte);
}

std::optional<PhMessage> IterativeAcidCheck(const PhEntry& acid) {
    return Refuse(acid.P(2) != 0, "Keine 1-protonige Säure !");
}

std::optional<double> IterativeAcidPh(const PhEntry& acid, double c, double startPh) {
    const double ka = FromPk(acid.P(1));
    const double start = FromPk(startPh > 7 ? 6.0 : startPh);
    return NewtonOrBisection(OneStepAcidNewton(ka, c, start), 1e-5, OneStepAcidBalance(ka, c));
}

PhMessage IterativeAcidMessage(const PhEntry& acid, double c, double startPh) {
    if (c < 0) return NotComputableMessage();
    const std::optional<double> ph = IterativeAcidPh(acid, c, startPh);
    if (!ph) return {"Ändern Sie bitte den Start-pH !", "Keine Nullstelle gefunden", MessageIcon::None};
    return ValueMessage(kPhFormat, *ph, ph_title::kIterativeAcid);
}

std::optional<double> PolyproticAcidPh(const PhEntry& acid, double c) {
    const std::vector<double> beta = Beta(acid);
    for (double start : {0.1, 1e-4, 1e-6}) {
        const NewtonRun run = PolyproticNewton(beta, c, start);
        if (run.x > 0 && run.lastStep <= 1e-4) return PFromConcentration(run.x);
    }
    return PhOfRoot(BisectBalance(PolyproticBalance(beta, c)));
}

PhMessage PolyproticAcidMessage(const PhEntry& acid, double c) {
    if (c < 0) return NotComputableMessage();
    const std::optional<double> ph = PolyproticAcidPh(acid, c);
    if (!ph) return {"Keine Nullstelle gefunden !", "Newton-Näherung", MessageIcon::Error};
    return ValueMessage(kPhFormat, *ph, ph_title::kPolyproticAcid);
}

SaltEntries LookupSaltPartners(const std::string& tablePath, PhEntry acid, PhEntry base) {
    SaltEntries entries{std::move(acid), std::move(base), {}, std::nullopt};
    entries.baseAsAcid = LookupPhEntry(tablePath, PhKind::Acid, entries.base.name).entry;
    if (entries.baseAsAcid.P(1) != 0) {
        PhLookup ampholyte = LookupPhEntry(tablePath, PhKind::Ampholyte, entries.base.name);
        if (!ampholyte.error) entries.baseAsAmpholyte = std::move(ampholyte.entry);
    }
    return entries;
}

PhMessage SaltMessage(const SaltEntries& entries, double c) {
    if (entries.acid.P(2) != 0 || entries.baseAsAcid.P(2) != 0) {
        return SelectionMessage("Säure bzw. Base hat mehrere pKs/b-Werte !");
    }
    if (c < 0) return NotComputableMessage();
    const double pka = entries.acid.P(1);
    const double pkb = entries.base.P(1);
    const PhMessage failure{kNoRootText, kNoRootCaption, MessageIcon::Error};
    if (pka != kNoAcidValue) {
        std::optional<double> ph;
        if (const double newton = SaltNewton(pka, pkb, c); newton != 0.0) {
            ph = newton;
        } else {
            ph = PhOfRoot(BisectBalance(SaltBalance(FromPk(pka), FromPk(pkb), c)));
        }
        if (!ph) return failure;
        return ValueMessage(kNewtonPhFormat, *ph, ph_title::kSalt);
    }
    if (entries.baseAsAcid.P(1) != 0) {
        // The base is an acid too: the salt holds the ampholyte.
        if (!entries.baseAsAmpholyte) return SelectionErrorMessage(SelectionError::NotFound, kPhTableName);
        const PhEntry& ampholyte = *entries.baseAsAmpholyte;
        const double ph = AmpholyteRoot(ampholyte.P(1), ampholyte.P(2), ampholyte.P(4), c)
                              .value_or((ampholyte.P(1) + ampholyte.P(2)) * 0.5);
        if (ph == 0.0) return failure;
        return ValueMessage(kNewtonPhFormat, ph, ph_title::kSalt);
    }
    return ValueMessage(kPhFormat, BasePh(pkb, c), ph_title::kSalt);
}

std::optional<PhMessage> AcidWithBaseAcidCheck(const PhEntry& acid) {
    if (acid.StepCount() <= 3) return std::nullopt;
    return PhMessage{"Momentan max. 3-wertige Säuren !", ph_title::kAcidWithBase, MessageIcon::Error};
}

std::optional<PhMessage> AcidWithBaseBaseCheck(const PhEntry& base) {
    return Refuse(base.P(2) != 0, "Base nicht einwertig !");
}

std::optional<PhMessage> AcidWithBaseStartCheck(double startPh) {
    if (startPh > 0 && startPh <= 14) return std::nullopt;
    return PhMessage{"pH-Wert sinnlos !", "pH-Wert außerhalb des Bereichs !", MessageIcon::Error};
}

PhMessage AcidWithBaseMessage(const PhEntry& acid, double ca, const PhEntry& base, double cb,
                              double startPh) {
    if (ca < 0 || cb < 0) return NotComputableMessage();
    const std::vector<double> beta = Beta(acid);
    const double kb = FromPk(base.P(1));
    const NewtonRun run = AcidWithBaseNewton(beta, ca, kb, cb, 1 / std::pow(10.0, startPh));
    std::optional<double> ph;
    if (run.x > 0 && run.lastStep <= 1e-4) {
        ph = PFromConcentration(run.x);
    } else {
        ph = PhOfRoot(BisectBalance(AcidWithBaseBalance(beta, ca, kb, cb)));
    }
    if (!ph) return {"Keine Nullstelle gefunden, Start-pH ändern !", "Newton-Näherung", MessageIcon::Error};
    return ValueMessage(kPhFormat, *ph, "pH-Wert (Newton)");
}

}  // namespace rtx

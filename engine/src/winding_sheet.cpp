// The winding sheet of an accepted design: whole turns and layers, wire
// lengths, copper, resistances, loss and the output under load.
//
// Plain long double arithmetic, each figure rounded to a double when it is
// stored in the sheet; no library call but square root, floor and ceiling,
// so that the figures are the same bits on every x87 build. Every input is
// checked first, so that nothing here can overflow, divide by zero or loop
// long.
#include "transformer/winding_sheet.h"

#include <cmath>
#include <cstdint>

namespace transformer {
namespace {

using Real = long double;

constexpr Real kPi = 3.141592653589793238462643383279502884L;
// Ω·mm²/m at 20 °C: IEC 60028, the international standard of annealed copper.
constexpr Real kCopperResistivity = 1.0L / 58;
// 1/K at 20 °C: IEC 60028, annealed copper (1/254.5 ≈ 0.00393).
constexpr Real kCopperTemperatureCoefficient = 0.00393L;
// g/cm³: IEC 60028, annealed copper.
constexpr Real kCopperDensity = 8.89L;
// °C below zero at which annealed copper's resistance would vanish: 254.5 − 20,
// with 1/254.5 its temperature coefficient at 20 °C, IEC 60028.
constexpr Real kCopperInferredZero = 234.5L;
// The share of the former's length c that a layer fills, as the fit check
// takes it.
constexpr Real kLayerFill = 0.9L;
// Rounds of the search for the turns that give U2 under load. Each round's
// turns are at least the previous ones; on a real design it settles in two
// or three.
constexpr int kOutputTurnsRounds = 64;

double Stored(Real value) { return static_cast<double>(value); }

Real Magnitude(Real x) { return x < 0 ? -x : x; }

// The first input that fails, in the order the checks run.
class TInputCheck {
 public:
  bool Failed() const { return status_ != TSheetStatus::Ready; }
  TSheetStatus Status() const { return status_; }
  TSheetInput Cause() const { return cause_; }

  void Fail(TSheetStatus status, TSheetInput cause) {
    if (Failed()) return;
    status_ = status;
    cause_ = cause;
  }

  // Finite, above zero, within kSheetSmallest .. largest.
  void Positive(double x, TSheetInput what, double largest = kSheetLargest) {
    if (!std::isfinite(x)) return Fail(TSheetStatus::NotFinite, what);
    if (!(x > 0)) return Fail(TSheetStatus::NotPositive, what);
    if (x < kSheetSmallest || x > largest) Fail(TSheetStatus::BeyondRange, what);
  }

  // Finite, zero or within kSheetSmallest .. kSheetLargest.
  void ZeroOrPositive(double x, TSheetInput what) {
    if (!std::isfinite(x)) return Fail(TSheetStatus::NotFinite, what);
    if (x < 0) return Fail(TSheetStatus::Negative, what);
    if (x != 0 && (x < kSheetSmallest || x > kSheetLargest)) Fail(TSheetStatus::BeyondRange, what);
  }

  // Finite, within lowest .. highest.
  void Between(double x, double lowest, double highest, TSheetInput what) {
    if (!std::isfinite(x)) return Fail(TSheetStatus::NotFinite, what);
    if (x < lowest || x > highest) Fail(TSheetStatus::BeyondRange, what);
  }

 private:
  TSheetStatus status_ = TSheetStatus::Ready;
  TSheetInput cause_ = TSheetInput::None;
};

// What winding a winding takes besides its number of turns.
struct TWindingPlan {
  double InsulatedDiameter;  // mm
  double TurnsPerLayer;      // n, whole, at least 1
  double Bare;               // mm
  TBareDiameterOrigin BareOrigin;
  const TStandardWire* Wire;
  double Current;  // A
  TWindingCurrentOrigin CurrentOrigin;
  double Base;  // mm from the former's outer face to the winding's first layer
};

// What both windings share.
struct TFormer {
  Real Perimeter;   // mm: 2(a′ + b′), a turn on the former itself
  Real LeadLength;  // mm at each end
  Real HotFactor;   // R(θ) / R20
};

// The whole turns that lie on the design's fractional ones.
double WholeTurns(double turns) { return std::ceil(turns); }

// n = ⌊0.9 c / d_ins⌋, the quotient worked in 80 bits and rounded as the fit
// check stores it, so that a quotient whose decimals are whole
// (0.9 × 45 / 0.5 = 81) stays whole.
double TurnsPerLayer(double formerC, double insulated) {
  return std::floor(Stored(kLayerFill * formerC / insulated));
}

// Lays `wholeTurns` turns by the plan. False when they take more layers than
// kSheetMaxLayers.
bool Wind(const TWindingPlan& plan, double designTurns, double wholeTurns, const TFormer& former,
          TSheetWinding& w) {
  // Counts in whole numbers: N ≤ 10^7 and, with more than one layer, n < N.
  const auto N = static_cast<std::uint64_t>(wholeTurns);
  std::uint64_t n = N, layers = 1;
  if (plan.TurnsPerLayer < wholeTurns) {
    n = static_cast<std::uint64_t>(plan.TurnsPerLayer);
    layers = (N + n - 1) / n;
  }
  if (static_cast<double>(layers) > kSheetMaxLayers) return false;
  const std::uint64_t last = N - (layers - 1) * n;

  w = TSheetWinding{};
  w.DesignTurns = designTurns;
  w.WholeTurns = wholeTurns;
  w.TurnsPerLayer = plan.TurnsPerLayer;
  w.Layers = static_cast<double>(layers);
  w.LastLayerTurns = static_cast<double>(last);
  w.Build = Stored(static_cast<Real>(layers) * plan.InsulatedDiameter);
  w.InsulatedDiameter = plan.InsulatedDiameter;
  w.BareDiameter = plan.Bare;
  w.BareOrigin = plan.BareOrigin;
  w.Wire = plan.Wire;

  // A turn of layer k is P + 2π (base + (k − ½) d). Over full layers 1 .. L−1
  // of n turns and a last layer of r turns the sum is
  //   N (P + 2π base) + π d (n (L − 1)² + r (2L − 1)),
  // since Σ (k − ½) for k = 1 .. L−1 is (L − 1)² / 2. The whole number in the
  // brackets is at most 2 N L ≤ 2 · 10^12: exact.
  const std::uint64_t halfTurnSteps = n * (layers - 1) * (layers - 1) + last * (2 * layers - 1);
  const Real d = plan.InsulatedDiameter;
  const Real turns = static_cast<Real>(N);
  const Real lengthMm = turns * (former.Perimeter + 2 * kPi * plan.Base) +
                        kPi * d * static_cast<Real>(halfTurnSteps) + 2 * former.LeadLength;
  w.Length = Stored(lengthMm / 1000);

  const Real bare = plan.Bare;
  w.CopperArea = Stored(kPi * bare * bare / 4);
  w.Resistance20 = Stored(kCopperResistivity * w.Length / w.CopperArea);
  w.ResistanceHot = Stored(w.Resistance20 * former.HotFactor);
  // 1 mm² × 1 m is 1 cm³.
  w.Mass = Stored(kCopperDensity * w.CopperArea * w.Length);
  w.Current = plan.Current;
  w.CurrentOrigin = plan.CurrentOrigin;
  w.CurrentDensity = Stored(static_cast<Real>(plan.Current) / w.CopperArea);
  w.Loss = Stored(static_cast<Real>(plan.Current) * plan.Current * w.ResistanceHot);
  return true;
}

// The build of both windings with the insulation between them, mm.
double TotalBuild(double primaryBuild, double insulation, double secondaryBuild) {
  return Stored(static_cast<Real>(primaryBuild) + insulation + secondaryBuild);
}

// The output off load from the whole turns.
Real OffLoadOutput(TDeviceKind kind, Real u1, Real n1, Real n2) {
  switch (kind) {
    case TDeviceKind::AutoStepDown: return u1 * n2 / (n1 + n2);
    case TDeviceKind::AutoStepUp: return u1 * (n1 + n2) / n1;
    default: return u1 * n2 / n1;
  }
}

// The least whole secondary turns (at least 1) whose off-load output is at
// least `target`, or 0 when none up to kSheetMaxWholeTurns is.
double LeastTurnsFor(TDeviceKind kind, Real u1, Real n1, Real target) {
  Real x;
  switch (kind) {
    case TDeviceKind::AutoStepDown:
      if (!(target < u1)) return 0;  // the tap never gives the whole input
      x = target * n1 / (u1 - target);
      break;
    case TDeviceKind::AutoStepUp: x = target * n1 / u1 - n1; break;
    default: x = target * n1 / u1; break;
  }
  if (!(x <= kSheetMaxWholeTurns)) return 0;
  Real turns = x < 1 ? 1 : std::ceil(x);
  // The quotient may sit a rounding away from a whole number: settle on the
  // output itself.
  for (int step = 0; step < 2 && turns > 1 && OffLoadOutput(kind, u1, n1, turns - 1) >= target;
       ++step)
    turns -= 1;
  for (int step = 0; step < 2 && OffLoadOutput(kind, u1, n1, turns) < target; ++step) turns += 1;
  if (OffLoadOutput(kind, u1, n1, turns) < target || turns > kSheetMaxWholeTurns) return 0;
  return Stored(turns);
}

// The secondary turns that give U2 under full load, the secondary rewound
// with them and the primary as it is.
TOutputTurns TurnsForOutput(TDeviceKind kind, const TDesign& d, const TWindingSheet& sheet,
                            const TWindingPlan& secondaryPlan, const TFormer& former) {
  const Real u1 = d.PrimaryVoltage, u2 = d.SecondaryVoltage, i2 = sheet.LoadCurrent;
  const Real n1 = sheet.Primary.WholeTurns;
  TOutputTurns answer;
  double turns = LeastTurnsFor(kind, u1, n1, u2);
  for (int round = 0; round < kOutputTurnsRounds && turns != 0; ++round) {
    TSheetWinding secondary;
    if (!Wind(secondaryPlan, d.SecondaryTurns, turns, former, secondary)) break;
    const Real loss = static_cast<Real>(sheet.Primary.Loss) + secondary.Loss;
    const Real drop = loss / i2;
    const double next = LeastTurnsFor(kind, u1, n1, u2 + drop);
    if (next == turns) {
      answer.Status = TOutputTurnsStatus::Found;
      answer.Secondary = secondary;
      answer.TotalBuild = TotalBuild(sheet.Primary.Build, d.InsulationThickness, secondary.Build);
      answer.WholeLayersFit = answer.TotalBuild <= d.FormerH;
      answer.CopperLoss = Stored(loss);
      answer.OffLoadOutput = Stored(OffLoadOutput(kind, u1, n1, turns));
      answer.FullLoadOutput = Stored(answer.OffLoadOutput - drop);
      return answer;
    }
    turns = next;
  }
  return TOutputTurns{};
}

// The standard core whose section is exactly the core area, if any.
const TStandardCore* TableCoreOf(double coreArea) {
  for (const TCoreFamily family : CoreFamiliesOf(TCoreType::Shell))
    for (const TStandardCore& core : StandardCores(family))
      if (CoreSection(core) == coreArea) return &core;
  return nullptr;
}

TWindingSheet Refused(const TInputCheck& check) {
  TWindingSheet sheet;
  sheet.Status = check.Status();
  sheet.Cause = check.Cause();
  return sheet;
}

}  // namespace

TStandardWireMatch MatchStandardWire(std::span<const TStandardWire> wires,
                                     double insulatedDiameter) {
  TStandardWireMatch match;
  for (const TStandardWire& wire : wires) {
    const int grade = wire.MaxOverallGrade1 == insulatedDiameter   ? 1
                      : wire.MaxOverallGrade2 == insulatedDiameter ? 2
                                                                   : 0;
    if (grade == 0) continue;
    if (match.Wire == nullptr || wire.NominalDiameter < match.Wire->NominalDiameter)
      match = {&wire, grade};
  }
  return match;
}

double ResistanceAtRoomTemperature(double resistance20, double roomTemperature) {
  return Stored(static_cast<Real>(resistance20) * (kCopperInferredZero + roomTemperature) /
                (kCopperInferredZero + 20));
}

TWindingSheet MakeWindingSheet(const TDesign& d, TDeviceKind kind, const TSheetSettings& settings) {
  TInputCheck check;
  if (kind != TDeviceKind::StepDown && kind != TDeviceKind::StepUp &&
      kind != TDeviceKind::AutoStepDown && kind != TDeviceKind::AutoStepUp) {
    check.Fail(TSheetStatus::UnknownKind, TSheetInput::None);
    return Refused(check);
  }
  const bool stepDownAuto = kind == TDeviceKind::AutoStepDown;

  // The record's fields, in its order.
  using In = TSheetInput;
  check.Positive(d.SecondaryVoltage, In::SecondaryVoltage);
  if (stepDownAuto) {
    check.ZeroOrPositive(d.SecondaryCurrent, In::SecondaryCurrent);  // |I1 − I2| may be 0
    check.Positive(d.SecondaryPower, In::SecondaryPower);
  } else {
    check.Positive(d.SecondaryCurrent, In::SecondaryCurrent);
  }
  check.Positive(d.PrimaryCurrent, In::PrimaryCurrent);
  check.Positive(d.PrimaryTurns, In::PrimaryTurns, kSheetMaxWholeTurns);
  check.Positive(d.PrimaryVoltage, In::PrimaryVoltage);
  check.Positive(d.SecondaryTurns, In::SecondaryTurns, kSheetMaxWholeTurns);
  check.Positive(d.CurrentDensity, In::CurrentDensity);
  check.Positive(d.FormerC, In::FormerC);
  check.Positive(d.PrimaryWireInsulated, In::PrimaryWireInsulated);
  check.Positive(d.SecondaryWireInsulated, In::SecondaryWireInsulated);
  check.Positive(d.InsulationThickness, In::InsulationThickness);
  check.Positive(d.TotalBuildUp, In::TotalBuildUp);
  check.Positive(d.FormerH, In::FormerH);
  check.Positive(d.CoreArea, In::CoreArea);
  if (check.Failed()) return Refused(check);
  if (d.TotalBuildUp > d.FormerH) {
    check.Fail(TSheetStatus::DesignDidNotFit, In::TotalBuildUp);
    return Refused(check);
  }

  if (settings.CentreLeg) check.Positive(*settings.CentreLeg, In::CentreLeg);
  if (settings.Stack) check.Positive(*settings.Stack, In::Stack);
  check.ZeroOrPositive(settings.FormerWall, In::FormerWall);
  check.ZeroOrPositive(settings.LeadLength, In::LeadLength);
  check.Between(settings.WorkingTemperature, kSheetLowestTemperature, kSheetHighestTemperature,
                In::WorkingTemperature);
  if (settings.PrimaryBare) check.Positive(*settings.PrimaryBare, In::PrimaryBare);
  if (settings.SecondaryBare) check.Positive(*settings.SecondaryBare, In::SecondaryBare);
  if (check.Failed()) return Refused(check);

  TWindingSheet sheet;
  sheet.Status = TSheetStatus::Ready;
  sheet.Assumptions.Add(TSheetAssumption::SharpCorners);
  sheet.Assumptions.Add(TSheetAssumption::ResistiveLoad);
  sheet.Assumptions.Add(TSheetAssumption::DesignCurrents);

  // The core: a table core's a and b, else a square stack of the core area.
  sheet.Core = TableCoreOf(d.CoreArea);
  const double squareSide = Stored(std::sqrt(100 * static_cast<Real>(d.CoreArea)));
  const auto dimension = [&](const std::optional<double>& setting, double tableValue,
                             TCoreDimensionOrigin& origin) {
    if (setting) {
      origin = TCoreDimensionOrigin::Setting;
      return *setting;
    }
    if (sheet.Core != nullptr) {
      origin = TCoreDimensionOrigin::TableCore;
      return tableValue;
    }
    origin = TCoreDimensionOrigin::AssumedSquareStack;
    sheet.Assumptions.Add(TSheetAssumption::SquareStack);
    return squareSide;
  };
  sheet.CentreLeg =
      dimension(settings.CentreLeg, sheet.Core ? sheet.Core->CentreLeg : 0, sheet.CentreLegOrigin);
  sheet.Stack = dimension(settings.Stack, sheet.Core ? sheet.Core->Stack : 0, sheet.StackOrigin);
  check.Positive(sheet.CentreLeg, In::CentreLeg);
  check.Positive(sheet.Stack, In::Stack);
  sheet.FormerWall = settings.FormerWall;
  sheet.FormerOuterA =
      Stored(static_cast<Real>(sheet.CentreLeg) + 2 * static_cast<Real>(settings.FormerWall));
  sheet.FormerOuterB =
      Stored(static_cast<Real>(sheet.Stack) + 2 * static_cast<Real>(settings.FormerWall));
  sheet.LeadLength = settings.LeadLength;
  sheet.WorkingTemperature = settings.WorkingTemperature;

  // The load current. For the step-down autotransformer stage 2 has put the
  // shared part's |I1 − I2| in SecondaryCurrent; the load power over the
  // load voltage gives I2 back (to a rounding of the product U2 × I2).
  if (stepDownAuto) {
    sheet.LoadCurrent = Stored(static_cast<Real>(d.SecondaryPower) / d.SecondaryVoltage);
    sheet.LoadCurrentOrigin = TLoadCurrentOrigin::PowerOverVoltage;
    check.Positive(sheet.LoadCurrent, In::LoadCurrent);
  } else {
    sheet.LoadCurrent = d.SecondaryCurrent;
    sheet.LoadCurrentOrigin = TLoadCurrentOrigin::Entered;
  }
  if (check.Failed()) return Refused(check);

  // Whole turns and what a layer holds.
  const double wholePrimary = WholeTurns(d.PrimaryTurns);
  const double wholeSecondary = WholeTurns(d.SecondaryTurns);
  TWindingPlan primary{}, secondary{};
  primary.InsulatedDiameter = d.PrimaryWireInsulated;
  secondary.InsulatedDiameter = d.SecondaryWireInsulated;
  primary.TurnsPerLayer = TurnsPerLayer(d.FormerC, d.PrimaryWireInsulated);
  secondary.TurnsPerLayer = TurnsPerLayer(d.FormerC, d.SecondaryWireInsulated);
  if (primary.TurnsPerLayer < 1)
    check.Fail(TSheetStatus::TurnWiderThanLayer, In::PrimaryWireInsulated);
  if (secondary.TurnsPerLayer < 1)
    check.Fail(TSheetStatus::TurnWiderThanLayer, In::SecondaryWireInsulated);
  if (check.Failed()) return Refused(check);

  // The bare copper: a table wire's, a setting's, or the calculated one.
  const auto bare = [&](TWindingPlan& plan, const std::optional<double>& setting, double calculated,
                        TSheetInput calculatedInput, TSheetInput settingInput) {
    const TStandardWireMatch match = MatchStandardWire(StandardWires(), plan.InsulatedDiameter);
    if (match.Wire != nullptr) {
      plan.Bare = match.Wire->NominalDiameter;
      plan.Wire = match.Wire;
      plan.BareOrigin = match.Grade == 1 ? TBareDiameterOrigin::StandardWireGrade1
                                         : TBareDiameterOrigin::StandardWireGrade2;
    } else if (setting) {
      plan.Bare = *setting;
      plan.BareOrigin = TBareDiameterOrigin::Setting;
    } else {
      check.Positive(calculated, calculatedInput);
      plan.Bare = calculated;
      plan.BareOrigin = TBareDiameterOrigin::Calculated;
      sheet.Assumptions.Add(TSheetAssumption::CalculatedBare);
    }
    if (!check.Failed() && plan.Bare > plan.InsulatedDiameter)
      check.Fail(TSheetStatus::BareWiderThanInsulated,
                 plan.BareOrigin == TBareDiameterOrigin::Setting ? settingInput : calculatedInput);
  };
  bare(primary, settings.PrimaryBare, d.PrimaryWireDiameter, In::PrimaryWireDiameter,
       In::PrimaryBare);
  bare(secondary, settings.SecondaryBare, d.SecondaryWireDiameter, In::SecondaryWireDiameter,
       In::SecondaryBare);
  if (check.Failed()) return Refused(check);

  // The currents each winding carries.
  const double loadCurrent = sheet.LoadCurrent;
  switch (kind) {
    case TDeviceKind::AutoStepDown:
      primary.Current = d.PrimaryCurrent;
      primary.CurrentOrigin = TWindingCurrentOrigin::PrimaryCurrent;
      secondary.Current = d.SecondaryCurrent;
      secondary.CurrentOrigin = TWindingCurrentOrigin::SharedPart;
      break;
    case TDeviceKind::AutoStepUp:
      primary.Current = Stored(Magnitude(static_cast<Real>(d.PrimaryCurrent) - loadCurrent));
      primary.CurrentOrigin = TWindingCurrentOrigin::SharedPart;
      secondary.Current = loadCurrent;
      secondary.CurrentOrigin = TWindingCurrentOrigin::LoadCurrent;
      break;
    default:
      primary.Current = d.PrimaryCurrent;
      primary.CurrentOrigin = TWindingCurrentOrigin::PrimaryCurrent;
      secondary.Current = loadCurrent;
      secondary.CurrentOrigin = TWindingCurrentOrigin::LoadCurrent;
      break;
  }

  // The windings: the primary on the former, the secondary over the
  // primary's whole layers and the insulation.
  const Real outerA = sheet.FormerOuterA, outerB = sheet.FormerOuterB;
  const TFormer former{
      2 * (outerA + outerB), settings.LeadLength,
      1 + kCopperTemperatureCoefficient * (static_cast<Real>(settings.WorkingTemperature) - 20)};
  primary.Base = 0;
  if (!Wind(primary, d.PrimaryTurns, wholePrimary, former, sheet.Primary)) {
    check.Fail(TSheetStatus::BeyondRange, In::PrimaryLayers);
    return Refused(check);
  }
  secondary.Base = Stored(static_cast<Real>(sheet.Primary.Build) + d.InsulationThickness);
  if (!Wind(secondary, d.SecondaryTurns, wholeSecondary, former, sheet.Secondary)) {
    check.Fail(TSheetStatus::BeyondRange, In::SecondaryLayers);
    return Refused(check);
  }
  sheet.InsulationThickness = d.InsulationThickness;
  sheet.TotalBuild = TotalBuild(sheet.Primary.Build, d.InsulationThickness, sheet.Secondary.Build);
  sheet.FormerH = d.FormerH;
  sheet.WholeLayersFit = sheet.TotalBuild <= d.FormerH;
  sheet.FitCheckBuild = d.TotalBuildUp;

  // Loss and output.
  sheet.DesignCurrentDensity = d.CurrentDensity;
  sheet.CopperLoss = Stored(static_cast<Real>(sheet.Primary.Loss) + sheet.Secondary.Loss);
  sheet.OffLoadOutput = Stored(OffLoadOutput(kind, d.PrimaryVoltage, wholePrimary, wholeSecondary));
  sheet.FullLoadOutput = Stored(static_cast<Real>(sheet.OffLoadOutput) -
                                static_cast<Real>(sheet.CopperLoss) / loadCurrent);
  if (sheet.FullLoadOutput >= 0.01 * sheet.OffLoadOutput)
    sheet.Regulation = Stored((static_cast<Real>(sheet.OffLoadOutput) - sheet.FullLoadOutput) /
                              sheet.FullLoadOutput * 100);
  sheet.TurnsForOutput = TurnsForOutput(kind, d, sheet, secondary, former);
  return sheet;
}

}  // namespace transformer

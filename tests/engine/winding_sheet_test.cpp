// The winding sheet of an accepted design.
//
// The table's designs are typed through the four stages; their expected
// figures come from derive_winding_sheet.py, which works the stages out in
// Python's doubles and the sheet in exact fractions, summing each winding
// layer by layer and finding the turns for U2 by trying every whole number.
// Counts must match exactly, every other figure to kRelative.
// (python3 tests/engine/derive_winding_sheet.py --check
// tests/engine/winding_sheet_test.cpp checks that the rows are the ones the
// script writes; --update rewrites them.)
#include "transformer/winding_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "doubles.h"
#include "transformer/engine.h"

namespace transformer {
namespace {

using testing::kInf;
using testing::kNaN;
using enum TDeviceKind;
using enum TCooling;
using enum TOutputTurnsStatus;
using Core = TCoreDimensionOrigin;
using Bare = TBareDiameterOrigin;
using Current = TWindingCurrentOrigin;

// The script's figures are exact; the sheet's carry a few roundings of an
// 80-bit figure to a double, and the stages' powers in 80 bits against
// Python's in 64.
constexpr double kRelative = 1e-12;

::testing::AssertionResult Near(const char* what, double actual, double expected) {
  if (std::fabs(actual - expected) <= kRelative * std::fabs(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " is " << actual << " (" << std::hexfloat
                                       << actual << std::defaultfloat << "), expected " << expected;
}

// The entries of the four windows.
struct TEntries {
  double u2, i2, u1, coreArea, primaryInsulated, secondaryInsulated, formerH, formerC, insulation;
};

struct TWindingFigures {
  double wholeTurns, turnsPerLayer, layers, lastLayer, build, length, bare;
  TBareDiameterOrigin bareOrigin;
  double resistance20, resistanceHot, mass;
  TWindingCurrentOrigin currentOrigin;
  double current, currentDensity, loss;
};

struct TOutputFigures {
  TOutputTurnsStatus status;
  double turns, layers, length, resistance20, fullLoad, totalBuild;
  bool fits;
};

struct TSheetCase {
  const char* name;
  TDeviceKind kind;
  TCooling cooling;
  TEntries entries;
  TSheetSettings settings;
  const char* core;  // the table core's designation, or nullptr
  TCoreDimensionOrigin centreLegOrigin;
  double centreLeg;
  TCoreDimensionOrigin stackOrigin;
  double stack;
  TWindingFigures primary, secondary;
  double totalBuild;
  bool wholeLayersFit;
  double loadCurrent, copperLoss;
  double offLoad, fullLoad;
  std::optional<double> regulation;
  TOutputFigures output;
};

// clang-format off
// ---- rows written by tests/engine/derive_winding_sheet.py; do not edit ----
const TSheetCase kSheetCases[] = {
    // 220 V to 12 V at 2 A on EI 75 with the grade-2 standard wires 0.266 and 0.989 mm (0.224 and
    // 0.900 bare), default settings.
    {"FirstExampleOnEI75", StepDown, Good,
     {12, 2, 220, 6.25, 0.266, 0.989, 11, 34.5, 2},
     {},
     "EI 75", Core::TableCore, 25, Core::TableCore, 25,
     {1296, 116, 12, 20, 3.192, 152.2817802103124, 0.224, Bare::StandardWireGrade2,
      66.62451086191719, 81.02539888472057, 53.35014746357194,
      Current::PrimaryCurrent, 0.12796694962627997, 3.2472213943581036, 1.326834676386737},
     {71, 31, 3, 9, 2.967, 10.709272103869877, 0.9, Bare::StandardWireGrade2,
      0.29023986245160194, 0.3529752087205157, 60.56707695863862,
      Current::LoadCurrent, 2, 3.143801345025093, 1.4119008348820627},
     8.159, true, 2, 2.7387355112688,
     12.052469135802468, 10.68310138016807, 12.818073206498548,
     {Found, 80, 3, 12.114689367951778, 0.3283291097373103,
      12.118234681772819, 8.159, true}},
    // The same on a former 8 mm deep: the fit check's fractional layers fit, the whole ones (8.159
    // mm) do not.
    {"WholeLayersOverfillH", StepDown, Good,
     {12, 2, 220, 6.25, 0.266, 0.989, 8, 34.5, 2},
     {},
     "EI 75", Core::TableCore, 25, Core::TableCore, 25,
     {1296, 116, 12, 20, 3.192, 152.2817802103124, 0.224, Bare::StandardWireGrade2,
      66.62451086191719, 81.02539888472057, 53.35014746357194,
      Current::PrimaryCurrent, 0.12796694962627997, 3.2472213943581036, 1.326834676386737},
     {71, 31, 3, 9, 2.967, 10.709272103869877, 0.9, Bare::StandardWireGrade2,
      0.29023986245160194, 0.3529752087205157, 60.56707695863862,
      Current::LoadCurrent, 2, 3.143801345025093, 1.4119008348820627},
     8.159, false, 2, 2.7387355112688,
     12.052469135802468, 10.68310138016807, 12.818073206498548,
     {Found, 80, 3, 12.114689367951778, 0.3283291097373103,
      12.118234681772819, 8.159, false}},
    // c 32: 108 primary turns a layer, 1296 turns in 12 full layers.
    {"LastLayersFull", StepDown, Good,
     {12, 2, 220, 6.25, 0.266, 0.989, 11, 32, 2},
     {},
     "EI 75", Core::TableCore, 25, Core::TableCore, 25,
     {1296, 108, 12, 108, 3.192, 153.16424102033517, 0.224, Bare::StandardWireGrade2,
      67.01059460575955, 81.49493462979447, 53.65930732682359,
      Current::PrimaryCurrent, 0.12796694962627997, 3.2472213943581036, 1.3345235778539608},
     {71, 29, 3, 13, 2.967, 10.746556525482681, 0.9, Bare::StandardWireGrade2,
      0.291250334993109, 0.3542040949018695, 60.777941750501085,
      Current::LoadCurrent, 2, 3.143801345025093, 1.416816379607478},
     8.159, true, 2, 2.751339957461439,
     12.052469135802468, 10.67679915707175, 12.884666635501407,
     {Found, 80, 3, 12.151973789564583, 0.3293395822788173,
      12.111932458676499, 8.159, true}},
    // 24 V at 5 A, poor cooling, on 12.9 cm2, no table core: a = b = sqrt(1290) mm. The primary's
    // 0.62 mm wire is no table wire, its copper 0.56 mm a setting; the secondary a grade-1 standard
    // wire (1.670 mm for 1.600). Leads of 50 mm, 90 degC.
    {"StepUpOnASquareStack", StepUp, Poor,
     {24, 5, 220, 12.9, 0.62, 1.670, 16, 40, 1},
     {.LeadLength = 50, .WorkingTemperature = 90, .PrimaryBare = 0.56},
     nullptr, Core::AssumedSquareStack, 35.91656999213594, Core::AssumedSquareStack, 35.91656999213594,
     {611, 58, 11, 31, 6.82, 105.33327386993105, 0.56, Bare::Setting,
      7.3734655209587885, 9.401905885774552, 230.63928289798613,
      Current::PrimaryCurrent, 0.5933181995943856, 2.4089164360160775, 3.3097198903891534},
     {67, 21, 4, 4, 6.68, 14.69213462947051, 1.6, Bare::StandardWireGrade1,
      0.1259873842053795, 0.1606465136002794, 262.61317293666957,
      Current::LoadCurrent, 5, 2.4867959858108644, 4.016162840006985},
     14.5, true, 5, 7.325882730396138,
     24.124386252045827, 22.6592097059666, 6.466141428107349,
     {Found, 71, 4, 15.642238658235122, 0.13413467691170558,
      24.0475285071112, 14.5, true}},
    // 220 V to 127 V at 1 A on 5.7 cm2 given as a 20 x 28.5 mm core; wires at hand 0.65 and 0.5 mm,
    // no table wires: the calculated bare diameters. c 45 holds exactly 81 turns of 0.5 mm a layer.
    // No leads, 20 degC.
    {"StepDownAutotransformer", AutoStepDown, Good,
     {127, 1, 220, 5.7, 0.65, 0.5, 20, 45, 2},
     {.CentreLeg = 20, .Stack = 28.5, .LeadLength = 0, .WorkingTemperature = 20},
     nullptr, Core::Setting, 20, Core::Setting, 28.5,
     {588, 62, 10, 30, 6.5, 73.15906097726818, 0.5947896103599486, Bare::Calculated,
      4.539661804924789, 4.539661804924789, 180.711800258672,
      Current::PrimaryCurrent, 0.6262628974096408, 2.253928079442359, 1.7804790418177585},
     {803, 81, 10, 74, 5, 139.7154156497292, 0.45948161566013157, Bare::Calculated,
      14.527476219073794, 14.527476219073794, 205.95495664375917,
      Current::SharedPart, 0.3737371025903592, 2.25392807944236, 2.0291894792581555},
     13.5, true, 1, 3.809668521075914,
     127.0021567217829, 123.19248820070698, 3.0924519641726427,
     {Found, 866, 11, 151.7512337734984, 15.778949156093919,
      127.04716332644082, 14, true}},
    // 200 V to 240 V at 1 A on EI 84 (7.84 cm2), grade-1 standard wires for the shared primary
    // (0.349 for 0.315) and the series secondary (0.959 for 0.900), a former wall of 1.5 mm.
    {"StepUpAutotransformer", AutoStepUp, Good,
     {240, 1, 200, 7.84, 0.349, 0.959, 12.5, 39, 1},
     {.FormerWall = 1.5},
     "EI 84", Core::TableCore, 28, Core::TableCore, 28,
     {985, 100, 10, 85, 3.49, 132.99167984773908, 0.315, Bare::StandardWireGrade1,
      29.422900913614964, 35.78266094609284, 92.13766917898435,
      Current::SharedPart, 0.27455118941263845, 3.5229975451171094, 2.697238141391304},
     {197, 36, 6, 17, 5.754, 33.46056575441913, 0.9, Bare::StandardWireGrade1,
      0.9068394105520985, 1.1028527491429345, 189.23869348647523,
      Current::LoadCurrent, 1, 1.5719006725125464, 1.1028527491429345},
     10.244, true, 1, 3.8000908905342383,
     240, 236.19990910946575, 1.60884519594506,
     {Found, 217, 7, 37.173634587767815, 1.00747002083186,
      240.1384408983578, 11.203, true}},
    // The step-down autotransformer wound with 0.05 mm wire (grade 2, 0.066) on its series primary:
    // the primary's loss alone drops more than U1 - U2, so no secondary turns give 127 V under
    // load.
    {"NoTurnsGiveU2UnderLoad", AutoStepDown, Good,
     {127, 1, 220, 5.7, 0.066, 0.5, 20, 45, 2},
     {},
     nullptr, Core::AssumedSquareStack, 23.874672772626646, Core::AssumedSquareStack, 23.874672772626646,
     {588, 613, 1, 588, 0.066, 61.17914928891838, 0.05, Bare::StandardWireGrade2,
      537.211808192462, 653.3301405332626, 1.067911060859356,
      Current::PrimaryCurrent, 0.6262628974096408, 318.95307455294994, 256.2394893261431},
     {803, 81, 10, 74, 5, 106.24777513949205, 0.45948161566013157, Bare::Calculated,
      11.047542746020968, 13.4354691105734, 156.62019699536546,
      Current::SharedPart, 0.3737371025903592, 2.25392807944236, 1.8766585576838513},
     7.066, true, 1, 258.11614788382695,
     127.0021567217829, -131.11399116204404, std::nullopt,
     {NotWithinReach, 0, 0, 0, 0, 0, 0, false}},
};
// ---- end of the written rows ----
// clang-format on

// The four stages on the entries; the first answer other than Accepted.
TStageResult Designed(TDesign& d, TDeviceKind kind, TCooling cooling, const TEntries& e) {
  for (const TStageResult result :
       {EstimateCore(d, e.u2, e.i2, e.u1, kind, cooling), CalculateWindings(d, kind, e.coreArea),
        AcceptInsulatedDiameters(d, e.primaryInsulated, e.secondaryInsulated),
        CheckWindingFit(d, e.formerH, e.formerC, e.insulation)})
    if (result != TStageResult::Accepted) return result;
  return TStageResult::Accepted;
}

void ExpectWinding(const TSheetWinding& w, const TWindingFigures& x, double fitCheckTurnsPerLayer) {
  EXPECT_EQ(w.WholeTurns, x.wholeTurns);
  EXPECT_EQ(w.TurnsPerLayer, x.turnsPerLayer);
  EXPECT_EQ(w.TurnsPerLayer, std::floor(fitCheckTurnsPerLayer));  // the fit check's 0.9 c, whole
  EXPECT_EQ(w.Layers, x.layers);
  EXPECT_EQ(w.LastLayerTurns, x.lastLayer);
  EXPECT_TRUE(Near("build", w.Build, x.build));
  EXPECT_TRUE(Near("length", w.Length, x.length));
  EXPECT_EQ(w.BareDiameter, x.bare);
  EXPECT_EQ(w.BareOrigin, x.bareOrigin);
  EXPECT_EQ(w.Wire != nullptr,
            x.bareOrigin == Bare::StandardWireGrade1 || x.bareOrigin == Bare::StandardWireGrade2);
  EXPECT_TRUE(Near("R20", w.Resistance20, x.resistance20));
  EXPECT_TRUE(Near("R hot", w.ResistanceHot, x.resistanceHot));
  EXPECT_TRUE(Near("mass", w.Mass, x.mass));
  EXPECT_EQ(w.CurrentOrigin, x.currentOrigin);
  EXPECT_TRUE(Near("current", w.Current, x.current));
  EXPECT_TRUE(Near("current density", w.CurrentDensity, x.currentDensity));
  EXPECT_TRUE(Near("loss", w.Loss, x.loss));
}

class WindingSheetExample : public ::testing::TestWithParam<TSheetCase> {};

TEST_P(WindingSheetExample, GivesTheDerivedFigures) {
  const TSheetCase& c = GetParam();
  TDesign d;
  ASSERT_EQ(Designed(d, c.kind, c.cooling, c.entries), TStageResult::Accepted);
  const TWindingSheet s = MakeWindingSheet(d, c.kind, c.settings);
  ASSERT_EQ(s.Status, TSheetStatus::Ready);
  EXPECT_EQ(s.Cause, TSheetInput::None);

  EXPECT_EQ(s.Core == nullptr ? std::string("none") : s.Core->Designation,
            c.core == nullptr ? std::string("none") : c.core);
  EXPECT_EQ(s.CentreLegOrigin, c.centreLegOrigin);
  EXPECT_EQ(s.StackOrigin, c.stackOrigin);
  EXPECT_TRUE(Near("a", s.CentreLeg, c.centreLeg));
  EXPECT_TRUE(Near("b", s.Stack, c.stack));
  EXPECT_TRUE(Near("a′", s.FormerOuterA, s.CentreLeg + 2 * c.settings.FormerWall));
  EXPECT_TRUE(Near("b′", s.FormerOuterB, s.Stack + 2 * c.settings.FormerWall));

  {
    SCOPED_TRACE("primary");
    ExpectWinding(s.Primary, c.primary, d.PrimaryTurnsPerLayer);
  }
  {
    SCOPED_TRACE("secondary");
    ExpectWinding(s.Secondary, c.secondary, d.SecondaryTurnsPerLayer);
  }
  EXPECT_TRUE(Near("total build", s.TotalBuild, c.totalBuild));
  EXPECT_EQ(s.WholeLayersFit, c.wholeLayersFit);
  EXPECT_EQ(s.FitCheckBuild, d.TotalBuildUp);
  EXPECT_LE(s.FitCheckBuild, s.FormerH);  // the fractional layers fit in every row
  EXPECT_TRUE(Near("load current", s.LoadCurrent, c.loadCurrent));
  EXPECT_EQ(s.LoadCurrentOrigin, c.kind == AutoStepDown ? TLoadCurrentOrigin::PowerOverVoltage
                                                        : TLoadCurrentOrigin::Entered);
  EXPECT_EQ(s.DesignCurrentDensity, d.CurrentDensity);
  EXPECT_TRUE(Near("copper loss", s.CopperLoss, c.copperLoss));
  EXPECT_TRUE(Near("off-load output", s.OffLoadOutput, c.offLoad));
  EXPECT_TRUE(Near("full-load output", s.FullLoadOutput, c.fullLoad));
  ASSERT_EQ(s.Regulation.has_value(), c.regulation.has_value());
  if (c.regulation) {
    EXPECT_TRUE(Near("regulation", *s.Regulation, *c.regulation));
  }

  const TOutputTurns& o = s.TurnsForOutput;
  ASSERT_EQ(o.Status, c.output.status);
  EXPECT_EQ(o.Secondary.WholeTurns, c.output.turns);
  EXPECT_EQ(o.Secondary.Layers, c.output.layers);
  if (o.Status == Found) {
    EXPECT_TRUE(Near("length for U2", o.Secondary.Length, c.output.length));
    EXPECT_TRUE(Near("R20 for U2", o.Secondary.Resistance20, c.output.resistance20));
    EXPECT_TRUE(Near("full-load output for U2", o.FullLoadOutput, c.output.fullLoad));
    EXPECT_GE(o.FullLoadOutput, d.SecondaryVoltage);
    EXPECT_TRUE(Near("total build for U2", o.TotalBuild, c.output.totalBuild));
    EXPECT_EQ(o.WholeLayersFit, c.output.fits);
  }

  const bool square =
      c.centreLegOrigin == Core::AssumedSquareStack || c.stackOrigin == Core::AssumedSquareStack;
  const bool calculated =
      c.primary.bareOrigin == Bare::Calculated || c.secondary.bareOrigin == Bare::Calculated;
  EXPECT_EQ(s.Assumptions.Has(TSheetAssumption::SquareStack), square);
  EXPECT_EQ(s.Assumptions.Has(TSheetAssumption::CalculatedBare), calculated);
  EXPECT_TRUE(s.Assumptions.Has(TSheetAssumption::SharpCorners));
  EXPECT_TRUE(s.Assumptions.Has(TSheetAssumption::ResistiveLoad));
  EXPECT_TRUE(s.Assumptions.Has(TSheetAssumption::DesignCurrents));
}

INSTANTIATE_TEST_SUITE_P(Derived, WindingSheetExample, ::testing::ValuesIn(kSheetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first worked example's accepted record.
TDesign FirstExample() {
  TDesign d;
  EXPECT_EQ(Designed(d, StepDown, Good, {12, 2, 220, 6.25, 0.266, 0.989, 11, 34.5, 2}),
            TStageResult::Accepted);
  return d;
}

TEST(WindingSheet, TheDropIsTheSecondaryResistanceWithThePrimaryReferred) {
  // With the primary current of an ideal transformer, I1 = I2 N2 / N1, the
  // copper loss over I2 is I2 (R2 + (N2 / N1)² R1): the two forms of the
  // drop agree.
  for (const TDeviceKind kind : {StepDown, StepUp}) {
    TDesign d = FirstExample();
    const TWindingSheet first = MakeWindingSheet(d, kind, {});
    ASSERT_EQ(first.Status, TSheetStatus::Ready);
    const double n1 = first.Primary.WholeTurns, n2 = first.Secondary.WholeTurns, i2 = 2;
    d.PrimaryCurrent = i2 * n2 / n1;
    const TWindingSheet s = MakeWindingSheet(d, kind, {});
    ASSERT_EQ(s.Status, TSheetStatus::Ready);
    const double referred =
        i2 * (s.Secondary.ResistanceHot + (n2 / n1) * (n2 / n1) * s.Primary.ResistanceHot);
    EXPECT_TRUE(Near("drop", s.OffLoadOutput - s.FullLoadOutput, referred));
    EXPECT_TRUE(Near("regulation", *s.Regulation, referred / s.FullLoadOutput * 100));
  }
}

TEST(WindingSheet, SettingsOverrideTheCoreAndTheCopper) {
  TDesign d = FirstExample();
  const TWindingSheet table = MakeWindingSheet(d, StepDown, {});
  // a and b of one's own: the former's section, so each turn's length, grows.
  const TWindingSheet set = MakeWindingSheet(d, StepDown, {.CentreLeg = 25, .Stack = 30});
  EXPECT_EQ(set.CentreLegOrigin, Core::Setting);
  EXPECT_EQ(set.StackOrigin, Core::Setting);
  EXPECT_EQ(set.FormerOuterB, 32);
  // 2 × 5 mm more on every turn.
  EXPECT_TRUE(
      Near("longer primary", set.Primary.Length - table.Primary.Length, 1296 * 10.0 / 1000));
  // A bare diameter set for a wire at hand that is no table wire; a set one
  // is not read when the wire is a table wire.
  d.PrimaryWireInsulated = 0.27;
  const TWindingSheet bare =
      MakeWindingSheet(d, StepDown, {.PrimaryBare = 0.23, .SecondaryBare = 0.5});
  ASSERT_EQ(bare.Status, TSheetStatus::Ready);
  EXPECT_EQ(bare.Primary.BareDiameter, 0.23);
  EXPECT_EQ(bare.Primary.BareOrigin, Bare::Setting);
  EXPECT_EQ(bare.Secondary.BareDiameter, 0.9);
  EXPECT_EQ(bare.Secondary.BareOrigin, Bare::StandardWireGrade2);
}

// No figure is left behind when there is no sheet.
::testing::AssertionResult NoFigures(const TWindingSheet& s) {
  const TWindingSheet empty;
  const double figures[][2] = {{s.Primary.WholeTurns, empty.Primary.WholeTurns},
                               {s.Secondary.Length, empty.Secondary.Length},
                               {s.CentreLeg, empty.CentreLeg},
                               {s.TotalBuild, empty.TotalBuild},
                               {s.CopperLoss, empty.CopperLoss},
                               {s.OffLoadOutput, empty.OffLoadOutput},
                               {s.TurnsForOutput.Secondary.WholeTurns, 0}};
  for (const auto& [figure, none] : figures)
    if (std::memcmp(&figure, &none, sizeof figure) != 0)
      return ::testing::AssertionFailure() << "a figure " << figure << " is left";
  if (s.Regulation || s.Core != nullptr || s.TurnsForOutput.Status != NotWithinReach)
    return ::testing::AssertionFailure() << "a regulation, a core or turns for U2 are left";
  return ::testing::AssertionSuccess();
}

struct TRefusal {
  const char* name;
  void (*change)(TDesign&, TDeviceKind&, TSheetSettings&);
  TSheetStatus status;
  TSheetInput cause;
};

class WindingSheetRefusal : public ::testing::TestWithParam<TRefusal> {};

TEST_P(WindingSheetRefusal, GivesNoSheetAndSaysWhy) {
  const TRefusal& c = GetParam();
  TDesign d = FirstExample();
  TDeviceKind kind = StepDown;
  TSheetSettings settings;
  c.change(d, kind, settings);
  const TWindingSheet s = MakeWindingSheet(d, kind, settings);
  EXPECT_EQ(s.Status, c.status);
  EXPECT_EQ(s.Cause, c.cause);
  EXPECT_TRUE(NoFigures(s));
}

using In = TSheetInput;
using enum TSheetStatus;

INSTANTIATE_TEST_SUITE_P(
    Table, WindingSheetRefusal,
    ::testing::Values(
        TRefusal{"UnknownKind",
                 [](TDesign&, TDeviceKind& k, TSheetSettings&) { k = static_cast<TDeviceKind>(4); },
                 UnknownKind, In::None},
        // A record no stage has run on: the first field read is zero.
        TRefusal{"FreshRecord", [](TDesign& d, TDeviceKind&, TSheetSettings&) { d = TDesign{}; },
                 NotPositive, In::SecondaryVoltage},
        // The fit check answered NoFit on a former 5 mm deep.
        TRefusal{"DesignDidNotFit",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) {
                   EXPECT_EQ(CheckWindingFit(d, 5, 34.5, 2), TStageResult::NoFit);
                 },
                 DesignDidNotFit, In::TotalBuildUp},
        // A negative core area passes stage 2 with negative turns, whose
        // negative build the fit check accepts.
        TRefusal{"NegativeCoreArea",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) {
                   EXPECT_EQ(CalculateWindings(d, StepDown, -6.25), TStageResult::Accepted);
                   EXPECT_EQ(CheckWindingFit(d, 11, 34.5, 2), TStageResult::Accepted);
                 },
                 NotPositive, In::PrimaryTurns},
        // An infinite h fits anything.
        TRefusal{"InfiniteH",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) {
                   EXPECT_EQ(CheckWindingFit(d, kInf, 34.5, 2), TStageResult::Accepted);
                 },
                 NotFinite, In::FormerH},
        TRefusal{"NaNCurrent",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) { d.PrimaryCurrent = kNaN; },
                 NotFinite, In::PrimaryCurrent},
        TRefusal{"ZeroInsulation",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) { d.InsulationThickness = 0; },
                 NotPositive, In::InsulationThickness},
        // A vanishingly small core: 10^15 turns, and h large enough to hold them.
        TRefusal{"AbsurdTurns",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) {
                   EXPECT_EQ(CalculateWindings(d, StepDown, 1e-12), TStageResult::Accepted);
                   EXPECT_EQ(CheckWindingFit(d, 1e300, 34.5, 2), TStageResult::Accepted);
                 },
                 BeyondRange, In::PrimaryTurns},
        TRefusal{"AbsurdLength",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) {
                   d.FormerC = 2e9;
                   d.FormerH = 2e9;
                 },
                 BeyondRange, In::FormerC},
        // Ten million turns, four a layer: beyond 10^5 layers.
        TRefusal{"TooManyLayers",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) {
                   d.PrimaryTurns = 1e7;
                   d.FormerC = 1.2;
                 },
                 BeyondRange, In::PrimaryLayers},
        TRefusal{"TurnWiderThanLayer",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) { d.SecondaryWireInsulated = 32; },
                 TurnWiderThanLayer, In::SecondaryWireInsulated},
        // The calculated bare primary (0.209 mm) within 0.2 mm of insulated wire.
        TRefusal{"CalculatedBareWiderThanInsulated",
                 [](TDesign& d, TDeviceKind&, TSheetSettings&) { d.PrimaryWireInsulated = 0.2; },
                 BareWiderThanInsulated, In::PrimaryWireDiameter},
        TRefusal{"SetBareWiderThanInsulated",
                 [](TDesign& d, TDeviceKind&, TSheetSettings& s) {
                   d.PrimaryWireInsulated = 0.27;
                   s.PrimaryBare = 0.3;
                 },
                 BareWiderThanInsulated, In::PrimaryBare},
        TRefusal{"ZeroCentreLeg",
                 [](TDesign&, TDeviceKind&, TSheetSettings& s) { s.CentreLeg = 0; }, NotPositive,
                 In::CentreLeg},
        TRefusal{"InfiniteStack", [](TDesign&, TDeviceKind&, TSheetSettings& s) { s.Stack = kInf; },
                 NotFinite, In::Stack},
        TRefusal{"NaNWall", [](TDesign&, TDeviceKind&, TSheetSettings& s) { s.FormerWall = kNaN; },
                 NotFinite, In::FormerWall},
        TRefusal{"NegativeLead",
                 [](TDesign&, TDeviceKind&, TSheetSettings& s) { s.LeadLength = -1; }, Negative,
                 In::LeadLength},
        TRefusal{"ScaldingTemperature",
                 [](TDesign&, TDeviceKind&, TSheetSettings& s) { s.WorkingTemperature = 300; },
                 BeyondRange, In::WorkingTemperature},
        TRefusal{"NegativeSecondaryBare",
                 [](TDesign&, TDeviceKind&, TSheetSettings& s) { s.SecondaryBare = -0.5; },
                 NotPositive, In::SecondaryBare},
        // The step-down autotransformer reads the load power for I2.
        TRefusal{"StepDownAutotransformerWithoutLoadPower",
                 [](TDesign& d, TDeviceKind& k, TSheetSettings&) {
                   k = AutoStepDown;
                   d.SecondaryPower = -24;
                 },
                 NotPositive, In::SecondaryPower}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchStandardWire, FindsTheTableWireOfAnOverallDiameter) {
  const struct {
    double insulated, nominal;
    int grade;
  } cases[] = {
      {0.266, 0.224, 2}, {0.252, 0.224, 1}, {0.989, 0.900, 2}, {0.060, 0.050, 1},
      {5.141, 5.000, 2}, {0.27, 0, 0},      {0.224, 0, 0},  // a nominal diameter is no overall one
      {kNaN, 0, 0}};
  for (const auto& c : cases) {
    const TStandardWireMatch match = MatchStandardWire(StandardWires(), c.insulated);
    EXPECT_EQ(match.Grade, c.grade) << c.insulated;
    EXPECT_EQ(match.Wire ? match.Wire->NominalDiameter : 0, c.nominal) << c.insulated;
  }
}

TEST(MatchStandardWire, TakesTheThinnestCopperWhereRowsShareAnOverallDiameter) {
  // 0.13 is the grade-2 diameter of the 0.10 wire and the grade-1 diameter
  // of the 0.11 wire; 0.15 both grades of the 0.12 wire.
  const std::vector<TStandardWire> wires = {
      {0.10, 0.12, 0.13}, {0.11, 0.13, 0.14}, {0.12, 0.15, 0.15}};
  const std::vector<TStandardWire> reversed(wires.rbegin(), wires.rend());
  for (const auto& table : {wires, reversed}) {
    const TStandardWireMatch shared = MatchStandardWire(table, 0.13);
    ASSERT_NE(shared.Wire, nullptr);
    EXPECT_EQ(shared.Wire->NominalDiameter, 0.10);
    EXPECT_EQ(shared.Grade, 2);
    const TStandardWireMatch bothGrades = MatchStandardWire(table, 0.15);
    ASSERT_NE(bothGrades.Wire, nullptr);
    EXPECT_EQ(bothGrades.Grade, 1);
  }
}

TEST(ResistanceAtRoomTemperature, ScalesByTheCopperTemperatureRule) {
  // R_t = R20 (234.5 + t) / 254.5, each case exact in binary.
  const struct {
    double r20, room, expected;
  } cases[] = {{10, 20, 10},        // at 20 °C the reading is R20
               {254.5, 25, 259.5},  // 5 K warmer: 5 / 254.5 more
               {509, 0, 469},       // 509 × 234.5 / 254.5
               {10, -234.5, 0}};    // where annealed copper's resistance would vanish
  for (const auto& c : cases)
    EXPECT_EQ(ResistanceAtRoomTemperature(c.r20, c.room), c.expected) << c.r20 << " at " << c.room;
}

}  // namespace
}  // namespace transformer

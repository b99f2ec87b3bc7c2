// Stage 2 (turns and calculated diameters) and stage 3 (insulated diameters).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "design_fixture.h"

namespace transformer {
namespace {

using testing::ChangedFields;
using testing::MatchesFigure;
using testing::SentinelDesign;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CalculateWindings, FollowsTheFirstEstimateExamples) {
  TDesign d;
  EstimateCore(d, 12, 2, 220, TDeviceKind::StepDown, TCooling::Good);
  ASSERT_EQ(CalculateWindings(d, TDeviceKind::StepDown, 3.2), TStageResult::Accepted);
  EXPECT_TRUE(MatchesFigure(d.PrimaryWireDiameter, "0.208697"));  // just above 0.2: 1.05
  EXPECT_TRUE(MatchesFigure(d.SecondaryWireDiameter, "0.825053"));
  EXPECT_TRUE(MatchesFigure(d.PrimaryTurns, "2529.750971"));
  EXPECT_TRUE(MatchesFigure(d.SecondaryTurns, "137.986417"));
  EXPECT_EQ(d.SecondaryCurrent, 2);
  EXPECT_EQ(d.CoreArea, 3.2);

  TDesign a;
  EstimateCore(a, 127, 1, 220, TDeviceKind::AutoStepDown, TCooling::Good);
  ASSERT_EQ(CalculateWindings(a, TDeviceKind::AutoStepDown, 5.7), TStageResult::Accepted);
  EXPECT_TRUE(MatchesFigure(a.SecondaryCurrent, "0.373737"));
  EXPECT_TRUE(MatchesFigure(a.PrimaryWireDiameter, "0.594790"));
  EXPECT_TRUE(MatchesFigure(a.SecondaryWireDiameter, "0.459482"));
  EXPECT_TRUE(MatchesFigure(a.PrimaryTurns, "587.842909"));
  EXPECT_TRUE(MatchesFigure(a.SecondaryTurns, "802.753220"));
}

TEST(CalculateWindings, StepUpAutotransformerSeriesWindingCarriesTheLoadCurrent) {
  // 200 V to 240 V at 1 A on 4 cm²: fed at the tap, the secondary is the
  // series part of the winding and the whole load current flows in it, so its
  // wire is the one for I2 at the design's current density (about 1.86 A/mm²
  // here, 0.83 mm). The primary, shared by input and output, carries only the
  // difference of the two currents.
  TDesign d;
  ASSERT_EQ(EstimateCore(d, 240, 1, 200, TDeviceKind::AutoStepUp, TCooling::Good),
            TStageResult::Accepted);
  const double i1 = d.PrimaryCurrent, j = d.CurrentDensity;
  ASSERT_EQ(CalculateWindings(d, TDeviceKind::AutoStepUp, 4), TStageResult::Accepted);
  EXPECT_EQ(d.SecondaryCurrent, 1);    // the load current as entered
  constexpr double kRelative = 1e-14;  // the stage's root in 80 bits against std::sqrt
  const double series = 1.13 * std::sqrt(1 / j), shared = 1.13 * std::sqrt(std::fabs(i1 - 1) / j);
  EXPECT_NEAR(d.SecondaryWireDiameter, series, series * kRelative);
  EXPECT_NEAR(d.PrimaryWireDiameter, shared, shared * kRelative);
  EXPECT_TRUE(MatchesFigure(d.SecondaryWireDiameter, "0.83"));
  // 1.13 stands for sqrt(4 / pi) to 0.3 %: the series wire's copper carries
  // 1 A at the design's density to within that.
  const double pi = 3.14159265358979323846;
  const double copper = pi * d.SecondaryWireDiameter * d.SecondaryWireDiameter / 4;
  EXPECT_NEAR(1 / copper, j, 0.003 * j);
}

TEST(CalculateWindings, StepUpAutotransformerWithNegativeMainsTakesMagnitudes) {
  // Stage 1 lets a negative mains voltage through for the step-up
  // autotransformer, with a negative I1: both currents of its windings are
  // magnitudes, so no root of a negative number arises.
  TDesign d;
  ASSERT_EQ(EstimateCore(d, 12, 2, -220, TDeviceKind::AutoStepUp, TCooling::Good),
            TStageResult::Accepted);
  ASSERT_LT(d.PrimaryCurrent, 0);
  const double shared = 1.13 * std::sqrt((2 - d.PrimaryCurrent) / d.CurrentDensity);
  ASSERT_EQ(CalculateWindings(d, TDeviceKind::AutoStepUp, 3.2), TStageResult::Accepted);
  EXPECT_NEAR(d.PrimaryWireDiameter, shared, shared * 1e-14);
  EXPECT_EQ(d.SecondaryCurrent, 2);
}

// A record set up by hand: U1, U2, I1, I2, B, j.
TDesign Prepared(double u1, double u2, double i1, double i2) {
  TDesign d;
  d.PrimaryVoltage = u1;
  d.SecondaryVoltage = u2;
  d.PrimaryCurrent = i1;
  d.SecondaryCurrent = i2;
  d.Induction = 1.2;
  d.CurrentDensity = 3.5;
  return d;
}

struct WindingsCase {
  const char* name;
  TDeviceKind kind;
  double u1, u2, i1, i2, coreArea;
  const char *secondaryCurrent, *d1, *d2, *w1, *w2;
};

class CalculateWindingsExample : public ::testing::TestWithParam<WindingsCase> {};

TEST_P(CalculateWindingsExample, GivesTheQuotedFigures) {
  const WindingsCase& c = GetParam();
  TDesign d = Prepared(c.u1, c.u2, c.i1, c.i2);
  ASSERT_EQ(CalculateWindings(d, c.kind, c.coreArea), TStageResult::Accepted);
  EXPECT_TRUE(MatchesFigure(d.SecondaryCurrent, c.secondaryCurrent));
  EXPECT_TRUE(MatchesFigure(d.PrimaryWireDiameter, c.d1));
  EXPECT_TRUE(MatchesFigure(d.SecondaryWireDiameter, c.d2));
  EXPECT_TRUE(MatchesFigure(d.PrimaryTurns, c.w1));
  EXPECT_TRUE(MatchesFigure(d.SecondaryTurns, c.w2));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CalculateWindingsExample,
    ::testing::Values(
        // d1 below 0.2 mm: the primary takes 1.1, the secondary 1.05.
        WindingsCase{"StepDown", TDeviceKind::StepDown, 220, 12, 0.1, 1.5, 4, "1.5", "0.191005",
                     "0.739759", "2271.021021", "118.243243"},
        WindingsCase{"StepUp", TDeviceKind::StepUp, 220, 12, 0.1, 1.5, 4, "1.5", "0.191005",
                     "0.739759", "2271.021021", "118.243243"},
        // A negative core area passes: negative turns, multipliers by diameter.
        WindingsCase{"NegativeCore", TDeviceKind::StepDown, 220, 12, 0.1, 1.5, -4, "1.5",
                     "0.191005", "0.739759", "-2271.021021", "-118.243243"},
        WindingsCase{"AutoStepDown", TDeviceKind::AutoStepDown, 220, 127, 0.6, 1, 4, "0.4",
                     "0.467864", "0.382010", "916.385135", "1251.407658"},
        // Step-up: the shared primary is wired for |I1 - I2| = 0.25, the series
        // secondary for the load current 1; the entry is kept.
        WindingsCase{"AutoStepUp", TDeviceKind::AutoStepUp, 200, 240, 1.25, 1, 4, "1", "0.302005",
                     "0.604010", "1970.720721", "394.144144"},
        // I1 equal to I2: no current in the shared part, multiplier 1.1.
        WindingsCase{"AutoStepDownEqualCurrents", TDeviceKind::AutoStepDown, 220, 127, 1, 1, 4, "0",
                     "0.604", "0", "916.385135", "1310.998498"},
        WindingsCase{"AutoStepUpEqualCurrents", TDeviceKind::AutoStepUp, 200, 240, 1, 1, 4, "1",
                     "0", "0.604", "2064.564565", "394.144144"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateWindings, TheMultiplierThresholdIsStrict) {
  // j chosen so that d1 = 1.13 * sqrt(I1 / j) lands exactly on the double 0.2.
  TDesign d = Prepared(220, 12, 0.1, 1.5);
  double density = 0.1 / ((0.2 / 1.13) * (0.2 / 1.13));
  for (int step = 0; step < 200; ++step) {
    d.CurrentDensity = density;
    CalculateWindings(d, TDeviceKind::StepDown, 4);
    if (d.PrimaryWireDiameter == 0.2) break;
    density = std::nextafter(density, d.PrimaryWireDiameter > 0.2 ? kInf : 0.0);
  }
  ASSERT_EQ(d.PrimaryWireDiameter, 0.2);
  EXPECT_TRUE(MatchesFigure(d.PrimaryTurns, "2167.792793"));  // 2064.564565 * 1.05
}

TEST(CalculateWindings, ZeroCoreAreaStoresOnlyTheArea) {
  const TDesign before = SentinelDesign();
  TDesign d = before;
  EXPECT_EQ(CalculateWindings(d, TDeviceKind::AutoStepDown, 0), TStageResult::ZeroValue);
  EXPECT_EQ(ChangedFields(before, d), std::set<std::string>{"CoreArea"});
  EXPECT_EQ(d.CoreArea, 0);
}

TEST(CalculateWindings, RunningAgainStartsFromTheEnteredLoadCurrent) {
  // Back from the wire-diameter window and Next again must not compute the
  // secondary wire from |I1 - previous result|.
  for (const TDeviceKind kind :
       {TDeviceKind::AutoStepDown, TDeviceKind::AutoStepUp, TDeviceKind::StepDown}) {
    TDesign once;
    EstimateCore(once, kind == TDeviceKind::AutoStepUp ? 240 : 127, 1, 220, kind, TCooling::Good);
    TDesign twice = once;
    CalculateWindings(once, kind, 5.7);
    CalculateWindings(twice, kind, 5.7);
    CalculateWindings(twice, kind, 5.7);
    EXPECT_TRUE(ChangedFields(once, twice).empty()) << static_cast<int>(kind);
  }
}

TEST(CalculateWindings, ANewEstimateBringsANewLoadCurrent) {
  TDesign d;
  EstimateCore(d, 127, 1, 220, TDeviceKind::AutoStepDown, TCooling::Good);
  CalculateWindings(d, TDeviceKind::AutoStepDown, 5.7);
  const double replaced = d.SecondaryCurrent;
  // The user goes back and enters exactly the current the stage had left.
  EstimateCore(d, 127, replaced, 220, TDeviceKind::AutoStepDown, TCooling::Good);
  CalculateWindings(d, TDeviceKind::AutoStepDown, 5.7);
  TDesign fresh;
  EstimateCore(fresh, 127, replaced, 220, TDeviceKind::AutoStepDown, TCooling::Good);
  CalculateWindings(fresh, TDeviceKind::AutoStepDown, 5.7);
  EXPECT_TRUE(ChangedFields(fresh, d).empty());
}

struct WindingsFailure {
  const char* name;
  TDeviceKind kind;
  double u2, i2, u1, coreArea;
  enum { Invalid, Overflow } error;
  std::set<std::string> written;
};

class CalculateWindingsFailure : public ::testing::TestWithParam<WindingsFailure> {};

TEST_P(CalculateWindingsFailure, StopsAtTheFailingStep) {
  const WindingsFailure& c = GetParam();
  TDesign d = SentinelDesign();
  ASSERT_EQ(EstimateCore(d, c.u2, c.i2, c.u1, c.kind, TCooling::Good), TStageResult::Accepted);
  const TDesign before = d;
  if (c.error == WindingsFailure::Invalid)
    EXPECT_THROW(CalculateWindings(d, c.kind, c.coreArea), EInvalidOp);
  else
    EXPECT_THROW(CalculateWindings(d, c.kind, c.coreArea), EOverflow);
  EXPECT_EQ(ChangedFields(before, d), c.written);
}

INSTANTIATE_TEST_SUITE_P(Table, CalculateWindingsFailure,
                         ::testing::Values(
                             // A negative mains voltage makes I1 negative: the root at d1 fails.
                             WindingsFailure{"NegativeMainsStepDown",
                                             TDeviceKind::StepDown,
                                             12,
                                             2,
                                             -220,
                                             3.2,
                                             WindingsFailure::Invalid,
                                             {"CoreArea"}},
                             WindingsFailure{"NegativeMainsAutoStepDown",
                                             TDeviceKind::AutoStepDown,
                                             12,
                                             2,
                                             -220,
                                             3.2,
                                             WindingsFailure::Invalid,
                                             {"CoreArea", "SecondaryCurrent"}},
                             // A negative load current (with a negative voltage) fails at d2.
                             WindingsFailure{"NegativeLoadCurrent",
                                             TDeviceKind::StepUp,
                                             -12,
                                             -2,
                                             220,
                                             3.2,
                                             WindingsFailure::Invalid,
                                             {"CoreArea", "PrimaryWireDiameter"}},
                             // Infinite mains: d1 = 0, w1 infinite, then infinity / infinity.
                             WindingsFailure{"InfiniteMains",
                                             TDeviceKind::StepDown,
                                             12,
                                             2,
                                             kInf,
                                             3.2,
                                             WindingsFailure::Invalid,
                                             {"CoreArea", "PrimaryWireDiameter",
                                              "SecondaryWireDiameter", "PrimaryTurns"}},
                             // A vanishingly small core: the turns overflow when stored.
                             WindingsFailure{
                                 "TinyCore",
                                 TDeviceKind::StepDown,
                                 12,
                                 2,
                                 220,
                                 1e-320,
                                 WindingsFailure::Overflow,
                                 {"CoreArea", "PrimaryWireDiameter", "SecondaryWireDiameter"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateWindings, InfiniteMainsLeavesTheTurnsInfinite) {
  TDesign d;
  EstimateCore(d, 12, 2, kInf, TDeviceKind::StepDown, TCooling::Good);
  EXPECT_THROW(CalculateWindings(d, TDeviceKind::StepDown, 3.2), EInvalidOp);
  EXPECT_EQ(d.PrimaryWireDiameter, 0);
  EXPECT_EQ(d.PrimaryTurns, kInf);
}

TEST(AcceptInsulatedDiameters, StoresBothAndRefusesOnlyZero) {
  const struct {
    double primary, secondary;
    TStageResult result;
  } cases[] = {{0.25, 0, TStageResult::ZeroValue},
               {0, 0.5, TStageResult::ZeroValue},
               {-0.0, 0.5, TStageResult::ZeroValue},
               {-0.3, 0.5, TStageResult::Accepted},  // negative passes
               {0.1, 2.0, TStageResult::Accepted}};
  for (const auto& c : cases) {
    const TDesign before = SentinelDesign();
    TDesign d = before;
    EXPECT_EQ(AcceptInsulatedDiameters(d, c.primary, c.secondary), c.result);
    EXPECT_EQ(d.PrimaryWireInsulated, c.primary);
    EXPECT_EQ(d.SecondaryWireInsulated, c.secondary);
    EXPECT_EQ(ChangedFields(before, d),
              (std::set<std::string>{"PrimaryWireInsulated", "SecondaryWireInsulated"}));
  }
}

}  // namespace
}  // namespace transformer

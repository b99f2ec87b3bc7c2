// Stage 4: the winding fit check.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "design_fixture.h"

namespace transformer {
namespace {

using testing::ChangedFields;
using testing::MatchesFigure;
using testing::SentinelDesign;

TDesign Wound(double w1, double w2, double d1, double d2) {
  TDesign d;
  d.PrimaryTurns = w1;
  d.SecondaryTurns = w2;
  d.PrimaryWireInsulated = d1;
  d.SecondaryWireInsulated = d2;
  return d;
}

TEST(CheckWindingFit, LaysFractionalLayers) {
  TDesign d = Wound(1000, 50, 0.5, 1.0);
  EXPECT_EQ(CheckWindingFit(d, 13, 30, 2), TStageResult::NoFit);
  EXPECT_EQ(d.PrimaryTurnsPerLayer, 54);
  EXPECT_EQ(d.SecondaryTurnsPerLayer, 27);
  EXPECT_TRUE(MatchesFigure(d.PrimaryLayers, "18.51851852"));
  EXPECT_TRUE(MatchesFigure(d.SecondaryLayers, "1.85185185"));
  EXPECT_TRUE(MatchesFigure(d.PrimaryBuildUp, "9.25925926"));
  EXPECT_TRUE(MatchesFigure(d.SecondaryBuildUp, "1.85185185"));
  EXPECT_TRUE(MatchesFigure(d.TotalBuildUp, "13.11111111"));
  EXPECT_EQ(CheckWindingFit(d, 14, 30, 2), TStageResult::Accepted);
}

TEST(CheckWindingFit, ATotalEqualToHFits) {
  TDesign d = Wound(81, 81, 0.5, 0.5);
  EXPECT_EQ(CheckWindingFit(d, 3, 45, 2), TStageResult::Accepted);
  EXPECT_EQ(d.PrimaryLayers, 1);
  EXPECT_EQ(d.TotalBuildUp, 3);
  EXPECT_EQ(CheckWindingFit(d, 2.99, 45, 2), TStageResult::NoFit);
}

TEST(CheckWindingFit, LayersAreNotRoundedUp) {
  TDesign d = Wound(100, 1, 0.5, 0.5);
  CheckWindingFit(d, 100, 30, 2);
  EXPECT_TRUE(MatchesFigure(d.PrimaryLayers, "1.85185185"));
}

TEST(CheckWindingFit, NegativeEntriesTakePartInTheSum) {
  TDesign d = Wound(1000, 50, 0.5, 1.0);
  EXPECT_EQ(CheckWindingFit(d, 12, 30, -2), TStageResult::Accepted);  // 9.11 fits 12
  EXPECT_EQ(CheckWindingFit(d, -1, 30, 2), TStageResult::NoFit);
}

TEST(CheckWindingFit, AZeroEntryStoresOnlyTheEntries) {
  const struct {
    double h, c, insulation;
  } cases[] = {{0, 30, 2}, {14, 0, 2}, {14, 30, 0}, {14, 30, -0.0}};
  for (const auto& c : cases) {
    TDesign before = SentinelDesign();
    before.PrimaryWireInsulated = before.SecondaryWireInsulated = 0.5;
    TDesign d = before;
    EXPECT_EQ(CheckWindingFit(d, c.h, c.c, c.insulation), TStageResult::ZeroValue);
    for (const auto& name : ChangedFields(before, d))
      EXPECT_TRUE(name == "FormerH" || name == "FormerC" || name == "InsulationThickness") << name;
    EXPECT_EQ(d.FormerH, c.h);
    EXPECT_EQ(d.FormerC, c.c);
    EXPECT_EQ(d.InsulationThickness, c.insulation);
  }
}

TEST(CheckWindingFit, RunningTwiceGivesTheSameRecord) {
  TDesign once = Wound(1234.5, 67.8, 0.31, 0.93);
  TDesign twice = once;
  const TStageResult first = CheckWindingFit(once, 20, 40, 1.5);
  CheckWindingFit(twice, 20, 40, 1.5);
  EXPECT_EQ(CheckWindingFit(twice, 20, 40, 1.5), first);
  EXPECT_TRUE(ChangedFields(once, twice).empty());
}

struct FitFailure {
  const char* name;
  double w1, d1, c;
  enum { Overflow, ZeroDivide, Invalid } error;
  std::set<std::string> written;
};

class CheckWindingFitFailure : public ::testing::TestWithParam<FitFailure> {};

const std::set<std::string> kFitEntries = {"FormerH", "FormerC", "InsulationThickness"};

TEST_P(CheckWindingFitFailure, StopsAtTheFailingStep) {
  const FitFailure& f = GetParam();
  TDesign before = SentinelDesign();
  before.PrimaryTurns = f.w1;
  before.PrimaryWireInsulated = f.d1;
  before.SecondaryWireInsulated = 1;
  TDesign d = before;
  switch (f.error) {
    case FitFailure::Overflow: EXPECT_THROW(CheckWindingFit(d, 10, f.c, 2), EOverflow); break;
    case FitFailure::ZeroDivide: EXPECT_THROW(CheckWindingFit(d, 10, f.c, 2), EZeroDivide); break;
    case FitFailure::Invalid: EXPECT_THROW(CheckWindingFit(d, 10, f.c, 2), EInvalidOp); break;
  }
  EXPECT_EQ(ChangedFields(before, d), f.written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckWindingFitFailure,
    ::testing::Values(
        // c divided by a vanishingly thin wire: too many turns per layer.
        FitFailure{"TurnsPerLayerOverflow", 100, 1e-300, 1e10, FitFailure::Overflow, kFitEntries},
        // c vanishingly small against the wire: no turn per layer at all.
        FitFailure{"NoTurnPerLayer", 100, 1e10, 1e-320, FitFailure::ZeroDivide,
                   {"FormerH", "FormerC", "InsulationThickness", "PrimaryTurnsPerLayer",
                    "SecondaryTurnsPerLayer"}},
        FitFailure{"NoTurnsAndNoTurnPerLayer", 0, 1e10, 1e-320, FitFailure::Invalid,
                   {"FormerH", "FormerC", "InsulationThickness", "PrimaryTurnsPerLayer",
                    "SecondaryTurnsPerLayer"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stages, StepDownAndStepUpLeaveIdenticalRecordsThroughTheWholePass) {
  TDesign records[2];
  const TDeviceKind kinds[2] = {TDeviceKind::StepDown, TDeviceKind::StepUp};
  for (int i = 0; i < 2; ++i) {
    TDesign& d = records[i];
    ASSERT_EQ(EstimateCore(d, 24, 5, 230, kinds[i], TCooling::Poor), TStageResult::Accepted);
    ASSERT_EQ(CalculateWindings(d, kinds[i], 12), TStageResult::Accepted);
    ASSERT_EQ(AcceptInsulatedDiameters(d, 0.5, 1.2), TStageResult::Accepted);
    CheckWindingFit(d, 25, 50, 1);
  }
  EXPECT_TRUE(ChangedFields(records[0], records[1]).empty());
}

}  // namespace
}  // namespace transformer

// Stage 1: load and core estimate.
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

constexpr double kInf = std::numeric_limits<double>::infinity();

struct WorkedExample {
  const char* name;
  double u2, i2;
  TDeviceKind kind;
  TCooling cooling;
  const char *p2, *efficiency, *induction, *p1, *i1, *rod, *shell, *density;
  const char *rodShown, *shellShown;
};

class EstimateCoreExample : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(EstimateCoreExample, GivesTheQuotedFigures) {
  const WorkedExample& e = GetParam();
  TDesign d;
  ASSERT_EQ(EstimateCore(d, e.u2, e.i2, 220, e.kind, e.cooling), TStageResult::Accepted);
  EXPECT_TRUE(MatchesFigure(d.SecondaryPower, e.p2));
  EXPECT_TRUE(MatchesFigure(d.Efficiency, e.efficiency));
  EXPECT_TRUE(MatchesFigure(d.Induction, e.induction));
  EXPECT_TRUE(MatchesFigure(d.PrimaryPower, e.p1));
  EXPECT_TRUE(MatchesFigure(d.PrimaryCurrent, e.i1));
  EXPECT_TRUE(MatchesFigure(d.RodCoreArea, e.rod));
  EXPECT_TRUE(MatchesFigure(d.ShellCoreArea, e.shell));
  EXPECT_TRUE(MatchesFigure(d.CurrentDensity, e.density));
  EXPECT_EQ(FormatQuantity(d.RodCoreArea, kOneDecimal, "."), e.rodShown);
  EXPECT_EQ(FormatQuantity(d.ShellCoreArea, kOneDecimal, "."), e.shellShown);
  EXPECT_EQ(d.AreaFactor, e.cooling == TCooling::Good ? 6.0 : 8.0);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EstimateCoreExample,
    ::testing::Values(
        WorkedExample{"StepDown", 12, 2, TDeviceKind::StepDown, TCooling::Good, "24", "85.249",
                      "1.2854", "28.153", "0.12797", "3.1835", "4.5022", "3.7517", "3.2", "4.5"},
        WorkedExample{"StepUpPoorCooling", 24, 5, TDeviceKind::StepUp, TCooling::Poor, "120",
                      "91.933", "1.3208", "130.53", "0.59332", "9.1400", "12.926", "2.2997", "9.1",
                      "12.9"},
        WorkedExample{"AutoStepDown", 127, 1, TDeviceKind::AutoStepDown, TCooling::Good, "127",
                      "92.177", "1.3128", "63.185", "0.62626", "5.7232", "8.0938", "2.2604", "5.7",
                      "8.1"},
        WorkedExample{"AutoStepUp", 240, 2, TDeviceKind::AutoStepUp, TCooling::Good, "480",
                      "95.260", "1.1374", "41.990", "2.2904", "4.6656", "6.5982", "1.5087", "4.7",
                      "6.6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EstimateCore, SeventyVoltAmperesTakesTheSmallLoadFormulas) {
  TDesign d;
  EstimateCore(d, 7, 10, 220, TDeviceKind::StepDown, TCooling::Good);
  EXPECT_TRUE(MatchesFigure(d.Efficiency, "89.098"));
  EXPECT_TRUE(MatchesFigure(d.Induction, "1.3999993"));
  EstimateCore(d, 7.0001, 10, 220, TDeviceKind::StepDown, TCooling::Good);
  EXPECT_TRUE(MatchesFigure(d.Efficiency, "88.765"));
  EXPECT_TRUE(MatchesFigure(d.Induction, "1.3998"));
}

TEST(EstimateCore, StepDownAndStepUpAreCalculatedAlike) {
  for (const double u2 : {5.0, 12.0, 380.0}) {
    TDesign down, up;
    EstimateCore(down, u2, 3, 220, TDeviceKind::StepDown, TCooling::Poor);
    EstimateCore(up, u2, 3, 220, TDeviceKind::StepUp, TCooling::Poor);
    EXPECT_TRUE(ChangedFields(down, up).empty()) << "U2 = " << u2;
  }
}

TEST(EstimateCore, NegatingBothSecondaryEntriesChangesNoComputedField) {
  TDesign plus, minus;
  EstimateCore(plus, 12, 2, 220, TDeviceKind::StepDown, TCooling::Good);
  EstimateCore(minus, -12, -2, 220, TDeviceKind::StepDown, TCooling::Good);
  EXPECT_EQ(ChangedFields(plus, minus),
            (std::set<std::string>{"SecondaryVoltage", "SecondaryCurrent"}));
}

TEST(EstimateCore, UnusualButAcceptedEntries) {
  TDesign d;
  // An autotransformer with U2 = U1 needs no core at all.
  ASSERT_EQ(EstimateCore(d, 220, 1, 220, TDeviceKind::AutoStepDown, TCooling::Good),
            TStageResult::Accepted);
  EXPECT_EQ(d.PrimaryPower, 0);
  EXPECT_EQ(d.RodCoreArea, 0);
  EXPECT_EQ(d.ShellCoreArea, 0);
  // A negative mains voltage passes and gives a negative primary current.
  ASSERT_EQ(EstimateCore(d, 12, 2, -220, TDeviceKind::StepDown, TCooling::Good),
            TStageResult::Accepted);
  EXPECT_LT(d.PrimaryCurrent, 0);
  // An infinite mains voltage passes for a two-winding kind: no primary current.
  ASSERT_EQ(EstimateCore(d, 12, 2, kInf, TDeviceKind::StepUp, TCooling::Good),
            TStageResult::Accepted);
  EXPECT_EQ(d.PrimaryCurrent, 0);
}

struct ZeroCase {
  double u2, i2, u1;
};

TEST(EstimateCore, AZeroEntryStoresOnlyTheEntries) {
  const ZeroCase cases[] = {{0, 2, 220}, {12, 0, 220}, {12, 2, 0}, {12, 2, -0.0}, {0, 0, 0}};
  for (const ZeroCase& c : cases) {
    const TDesign before = SentinelDesign();
    TDesign d = before;
    EXPECT_EQ(EstimateCore(d, c.u2, c.i2, c.u1, TDeviceKind::AutoStepUp, TCooling::Good),
              TStageResult::ZeroValue);
    EXPECT_EQ(d.SecondaryVoltage, c.u2);
    EXPECT_EQ(d.SecondaryCurrent, c.i2);
    EXPECT_EQ(d.PrimaryVoltage, c.u1);
    for (const auto& name : ChangedFields(before, d))
      EXPECT_TRUE(name == "SecondaryVoltage" || name == "SecondaryCurrent" ||
                  name == "PrimaryVoltage")
          << name << " changed";
  }
}

TEST(EstimateCore, TheInitialInputWindowGivesZeroValue) {
  TDesign d;
  EXPECT_EQ(EstimateCore(d, ParseEntry(""), ParseEntry(""), ParseEntry("220"), TDeviceKind::StepDown,
                         TCooling::Good),
            TStageResult::ZeroValue);
}

// Which fields an erroring run has written: the stage stops at the failing step.
struct FailureCase {
  const char* name;
  double u2, i2, u1;
  TDeviceKind kind;
  enum { Invalid, Overflow } error;
  std::set<std::string> written;
};

const std::set<std::string> kEntries = {"SecondaryVoltage", "SecondaryCurrent", "PrimaryVoltage"};

std::set<std::string> With(std::set<std::string> base, std::initializer_list<const char*> more) {
  base.insert(more.begin(), more.end());
  return base;
}

class EstimateCoreFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EstimateCoreFailure, StopsAtTheFailingStep) {
  const FailureCase& c = GetParam();
  const TDesign before = SentinelDesign();
  TDesign d = before;
  if (c.error == FailureCase::Invalid)
    EXPECT_THROW(EstimateCore(d, c.u2, c.i2, c.u1, c.kind, TCooling::Good), EInvalidOp);
  else
    EXPECT_THROW(EstimateCore(d, c.u2, c.i2, c.u1, c.kind, TCooling::Good), EOverflow);
  EXPECT_EQ(ChangedFields(before, d), c.written);
}

const std::set<std::string> kThroughInduction =
    With(kEntries, {"SecondaryPower", "AreaFactor", "Efficiency", "Induction"});

INSTANTIATE_TEST_SUITE_P(
    Table, EstimateCoreFailure,
    ::testing::Values(
        FailureCase{"NegativeLoadPower", 12, -2, 220, TDeviceKind::StepDown, FailureCase::Invalid,
                    With(kEntries, {"SecondaryPower", "AreaFactor"})},
        FailureCase{"AutoStepDownAboveMains", 300, 1, 220, TDeviceKind::AutoStepDown,
                    FailureCase::Invalid,
                    With(kThroughInduction, {"PrimaryPower", "PrimaryCurrent"})},
        FailureCase{"AutoStepUpBelowMains", 100, 1, 220, TDeviceKind::AutoStepUp,
                    FailureCase::Invalid,
                    With(kThroughInduction, {"PrimaryPower", "PrimaryCurrent"})},
        FailureCase{"LoadPowerBeyondDouble", 1e200, 1e200, 220, TDeviceKind::StepDown,
                    FailureCase::Overflow, kEntries},
        FailureCase{"LoadPowerStoredAsZero", 1e-200, 1e-200, 220, TDeviceKind::StepDown,
                    FailureCase::Invalid, kThroughInduction},
        FailureCase{"InfiniteLoadLargeBranch", kInf, 1, 220, TDeviceKind::StepDown,
                    FailureCase::Invalid,
                    With(kEntries, {"SecondaryPower", "AreaFactor", "Efficiency"})},
        FailureCase{"MinusInfiniteLoadSmallBranch", -kInf, 1, 220, TDeviceKind::StepDown,
                    FailureCase::Invalid, With(kEntries, {"SecondaryPower", "AreaFactor"})},
        FailureCase{"InfiniteMainsAutoStepDown", 12, 2, kInf, TDeviceKind::AutoStepDown,
                    FailureCase::Invalid,
                    With(kThroughInduction, {"PrimaryPower", "PrimaryCurrent"})},
        FailureCase{"InfiniteMainsAutoStepUp", 12, 2, kInf, TDeviceKind::AutoStepUp,
                    FailureCase::Invalid,
                    With(kThroughInduction, {"PrimaryPower", "PrimaryCurrent"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EstimateCore, TinyLoadPowerLeavesTheQuotedFields) {
  TDesign d = SentinelDesign();
  EXPECT_THROW(EstimateCore(d, 1e-200, 1e-200, 220, TDeviceKind::StepDown, TCooling::Good),
               EInvalidOp);
  EXPECT_EQ(d.SecondaryPower, 0);
  EXPECT_EQ(d.Efficiency, 0);
  EXPECT_EQ(d.Induction, 0.8209877);
}

TEST(EstimateCore, AutoStepDownFailureKeepsTheNegativePrimaryPower) {
  TDesign d;
  EXPECT_THROW(EstimateCore(d, 300, 1, 220, TDeviceKind::AutoStepDown, TCooling::Good), EInvalidOp);
  EXPECT_LT(d.PrimaryPower, 0);
}

TEST(TDesign, StartsAtZeroWithTwentyNineFieldsInOrder) {
  const TDesign d;
  ASSERT_EQ(kDesignFields.size(), 29u);
  EXPECT_EQ(kDesignFields.front().Name, "SecondaryVoltage");
  EXPECT_EQ(kDesignFields[11].Name, "PrimaryVoltage");
  EXPECT_EQ(kDesignFields.back().Name, "CoreArea");
  for (const TDesignField& field : kDesignFields) EXPECT_EQ(d.*field.Member, 0.0) << field.Name;
}

}  // namespace
}  // namespace transformer

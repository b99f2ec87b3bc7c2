#include "calculation.h"

#include <functional>

#include "transformer/engine.h"

namespace transformer::cli {

std::string_view StageName(StageId stage) {
  switch (stage) {
    case StageId::EstimateCore: return "EstimateCore";
    case StageId::CalculateWindings: return "CalculateWindings";
    case StageId::AcceptInsulatedDiameters: return "AcceptInsulatedDiameters";
    case StageId::CheckWindingFit: return "CheckWindingFit";
  }
  return {};
}

Calculation RunCalculation(const CalcOptions& o) {
  Calculation c;
  TDesign& d = c.Design;
  // Each step reads its entries and runs its stage, like the window's Next
  // button; the pass stops at the first answer other than Accepted.
  const std::vector<std::pair<StageId, std::function<TStageResult()>>> steps = {
      {StageId::EstimateCore,
       [&] {
         const double u2 = ParseEntry(o.SecondaryVoltage);
         const double i2 = ParseEntry(o.SecondaryCurrent);
         const double u1 = ParseEntry(o.PrimaryVoltage);
         return EstimateCore(d, u2, i2, u1, o.Kind, o.Cooling);
       }},
      {StageId::CalculateWindings,
       [&] { return CalculateWindings(d, o.Kind, ParseEntry(*o.CoreArea)); }},
      {StageId::AcceptInsulatedDiameters,
       [&] {
         const double d1 = ParseEntry(*o.PrimaryInsulated);
         const double d2 = ParseEntry(*o.SecondaryInsulated);
         return AcceptInsulatedDiameters(d, d1, d2);
       }},
      {StageId::CheckWindingFit,
       [&] {
         const double h = ParseEntry(*o.FormerH);
         const double cc = ParseEntry(*o.FormerC);
         const double insulation = ParseEntry(o.InsulationThickness);
         return CheckWindingFit(d, h, cc, insulation);
       }},
  };
  const std::size_t reach = o.FormerH ? 4 : o.PrimaryInsulated ? 3 : o.CoreArea ? 2 : 1;
  for (std::size_t i = 0; i < reach; ++i) {
    const auto& [stage, run] = steps[i];
    try {
      const TStageResult result = run();
      c.Stages.push_back({stage, result});
      if (result != TStageResult::Accepted) break;
    } catch (const ECalculationError& error) {
      c.Error = StageError{stage, std::string(error.ClassName()), error.what()};
      break;
    }
  }
  return c;
}

int ExitCode(const Calculation& c) {
  if (c.Error) return 3;
  for (const StageRun& run : c.Stages)
    if (run.Result != TStageResult::Accepted) return 1;
  return 0;
}

}  // namespace transformer::cli

// Runs the stages in wizard order, as far as the given entries reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "transformer/design.h"

namespace transformer::cli {

enum class StageId { EstimateCore, CalculateWindings, AcceptInsulatedDiameters, CheckWindingFit };

std::string_view StageName(StageId stage);

struct StageRun {
  StageId Stage;
  TStageResult Result;
};

// The error that ended a stage: a floating-point error of the stage itself or
// a conversion error of one of its entries.
struct StageError {
  StageId Stage;
  std::string ClassName;
  std::string Message;
};

struct Calculation {
  TDesign Design;
  std::vector<StageRun> Stages;  // the stages that answered, in order
  std::optional<StageError> Error;
};

Calculation RunCalculation(const CalcOptions& options);

// 0 when every stage run was Accepted, 1 for ZeroValue or NoFit, 3 for an error.
int ExitCode(const Calculation& calculation);

}  // namespace transformer::cli

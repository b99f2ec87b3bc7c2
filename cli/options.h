// The command line of transformer-calc.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transformer/design.h"

namespace transformer::cli {

// Entries are kept as typed: they go through ParseEntry when their stage runs,
// exactly as the windows read their entry fields.
struct CalcOptions {
  TDeviceKind Kind = TDeviceKind::StepDown;
  TCooling Cooling = TCooling::Good;
  std::string PrimaryVoltage = "220";
  std::string SecondaryVoltage;
  std::string SecondaryCurrent;
  std::optional<std::string> CoreArea;
  std::optional<std::string> PrimaryInsulated;
  std::optional<std::string> SecondaryInsulated;
  std::optional<std::string> FormerH;
  std::optional<std::string> FormerC;
  std::string InsulationThickness = "2";
  bool Json = false;
  bool Help = false;
};

struct ParsedOptions {
  CalcOptions Options;
  std::string Error;  // empty when the command line is usable
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace transformer::cli

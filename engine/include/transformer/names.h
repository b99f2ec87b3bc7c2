// The names of the enumerations, one function each: what transformer-calc's
// JSON writes, what the texts look up and what the tests print. They are
// identifiers, not words for the user.
#pragma once

#include <string_view>

#include "transformer/design.h"
#include "transformer/design_run.h"
#include "transformer/standard_core.h"
#include "transformer/standard_wire.h"

namespace transformer {

std::string_view Name(TStageResult result);          // "Accepted", "ZeroValue", "NoFit"
std::string_view Name(TStage stage);                 // "EstimateCore", ...
std::string_view Name(TEntry entry);                 // "PrimaryVoltage", ...
std::string_view Name(TWireSuggestionStatus status); // "Found", "BeyondTable", ...
std::string_view Name(TCoreSuggestionStatus status); // "Found", "BelowTable", ...
std::string_view Name(TWindingSpaceStatus status);   // "Available", "BadAllowance", "NoSpace"
std::string_view Name(TCoreFamily family);           // "EI": as the family's cores are called
std::string_view Name(TCoreChoice choice);           // "ForProposal", "ForTypedArea"
std::string_view Name(TCoreOutcome outcome);         // "Fits", "NoFit", ...
std::string_view Name(TEntrySource source);          // "Typed", "Preset", ...
std::string_view Name(TRunFailure failure);          // "Arithmetic", "NoStandardWire", ...
std::string_view Name(TRunEnd end);                  // "Accepted", "ZeroValue", "NoFit", "Error"

}  // namespace transformer

// The names of the enumerations, one function each: what transformer-calc's
// JSON writes, what the texts look up and what the tests print. They are
// identifiers, not words for the user.
#pragma once

#include <string_view>

#include "transformer/design.h"
#include "transformer/design_run.h"
#include "transformer/standard_core.h"
#include "transformer/standard_wire.h"
#include "transformer/winding_sheet.h"

namespace transformer {

std::string_view Name(TStageResult result);           // "Accepted", "ZeroValue", "NoFit"
std::string_view Name(TStage stage);                  // "EstimateCore", ...
std::string_view Name(TEntry entry);                  // "PrimaryVoltage", ...
std::string_view Name(TWireSuggestionStatus status);  // "Found", "BeyondTable", ...
std::string_view Name(TCoreSuggestionStatus status);  // "Found", "BelowTable", ...
std::string_view Name(TWindingSpaceStatus status);    // "Available", "BadAllowance", "NoSpace"
std::string_view Name(TCoreFamily family);            // "EI": as the family's cores are called
std::string_view Name(TCoreChoice choice);            // "ForProposal", "ForTypedArea"
std::string_view Name(TCoreOutcome outcome);          // "Fits", "NoFit", ...
std::string_view Name(TEntrySource source);           // "Typed", "Preset", ...
std::string_view Name(TRunFailure failure);           // "Arithmetic", "NoStandardWire", ...
std::string_view Name(TRunEnd end);                   // "Accepted", "ZeroValue", "NoFit", "Error"
std::string_view Name(TSheetStatus status);           // "Ready", "DesignDidNotFit", ...
std::string_view Name(TSheetInput input);             // "None", "PrimaryTurns", "LeadLength", ...
std::string_view Name(TCoreDimensionOrigin origin);  // "TableCore", "AssumedSquareStack", "Setting"
std::string_view Name(TBareDiameterOrigin origin);   // "StandardWireGrade1", ..., "Calculated"
std::string_view Name(
    TWindingCurrentOrigin origin);                 // "PrimaryCurrent", "LoadCurrent", "SharedPart"
std::string_view Name(TLoadCurrentOrigin origin);  // "Entered", "PowerOverVoltage"
std::string_view Name(TSheetAssumption assumption);  // "SharpCorners", "SquareStack", ...
std::string_view Name(TOutputTurnsStatus status);    // "Found", "NotWithinReach"

}  // namespace transformer

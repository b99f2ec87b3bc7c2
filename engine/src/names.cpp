#include "transformer/names.h"

namespace transformer {

std::string_view Name(TStageResult result) {
  switch (result) {
    case TStageResult::Accepted: return "Accepted";
    case TStageResult::ZeroValue: return "ZeroValue";
    case TStageResult::NoFit: return "NoFit";
  }
  return {};
}

std::string_view Name(TStage stage) {
  switch (stage) {
    case TStage::EstimateCore: return "EstimateCore";
    case TStage::CalculateWindings: return "CalculateWindings";
    case TStage::AcceptInsulatedDiameters: return "AcceptInsulatedDiameters";
    case TStage::CheckWindingFit: return "CheckWindingFit";
  }
  return {};
}

std::string_view Name(TEntry entry) {
  switch (entry) {
    case TEntry::PrimaryVoltage: return "PrimaryVoltage";
    case TEntry::SecondaryVoltage: return "SecondaryVoltage";
    case TEntry::SecondaryCurrent: return "SecondaryCurrent";
    case TEntry::CoreArea: return "CoreArea";
    case TEntry::PrimaryWireInsulated: return "PrimaryWireInsulated";
    case TEntry::SecondaryWireInsulated: return "SecondaryWireInsulated";
    case TEntry::FormerDepth: return "FormerDepth";
    case TEntry::FormerLength: return "FormerLength";
    case TEntry::InsulationThickness: return "InsulationThickness";
  }
  return {};
}

std::string_view Name(TWireSuggestionStatus status) {
  switch (status) {
    case TWireSuggestionStatus::Found: return "Found";
    case TWireSuggestionStatus::BeyondTable: return "BeyondTable";
    case TWireSuggestionStatus::NotPositive: return "NotPositive";
    case TWireSuggestionStatus::NotFinite: return "NotFinite";
  }
  return {};
}

std::string_view Name(TCoreSuggestionStatus status) {
  switch (status) {
    case TCoreSuggestionStatus::Found: return "Found";
    case TCoreSuggestionStatus::BeyondTable: return "BeyondTable";
    case TCoreSuggestionStatus::BelowTable: return "BelowTable";
    case TCoreSuggestionStatus::NotPositive: return "NotPositive";
    case TCoreSuggestionStatus::NotFinite: return "NotFinite";
    case TCoreSuggestionStatus::NoTable: return "NoTable";
  }
  return {};
}

std::string_view Name(TWindingSpaceStatus status) {
  switch (status) {
    case TWindingSpaceStatus::Available: return "Available";
    case TWindingSpaceStatus::BadAllowance: return "BadAllowance";
    case TWindingSpaceStatus::NoSpace: return "NoSpace";
  }
  return {};
}

std::string_view Name(TCoreFamily family) {
  switch (family) {
    case TCoreFamily::EI: return "EI";
  }
  return {};
}

std::string_view Name(TCoreChoice choice) {
  switch (choice) {
    case TCoreChoice::ForProposal: return "ForProposal";
    case TCoreChoice::ForTypedArea: return "ForTypedArea";
  }
  return {};
}

std::string_view Name(TCoreOutcome outcome) {
  switch (outcome) {
    case TCoreOutcome::Fits: return "Fits";
    case TCoreOutcome::NoFit: return "NoFit";
    case TCoreOutcome::NoSpace: return "NoSpace";
    case TCoreOutcome::FormerBeyondCore: return "FormerBeyondCore";
    case TCoreOutcome::ZeroValue: return "ZeroValue";
    case TCoreOutcome::Error: return "Error";
    case TCoreOutcome::FitNotChecked: return "FitNotChecked";
  }
  return {};
}

std::string_view Name(TEntrySource source) {
  switch (source) {
    case TEntrySource::Typed: return "Typed";
    case TEntrySource::Preset: return "Preset";
    case TEntrySource::StandardWire: return "StandardWire";
    case TEntrySource::StandardCore: return "StandardCore";
    case TEntrySource::CoreFormer: return "CoreFormer";
    case TEntrySource::None: return "None";
  }
  return {};
}

std::string_view Name(TRunFailure failure) {
  switch (failure) {
    case TRunFailure::Arithmetic: return "Arithmetic";
    case TRunFailure::UnreadableEntry: return "UnreadableEntry";
    case TRunFailure::NoStandardWire: return "NoStandardWire";
    case TRunFailure::NoStandardCore: return "NoStandardCore";
    case TRunFailure::NoWindingSpace: return "NoWindingSpace";
    case TRunFailure::FormerBeyondCore: return "FormerBeyondCore";
  }
  return {};
}

std::string_view Name(TRunEnd end) {
  switch (end) {
    case TRunEnd::Accepted: return "Accepted";
    case TRunEnd::ZeroValue: return "ZeroValue";
    case TRunEnd::NoFit: return "NoFit";
    case TRunEnd::Error: return "Error";
  }
  return {};
}

}  // namespace transformer

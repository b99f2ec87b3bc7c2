// The four stages one after another, as the wizard runs them, on entry texts
// of any bytes. Each entry is read with ParseEntry, then its stage runs; a
// pass ends at the first answer other than Accepted or at the first error.
//
// Input: lines split at '\n'. The first byte of the first line is a set of
// choices:
//   bits 0-1  the kind, bit 2 the cooling;
//   bit 3     the record the run starts from: a fresh one of zeros, or one
//             whose every field holds a value no stage computes, so that a
//             field written with its old value still shows;
//   bit 7     an earlier pass first, with the kind of bits 4-5, the cooling of
//             bit 6 and the entries of lines 10 to 18, as when the user goes
//             back to the input window and calculates another design.
// Lines 1 to 9 are the entries in window order: U2, I2, U1 (input window),
// S (core section), insulated d1, d2 (wire diameters), h, c and insulation
// (former); a missing line is an empty entry.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "transformer/engine.h"

namespace {

using namespace transformer;
using transformer::fuzz::Bits;

// What each stage may touch: the entries it stores and every field it writes.
struct TStageRules {
  std::string_view name;
  std::size_t firstEntry;  // index of its first entry text
  std::vector<std::string_view> entries;
  std::vector<std::string_view> writes;
};

const std::array<TStageRules, 4> kStageRules = {{
    {"EstimateCore",
     0,
     {"SecondaryVoltage", "SecondaryCurrent", "PrimaryVoltage"},
     {"SecondaryVoltage", "SecondaryCurrent", "PrimaryVoltage", "SecondaryPower", "AreaFactor",
      "Efficiency", "Induction", "PrimaryPower", "RodCoreArea", "ShellCoreArea", "PrimaryCurrent",
      "CurrentDensity"}},
    {"CalculateWindings",
     3,
     {"CoreArea"},
     {"CoreArea", "SecondaryCurrent", "PrimaryWireDiameter", "SecondaryWireDiameter",
      "PrimaryTurns", "SecondaryTurns"}},
    {"AcceptInsulatedDiameters",
     4,
     {"PrimaryWireInsulated", "SecondaryWireInsulated"},
     {"PrimaryWireInsulated", "SecondaryWireInsulated"}},
    {"CheckWindingFit",
     6,
     {"FormerH", "FormerC", "InsulationThickness"},
     {"FormerH", "FormerC", "InsulationThickness", "PrimaryTurnsPerLayer", "SecondaryTurnsPerLayer",
      "PrimaryLayers", "SecondaryLayers", "PrimaryBuildUp", "SecondaryBuildUp", "TotalBuildUp"}},
}};

constexpr std::size_t kEntriesInACase = 9;

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

double Field(const TDesign& d, std::string_view name) {
  for (const TDesignField& field : kDesignFields)
    if (field.Name == name) return d.*field.Member;
  transformer::fuzz::Fail(__FILE__, __LINE__, "no field " + std::string(name));
}

// Names of the fields whose bits differ.
std::vector<std::string_view> ChangedFields(const TDesign& before, const TDesign& after) {
  std::vector<std::string_view> names;
  for (const TDesignField& field : kDesignFields)
    if (Bits(before.*field.Member) != Bits(after.*field.Member)) names.push_back(field.Name);
  return names;
}

std::string Listed(const std::vector<std::string_view>& names) {
  std::string text;
  for (const std::string_view name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// A stage's answer, or the class of the error that ended it.
struct TOutcome {
  std::optional<TStageResult> result;
  std::string_view error;

  bool operator==(const TOutcome&) const = default;
};

std::string Described(const TOutcome& outcome) {
  if (!outcome.result) return std::string(outcome.error);
  switch (*outcome.result) {
    case TStageResult::Accepted: return "Accepted";
    case TStageResult::ZeroValue: return "ZeroValue";
    case TStageResult::NoFit: return "NoFit";
  }
  return "result " + std::to_string(static_cast<int>(*outcome.result));
}

TOutcome RunStage(std::size_t stage, TDesign& d, const std::array<double, 3>& v, TDeviceKind kind,
                  TCooling cooling) {
  try {
    switch (stage) {
      case 0: return {EstimateCore(d, v[0], v[1], v[2], kind, cooling), {}};
      case 1: return {CalculateWindings(d, kind, v[0]), {}};
      case 2: return {AcceptInsulatedDiameters(d, v[0], v[1]), {}};
      default: return {CheckWindingFit(d, v[0], v[1], v[2]), {}};
    }
  } catch (const EInvalidOp& e) {
    return {std::nullopt, e.ClassName()};
  } catch (const EZeroDivide& e) {
    return {std::nullopt, e.ClassName()};
  } catch (const EOverflow& e) {
    return {std::nullopt, e.ClassName()};
  } catch (const ECalculationError& e) {
    transformer::fuzz::Fail(
        __FILE__, __LINE__,
        std::string(kStageRules[stage].name) + " threw " + std::string(e.ClassName()));
  }
}

void CheckStage(std::size_t stage, const TDesign& before, const TDesign& after,
                const std::array<double, 3>& values, const TOutcome& outcome, TDeviceKind kind) {
  const TStageRules& rules = kStageRules[stage];
  const std::string what = std::string(rules.name) + " answered " + Described(outcome);
  if (outcome.result) {
    FUZZ_CHECK(*outcome.result == TStageResult::Accepted ||
                   *outcome.result == TStageResult::ZeroValue ||
                   (*outcome.result == TStageResult::NoFit && rules.name == "CheckWindingFit"),
               what);
  }

  // Every entry is stored before anything is tested or computed.
  bool zeroEntry = false;
  for (std::size_t i = 0; i < rules.entries.size(); ++i) {
    FUZZ_CHECK(Bits(Field(after, rules.entries[i])) == Bits(values[i]),
               what << ": " << rules.entries[i] << " holds " << Field(after, rules.entries[i])
                    << ", entered " << values[i]);
    zeroEntry = zeroEntry || values[i] == 0;
  }
  FUZZ_CHECK(zeroEntry == (outcome.result == TStageResult::ZeroValue),
             what << ", a zero among the entries: " << zeroEntry);

  const std::vector<std::string_view> changed = ChangedFields(before, after);
  const auto& allowed = outcome.result == TStageResult::ZeroValue ? rules.entries : rules.writes;
  for (const std::string_view name : changed)
    FUZZ_CHECK(Contains(allowed, name),
               what << " and changed " << name << " (all changed: " << Listed(changed) << ")");
  // Only the step-down autotransformer replaces the load current: its
  // secondary is the shared part of the winding.
  if (stage == 1 && kind != TDeviceKind::AutoStepDown)
    FUZZ_CHECK(!Contains(changed, "SecondaryCurrent"), what << " and replaced SecondaryCurrent");

  // An invalid operation always ends the stage: no field is ever NaN.
  for (const TDesignField& field : kDesignFields)
    FUZZ_CHECK(!std::isnan(after.*field.Member), what << " and left " << field.Name << " NaN");

  if (stage == 3 && outcome.result && outcome.result != TStageResult::ZeroValue) {
    const bool overfull = after.TotalBuildUp > after.FormerH;
    FUZZ_CHECK(
        overfull == (outcome.result == TStageResult::NoFit),
        what << " for a total build of " << after.TotalBuildUp << " in h = " << after.FormerH);
  }
}

using TEntries = std::array<std::string_view, kEntriesInACase>;

// One pass of the wizard over the record, checking every stage it runs.
// Returns the answers of the stages that ran.
std::vector<TOutcome> RunPass(TDesign& design, const TEntries& entries, TDeviceKind kind,
                              TCooling cooling) {
  std::vector<TOutcome> outcomes;
  for (std::size_t stage = 0; stage < kStageRules.size(); ++stage) {
    const TStageRules& rules = kStageRules[stage];
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < rules.entries.size(); ++i) {
      try {
        values[i] = ParseEntry(entries[rules.firstEntry + i]);
      } catch (const EOverflow&) {
        return outcomes;  // the window reports the entry and runs no stage
      } catch (const EConvertError&) {
        return outcomes;
      }
    }

    const TDesign before = design;
    outcomes.push_back(RunStage(stage, design, values, kind, cooling));
    const TOutcome& outcome = outcomes.back();
    CheckStage(stage, before, design, values, outcome, kind);

    // Next pressed again at once (after Back, say) changes nothing.
    TDesign again = design;
    const TOutcome repeated = RunStage(stage, again, values, kind, cooling);
    FUZZ_CHECK(repeated == outcome && ChangedFields(design, again).empty(),
               rules.name << " run twice answered " << Described(outcome) << " then "
                          << Described(repeated) << " and changed "
                          << Listed(ChangedFields(design, again)));

    if (outcome.result != TStageResult::Accepted) break;
  }
  return outcomes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= input.size() && lines.size() <= 2 * kEntriesInACase;) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    lines.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  lines.resize(2 * kEntriesInACase + 1);  // missing lines are empty entries
  TEntries entries;
  TEntries earlierEntries;
  std::copy_n(lines.begin() + 1, kEntriesInACase, entries.begin());
  std::copy_n(lines.begin() + 1 + kEntriesInACase, kEntriesInACase, earlierEntries.begin());

  const auto control = static_cast<std::uint8_t>(lines[0].empty() ? 0 : lines[0][0]);
  const auto kind = static_cast<TDeviceKind>(control & 3);
  const auto cooling = static_cast<TCooling>((control >> 2) & 1);
  const bool earlierPass = (control & 0x80) != 0;

  TDesign start;
  if ((control & 8) != 0)
    for (const TDesignField& field : kDesignFields) start.*field.Member = 777.25;

  TDesign design = start;
  if (earlierPass)
    RunPass(design, earlierEntries, static_cast<TDeviceKind>((control >> 4) & 3),
            static_cast<TCooling>((control >> 6) & 1));
  const std::vector<TOutcome> outcomes = RunPass(design, entries, kind, cooling);

  // What an earlier design left behind never shows: every stage answers as
  // on the starting record, and writes the same fields when it gets through.
  if (earlierPass) {
    TDesign fresh = start;
    const std::vector<TOutcome> freshOutcomes = RunPass(fresh, entries, kind, cooling);
    FUZZ_CHECK(outcomes == freshOutcomes,
               "after an earlier pass " << outcomes.size() << " stages ran, on the starting record "
                                        << freshOutcomes.size() << ", or answered otherwise");
    for (std::size_t stage = 0; stage < outcomes.size(); ++stage) {
      if (!outcomes[stage].result || outcomes[stage].result == TStageResult::ZeroValue) continue;
      for (const std::string_view name : kStageRules[stage].writes)
        FUZZ_CHECK(Bits(Field(design, name)) == Bits(Field(fresh, name)),
                   kStageRules[stage].name << " after an earlier pass left " << name << " = "
                                       << Field(design, name) << ", on the starting record "
                                       << Field(fresh, name));
    }
  }
  return 0;
}

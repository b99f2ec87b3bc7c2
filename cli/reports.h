// What transformer-calc prints: a readable report or one JSON object.
#pragma once

#include <string>

#include "calculation.h"
#include "options.h"

namespace transformer::cli {

// The report in Russian, window by window, with the windows' own labels and
// the display patterns of their value fields.
std::string TextReport(const CalcOptions& options, const Calculation& calculation);

// {"kind", "cooling", "stages": [{"stage", "result"}], "error": {...} or null,
//  "design": {29 fields}}; numbers in full round-trip precision, non-finite
// values as "INF", "-INF", "NAN".
std::string JsonReport(const CalcOptions& options, const Calculation& calculation);

}  // namespace transformer::cli

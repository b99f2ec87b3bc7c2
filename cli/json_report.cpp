#include <charconv>
#include <cmath>
#include <sstream>

#include "reports.h"

namespace transformer::cli {
namespace {

std::string_view KindName(TDeviceKind kind) {
  switch (kind) {
    case TDeviceKind::StepDown: return "step-down";
    case TDeviceKind::StepUp: return "step-up";
    case TDeviceKind::AutoStepDown: return "auto-step-down";
    case TDeviceKind::AutoStepUp: return "auto-step-up";
  }
  return {};
}

std::string_view ResultName(TStageResult result) {
  switch (result) {
    case TStageResult::Accepted: return "Accepted";
    case TStageResult::ZeroValue: return "ZeroValue";
    case TStageResult::NoFit: return "NoFit";
  }
  return {};
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// The shortest text that reads back as the same double.
std::string Number(double value) {
  if (std::isnan(value)) return "\"NAN\"";
  if (std::isinf(value)) return value > 0 ? "\"INF\"" : "\"-INF\"";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string JsonReport(const CalcOptions& o, const Calculation& c) {
  std::ostringstream out;
  out << "{\n  \"kind\": " << Quoted(KindName(o.Kind)) << ",\n  \"cooling\": "
      << Quoted(o.Cooling == TCooling::Good ? "good" : "poor") << ",\n  \"stages\": [";
  for (std::size_t i = 0; i < c.Stages.size(); ++i)
    out << (i ? ", " : "") << "{\"stage\": " << Quoted(StageName(c.Stages[i].Stage))
        << ", \"result\": " << Quoted(ResultName(c.Stages[i].Result)) << "}";
  out << "],\n  \"error\": ";
  if (c.Error)
    out << "{\"class\": " << Quoted(c.Error->ClassName) << ", \"message\": "
        << Quoted(c.Error->Message) << ", \"stage\": " << Quoted(StageName(c.Error->Stage)) << "}";
  else
    out << "null";
  out << ",\n  \"design\": {";
  for (std::size_t i = 0; i < kDesignFields.size(); ++i)
    out << (i ? "," : "") << "\n    " << Quoted(kDesignFields[i].Name) << ": "
        << Number(c.Design.*kDesignFields[i].Member);
  out << "\n  }\n}\n";
  return out.str();
}

}  // namespace transformer::cli

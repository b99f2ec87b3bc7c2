// What the fuzz targets share: stopping with a readable message when a rule of
// the number entry, the display or the stages is broken, so that libFuzzer
// keeps the input that broke it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

namespace transformer::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const std::string& message) {
  std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, message.c_str());
  std::abort();
}

// The text as a C++ string literal, so that a report shows every byte.
inline std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out + "\"";
}

// The bits of a double, for exact comparisons and reports.
inline std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace transformer::fuzz

// FUZZ_CHECK(condition, stream expression): stops the run when the condition is false.
#define FUZZ_CHECK(condition, message)                                  \
  do {                                                                  \
    if (!(condition)) {                                                 \
      std::ostringstream fuzzMessage;                                   \
      fuzzMessage.precision(21);                                        \
      fuzzMessage << #condition << ": " << message;                     \
      ::transformer::fuzz::Fail(__FILE__, __LINE__, fuzzMessage.str()); \
    }                                                                   \
  } while (false)

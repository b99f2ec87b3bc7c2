// Entry texts of any bytes. A well-formed number is read to its value, every
// other text that is not blank is refused with EConvertError, a blank entry is
// +0, and nothing but EOverflow and EConvertError ever leaves the conversion.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "transformer/engine.h"

namespace {

using transformer::fuzz::Bits;
using transformer::fuzz::Quoted;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How a text reads by the entry grammar, worked out without the engine.
struct TEntryShape {
  bool blank = false;       // empty or spaces only
  bool wellFormed = false;  // the number grammar, spaces around it allowed
  bool negative = false;    // a leading minus
  bool nonZeroDigit = false;
  std::size_t significantDigits = 0;  // mantissa digits from the first non-zero one
  std::int64_t scale = 0;             // exponent minus the digits after the point
  std::string number;                 // the text without the spaces around it
};

TEntryShape ShapeOf(std::string_view text) {
  TEntryShape shape;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    shape.blank = true;
    return shape;
  }
  const std::string_view s = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  shape.number = std::string(s);

  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') shape.negative = s[i++] == '-';
  int points = 0;
  int digits = 0;
  std::int64_t digitsAfterPoint = 0;
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) {
    if (s[i] == '.') {
      ++points;
      continue;
    }
    ++digits;
    if (points > 0) ++digitsAfterPoint;
    if (s[i] != '0') shape.nonZeroDigit = true;
    if (shape.nonZeroDigit) ++shape.significantDigits;
  }
  if (points > 1 || (digits == 0 && points == 0)) return shape;

  // Exponents are held at 10^15: far past any that gives a finite non-zero value.
  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    const std::size_t start = i;
    for (; i < s.size() && IsDigit(s[i]); ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (s[i] - '0'), 1'000'000'000'000'000);
    if (i == start) return shape;
    if (negativeExponent) exponent = -exponent;
  }
  shape.wellFormed = i == s.size();
  shape.scale = exponent - digitsAfterPoint;
  return shape;
}

// The place of a double on the line of all doubles: neighbours differ by one,
// both zeros are 0, and infinity comes right after the largest finite value.
std::int64_t Ordinal(double value) {
  const std::uint64_t bits = Bits(value);
  const auto magnitude = static_cast<std::int64_t>(bits & 0x7FFF'FFFF'FFFF'FFFFu);
  return (bits >> 63) != 0 ? -magnitude : magnitude;
}

// The conversion rounds in 80 bits at each step that is not exact: each of
// the mantissa digits past the 19th (N no longer fits 64 bits), and at most
// 20 more while the power of ten is applied; each adds at most 2^-64 to the
// relative error.
std::size_t InexactSteps(const TEntryShape& shape) {
  return (shape.significantDigits > 19 ? shape.significantDigits - 19 : 0) + 20;
}

// Then it rounds once more to 64 bits, so it may land on the neighbour of the
// correctly rounded value; 2048 steps of 2^-64 make one more 64-bit unit.
std::int64_t AllowedDistance(const TEntryShape& shape) {
  return 1 + static_cast<std::int64_t>(InexactSteps(shape) / 2048);
}

// A value whose mantissa digits alone exceed the 80-bit range (about 1.19e4932)
// overflows while the digits are read, whatever the exponent.
constexpr std::size_t kDigitsBeyondExtended = 4933;

// The power limits of the conversion: from 10^5120 on infinite, from 10^-5120 zero.
constexpr std::int64_t kPowerLimit = 5120;

void CheckWellFormed(const TEntryShape& shape, std::string_view text, double value,
                     std::string_view error) {
  const std::string what = Quoted(text);
  FUZZ_CHECK(error != "EConvertError", "well-formed " << what << " refused");
  if (error == "EOverflow" && shape.significantDigits >= kDigitsBeyondExtended) return;
  if (error.empty())
    FUZZ_CHECK(std::signbit(value) == shape.negative, what << " gave " << value << ": wrong sign");

  if (!shape.nonZeroDigit) {  // no digit but zeros, or none at all: zero at any scale
    FUZZ_CHECK(error.empty() && value == 0, what << " gave " << value << " " << error);
    return;
  }
  if (shape.scale >= kPowerLimit) {
    FUZZ_CHECK(error.empty() && std::isinf(value), what << " gave " << value << " " << error);
    return;
  }
  if (shape.scale <= -kPowerLimit) {
    FUZZ_CHECK(error.empty() && value == 0, what << " gave " << value << " " << error);
    return;
  }

  // Between the limits: the correctly rounded value of the same text.
  char* end = nullptr;
  const double correct = std::strtod(shape.number.c_str(), &end);
  FUZZ_CHECK(end == shape.number.c_str() + shape.number.size(),
             "the checker's grammar let through " << what);

  // Near the ends of the double range the 80-bit error decides only within
  // its own width around the halfway points: between the largest double and
  // 2^1024 (beyond it, an overflow), and between 0 and the smallest subnormal.
  const long double magnitude = std::fabs(std::strtold(shape.number.c_str(), nullptr));
  const long double drift = static_cast<long double>(InexactSteps(shape)) * 0x1p-64L;
  const long double overflowHalfway = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
  const long double zeroHalfway = std::ldexp(1.0L, -1075);
  if (error.empty()) {
    FUZZ_CHECK(std::isfinite(value), what << " gave " << value << " without an overflow");
    FUZZ_CHECK(magnitude < overflowHalfway * (1 + drift),
               what << " gave " << value << " instead of an overflow");
    FUZZ_CHECK(value == 0 || magnitude > zeroHalfway * (1 - drift),
               what << " gave " << value << " instead of zero");
    FUZZ_CHECK(value != 0 || magnitude < zeroHalfway * (1 + drift),
               what << " gave zero for " << magnitude);
  } else {
    FUZZ_CHECK(error == "EOverflow", what << " threw " << error);
    FUZZ_CHECK(magnitude > overflowHalfway * (1 - drift),
               what << " overflowed, its value is " << magnitude);
    value = std::copysign(HUGE_VAL, shape.negative ? -1.0 : 1.0);  // for the distance below
  }
  const std::int64_t distance = std::llabs(Ordinal(value) - Ordinal(correct));
  FUZZ_CHECK(distance <= AllowedDistance(shape),
             what << " gave " << std::hexfloat << value << " " << error << ", correctly rounded "
                  << correct << ", " << std::dec << distance << " units apart");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TEntryShape shape = ShapeOf(text);

  double value = 0;
  std::string error;
  try {
    value = transformer::ParseEntry(text);
  } catch (const transformer::EOverflow& e) {
    error = e.ClassName();
  } catch (const transformer::EConvertError& e) {
    error = e.ClassName();
  } catch (const transformer::ECalculationError& e) {
    FUZZ_CHECK(false, Quoted(text) << " threw " << e.ClassName());
  }

  if (shape.blank) {
    FUZZ_CHECK(error.empty() && Bits(value) == 0,
               "blank " << Quoted(text) << " gave " << value << " " << error);
  } else if (!shape.wellFormed) {
    FUZZ_CHECK(error == "EConvertError", Quoted(text)
                                             << " is no number but gave " << value << " " << error);
  } else {
    CheckWellFormed(shape, text, value, error);
  }
  return 0;
}

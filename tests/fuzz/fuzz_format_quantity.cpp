// Any double shown with one or two decimals and a decimal separator: the text
// has the display form, carries a minus exactly where a non-zero negative value
// is shown, and reads back to the value within half a unit of its last digit.
//
// Input: 8 bytes, then one byte of choices: bit 0 the pattern ("#0.0" or
// "#0.00"), bits 1-3 the locale's separator string, bit 4 whether the
// process-wide separator is set and used instead of an explicit one, bit 5
// how the 8 bytes make the value: the bits of the double, or a whole number
// divided by 10, 100, 1000 or 10000 (bits 6-7), which lands on and next to
// the halfway points of the display far more often.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "transformer/engine.h"

namespace {

using transformer::fuzz::Quoted;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A locale's separator string and the separator that the display takes from it.
struct TSeparatorCase {
  std::string_view locale;
  std::string_view shown;
};
constexpr std::array<TSeparatorCase, 5> kSeparators = {{
    {".", "."},
    {",", ","},
    {"", "."},                 // unreadable: a point
    {",,", "."},               // longer than one character: a point
    {"\xD9\xAB", "\xD9\xAB"},  // the Arabic decimal separator, one character of two bytes
}};

// Reads a run of digits at `pos`; returns them and moves `pos` past them.
std::string_view Digits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// "-?[1-9](sep[0-9]*[1-9])?E[1-9][0-9]*", at most 15 significant digits.
void CheckGeneralForm(double value, std::string_view text, std::string_view separator) {
  const std::string what = Quoted(text) + " for " + std::to_string(value);
  std::size_t pos = 0;
  const bool minus = !text.empty() && text[0] == '-';
  if (minus) ++pos;
  FUZZ_CHECK(minus == (value < 0), what << ": sign");
  FUZZ_CHECK(pos < text.size() && text[pos] >= '1' && text[pos] <= '9', what << ": first digit");
  std::string mantissa(1, text[pos++]);
  if (text.substr(pos, separator.size()) == separator) {
    pos += separator.size();
    const std::string_view fraction = Digits(text, pos);
    FUZZ_CHECK(!fraction.empty() && fraction.back() != '0', what << ": fraction digits");
    mantissa += '.';
    mantissa += fraction;
  }
  FUZZ_CHECK(mantissa.size() <= 16, what << ": more than 15 significant digits");
  FUZZ_CHECK(pos < text.size() && text[pos] == 'E', what << ": no E");
  ++pos;
  const std::string_view exponentText = Digits(text, pos);
  FUZZ_CHECK(pos == text.size() && !exponentText.empty() && exponentText[0] != '0',
             what << ": exponent");
  const int exponent = std::atoi(std::string(exponentText).c_str());
  FUZZ_CHECK(exponent >= 18, what << ": the general form starts at 1E18");

  // 15 digits rounded from 18: half a unit of the 15th digit, plus half of the
  // 18th; and reading the text back rounds it to 64 bits, 2^-64 of it.
  const long double shown =
      std::strtold((mantissa + "E" + std::string(exponentText)).c_str(), nullptr);
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const long double unit = std::pow(10.0L, exponent - 14);
  FUZZ_CHECK(std::fabs(shown - magnitude) <= 0.5L * unit * (1 + 1e-3L) + shown * 0x1p-62L,
             what << ": reads back as " << shown);
}

// "-?(0|[1-9][0-9]*)sep[0-9]{d}", no minus before a zero.
void CheckFixedForm(double value, std::string_view text, std::string_view separator, int decimals) {
  const std::string what = Quoted(text) + " for " + std::to_string(value);
  std::size_t pos = 0;
  const bool minus = !text.empty() && text[0] == '-';
  if (minus) ++pos;
  const std::string_view whole = Digits(text, pos);
  FUZZ_CHECK(!whole.empty() && (whole == "0" || whole[0] != '0'), what << ": integer part");
  FUZZ_CHECK(text.substr(pos, separator.size()) == separator, what << ": separator");
  pos += separator.size();
  const std::string_view fraction = Digits(text, pos);
  FUZZ_CHECK(pos == text.size() && static_cast<int>(fraction.size()) == decimals,
             what << ": decimals");

  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string_view::npos;
  FUZZ_CHECK(minus == (std::signbit(value) && !zero), what << ": sign");

  // Half a unit of the last decimal; above 10^15 the digits beyond the 18th
  // significant one are zeros, which adds up to half a unit of the 18th; and
  // reading the text back rounds it to 64 bits.
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const long double shown =
      std::strtold((std::string(whole) + "." + std::string(fraction)).c_str(), nullptr);
  const long double scale = decimals == 2 ? 100.0L : 10.0L;  // 10^d
  const long double halfUnit = 0.5L / scale;
  const long double slack = magnitude * (5e-18L + 0x1p-62L) + halfUnit * 1e-15L;
  FUZZ_CHECK(std::fabs(shown - magnitude) <= halfUnit + slack, what << ": reads back as " << shown);

  // A value exactly halfway between two displays is rounded away from zero.
  // Below 10^15 such a value keeps its digits through the 18-digit reduction.
  // |value| * 2 * 10^d is exact in 80 bits: it is an odd whole number at a tie.
  const long double doubled = magnitude * 2 * scale;
  if (magnitude < 1e15L && std::fmod(doubled, 2.0L) == 1.0L)
    FUZZ_CHECK(shown > magnitude, what << ": a tie is rounded away from zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double) + 1) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  const std::uint8_t choice = data[sizeof value];
  if ((choice & 0x20) != 0) {
    std::int64_t whole;
    std::memcpy(&whole, data, sizeof whole);
    constexpr std::array<double, 4> kDivisors = {10, 100, 1000, 10000};
    value = static_cast<double>(whole) / kDivisors[choice >> 6];
  }
  const int decimals = (choice & 1) != 0 ? 2 : 1;
  const std::string_view pattern =
      decimals == 2 ? transformer::kTwoDecimals : transformer::kOneDecimal;
  const TSeparatorCase separator = kSeparators[((choice >> 1) & 7) % kSeparators.size()];
  const bool processWide = (choice & 0x10) != 0;

  std::string text;
  try {
    if (processWide) {
      transformer::SetDecimalSeparator(separator.locale);
      FUZZ_CHECK(transformer::DecimalSeparator() == separator.shown,
                 "locale separator " << Quoted(separator.locale) << " gave "
                                     << Quoted(transformer::DecimalSeparator()));
      text = transformer::FormatQuantity(value, pattern);
    } else {
      text = transformer::FormatQuantity(value, pattern, separator.shown);
    }
  } catch (...) {
    FUZZ_CHECK(false, "the display failed for " << value);
  }

  if (std::isnan(value)) {
    FUZZ_CHECK(text == "NAN", Quoted(text) << " for NaN");
  } else if (std::isinf(value)) {
    FUZZ_CHECK(text == (value > 0 ? "INF" : "-INF"), Quoted(text) << " for " << value);
  } else if (std::fabs(value) >= 1e18) {
    CheckGeneralForm(value, text, separator.shown);
  } else {
    CheckFixedForm(value, text, separator.shown, decimals);
  }
  return 0;
}

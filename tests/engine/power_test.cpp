// The power function: its four cases and the errors it raises.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "transformer/engine.h"

namespace transformer {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct PowerCase {
  long double base;
  long double exponent;
  long double expected;
};

class RaiseToPowerValue : public ::testing::TestWithParam<PowerCase> {};

TEST_P(RaiseToPowerValue, Exact) {
  const PowerCase& c = GetParam();
  const long double result = RaiseToPower(c.base, c.exponent);
  EXPECT_EQ(result, c.expected) << static_cast<double>(c.base) << " ^ "
                                << static_cast<double>(c.exponent);
  EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseToPowerValue,
    ::testing::Values(PowerCase{0, 0, 1},        // case 1 before all: 0^0 is 1
                      PowerCase{-5, 0, 1},       // any base to the zero power
                      PowerCase{kInf, 0, 1},
                      PowerCase{0, 0.5L, 0},     // case 2: the root of zero
                      PowerCase{0, 3, 0},
                      PowerCase{-2, 3, -8},      // case 3: a negative base is fine
                      PowerCase{-2, 4, 16}, PowerCase{2, -2, 0.25L}, PowerCase{10, 27, 1e27L},
                      PowerCase{3, 1, 3},
                      PowerCase{kInf, 2, kInf}));  // whole exponent: infinity squared

TEST(RaiseToPower, IntegerPowersUseRepeatedSquaring) {
  // 1.1^10 by squaring: ((1.1^2)^2)^2 * 1.1^2, each product rounded to 80 bits.
  const long double x = 1.1L;
  const long double x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
  EXPECT_EQ(RaiseToPower(x, 10), x2 * x8);
  EXPECT_EQ(RaiseToPower(x, -10), 1 / (x2 * x8));
}

TEST(RaiseToPower, FractionalPowersAgreeWithTheLibraryPower) {
  // Built from the logarithm and the exponential, so a few units of the last
  // 80-bit place apart from a directly computed power at most.
  const long double cases[][2] = {{2, 0.5L},          {24, 0.0412554L},   {120, -0.1078158L},
                                  {480, -0.3040894L}, {0.28153L, 0.5L},   {1e300L, 0.5L},
                                  {0.25L, -0.5L},     {1e-300L, -0.25L},  {7.5L, 3.5L}};
  for (const auto& c : cases) {
    const long double expected = std::pow(c[0], c[1]);
    EXPECT_NEAR(static_cast<double>(RaiseToPower(c[0], c[1]) / expected), 1.0, 1e-16)
        << static_cast<double>(c[0]) << " ^ " << static_cast<double>(c[1]);
  }
  EXPECT_EQ(RaiseToPower(4, 0.5L), 2.0L);
}

TEST(RaiseToPower, Errors) {
  EXPECT_THROW(RaiseToPower(-2, 0.5L), EInvalidOp);          // root of a negative number
  EXPECT_THROW(RaiseToPower(-8, 1.0L / 3), EInvalidOp);
  EXPECT_THROW(RaiseToPower(0, -2), EZeroDivide);            // 1 / 0^2
  EXPECT_THROW(RaiseToPower(0, -0.5L), EZeroDivide);         // ln 0
  EXPECT_THROW(RaiseToPower(kInf, 0.5L), EInvalidOp);        // infinite argument cannot be split
  EXPECT_THROW(RaiseToPower(kInf, -0.1L), EInvalidOp);
  EXPECT_THROW(RaiseToPower(1e300L, 1e5L + 0.5L), EOverflow);  // beyond the 80-bit range
  EXPECT_THROW(RaiseToPower(1e3000L, 2), EOverflow);         // squaring past the range
  EXPECT_THROW(RaiseToPower(-kInf, 0.5L), EInvalidOp);
  EXPECT_THROW(RaiseToPower(2, 2147483647.0L), EOverflow);   // the largest whole exponent
}

TEST(RaiseToPower, UnderflowIsSilent) {
  EXPECT_EQ(RaiseToPower(1e-3000L, 2), 0.0L);
  EXPECT_EQ(RaiseToPower(1e-300L, 1e5L + 0.5L), 0.0L);
}

}  // namespace
}  // namespace transformer

// transformer-calc end to end: the report, the JSON object and the exit codes.
#include <gtest/gtest.h>

#include <charconv>
#include <regex>
#include <string>
#include <vector>

#include "run_tool.h"
#include "transformer/engine.h"

namespace {

using transformer::cli::test::kNoRussianLocale;
using transformer::cli::test::RunTool;
using transformer::cli::test::RussianEnvironment;
using transformer::cli::test::RussianLocaleAvailable;
using transformer::cli::test::ToolRun;

struct Outcome {
  std::string out;  // the standard output, then the standard error
  int exitCode = -1;
};

// Runs the tool with a pinned locale.
Outcome RunCalc(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {"LC_ALL=C"}) {
  const ToolRun run = RunTool(arguments, environment);
  return {run.out + run.err, run.exitCode};
}

// The number after "name": in a JSON object, read back exactly.
double JsonNumber(const std::string& json, const std::string& name) {
  const std::regex pattern("\"" + name + "\": (-?[0-9][0-9.e+-]*)");
  std::smatch match;
  if (!std::regex_search(json, match, pattern)) {
    ADD_FAILURE() << "no number for " << name << " in\n" << json;
    return 0;
  }
  double value = 0;
  const std::string text = match[1];
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(TransformerCalc, ReportsTheFirstWorkedExampleWindowByWindow) {
  const Outcome o =
      RunCalc({"--kind", "step-down", "--u2", "12", "--i2", "2", "--core-area", "3.2"});
  EXPECT_EQ(o.exitCode, 0) << o.out;
  for (const char* expected :
       {"Рассчитай трансформатор", "Напряжение первичной обмотки, В: 220",
        "Выбор сечения сердечника", "Расчётная площадь сердечника для стержневого: 3.2",
        "Расчётная площадь сердечника для броневого: 4.5", "Выбор диаметра провода",
        "Диаметр провода первичной обмотки расчётный, мм: 0.21",
        "Диаметр провода вторичной обмотки расчётный, мм: 0.83"})
    EXPECT_NE(o.out.find(expected), std::string::npos) << expected << "\n" << o.out;
}

TEST(TransformerCalc, ShownValuesTakeTheLocaleSeparatorEntriesStayAsTyped) {
  // The locale that the tests compile for themselves, when the machine has none.
  if (!RussianLocaleAvailable()) GTEST_SKIP() << kNoRussianLocale;
  const Outcome o =
      RunCalc({"--u2", "12", "--i2", "2", "--core-area", "3.2"}, RussianEnvironment());
  EXPECT_NE(o.out.find("для стержневого: 3,2"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("см^2: 3.2"), std::string::npos) << o.out;
}

TEST(TransformerCalc, FullPassReachesTheResults) {
  const Outcome o = RunCalc({"--u2", "12", "--i2", "2", "--core-area", "3.2", "--d1", "0.25",
                             "--d2", "0.9", "--h", "20", "--c", "40"});
  EXPECT_EQ(o.exitCode, 0) << o.out;
  EXPECT_NE(o.out.find("Результаты расчётов"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("число витков: 2529.8"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("число витков: 138.0"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("диаметр провода: 0.90"), std::string::npos) << o.out;
}

TEST(TransformerCalc, JsonHoldsEveryFieldExactly) {
  const Outcome o = RunCalc(
      {"--kind", "auto-step-down", "--u2", "127", "--i2", "1", "--core-area", "5.7", "--json"});
  ASSERT_EQ(o.exitCode, 0) << o.out;
  transformer::TDesign d;
  transformer::EstimateCore(d, 127, 1, 220, transformer::TDeviceKind::AutoStepDown,
                            transformer::TCooling::Good);
  transformer::CalculateWindings(d, transformer::TDeviceKind::AutoStepDown, 5.7);
  for (const transformer::TDesignField& field : transformer::kDesignFields)
    EXPECT_EQ(JsonNumber(o.out, std::string(field.Name)), d.*field.Member) << field.Name;
  EXPECT_NE(o.out.find("\"kind\": \"auto-step-down\""), std::string::npos);
  EXPECT_NE(o.out.find("{\"stage\": \"EstimateCore\", \"result\": \"Accepted\"}, "
                       "{\"stage\": \"CalculateWindings\", \"result\": \"Accepted\"}"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\"error\": null"), std::string::npos);
}

TEST(TransformerCalc, JsonWritesNonFiniteValuesAsStrings) {
  const Outcome o =
      RunCalc({"--u2", "12", "--i2", "2", "--u1", "1e6000", "--core-area", "3.2", "--json"});
  EXPECT_EQ(o.exitCode, 3) << o.out;
  EXPECT_NE(o.out.find("\"PrimaryVoltage\": \"INF\""), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"PrimaryTurns\": \"INF\""), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"error\": {\"class\": \"EInvalidOp\", \"message\": \"Invalid floating "
                       "point operation\", \"stage\": \"CalculateWindings\", \"entry\": null}"),
            std::string::npos)
      << o.out;
}

struct ExitCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  const char* expected;      // a piece of the output
  const char* locale = "C";  // usage errors are in the user's language
};

class TransformerCalcExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(TransformerCalcExit, AnswersWithTheRightCode) {
  const ExitCase& c = GetParam();
  const Outcome o = RunCalc(c.arguments, {std::string("LC_ALL=") + c.locale});
  EXPECT_EQ(o.exitCode, c.exitCode) << o.out;
  EXPECT_NE(o.out.find(c.expected), std::string::npos) << o.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformerCalcExit,
    ::testing::Values(
        ExitCase{
            "ZeroEntry", {"--u2", "0", "--i2", "2"}, 1, "Величины должны иметь ненулевое значение"},
        ExitCase{"ZeroCore", {"--u2", "12", "--i2", "2", "--core-area", ""}, 1, "ненулевое"},
        ExitCase{"NoFit",
                 {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--d1", "0.25", "--d2", "0.9",
                  "--h", "5", "--c", "40"},
                 4,
                 "Обмотки не помещаются, выберите другой каркас"},
        ExitCase{"NoFitJson",
                 {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--d1", "0.25", "--d2", "0.9",
                  "--h", "5", "--c", "40", "--json"},
                 4,
                 "{\"stage\": \"CheckWindingFit\", \"result\": \"NoFit\"}"},
        ExitCase{"Overflow",
                 {"--u2", "12", "--i2", "2", "--core-area", "1e400"},
                 3,
                 "Ошибка: Floating point overflow."},
        ExitCase{
            "NegativeLoad", {"--u2", "12", "--i2", "-2"}, 3, "Invalid floating point operation."},
        ExitCase{"Comma",
                 {"--u2", "12,5", "--i2", "2", "--json"},
                 3,
                 "\"class\": \"EConvertError\", \"message\": \"«12,5» — не число."},
        ExitCase{"EqualsForm",
                 {"--u2=12", "--i2=2", "--kind=step-up", "--cooling=poor"},
                 0,
                 "Условия охлаждения: плохие"},
        ExitCase{"Help", {"--help"}, 0, "--core-area"},
        ExitCase{"UnknownOption",
                 {"--u2", "12", "--i2", "2", "--frequency", "60"},
                 2,
                 "неизвестный параметр",
                 "ru_RU.UTF-8"},
        ExitCase{"UnknownKind",
                 {"--kind", "toroid", "--u2", "12", "--i2", "2"},
                 2,
                 "неизвестный тип",
                 "ru_RU.UTF-8"},
        ExitCase{"MissingLoad", {"--u2", "12"}, 2, "нужны --u2 и --i2", "ru_RU.UTF-8"},
        ExitCase{"MissingValue", {"--u2", "12", "--i2"}, 2, "нет значения", "ru_RU.UTF-8"},
        ExitCase{"HalfTheDiameters",
                 {"--u2", "12", "--i2", "2", "--core-area", "3", "--d1", "0.3"},
                 2,
                 "--primary-wire-insulated требует --secondary-wire-insulated, или "
                 "--standard-wires",
                 "ru_RU.UTF-8"},
        ExitCase{"FormerWithoutWire",
                 {"--u2", "12", "--i2", "2", "--core-area", "3", "--h", "3", "--c", "4"},
                 2,
                 "--former-depth требует --primary-wire-insulated и "
                 "--secondary-wire-insulated, или --standard-wires",
                 "ru_RU.UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

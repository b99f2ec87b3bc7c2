// What a script sees: the exit status alone tells the outcomes apart, the
// report stays on standard output and every error is explained on standard
// error, naming the entry or the stage that failed, in the user's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_cases.h"

namespace transformer::cli::test {
namespace {

const Args kLoad = {"--u2", "12", "--i2", "2"};

Args With(std::initializer_list<std::string> more, Args base = kLoad) {
  base.insert(base.end(), more);
  return base;
}

// The first worked example carried to the former: everything but the former.
Args UpToFormer(std::initializer_list<std::string> former) {
  Args a = With({"--core-area", "3.2", "--primary-wire-insulated", "0.25",
                 "--secondary-wire-insulated", "0.9"});
  a.insert(a.end(), former);
  return a;
}

struct StatusCase {
  const char* name;
  Args arguments;
  bool russian;  // LANG names a Russian locale; otherwise LC_ALL=C
  int exitCode;
  const char* inReport;  // a piece of standard output ("" when it must be empty)
  const char* onError;   // a piece of standard error ("" when it must be empty)
};

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, TellsTheOutcomeAndExplainsErrorsOnStandardError) {
  const StatusCase& c = GetParam();
  const ToolRun run = RunTool(c.arguments, c.russian ? std::vector<std::string>{"LANG=ru_RU.UTF-8"}
                                                     : std::vector<std::string>{"LC_ALL=C"});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  if (*c.inReport)
    EXPECT_NE(run.out.find(c.inReport), std::string::npos) << run.out;
  else
    EXPECT_EQ(run.out, "");
  if (*c.onError) {
    EXPECT_NE(run.err.find(c.onError), std::string::npos) << run.err;
    // One explanation, and only there: the report never carries it.
    EXPECT_EQ(run.err.rfind("transformer-calc: ", 0), 0u) << run.err;
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_EQ(run.out.find(firstLine.substr(18)), std::string::npos) << run.out;
  } else {
    EXPECT_EQ(run.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStatus,
    ::testing::Values(
        // 0: every stage that ran accepted its entries
        StatusCase{"CoreSection", With({"--core-area", "3.2"}), false, 0,
                   "Диаметр провода вторичной обмотки расчётный, мм: 0.83", ""},
        StatusCase{"WholeDesign", UpToFormer({"--former-depth", "20", "--former-length", "40"}),
                   false, 0, "Результаты расчётов", ""},
        // 1: a zero value, at each stage
        StatusCase{"ZeroLoad",
                   {"--u2", "0", "--i2", "2"},
                   false,
                   1,
                   "Величины должны иметь ненулевое значение",
                   ""},
        StatusCase{"ZeroCore", With({"--core-area", "."}), false, 1, "ненулевое", ""},
        StatusCase{"ZeroWire",
                   With({"--core-area", "3.2", "--primary-wire-insulated", "0.25",
                         "--secondary-wire-insulated", "0"}),
                   false, 1, "ненулевое", ""},
        StatusCase{"ZeroFormer", UpToFormer({"--former-depth", "", "--former-length", "40"}), false,
                   1, "ненулевое", ""},
        StatusCase{
            "ZeroInsulation",
            UpToFormer({"--former-depth", "20", "--former-length", "40", "--insulation", "0"}),
            false, 1, "ненулевое", ""},
        // 4: the windings do not fit
        StatusCase{"NoFit", UpToFormer({"--former-depth", "5", "--former-length", "40"}), false, 4,
                   "Обмотки не помещаются, выберите другой каркас", ""},
        // 3: an entry that cannot be read names the entry and its text...
        StatusCase{"EntryOverflow", With({"--core-area", "1e400"}), false, 3,
                   "Ошибка: Floating point overflow.",
                   "cannot read --core-area \"1e400\" (cross-section area of the core used, cm^2): "
                   "the number is too large (Floating point overflow)."},
        StatusCase{"EntryOverflowRussian", With({"--core-area", "1e400"}), true, 3,
                   "Ошибка: Floating point overflow.",
                   "не удалось прочитать --core-area «1e400» (площадь сечения сердечника, см^2): "
                   "число слишком велико (Floating point overflow)."},
        StatusCase{"NotANumber",
                   {"--u2", "12,5", "--i2", "2"},
                   false,
                   3,
                   "Ошибка: «12,5» — не число. Дробная часть отделяется точкой.",
                   "cannot read --u2 \"12,5\" (secondary voltage, V): not a number"},
        StatusCase{"NotANumberRussian",
                   {"--u2", "12,5", "--i2", "2"},
                   true,
                   3,
                   "«12,5»",
                   "не удалось прочитать --u2 «12,5» (напряжение вторичной обмотки, В): «12,5» "
                   "— не число. Дробная часть отделяется точкой."},
        StatusCase{"EntryByEarlierName", UpToFormer({"--h", "20", "--c", "4 0"}), false, 3,
                   "Выбор каркаса",
                   "cannot read --former-length \"4 0\" (length c of the winding space between "
                   "the flanges, mm)"},
        // ... and a stage that fails names the stage and its window
        StatusCase{"StageOverflow", With({"--core-area", "1e-320"}), false, 3,
                   "Ошибка: Floating point overflow.",
                   "stage CalculateWindings (turns and wire diameters, run from the core-section "
                   "window) failed: a result is too large for a number (Floating point "
                   "overflow)."},
        StatusCase{"StageOverflowRussian", With({"--core-area", "1e-320"}), true, 3,
                   "Ошибка: Floating point overflow.",
                   "стадия CalculateWindings (расчёт витков и диаметров провода, окно «Выбор "
                   "сечения сердечника») прервана: результат слишком велик"},
        StatusCase{"StageInvalid",
                   {"--u2", "12", "--i2", "-2"},
                   false,
                   3,
                   "Ошибка: Invalid floating point operation.",
                   "stage EstimateCore (load and core estimate, run from the input window) "
                   "failed: an operation without a result"},
        StatusCase{"InfiniteMains", With({"--u1", "1e6000", "--core-area", "3.2"}), false, 3,
                   "Ошибка: Invalid floating point operation.", "stage CalculateWindings ("},
        // 2: bad usage, on standard error only, with the way to the help
        StatusCase{"UnknownOption", With({"--frequency", "60"}), false, 2, "",
                   "transformer-calc: unknown option: --frequency\n"
                   "Help: transformer-calc --help\n"},
        StatusCase{"UnknownOptionRussian", With({"--frequency", "60"}), true, 2, "",
                   "transformer-calc: неизвестный параметр: --frequency\n"
                   "Справка: transformer-calc --help\n"},
        StatusCase{
            "MissingValue", {"--u2", "12", "--i2"}, false, 2, "", "option --i2 needs a value"},
        StatusCase{"UnknownKind", With({"--kind", "toroid"}), false, 2, "",
                   "unknown kind: toroid (step-down, step-up, auto-step-down or auto-step-up)"},
        StatusCase{"UnknownCooling", With({"--cooling", "fan"}), true, 2, "",
                   "неизвестные условия охлаждения: fan (good или poor)"},
        StatusCase{"MissingLoad", {"--i2", "2"}, false, 2, "", "--u2 and --i2 are needed"},
        // an entry of a window without the others of that window, or without
        // the windows before it: named with what it needs, fills included
        StatusCase{"HalfTheWires", With({"--core-area", "3", "--d2", "0.3"}), false, 2, "",
                   "--secondary-wire-insulated needs --primary-wire-insulated, or "
                   "--standard-wires\n"},
        StatusCase{"HalfTheFormer", UpToFormer({"--former-length", "40"}), false, 2, "",
                   "--former-length needs --former-depth, or --core-family\n"},
        StatusCase{"WiresWithoutCore", With({"--d1", "0.3", "--d2", "0.3"}), false, 2, "",
                   "--primary-wire-insulated needs --core-area, or --core-family\n"},
        StatusCase{"FormerWithoutWires", With({"--core-area", "3", "--h", "3", "--c", "4"}), false,
                   2, "",
                   "--former-depth needs --primary-wire-insulated and --secondary-wire-insulated, "
                   "or --standard-wires\n"},
        StatusCase{"FormerWithoutCoreOrWires", With({"--h", "3", "--c", "4"}), false, 2, "",
                   "--former-depth needs --core-area, or --core-family; and "
                   "--primary-wire-insulated and --secondary-wire-insulated, or "
                   "--standard-wires\n"},
        StatusCase{"GradeUnknown",
                   With({"--core-area", "3", "--standard-wires", "--wire-grade", "3"}), false, 2,
                   "", "unknown enamel grade: 3 (1 or 2)"},
        StatusCase{"GradeWithoutStandardWires", With({"--core-area", "3", "--wire-grade", "1"}),
                   true, 2, "", "--wire-grade действует только вместе с --standard-wires"},
        StatusCase{"StandardWiresWithoutCore", With({"--standard-wires"}), false, 2, "",
                   "--standard-wires needs --core-area"},
        StatusCase{"NoStandardWire",
                   {"--u2", "12", "--i2", "200", "--core-area", "80", "--standard-wires"},
                   false,
                   3,
                   "Ошибка: Для вторичной обмотки нет стандартного провода",
                   "no standard wire for --secondary-wire-insulated (diameter of the insulated "
                   "secondary wire, mm): the calculated diameter is above the thickest standard "
                   "wire, 5.000 mm."},
        StatusCase{"BatchWithOptions", With({"--batch"}), false, 2, "",
                   "--batch takes no other option"},
        StatusCase{"ControlCharactersKeptOffTheTerminal", With({"--\x1b[2J"}), false, 2, "",
                   "unknown option: --?[2J"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitStatus, AnOverflowInAnEntryReadsDifferentlyFromOneInAStage) {
  for (const char* locale : {"LC_ALL=C", "LC_ALL=ru_RU.UTF-8"}) {
    const ToolRun entry = RunTool(With({"--core-area", "1e400"}), {locale});
    const ToolRun stage = RunTool(With({"--core-area", "1e-320"}), {locale});
    ASSERT_EQ(entry.exitCode, 3);
    ASSERT_EQ(stage.exitCode, 3);
    // The windows report both with the same words; the explanation does not.
    EXPECT_EQ(entry.out.substr(entry.out.rfind(">>")), stage.out.substr(stage.out.rfind(">>")));
    EXPECT_NE(entry.err, stage.err);
    EXPECT_NE(entry.err.find("--core-area"), std::string::npos) << entry.err;
    EXPECT_EQ(entry.err.find("CalculateWindings"), std::string::npos) << entry.err;
    EXPECT_NE(stage.err.find("CalculateWindings"), std::string::npos) << stage.err;
    EXPECT_EQ(stage.err.find("--core-area"), std::string::npos) << stage.err;
  }
}

}  // namespace
}  // namespace transformer::cli::test

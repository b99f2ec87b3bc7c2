// The forms of the command line: an option's value after it or after "=",
// a flag without one, and the usage errors that name what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_cases.h"

namespace transformer::cli::test {
namespace {

const Args kUpToFormer = {"--u2", "12",   "--i2", "2",    "--core-area",
                          "3.2",  "--d1", "0.25", "--d2", "0.9"};

Args With(Args a, const Args& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

struct UsageCase {
  const char* name;
  Args arguments;
  bool russian;         // LANG names a Russian locale; otherwise LC_ALL=C
  const char* message;  // the whole line after "transformer-calc: "
};

class OptionUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(OptionUsage, IsRefusedNamingTheOption) {
  const UsageCase& c = GetParam();
  const ToolRun run = RunTool(c.arguments, {c.russian ? "LANG=ru_RU.UTF-8" : "LC_ALL=C"});
  EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string("transformer-calc: ") + c.message + "\n" +
                         (c.russian ? "Справка" : "Help") + ": transformer-calc --help\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionUsage,
    ::testing::Values(
        // a flag is on by being there: "=false" does not turn it off
        UsageCase{"FlagGivenFalse",
                  {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--json=false"},
                  false,
                  "option --json takes no value"},
        UsageCase{"FlagGivenAnEmptyValue",
                  {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--standard-wires="},
                  false,
                  "option --standard-wires takes no value"},
        UsageCase{"HelpGivenAValue", {"--help=yes"}, false, "option --help takes no value"},
        UsageCase{"FlagGivenAValueRussian",
                  {"--u2", "12", "--i2", "2", "--json=true"},
                  true,
                  "параметр --json не принимает значения"},
        // an option followed by another option has no value: the option is named
        UsageCase{
            "ValueBeforeTheNextOption", {"--u2", "--i2", "2"}, false, "option --u2 needs a value"},
        UsageCase{"ValueBeforeAnUnknownOption",
                  {"--u2", "12", "--i2", "2", "--core-area", "--frequency", "50"},
                  false,
                  "option --core-area needs a value"},
        UsageCase{"ValueOfAnEarlierName",
                  {"--u2", "12", "--i2", "2", "--core-area", "3", "--d1", "--d2", "0.3"},
                  false,
                  "option --d1 needs a value"},
        UsageCase{"ValueBeforeTheHelp",
                  {"--u2", "12", "--i2", "2", "--kind", "-h"},
                  false,
                  "option --kind needs a value"},
        UsageCase{"ValueBeforeTheNextOptionRussian",
                  {"--u2", "--i2", "2"},
                  true,
                  "нет значения у параметра --u2"},
        UsageCase{"ValueInEqualsFormUnknown",
                  {"--u2", "12", "--i2", "2", "--cooling=fan"},
                  false,
                  "unknown cooling: fan (good or poor)"},
        UsageCase{"UnknownOptionInEqualsForm",
                  {"--u2", "12", "--i2", "2", "--frequency=60"},
                  false,
                  "unknown option: --frequency"},
        // an entry of a window that is not reached is refused like the others
        UsageCase{"InsulationWithoutTheFormer",
                  {"--u2", "12", "--i2", "2", "--insulation", "3"},
                  false,
                  "--insulation needs --core-area, or --core-family; and "
                  "--primary-wire-insulated and --secondary-wire-insulated, or --standard-wires; "
                  "and --former-depth and --former-length, or --core-family"},
        // each option once, under any of its names
        UsageCase{"EntryTwiceUnderTwoNames",
                  With(kUpToFormer, {"--h", "5", "--former-depth", "6", "--c", "20"}), false,
                  "--former-depth is given twice: --h and --former-depth"},
        UsageCase{"EntryTwiceUnderOneName",
                  {"--u2", "12", "--i2", "2", "--u2", "13"},
                  false,
                  "--u2 is given twice: --u2 and --u2"},
        UsageCase{"FlagTwice",
                  {"--u2", "12", "--i2", "2", "--json", "--json"},
                  true,
                  "--json задан дважды: --json и --json"},
        // "--" and a letter of any alphabet is an option, never a value
        UsageCase{"ValueBeforeACyrillicOption",
                  {"--u2", "--частота", "50", "--i2", "2"},
                  false,
                  "option --u2 needs a value"},
        UsageCase{"CyrillicOptionUnknown",
                  {"--u2", "12", "--i2", "2", "--частота", "50"},
                  false,
                  "unknown option: --частота"},
        // a fill with nothing to fill
        UsageCase{"StandardWiresWithBothTyped", With(kUpToFormer, {"--standard-wires"}), false,
                  "--standard-wires has nothing to fill: --primary-wire-insulated and "
                  "--secondary-wire-insulated are given"},
        UsageCase{"FamilyWithEverythingTyped",
                  With(kUpToFormer, {"--h", "20", "--c", "40", "--core-family", "EI"}), false,
                  "--core-family has nothing to fill: --core-area, --former-depth and "
                  "--former-length are given"},
        UsageCase{"InsulationWithoutTheFormerRussian", With(kUpToFormer, {"--insulation=3"}), true,
                  "--insulation требует --former-depth и --former-length, или --core-family"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
  const char* name;
  Args arguments;   // --json is added
  const char* key;  // the entry in the JSON object
  const char* text;
};

class OptionValue : public ::testing::TestWithParam<ValueCase> {};

// A negative number is a value, not an option: the stages take negative
// entries; and after "=" anything is the value.
TEST_P(OptionValue, ReachesItsEntryAsTyped) {
  const ValueCase& c = GetParam();
  const ToolRun run = RunTool(With(c.arguments, {"--json"}));
  EXPECT_NE(run.exitCode, 2) << run.err;
  std::string error;
  const auto json = ParseJson(run.out, &error);
  ASSERT_TRUE(json) << error << "\n" << run.out;
  EXPECT_EQ((*json)["entries"][c.key].text, c.text) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionValue,
    ::testing::Values(
        ValueCase{"NegativeWhole", {"--u2", "-5", "--i2", "2"}, "u2", "-5"},
        // a family in any case of letters
        ValueCase{"FamilyInMixedCase",
                  {"--u2", "12", "--i2", "2", "--core-family", "Ei"},
                  "core-area",
                  "4.84"},
        ValueCase{"NegativeFraction", {"--u2", "12", "--i2", "-0.3"}, "i2", "-0.3"},
        ValueCase{"NegativeWithoutZero",
                  {"--u2", "12", "--i2", "2", "--core-area", "-.5"},
                  "core-area",
                  "-.5"},
        ValueCase{"NegativeByEarlierName",
                  {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--d1", "-1e-1", "--d2", "0.9"},
                  "primary-wire-insulated",
                  "-1e-1"},
        ValueCase{"EqualsFormTakesAnyText", {"--u2=--i2", "--i2", "2"}, "u2", "--i2"},
        ValueCase{"EqualsFormEmpty", {"--u2", "12", "--i2", "2", "--core-area="}, "core-area", ""},
        ValueCase{"EqualsFormOfAnEarlierName",
                  With(kUpToFormer, {"--h=20", "--c=40", "--insulation=-1"}), "insulation", "-1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormsCase {
  const char* name;
  Args equals;
  Args apart;
};

class EqualsForm : public ::testing::TestWithParam<FormsCase> {};

TEST_P(EqualsForm, AnswersAsTheValueAfterTheName) {
  const FormsCase& c = GetParam();
  for (const bool json : {false, true}) {
    const ToolRun a = RunTool(json ? With(c.equals, {"--json"}) : c.equals);
    const ToolRun b = RunTool(json ? With(c.apart, {"--json"}) : c.apart);
    EXPECT_EQ(a.exitCode, b.exitCode);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
    EXPECT_NE(a.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EqualsForm,
    ::testing::Values(FormsCase{"StandardWiresWholeDesign",
                                {"--kind=step-up", "--cooling=poor", "--u1=110", "--u2=240",
                                 "--i2=0.5", "--core-area=6", "--standard-wires", "--wire-grade=1",
                                 "--former-depth=20", "--former-length=40", "--insulation=1"},
                                {"--kind",
                                 "step-up",
                                 "--cooling",
                                 "poor",
                                 "--u1",
                                 "110",
                                 "--u2",
                                 "240",
                                 "--i2",
                                 "0.5",
                                 "--core-area",
                                 "6",
                                 "--standard-wires",
                                 "--wire-grade",
                                 "1",
                                 "--former-depth",
                                 "20",
                                 "--former-length",
                                 "40",
                                 "--insulation",
                                 "1"}},
                      FormsCase{"UnreadableEntry",
                                {"--u2=12", "--i2=2", "--core-area=3,2"},
                                {"--u2", "12", "--i2", "2", "--core-area", "3,2"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace transformer::cli::test

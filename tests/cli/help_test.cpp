// The help, in the user's language, and the option names: the descriptive
// names and the earlier short ones mean the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "json_value.h"
#include "run_tool.h"

namespace transformer::cli::test {
namespace {

using Env = std::vector<std::string>;

bool IsRussianHelp(const std::string& help) { return help.rfind("Использование:", 0) == 0; }
bool IsEnglishHelp(const std::string& help) { return help.rfind("Usage:", 0) == 0; }

struct LanguageCase {
  const char* name;
  Env environment;
  bool russian;
};

class HelpLanguage : public ::testing::TestWithParam<LanguageCase> {};

// LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty decides.
TEST_P(HelpLanguage, FollowsTheLocaleVariables) {
  const LanguageCase& c = GetParam();
  const ToolRun run = RunTool({"--help"}, c.environment);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(c.russian ? IsRussianHelp(run.out) : IsEnglishHelp(run.out)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLanguage,
    ::testing::Values(
        LanguageCase{"NoVariables", {}, false}, LanguageCase{"PlainC", {"LC_ALL=C"}, false},
        LanguageCase{"Posix", {"LANG=POSIX"}, false},
        LanguageCase{"RussianLang", {"LANG=ru_RU.UTF-8"}, true},
        LanguageCase{"RussianWithoutCountry", {"LANG=ru"}, true},
        LanguageCase{"RussianOfUkraine", {"LANG=ru_UA.UTF-8"}, true},
        LanguageCase{"RussianWithModifier", {"LANG=ru@euro"}, true},
        LanguageCase{"OtherLanguageStartingWithRu", {"LANG=rue_UA.UTF-8"}, false},
        LanguageCase{"English", {"LANG=en_GB.UTF-8"}, false},
        LanguageCase{"MessagesBeforeLang", {"LC_MESSAGES=ru_RU.UTF-8", "LANG=C"}, true},
        LanguageCase{
            "MessagesBeforeRussianLang", {"LC_MESSAGES=de_DE.UTF-8", "LANG=ru_RU.UTF-8"}, false},
        LanguageCase{"AllBeforeMessages", {"LC_ALL=C", "LC_MESSAGES=ru_RU.UTF-8"}, false},
        LanguageCase{"RussianAllBeforeLang", {"LC_ALL=ru_RU.UTF-8", "LANG=C"}, true},
        LanguageCase{"EmptyAllIsUnset", {"LC_ALL=", "LC_MESSAGES=ru_RU.UTF-8"}, true},
        LanguageCase{"NumbersDoNotDecide", {"LC_NUMERIC=ru_RU.UTF-8", "LANG=C"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32
// With no locale variable set, a Windows user reads the language of Windows.
// An English Windows is the case NoVariables above.
TEST(HelpLanguage, WithoutVariablesFollowsTheLanguageOfWindows) {
  if (!RussianWindows())
    GTEST_SKIP() << "Windows does not speak Russian here (the cli_russian_user test runs this "
                    "with a Russian user)";
  const ToolRun run = RunTool({"--help"}, {});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(IsRussianHelp(run.out)) << run.out;
}
#endif

struct HelpCase {
  const char* name;
  Env environment;
  const char* examplesHeading;
  std::vector<std::string> statusLines;  // one per exit status
};

class Help : public ::testing::TestWithParam<HelpCase> {};

TEST_P(Help, NamesEveryOptionAndEveryExitStatus) {
  const HelpCase& c = GetParam();
  const std::string help = RunTool({"--help"}, c.environment).out;
  EXPECT_EQ(RunTool({"-h"}, c.environment).out, help);
  for (const char* option : {"--kind",
                             "--cooling",
                             "--u1",
                             "--u2",
                             "--i2",
                             "--core-area",
                             "--primary-wire-insulated",
                             "--secondary-wire-insulated",
                             "--former-depth",
                             "--former-length",
                             "--insulation",
                             "--json",
                             "--batch",
                             "-h, --help",
                             "--d1",
                             "--d2",
                             "--h",
                             "--c",
                             "--standard-wires",
                             "--wire-grade 1|2"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  for (const std::string& line : c.statusLines)
    EXPECT_NE(help.find("\n" + line + "\n"), std::string::npos) << line;
}

// The worked command lines of the help run as printed and reach what they
// say: the calculated diameters, a whole design as JSON, a whole design with
// the standard wires filled in, and one from the load alone.
TEST_P(Help, WorkedExamplesRunAsPrinted) {
  const HelpCase& c = GetParam();
  const std::string help = RunTool({"--help"}, c.environment).out;
  std::istringstream lines(help.substr(help.find(c.examplesHeading)));
  std::vector<std::vector<std::string>> examples;
  bool continued = false;
  for (std::string line; std::getline(lines, line);) {
    if (!continued && line.rfind("  transformer-calc ", 0) != 0) continue;
    if (!continued) examples.emplace_back();
    std::istringstream words(line);
    for (std::string word; words >> word;)
      if (word != "\\" && word != "transformer-calc") examples.back().push_back(word);
    continued = line.back() == '\\';
  }
  ASSERT_EQ(examples.size(), 4u) << help;

  const ToolRun first = RunTool(examples[0]);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.out.find("Диаметр провода первичной обмотки расчётный, мм: 0.21"),
            std::string::npos)
      << first.out;

  const ToolRun second = RunTool(examples[1]);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  std::string error;
  const auto json = ParseJson(second.out, &error);
  ASSERT_TRUE(json) << error << "\n" << second.out;
  EXPECT_EQ((*json)["stages"].items.size(), 4u);
  EXPECT_EQ((*json)["stages"].items.back()["result"].text, "Accepted");

  const ToolRun third = RunTool(examples[2]);
  EXPECT_EQ(third.exitCode, 0) << third.err;
  EXPECT_NE(third.out.find("Результаты расчётов"), std::string::npos) << third.out;
  EXPECT_NE(third.out.find("(стандартный провод 0.224 мм, класс 2)"), std::string::npos)
      << third.out;

  const ToolRun fourth = RunTool(examples[3]);
  EXPECT_EQ(fourth.exitCode, 0) << fourth.err;
  EXPECT_NE(fourth.out.find("Результаты расчётов"), std::string::npos) << fourth.out;
  EXPECT_NE(fourth.out.find("  EI 66 (4.8 см²): обмотки не помещаются"), std::string::npos)
      << fourth.out;
  EXPECT_NE(fourth.out.find("  EI 75 (6.3 см²): обмотки помещаются"), std::string::npos)
      << fourth.out;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Help,
    ::testing::Values(HelpCase{"English",
                               {"LC_ALL=C"},
                               "Examples:",
                               {"  0  every stage accepted its entries", "  1  a value is zero",
                                "  2  bad usage", "  4  the windings do not fit the former",
                                "  3  an entry could not be read or filled, or a stage failed "
                                "(explained on"}},
                      HelpCase{"Russian",
                               {"LANG=ru_RU.UTF-8"},
                               "Примеры:",
                               {"  0  все стадии приняли данные", "  1  нулевая величина",
                                "  2  неверные параметры", "  4  обмотки не помещаются на каркасе",
                                "  3  запись не прочитана или не заполнена, или стадия прервана "
                                "ошибкой"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Help, DoubleDashHIsTheFormerDepthNotTheHelp) {
  const ToolRun run = RunTool({"--u2", "12", "--i2", "2", "--core-area", "3.2", "--d1", "0.25",
                               "--d2", "0.9", "--h", "20", "--c", "40"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("  h: 20\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Результаты расчётов"), std::string::npos) << run.out;
}

struct AliasCase {
  const char* name;
  std::vector<std::string> descriptive;
  std::vector<std::string> earlier;
};

class OptionAlias : public ::testing::TestWithParam<AliasCase> {};

TEST_P(OptionAlias, GivesTheSameAnswerAsTheDescriptiveName) {
  const AliasCase& c = GetParam();
  for (const bool json : {false, true}) {
    std::vector<std::string> descriptive = c.descriptive, earlier = c.earlier;
    if (json) descriptive.push_back("--json"), earlier.push_back("--json");
    const ToolRun a = RunTool(descriptive), b = RunTool(earlier);
    EXPECT_EQ(a.exitCode, b.exitCode);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
    EXPECT_NE(a.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionAlias,
    ::testing::Values(
        AliasCase{
            "WholeDesign",
            {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--primary-wire-insulated", "0.25",
             "--secondary-wire-insulated", "0.9", "--former-depth", "20", "--former-length", "40"},
            {"--u2", "12", "--i2", "2", "--core-area", "3.2", "--d1", "0.25", "--d2", "0.9", "--h",
             "20", "--c", "40"}},
        AliasCase{
            "NoFitWithEqualsForm",
            {"--u2=12", "--i2=2", "--core-area=3.2", "--primary-wire-insulated=0.25",
             "--secondary-wire-insulated=0.9", "--former-depth=5", "--former-length=40"},
            {"--u2=12", "--i2=2", "--core-area=3.2", "--d1=0.25", "--d2=0.9", "--h=5", "--c=40"}},
        AliasCase{
            "MixedNamesAndAnError",
            {"--kind", "auto-step-up", "--u1", "200", "--u2", "240", "--i2", "1", "--core-area",
             "4", "--primary-wire-insulated", "0.7", "--secondary-wire-insulated", "0.35",
             "--former-depth", "1e999", "--former-length", "30"},
            {"--kind", "auto-step-up", "--u1", "200", "--u2", "240", "--i2", "1", "--core-area",
             "4", "--d1", "0.7", "--secondary-wire-insulated", "0.35", "--h", "1e999",
             "--former-length", "30"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace transformer::cli::test

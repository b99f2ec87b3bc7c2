#include "options.h"

#include <map>
#include <string_view>

namespace transformer::cli {

const char* const kUsage =
    "Использование: transformer-calc [параметры]\n"
    "Расчёт сетевого трансформатора 50 Гц, стадия за стадией, как в окнах мастера.\n"
    "\n"
    "  --kind step-down|step-up|auto-step-down|auto-step-up   тип (step-down)\n"
    "  --cooling good|poor        условия охлаждения (good)\n"
    "  --u1 ЧИСЛО                 напряжение первичной обмотки, В (220)\n"
    "  --u2 ЧИСЛО                 напряжение вторичной обмотки, В\n"
    "  --i2 ЧИСЛО                 ток вторичной обмотки, А\n"
    "  --core-area ЧИСЛО          площадь сердечника, см^2\n"
    "  --d1 ЧИСЛО --d2 ЧИСЛО      диаметры проводов с изоляцией, мм\n"
    "  --h ЧИСЛО --c ЧИСЛО        размеры каркаса h и c, мм\n"
    "  --insulation ЧИСЛО         толщина межобмоточной изоляции, мм (2)\n"
    "  --json                     результат одним объектом JSON\n"
    "  --help                     эта справка\n"
    "\n"
    "Числа вводятся с точкой: 12.5. Стадии выполняются по порядку, пока хватает\n"
    "данных. Код выхода: 0 — все стадии приняты; 1 — нулевая величина или обмотки\n"
    "не помещаются; 3 — ошибка вычисления или ввода; 2 — неверные параметры.\n";

namespace {

const std::map<std::string_view, TDeviceKind> kKinds = {
    {"step-down", TDeviceKind::StepDown},
    {"step-up", TDeviceKind::StepUp},
    {"auto-step-down", TDeviceKind::AutoStepDown},
    {"auto-step-up", TDeviceKind::AutoStepUp},
};

const std::map<std::string_view, TCooling> kCoolings = {
    {"good", TCooling::Good},
    {"poor", TCooling::Poor},
};

// Which later entries need which earlier ones, so that a stage is never
// silently skipped: the stages run in wizard order.
std::string CheckStageEntries(const CalcOptions& o) {
  if (o.PrimaryInsulated.has_value() != o.SecondaryInsulated.has_value())
    return "--d1 и --d2 задаются вместе";
  if (o.FormerH.has_value() != o.FormerC.has_value()) return "--h и --c задаются вместе";
  if (o.PrimaryInsulated && !o.CoreArea) return "--d1 и --d2 требуют --core-area";
  if (o.FormerH && !o.PrimaryInsulated) return "--h и --c требуют --d1 и --d2";
  return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  CalcOptions& o = parsed.Options;
  bool haveU2 = false;
  bool haveI2 = false;
  const std::map<std::string_view, std::string*> texts = {
      {"--u1", &o.PrimaryVoltage}, {"--u2", &o.SecondaryVoltage}, {"--i2", &o.SecondaryCurrent},
      {"--insulation", &o.InsulationThickness}};
  const std::map<std::string_view, std::optional<std::string>*> optionalTexts = {
      {"--core-area", &o.CoreArea}, {"--d1", &o.PrimaryInsulated},
      {"--d2", &o.SecondaryInsulated}, {"--h", &o.FormerH},
      {"--c", &o.FormerC}};

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") {
      o.Help = true;
      continue;
    }
    if (name == "--json") {
      o.Json = true;
      continue;
    }
    const bool known = texts.count(name) || optionalTexts.count(name) || name == "--kind" ||
                       name == "--cooling";
    if (!known) {
      parsed.Error = "неизвестный параметр: " + name;
      return parsed;
    }
    if (!value) {
      // The next word is the value even when it starts with a minus: -12 is a voltage.
      if (i + 1 == arguments.size()) {
        parsed.Error = "нет значения у параметра " + name;
        return parsed;
      }
      value = arguments[++i];
    }
    if (name == "--kind") {
      const auto kind = kKinds.find(*value);
      if (kind == kKinds.end()) {
        parsed.Error = "неизвестный тип: " + *value;
        return parsed;
      }
      o.Kind = kind->second;
    } else if (name == "--cooling") {
      const auto cooling = kCoolings.find(*value);
      if (cooling == kCoolings.end()) {
        parsed.Error = "неизвестные условия охлаждения: " + *value;
        return parsed;
      }
      o.Cooling = cooling->second;
    } else if (const auto text = texts.find(name); text != texts.end()) {
      *text->second = *value;
      haveU2 |= name == "--u2";
      haveI2 |= name == "--i2";
    } else {
      *optionalTexts.at(name) = *value;
    }
  }
  if (o.Help) return parsed;
  if (!haveU2 || !haveI2) {
    parsed.Error = "нужны --u2 и --i2";
    return parsed;
  }
  parsed.Error = CheckStageEntries(o);
  return parsed;
}

}  // namespace transformer::cli

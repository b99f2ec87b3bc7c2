#include "transformer/sheet_texts.h"

#include <cmath>

#include "transformer/numbers.h"
#include "transformer/texts.h"

namespace transformer::texts::sheet {
namespace {

constexpr std::string_view kThreeDecimals = "#0.000";

std::string Number(double value, std::string_view pattern) {
  return FormatQuantity(value, pattern);
}

// The Russian form of a noun after a whole number: 1 слой, 3 слоя, 12 слоёв.
std::string_view Counted(double count, std::string_view one, std::string_view few,
                         std::string_view many) {
  const auto n = static_cast<long long>(std::fmod(count, 100));
  if (n >= 11 && n <= 14) return many;
  switch (n % 10) {
    case 1: return one;
    case 2:
    case 3:
    case 4: return few;
    default: return many;
  }
}

std::string Turns(double count) {
  return Whole(count) + " " + std::string(Counted(count, "виток", "витка", "витков"));
}

// "по 116 витков", "по 31 витку", "по 2 витка" (the dative after "по" for one).
std::string TurnsEach(double count) {
  return "по " + Whole(count) + " " + std::string(Counted(count, "витку", "витка", "витков"));
}

std::string LayersCount(double count) {
  return Whole(count) + " " + std::string(Counted(count, "слой", "слоя", "слоёв"));
}

std::string Volts(double value) { return Number(value, kTwoDecimals) + " В"; }

// A setting or an entry as given: whole without decimals (75, 12), else to a
// tenth.
std::string AsGiven(double value) {
  return value == std::floor(value) && std::fabs(value) < 1e15 ? Whole(value)
                                                               : Number(value, kOneDecimal);
}

std::string Degrees(double value) { return AsGiven(value) + " °C"; }

// A resistance to three or four figures, as an ohmmeter reads it.
std::string Ohms(double value) {
  const std::string_view pattern = value < 1     ? kThreeDecimals
                                   : value < 100 ? kTwoDecimals
                                                 : kOneDecimal;
  return Number(value, pattern) + " Ом";
}

}  // namespace

std::string Whole(double count) { return std::to_string(std::llround(count)); }

std::string CoreText(const TWindingSheet& sheet, double coreArea) {
  const std::string section = "a × b = " + Number(sheet.CentreLeg, kOneDecimal) + " × " +
                              Number(sheet.Stack, kOneDecimal) + " мм";
  const bool set = sheet.CentreLegOrigin == TCoreDimensionOrigin::Setting ||
                   sheet.StackOrigin == TCoreDimensionOrigin::Setting;
  if (sheet.Core && !set) return std::string(sheet.Core->Designation) + ", " + section;
  if (sheet.Assumptions.Has(TSheetAssumption::SquareStack))
    return section + " (квадратный пакет по площади " + Number(coreArea, kOneDecimal) + " см²)";
  return section + " (задано)";
}

std::string FormerText(const TWindingSheet& sheet) {
  return "стенка " + Number(sheet.FormerWall, kOneDecimal) + " мм, снаружи по стенке " +
         Number(sheet.FormerOuterA, kOneDecimal) + " × " + Number(sheet.FormerOuterB, kOneDecimal) +
         " мм";
}

std::string TurnsText(const TSheetWinding& w) {
  return Whole(w.WholeTurns) + " (по расчёту " + Number(w.DesignTurns, kOneDecimal) + ")";
}

std::string LayersText(const TSheetWinding& w) {
  std::string text = LayersCount(w.Layers) + " " + TurnsEach(w.TurnsPerLayer);
  if (w.LastLayerTurns == w.TurnsPerLayer) return text + ", последний полный";
  return text + ", в последнем " + Whole(w.LastLayerTurns);
}

std::string BuildText(double millimetres) { return Number(millimetres, kTwoDecimals) + " мм"; }

std::string WireText(const TSheetWinding& w) {
  std::string origin;
  switch (w.BareOrigin) {
    case TBareDiameterOrigin::StandardWireGrade1: origin = "стандартный провод, класс 1"; break;
    case TBareDiameterOrigin::StandardWireGrade2: origin = "стандартный провод, класс 2"; break;
    case TBareDiameterOrigin::Setting: origin = "задан"; break;
    case TBareDiameterOrigin::Calculated: origin = "расчётный диаметр"; break;
  }
  return Number(w.BareDiameter, kThreeDecimals) + " мм, с изоляцией " +
         Number(w.InsulatedDiameter, kThreeDecimals) + " мм (" + origin + ")";
}

std::string LengthText(const TSheetWinding& w, const TWindingSheet& sheet) {
  return Number(w.Length, kOneDecimal) + " м, выводы по " + AsGiven(sheet.LeadLength) + " мм";
}

std::string MassText(const TSheetWinding& w) { return Number(w.Mass, kOneDecimal) + " г"; }

std::string ResistanceText(const TSheetWinding& w, const TWindingSheet& sheet) {
  return Ohms(w.Resistance20) + " при 20 °C, " + Ohms(w.ResistanceHot) + " при " +
         Degrees(sheet.WorkingTemperature);
}

std::string CurrentText(const TSheetWinding& w, const TWindingSheet& sheet) {
  return Number(w.Current, kThreeDecimals) + " А, " + Number(w.CurrentDensity, kTwoDecimals) +
         " А/мм² (расчётная плотность тока " + Number(sheet.DesignCurrentDensity, kTwoDecimals) +
         " А/мм²)";
}

std::string TotalBuildText(const TWindingSheet& sheet) {
  return BuildText(sheet.TotalBuild) + " из h = " + Number(sheet.FormerH, kOneDecimal) +
         " мм: " + (sheet.WholeLayersFit ? "помещается" : "не помещается");
}

std::string LossText(const TWindingSheet& sheet) {
  return Number(sheet.CopperLoss, kTwoDecimals) + " Вт при " + Degrees(sheet.WorkingTemperature);
}

std::string OutputText(const TWindingSheet& sheet) {
  std::string text = Volts(sheet.OffLoadOutput) + " без нагрузки, " + Volts(sheet.FullLoadOutput) +
                     " под полной нагрузкой";
  if (sheet.Regulation) text += " (падение " + Number(*sheet.Regulation, kOneDecimal) + " %)";
  return text;
}

std::string MeasureRule() {
  return "сопротивление обмотки при комнатной температуре t: R_t = R20 × (234.5 + t) / 254.5";
}

std::string WholeLayersWarning(const TWindingSheet& sheet) {
  if (sheet.WholeLayersFit) return {};
  return "Целые слои не помещаются: " + BuildText(sheet.TotalBuild) +
         " больше h = " + Number(sheet.FormerH, kOneDecimal) +
         " мм, хотя по расчёту дробными слоями (" + BuildText(sheet.FitCheckBuild) +
         ") обмотки помещаются";
}

std::string OutputWarning(const TWindingSheet& sheet, double secondaryVoltage) {
  if (!(sheet.FullLoadOutput < secondaryVoltage)) return {};
  std::string warning = "Под полной нагрузкой напряжение " + Volts(sheet.FullLoadOutput) +
                        " ниже " + AsGiven(secondaryVoltage) + " В: ";
  const TOutputTurns& more = sheet.TurnsForOutput;
  if (more.Status != TOutputTurnsStatus::Found)
    return warning + "числом витков вторичной обмотки этого не исправить";
  warning += "вторичной обмотке нужно " + Turns(more.Secondary.WholeTurns) + " (" +
             LayersCount(more.Secondary.Layers) + ", " +
             Number(more.Secondary.Length, kOneDecimal) + " м провода, " +
             Volts(more.FullLoadOutput) + " под нагрузкой)";
  if (!more.WholeLayersFit) warning += ", но тогда целые слои не помещаются";
  return warning;
}

std::vector<std::string> Warnings(const TWindingSheet& sheet, double secondaryVoltage) {
  std::vector<std::string> warnings;
  for (std::string warning : {WholeLayersWarning(sheet), OutputWarning(sheet, secondaryVoltage)})
    if (!warning.empty()) warnings.push_back(std::move(warning));
  return warnings;
}

std::vector<std::string> Assumptions(const TWindingSheet& sheet) {
  std::vector<std::string> list;
  const TSheetAssumptions& a = sheet.Assumptions;
  if (a.Has(TSheetAssumption::SquareStack))
    list.push_back("сердечник не из таблицы: квадратный пакет a = b = √(100 S)");
  if (a.Has(TSheetAssumption::SharpCorners))
    list.push_back("длина витка по сечению каркаса с острыми углами");
  if (a.Has(TSheetAssumption::CalculatedBare))
    list.push_back("медь провода не из таблицы взята по расчётному диаметру");
  if (a.Has(TSheetAssumption::ResistiveLoad))
    list.push_back("нагрузка активная; ток холостого хода и рассеяние не учтены");
  if (a.Has(TSheetAssumption::DesignCurrents))
    list.push_back("витки для напряжения под нагрузкой найдены при расчётных токах");
  return list;
}

std::string NoSheetReason(const TWindingSheet& sheet) {
  switch (sheet.Status) {
    case TSheetStatus::Ready: return {};
    case TSheetStatus::DesignDidNotFit: return "обмотки не помещаются на каркасе";
    case TSheetStatus::TurnWiderThanLayer: return "в слой не помещается ни одного витка";
    case TSheetStatus::BareWiderThanInsulated:
      return "диаметр меди больше диаметра провода с изоляцией";
    case TSheetStatus::NotPositive:
    case TSheetStatus::Negative: return "величины расчёта не положительны";
    case TSheetStatus::NotFinite: return "величины расчёта не являются конечными числами";
    case TSheetStatus::BeyondRange: return "величины расчёта вне разумных пределов";
    case TSheetStatus::UnknownKind: break;
  }
  return "неизвестный тип устройства";
}

std::string CoreTooltip(const TWindingSheet& sheet, double coreArea) {
  return std::string(kCore) + " " + CoreText(sheet, coreArea);
}

std::string TurnsTooltip(const TSheetWinding& w) {
  return Turns(w.WholeTurns) + " целыми: " + LayersText(w);
}

std::string WireTooltip(const TSheetWinding& w, const TWindingSheet& sheet) {
  return std::string(kWire) + " " + Number(w.BareDiameter, kThreeDecimals) +
         " мм: " + Number(w.Length, kOneDecimal) + " м, " + MassText(w) + ";\n" +
         ResistanceText(w, sheet);
}

std::string OutputTooltip(const TWindingSheet& sheet, double secondaryVoltage) {
  std::string tip =
      TurnsTooltip(sheet.Secondary) + "\n" + std::string(kOutput) + ": " + OutputText(sheet);
  if (const std::string warning = OutputWarning(sheet, secondaryVoltage); !warning.empty())
    tip += "\n" + warning;
  return tip;
}

std::string PageFileName(const TDesignRun& run) {
  const auto entered = [&run](TEntry entry) {
    return ShortestDecimal(ParseEntry(run.Entry(entry).Text.value_or("")));
  };
  return std::string(kTitle) + " " + entered(TEntry::SecondaryVoltage) + " В " +
         entered(TEntry::SecondaryCurrent) + " А.html";
}

std::string CannotSavePage(std::string_view path, std::string_view reason) {
  return "Не удалось записать паспорт намотки в «" + std::string(path) +
         "»: " + std::string(reason);
}

std::string NoSheetTooltip(const TWindingSheet& sheet) {
  return std::string(kTitle) + " не составить: " + NoSheetReason(sheet);
}

// ---- The printed page ----

std::string DrawingScale(double scale) {
  const std::string ratio = scale >= 1 ? Whole(scale) + ":1" : "1:" + Whole(1 / scale);
  return "масштаб " + ratio + ", размеры в мм";
}

std::string WindingSpaceText(double depth, double length) {
  return std::string(former::kDepth) + " = " + Number(depth, kOneDecimal) + " мм, " +
         std::string(former::kLength) + " = " + Number(length, kOneDecimal) + " мм";
}

std::string FreeSpaceText(double millimetres) {
  return "свободно до " + std::string(former::kDepth) + ": " + BuildText(millimetres);
}

}  // namespace transformer::texts::sheet

// Writes the winding sheet's page of the first worked example (220 V to 12 V
// at 2 A, step-down, good cooling, EI cores and standard wires) as a Russian
// user's program would, with a decimal comma; and, one a line, the figures
// that the printed page must show: both windings' whole turns, their wire
// lengths and the output under full load, as the sheet's texts write them.
// Given a folder, it also writes there the pages of designs that push the
// page's layout: every kind, entries typed long, formers far from the usual,
// the smallest and a large design; each must print on one A4 sheet.
//
//   write_sheet_page PAGE.html FIGURES.txt [FOLDER]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "design_request.h"
#include "transformer/design_run.h"
#include "transformer/numbers.h"
#include "transformer/sheet_texts.h"
#include "transformer/winding_sheet_page.h"

namespace {

using namespace transformer;

struct TLayoutCase {
  const char* name;
  TDeviceKind kind;
  TTypedEntries typed;
  bool family;  // EI cores and standard wires fill what is not typed
};

// Wires and insulation typed, for a former of one's own on 4 cm² (EI 60).
TTypedEntries OnFourSquareCentimetres(const char* h, const char* c) {
  return {{TEntry::SecondaryVoltage, "12"},
          {TEntry::SecondaryCurrent, "1"},
          {TEntry::CoreArea, "4"},
          {TEntry::PrimaryWireInsulated, "0.2"},
          {TEntry::SecondaryWireInsulated, "0.6"},
          {TEntry::InsulationThickness, "0.5"},
          {TEntry::FormerDepth, h},
          {TEntry::FormerLength, c}};
}

std::vector<TLayoutCase> LayoutCases() {
  using K = TDeviceKind;
  const auto load = [](const char* u2, const char* i2) {
    return TTypedEntries{{TEntry::SecondaryVoltage, u2}, {TEntry::SecondaryCurrent, i2}};
  };
  return {
      {"step-up", K::StepUp, load("400", "0.1"), true},
      {"auto-step-down", K::AutoStepDown, load("127", "1"), true},
      {"auto-step-up", K::AutoStepUp, load("250", "0.5"), true},
      {"long-entries",
       K::StepDown,
       {{TEntry::SecondaryVoltage, "12." + std::string(3000, '0')},
        {TEntry::SecondaryCurrent, "2.000000000000000000000000000000000000000000000000000000"},
        {TEntry::PrimaryVoltage, "  220.0000000000000000000000000000000000000000000000"}},
       true},
      {"former-250-mm", K::StepDown, OnFourSquareCentimetres("30", "250"), false},
      {"former-10-by-100", K::StepDown, OnFourSquareCentimetres("10", "100"), false},
      {"former-outside-the-window", K::StepDown, OnFourSquareCentimetres("12", "28"), false},
      {"tiny", K::StepDown, load("3", "0.05"), true},
      {"large", K::StepDown, load("24", "8"), true},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: write_sheet_page PAGE.html FIGURES.txt [FOLDER]\n";
    return 2;
  }
  SetDecimalSeparator(",");
  TDesignRequest request;
  request.Typed[Index(TEntry::SecondaryVoltage)] = "12";
  request.Typed[Index(TEntry::SecondaryCurrent)] = "2";
  request.CoreFamily = TCoreFamily::EI;
  request.StandardWires = true;
  const TDesignRun run = RunDesign(request);
  const std::string page = WindingSheetPage(request, run).Html;
  if (page.empty()) {
    std::cerr << "the first worked example gives no winding sheet\n";
    return 1;
  }
  std::ofstream(argv[1], std::ios::binary) << page;
  const TWindingSheet& sheet = *run.Sheet;
  std::ofstream figures(argv[2], std::ios::binary);
  figures << texts::sheet::Whole(sheet.Primary.WholeTurns) << '\n'
          << texts::sheet::Whole(sheet.Secondary.WholeTurns) << '\n'
          << FormatQuantity(sheet.Primary.Length, kOneDecimal) << '\n'
          << FormatQuantity(sheet.Secondary.Length, kOneDecimal) << '\n'
          << FormatQuantity(sheet.FullLoadOutput, kTwoDecimals) << '\n';
  if (!figures) return 1;
  if (argc == 3) return 0;

  for (const TLayoutCase& c : LayoutCases()) {
    const TDesignRequest layout = RequestFor(c.kind, c.typed, c.family);
    const TSheetPage shown = WindingSheetPage(layout, RunDesign(layout));
    if (!shown) {
      std::cerr << c.name << " gives no winding sheet\n";
      return 1;
    }
    std::ofstream file(std::string(argv[3]) + "/" + c.name + ".html", std::ios::binary);
    if (!(file << shown.Html)) return 1;
  }
  return 0;
}

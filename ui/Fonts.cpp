#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace {

// The first of the families that is installed, looked up once: a font naming
// only that family spares every label the search through missing ones.
QFont FirstInstalled(const QStringList& families, int pixelSize) {
  QFont font;
  const auto installed = std::find_if(families.begin(), families.end(), [](const QString& family) {
    return QFontDatabase::hasFamily(family);
  });
  font.setFamilies(installed == families.end() ? families : QStringList{*installed});
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

QFont WindowFont() {
  // Fonts with Arial's widths come before the wider DejaVu Sans, so that the
  // labels keep to the room that the windows give them.
  static const QFont font = FirstInstalled(
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
       QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
       QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")},
      11);
  return font;
}

QFont TitleFont() {
  static const QFont font = FirstInstalled(
      {QStringLiteral("MS Serif"), QStringLiteral("Times New Roman"),
       QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
       QStringLiteral("DejaVu Serif"), QStringLiteral("serif")},
      19);
  return font;
}

#include "Fonts.h"

#include <QStringList>

QFont WindowFont() {
  QFont font;
  // Fonts with Arial's widths come before the wider DejaVu Sans, so that the
  // labels keep to the room that the windows give them.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
  font.setPixelSize(11);
  return font;
}

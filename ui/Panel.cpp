#include "Panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent, const char* name, const QColor& colour) : QWidget(parent) {
  setObjectName(QLatin1String(name));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour);
  setPalette(colours);
  setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  // Two lowered bevels, one inside the other: shadow above and left,
  // highlight below and right.
  QPainter painter(this);
  QRect edge = rect().adjusted(0, 0, -1, -1);
  for (int bevel = 0; bevel < 2; ++bevel) {
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    edge.adjust(1, 1, -1, -1);
  }
}

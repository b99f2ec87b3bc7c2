#include "URLLabel.h"

#include <QDesktopServices>
#include <QUrl>

#include "Fonts.h"

TURLLabel::TURLLabel(QWidget* parent, const char* name, const QString& url)
    : QLabel(parent), URL(url) {
  setObjectName(QLatin1String(name));
  setCursor(Qt::PointingHandCursor);
  setFont(WindowFont());  // its own font, not the panel's
  SetTextColour(restingColour_);
}

void TURLLabel::SetTextColour(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  setPalette(colours);
}

void TURLLabel::enterEvent(QEnterEvent* event) {
  restingColour_ = palette().color(QPalette::WindowText);
  SetTextColour(MouseOverColor);
  QLabel::enterEvent(event);
}

void TURLLabel::leaveEvent(QEvent* event) {
  SetTextColour(restingColour_);
  QLabel::leaveEvent(event);
}

void TURLLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  QDesktopServices::openUrl(QUrl(URL));
}

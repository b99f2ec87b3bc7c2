#include "Image.h"

#include <QMouseEvent>

TImage::TImage(QWidget* parent, const char* name, const QString& picture, QRect geometry)
    : QLabel(parent) {
  setObjectName(QLatin1String(name));
  setPixmap(QPixmap(picture));
  setAlignment(Qt::AlignCenter);
  setGeometry(geometry);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Click();
}

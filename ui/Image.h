// A picture shown at its own size in the middle of its place, which answers a
// click, like the input window's pictures of the device kinds.
#pragma once

#include <QLabel>

class TImage : public QLabel {
  Q_OBJECT

 public:
  TImage(QWidget* parent, const char* name, const QString& picture, QRect geometry);

 signals:
  // The left mouse button was pressed and released over the picture.
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

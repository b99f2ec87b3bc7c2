// A coloured panel with a double lowered bevel, like the About window's
// background.
#pragma once

#include <QWidget>

class TPanel : public QWidget {
  Q_OBJECT

 public:
  TPanel(QWidget* parent, const char* name, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label that opens a web address when it is pressed, and shows the pointer
// over it by its colour and the hand pointer.
#pragma once

#include <QColor>
#include <QLabel>

class TURLLabel : public QLabel {
  Q_OBJECT

 public:
  // Black text, blue under the pointer, the hand pointer.
  TURLLabel(QWidget* parent, const char* name, const QString& url);

  // The address that a press opens.
  QString URL;
  // The text colour while the pointer is over the label.
  QColor MouseOverColor{Qt::blue};

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Any mouse button opens URL; when it cannot be opened nothing is shown.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SetTextColour(const QColor& colour);

  QColor restingColour_{Qt::black};
};

// The zero-value message window: an entry of the window below it is zero.
// "ОК" closes it and the user is back in that window, unchanged.
#pragma once

#include "WizardWindow.h"

class QLabel;
class QPushButton;

class TForm7 : public TWizardWindow {
  Q_OBJECT

 public:
  TForm7();

  QLabel* Label1;
  QPushButton* Button1;

 private:
  void Button1Click();
};

extern TForm7* Form7;

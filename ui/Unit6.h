// The no-fit message window: the windings do not fit the former. "ОК" brings
// the former window back for other dimensions.
#pragma once

#include "WizardWindow.h"

class QLabel;
class QPushButton;

class TForm6 : public TWizardWindow {
  Q_OBJECT

 public:
  TForm6();

  QLabel* Label1;
  QPushButton* Button1;

 private:
  void Button1Click();
  // However the message is closed, the former window comes back.
  void CloseRequested() override;
};

extern TForm6* Form6;

// The core-section window: shows the core areas proposed for a rod-type and a
// shell-type core and takes the area of the core actually used; "Далее >>"
// calculates the windings.
#pragma once

#include "WizardWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TSplitter;

class TForm2 : public TWizardWindow {
  Q_OBJECT

 public:
  TForm2();

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Edit1;
  QLabel* Label3;
  QLineEdit* Edit2;
  QLabel* Label4;
  QLineEdit* Edit3;
  QPushButton* Button1;
  QPushButton* Button2;
  TSplitter* Splitter1;

 private:
  void Button1Click();
  void FormShow() override;
  void Button2Click();
  void FormClose() override;
};

extern TForm2* Form2;

// The results window: the core area and, for each winding, the number of
// turns and the insulated wire diameter. "<< Назад" is its only way out.
#pragma once

#include "WizardWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm5 : public TWizardWindow {
  Q_OBJECT

 public:
  TForm5();

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QPushButton* Button2;

 private:
  void Button2Click();
  void FormShow() override;
  // The winding sheet of the design in the fields' tooltips: whole turns and
  // layers, the wire to buy and its resistances, the output under load.
  void ShowWindingSheet();
  // However the window is closed, the former window comes back.
  void CloseRequested() override;
};

extern TForm5* Form5;

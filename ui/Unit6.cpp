#include "Unit6.h"

#include <QLabel>
#include <QPushButton>

#include "Controls.h"
#include "Unit3.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : TWizardWindow("Form6", QStringLiteral("Ошибка"), kMessageClientSize) {
  Label1 = NewLabel(this, "Label1", QStringLiteral("Обмотки не помещаются, выберите другой каркас"),
                    {50, 20, 260, 13});
  Button1 = NewButton(this, "Button1", QStringLiteral("ОК"), {140, 55, 75, 25});

  OnEvent(Button1, &QPushButton::clicked, &TForm6::Button1Click);
}

void TForm6::Button1Click() {
  Close();
  Form3->Show();
}

void TForm6::CloseRequested() { Button1Click(); }

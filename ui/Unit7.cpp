#include "Unit7.h"

#include <QLabel>
#include <QPushButton>

#include "Controls.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : TWizardWindow("Form7", QStringLiteral("Ошибка"), kMessageClientSize) {
  Label1 = NewLabel(this, "Label1", QStringLiteral("Величины должны иметь ненулевое значение"),
                    {70, 15, 233, 13});
  Button1 = NewButton(this, "Button1", QStringLiteral("ОК"), {145, 55, 75, 25});

  OnEvent(Button1, &QPushButton::clicked, &TForm7::Button1Click);
}

void TForm7::Button1Click() { Close(); }

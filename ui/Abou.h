// The About window: the program's title and version on a silver panel, and a
// link to the maker's home page. It is closed by its close box.
#pragma once

#include "Form.h"

class QLabel;
class TPanel;
class TURLLabel;

class TAbout : public TForm {
  Q_OBJECT

 public:
  TAbout();

  TPanel* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  TURLLabel* URLLabel1;

 protected:
  // The panel fills the client area whatever its size.
  void resizeEvent(QResizeEvent* event) override;
};

extern TAbout* About;

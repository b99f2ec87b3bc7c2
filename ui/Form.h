// The form that each of the program's eight windows is.
//
// A form is created once, hidden, and lives until the program ends. Show()
// makes it visible (in the centre of the screen the first time, later where it
// was last) and active; ShowModal() shows it and waits in a loop of its own,
// nested in the caller, until its display ends. Hiding a form does not end its
// display: the wizard hides a window and shows the next one from the same
// handler, and the hidden window's display goes on underneath. Close() ends
// the display and runs the form's FormClose; on the main window it ends the
// program.
#pragma once

#include <QWidget>

#include "ErrorReport.h"

class QEventLoop;

class TForm : public QWidget {
  Q_OBJECT

 public:
  // The frame around the client area and the buttons in its title bar.
  enum class TBorder {
    Fixed,                 // fixed size, no title-bar buttons
    FixedWithCloseBox,     // fixed size, the close box only
    SizeableWithCloseBox,  // resizable, the close box only
  };

  void Show();
  void Hide();
  void ShowModal();
  void Close();
  bool InModalDisplay() const { return modalLoop_ != nullptr; }

  // The window whose closing ends the program.
  static void SetMainForm(TForm* form);
  // The program starts (again): windows may be shown.
  static void BeginProgram();
  // The program ends: every open display ends at once without its FormClose,
  // so no window is made visible again, and the event loops return.
  static void EndProgram();

 protected:
  // `name` is the window's instance name (Form1 ... About).
  TForm(const char* name, const QString& caption, QSize clientSize, TBorder border);

  // Runs every time the window is shown, before it appears.
  virtual void FormShow() {}
  // Runs when the window's display ends by Close().
  virtual void FormClose() {}
  // A close request from the window system (close box, Alt+F4); acts as Close().
  virtual void CloseRequested();

  // The control that has the focus when the window is first shown.
  static void SetActiveControl(QWidget* control);
  // Connects a control's signal to a handler of the window; an error that
  // ends the handler is reported (RunReported) and goes no further.
  template <class Sender, class Signal, class Window>
  void OnEvent(Sender* sender, Signal signal, void (Window::*handler)()) {
    Window* window = static_cast<Window*>(this);
    connect(sender, signal, this,
            [window, handler] { RunReported([&] { (window->*handler)(); }); });
  }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceInScreenCentre();

  QEventLoop* modalLoop_ = nullptr;
  bool placed_ = false;
  static inline TForm* mainForm_ = nullptr;
  static inline bool programEnding_ = false;
};

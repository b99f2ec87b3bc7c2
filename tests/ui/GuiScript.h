// Steps of a window test that run inside the wizard's modal loops.
//
// A forward move opens the next window's modal loop inside the handler of the
// button that was clicked, so a test cannot click and then go on: each step
// waits until its window is up (visible, enabled and the window that takes
// input), then runs in whichever loop is running at that moment. A watchdog
// fails the test when the wizard stops where no step expects it (a message box
// that nobody waits for, a window that never comes, a failed check inside a
// step) and then closes the open windows one by one, so that no test hangs.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QEventLoop;
class QMenu;
class QMessageBox;
class QWidget;

// True when `window` is visible, enabled and the window that takes input: the
// modal window on top, or any window when none is modal.
bool IsUp(const QWidget* window);

class TGuiScript : public QObject {
  Q_OBJECT

 public:
  // A step for `window` once it is up.
  TGuiScript& At(QWidget* window, std::function<void()> step);
  // A step for a message box once one is up.
  TGuiScript& AtMessageBox(std::function<void(QMessageBox*)> step);
  // A step for a modal dialog of the class named (a QFileDialog) once one is up.
  TGuiScript& AtDialog(const char* className, std::function<void(QWidget*)> step);
  // A step for a popup menu once one is open.
  TGuiScript& AtPopupMenu(std::function<void(QMenu*)> step);

  // Runs the steps in order and returns once the last one has run and the
  // loops it left have ended. False when the watchdog stepped in; the test has
  // failed then, with the reason.
  bool Run(int stallTimeoutMs = 5000);

 private:
  struct TStep {
    std::function<QWidget*()> window;
    std::function<void(QWidget*)> action;
    QString description;
    // Whether the window takes input; IsUp unless the step says otherwise.
    std::function<bool(const QWidget*)> isUp = IsUp;
  };

  void SchedulePoll();
  void Poll();
  void Watch();
  void Fail(const QString& reason);

  std::vector<TStep> steps_;
  std::size_t next_ = 0;
  std::vector<QPointer<QWidget>> running_;  // the windows of the steps running now, innermost last
  bool unwinding_ = false;
  int stallTimeoutMs_ = 0;
  QElapsedTimer sinceProgress_;
  QPointer<QEventLoop> outer_;
};

// While a modal window is up, the program's other visible windows take no input.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Disables every visible, enabled window of the program for its lifetime; then
// enables exactly those again and gives the window that was active before,
// with the control that had the focus in it, the focus back.
class TDisabledWindows {
 public:
  TDisabledWindows();
  ~TDisabledWindows();
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;

 private:
  QList<QPointer<QWidget>> disabled_;
  QPointer<QWidget> active_;
  QPointer<QWidget> focused_;
};

#include "DisabledWindows.h"

#include <QApplication>

TDisabledWindows::TDisabledWindows()
    : active_(QApplication::activeWindow()), focused_(active_ ? active_->focusWidget() : nullptr) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->isEnabled()) {
      window->setEnabled(false);
      disabled_.append(window);
    }
  }
}

TDisabledWindows::~TDisabledWindows() {
  for (const QPointer<QWidget>& window : disabled_)
    if (window) window->setEnabled(true);
  // Disabling took the focus away from the control that had it.
  if (active_ && active_->isVisible() && active_->isEnabled()) {
    active_->activateWindow();
    if (focused_ && focused_->window() == active_) focused_->setFocus(Qt::ActiveWindowFocusReason);
  }
}

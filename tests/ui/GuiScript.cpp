#include "GuiScript.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Form.h"

bool IsUp(const QWidget* window) {
  return window && window->isVisible() && window->isEnabled() &&
         QApplication::activeModalWidget() == (window->isModal() ? window : nullptr);
}

TGuiScript& TGuiScript::At(QWidget* window, std::function<void()> step) {
  steps_.push_back({[window] { return window; }, [step](QWidget*) { step(); },
                    window->objectName().isEmpty() ? window->windowTitle() : window->objectName()});
  return *this;
}

TGuiScript& TGuiScript::AtMessageBox(std::function<void(QMessageBox*)> step) {
  steps_.push_back({[] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                    [step](QWidget* box) { step(static_cast<QMessageBox*>(box)); },
                    QStringLiteral("a message box")});
  return *this;
}

TGuiScript& TGuiScript::AtDialog(const char* className, std::function<void(QWidget*)> step) {
  steps_.push_back({[className]() -> QWidget* {
                      QWidget* modal = QApplication::activeModalWidget();
                      return modal && modal->inherits(className) ? modal : nullptr;
                    },
                    step, QLatin1String("a dialog ") + QLatin1String(className)});
  return *this;
}

TGuiScript& TGuiScript::AtPopupMenu(std::function<void(QMenu*)> step) {
  TStep menu{[] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
             [step](QWidget* popup) { step(static_cast<QMenu*>(popup)); },
             QStringLiteral("a popup menu")};
  menu.isUp = [](const QWidget* popup) { return popup && popup->isVisible(); };
  steps_.push_back(menu);
  return *this;
}

bool TGuiScript::Run(int stallTimeoutMs) {
  stallTimeoutMs_ = stallTimeoutMs;
  next_ = 0;
  unwinding_ = false;
  sinceProgress_.start();
  QEventLoop loop;
  outer_ = &loop;
  QTimer watchdog;
  connect(&watchdog, &QTimer::timeout, this, &TGuiScript::Watch);
  watchdog.start(20);
  SchedulePoll();
  loop.exec();
  return !unwinding_ && next_ == steps_.size();
}

void TGuiScript::SchedulePoll() { QTimer::singleShot(5, this, &TGuiScript::Poll); }

void TGuiScript::Poll() {
  if (unwinding_ || next_ >= steps_.size()) return;
  const TStep& step = steps_[next_];
  QWidget* window = step.window();
  if (!step.isUp(window)) {
    SchedulePoll();
    return;
  }
  ++next_;
  sinceProgress_.start();
  // The next poll is queued before the step runs: the step may open a modal
  // loop that returns only when later steps have closed its window.
  SchedulePoll();
  running_.emplace_back(window);
  step.action(window);
  running_.pop_back();
  if (next_ == steps_.size() && outer_) outer_->quit();
}

void TGuiScript::Fail(const QString& reason) {
  QTest::qFail(qPrintable(reason), __FILE__, __LINE__);
  unwinding_ = true;
}

void TGuiScript::Watch() {
  QWidget* modal = QApplication::activeModalWidget();
  if (unwinding_) {
    // Close the window on top; when none shows, end the displays of hidden
    // windows too, so that every loop returns.
    if (modal) {
      modal->close();
      return;
    }
    bool displaysOpen = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* form = qobject_cast<TForm*>(window); form && form->InModalDisplay()) {
        form->Close();
        displaysOpen = true;
      }
    }
    if (!displaysOpen && outer_) outer_->quit();
    return;
  }
  if (QTest::currentTestFailed()) {
    unwinding_ = true;
    return;
  }
  const bool awaited = (next_ < steps_.size() && steps_[next_].window() == modal) ||
                       (!running_.empty() && running_.back() == modal);
  if (auto* box = qobject_cast<QMessageBox*>(modal); box && !awaited) {
    Fail(QStringLiteral("unexpected message box: ") + box->text());
  } else if (sinceProgress_.elapsed() > stallTimeoutMs_) {
    Fail(QStringLiteral("the wizard stopped at %1 while step %2 waited for %3")
             .arg(modal ? modal->windowTitle() : QStringLiteral("no modal window"))
             .arg(next_ + 1)
             .arg(next_ < steps_.size() ? steps_[next_].description
                                        : QStringLiteral("its loops to end")));
  }
}

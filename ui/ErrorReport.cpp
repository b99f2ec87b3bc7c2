#include "ErrorReport.h"

#include <QMessageBox>
#include <exception>

#include "ApplicationTitle.h"
#include "DisabledWindows.h"

QString ReportText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

namespace {

void Report(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ReportText(message), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorReport"));
  const TDisabledWindows disabled;
  box.exec();
}

}  // namespace

void RunReported(const std::function<void()>& handler) {
  try {
    handler();
  } catch (
      const std::exception& error) {  // transformer::ECalculationError and its kinds among them
    Report(QString::fromUtf8(error.what()));
  }
}

#include "ErrorReport.h"

#include <QMessageBox>
#include <exception>

#include "ApplicationTitle.h"
#include "DisabledWindows.h"
#include "transformer/errors.h"

QString ReportText(const QString& message) {
  return QString::fromStdString(transformer::ReportText(message.toStdString()));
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

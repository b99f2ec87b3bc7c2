// Requests from outside to end the program (SIGTERM, SIGINT), delivered
// through the event loop rather than in the middle of a handler.
#pragma once

#include <QObject>

class QSocketNotifier;

class TTerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TTerminationSignals(QObject* parent = nullptr);
  ~TTerminationSignals() override;

 signals:
  void Received();

 private:
  QSocketNotifier* notifier_ = nullptr;
};

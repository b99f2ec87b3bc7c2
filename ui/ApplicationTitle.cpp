#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TitleFromProgramFile(const QString& programFilePath) {
  QString name = QFileInfo(programFilePath).fileName();
  if (const qsizetype point = name.indexOf(QLatin1Char('.')); point >= 0) name.truncate(point);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromProgramFile(QCoreApplication::applicationFilePath()); }

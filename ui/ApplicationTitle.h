// The application title: the caption of error reports.
#pragma once

#include <QString>

// The title made of a program file's path: the file name without its folder,
// cut at its first point, its first character as it is and every later one in
// lower case ("/usr/bin/transformer-wizard" -> "transformer-wizard",
// "PROJECT1.EXE" -> "Project1").
QString TitleFromProgramFile(const QString& programFilePath);

// The title of this program, made of the file it runs from.
QString ApplicationTitle();

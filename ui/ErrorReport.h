// How a failed calculation is reported: one path for every handler of every window.
#pragma once

#include <QString>
#include <functional>

// The report's text: the error's message, with a period added when its last
// character comes after "." in character order ("Floating point overflow" ->
// "Floating point overflow.").
QString ReportText(const QString& message);

// Runs one handler. An error that ends it (a calculation error, also an entry
// that is no number) is shown in a message box with the application title as
// caption, the stop icon and one OK button, while the program's windows take no
// input; afterwards the window stays as it was, its entries as typed. No error
// goes on into the event loop.
void RunReported(const std::function<void()>& handler);

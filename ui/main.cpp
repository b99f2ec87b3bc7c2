// transformer-wizard: designs a small 50 Hz mains transformer, window by window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Application.h"
#include "Platform.h"
#include "transformer/texts.h"

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fputs(std::string(transformer::texts::start::kNoDisplay).c_str(), stderr);
    return EXIT_FAILURE;
  }
  QApplication application(argc, argv);
#ifdef TRANSFORMER_APP_ID
  // Lets Wayland desktops find the desktop entry, and so the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TRANSFORMER_APP_ID));
#endif
  TApplication wizard(application);
  wizard.CreateForms();
  return wizard.Run();
}

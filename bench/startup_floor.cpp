// startup-floor: one fixed-size window with the kind of controls the wizard's
// input window has (three labelled entry fields, four radio buttons in a
// group, four device-kind pictures, two buttons), shown and nothing else: no
// calculation, no other windows. What it costs to start is the floor that
// the wizard's own start-up is measured against.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QFont font = QApplication::font();
  font.setPixelSize(11);
  QApplication::setFont(font);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Start-up floor"));
  window.setFixedSize(355, 290);

  const QString labels[] = {QStringLiteral("Напряжение первичной обмотки, В"),
                            QStringLiteral("Напряжение вторичной обмотки, В"),
                            QStringLiteral("Ток вторичной обмотки, А")};
  for (int row = 0; row < 3; ++row) {
    auto* entry = new QLineEdit(row == 0 ? QStringLiteral("220") : QString(), &window);
    entry->setGeometry(5, 30 + 25 * row, 81, 21);
    auto* label = new QLabel(labels[row], &window);
    label->setGeometry(90, 35 + 25 * row, 180, 13);
  }

  auto* kinds = new QGroupBox(&window);
  kinds->setGeometry(45, 115, 246, 56);
  const QString pictures[] = {QStringLiteral(":/pictures/kind_step_down.pbm"),
                              QStringLiteral(":/pictures/kind_step_up.pbm"),
                              QStringLiteral(":/pictures/kind_auto_step_down.pbm"),
                              QStringLiteral(":/pictures/kind_auto_step_up.pbm")};
  for (int kind = 0; kind < 4; ++kind) {
    auto* button = new QRadioButton(kinds);
    button->setGeometry(20 + 60 * kind, 20, 20, 20);
    button->setChecked(kind == 0);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(pictures[kind]));
    picture->setGeometry(45 + 60 * kind, 175, 51, 51);
  }

  auto* about = new QPushButton(QStringLiteral("О программе"), &window);
  about->setGeometry(205, 260, 76, 25);
  auto* calculate = new QPushButton(QStringLiteral("Расчёт"), &window);
  calculate->setGeometry(285, 260, 61, 26);

  window.show();
  return application.exec();
}

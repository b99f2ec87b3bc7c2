// The windows as they look: settings, every control's place and size, texts,
// pictures, the order of the Tab key and the first focus, accessible names,
// and labels that keep their text whole in the font at hand.
#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include "Abou.h"
#include "Fonts.h"
#include "Image.h"
#include "Panel.h"
#include "RadioGroup.h"
#include "URLLabel.h"
#include "Unit1.h"
#include "WizardDriver.h"

namespace {

// Names understood by FormNamed. Only the label check walks this list; the other tables spell out
// their windows row by row, so a window added here gets no rows there.
const QStringList kWindows{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "About"};

// How a control's size relates to the size its window gives it.
enum class TSizing {
  Exact,    // as given
  Label,    // a line of text: as high as given, as wide as given or as its text
  Wrapped,  // wrapped text: as wide as given, as high as given or as its lines
  Blank,    // an empty label: the size of one blank
};

// The text a control shows: a label's caption, a button's, an entry's text,
// a group's title.
QString TextOf(const QWidget* control) {
  // The casts match base classes, so QAbstractButton covers push and radio buttons alike. TImage
  // is a QLabel too, and one that holds a pixmap answers with an empty text, which is what the
  // picture rows expect.
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  // A control of none of these kinds, such as a splitter, gives a null string. QString treats null
  // and "" as equal, so a row that expects "" still passes.
  return {};
}

}  // namespace

// Lets a TSizing travel through addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace, and ahead of the first use as a
// column type.
Q_DECLARE_METATYPE(TSizing)

class TLayoutTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TApplication> application_;
  // The application's default font as it was before the wizard started, kept for
  // defaultFontStaysTheDesktops.
  QFont desktopFont_;

 private slots:
  // Qt Test calls this once before the first test, so all tests share one set of windows, and what
  // one test leaves changed the next one sees.
  void initTestCase() {
    // Has to come before StartWizard. Read afterwards, it would hold whatever font the start left
    // behind, and the later comparison would prove nothing.
    desktopFont_ = QGuiApplication::font();
    application_ = StartWizard();
  }
  // Runs after the last test and frees the wizard while the QApplication made by QTEST_MAIN still
  // exists, as widgets need it until they are gone.
  void cleanupTestCase() { application_.reset(); }

  // First of all, while no window has been shown yet.
  void firstFocusAndTabOrder_data() {
    // "first" is the control that has the focus when the window opens, and "chain" is the full Tab
    // cycle. They are separate because they may differ: Form2 opens on Edit3, though its cycle is
    // listed from Edit1. A radio group counts as a single stop in the cycle.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("Form1") << "Form1"
                           << "Edit1" << QStringList{"Edit1",   "Edit2", "RadioGroup1Item0",
                                                     "Button1", "Edit3", "RadioGroup2Item0",
                                                     "Button2"};
    QTest::newRow("Form2") << "Form2"
                           << "Edit3"
                           << QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"};
    QTest::newRow("Form4") << "Form4"
                           << "Edit3"
                           << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Button1", "Button2"};
    QTest::newRow("Form3") << "Form3"
                           << "Edit1"
                           << QStringList{"Edit1", "Edit2", "Button1", "Button2", "Edit3"};
    QTest::newRow("Form5") << "Form5"
                           << "Edit1" << QStringList{"Edit1", "Edit2",   "Edit3",  "Edit4",
                                                     "Edit5", "Button2", "Button1"};
    QTest::newRow("Form6") << "Form6"
                           << "Button1" << QStringList{"Button1"};
    QTest::newRow("Form7") << "Form7"
                           << "Button1" << QStringList{"Button1"};
  }
  // Walks the real focus with key presses instead of reading the tab order from the widgets, so it
  // also covers how radio groups and buttons take part in it.
  void firstFocusAndTabOrder() {
    QFETCH(QString, window);
    QFETCH(QString, first);
    QFETCH(QStringList, chain);
    TForm* form = FormNamed(window);
    TForm::BeginProgram();
    form->Show();
    // Without an active window QApplication::focusWidget() is null, and the next line dereferences
    // it. The wait also gives the window system time to hand over the focus.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget()->objectName(), first);
    // Starts the walk at the head of the chain, wherever the window put its first focus.
    Control(form, qPrintable(chain.first()))->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Presses Tab once per chain entry, one more than needed to reach the last, so the final press
    // must wrap round to the start. For Form6 the chain is Button1 alone, and the visited list
    // must be Button1, Button1.
    for (qsizetype i = 0; i < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.append(QApplication::focusWidget()->objectName());
    }
    // Hidden before the comparison because a failing QCOMPARE returns at once, and windowSettings
    // needs the windows hidden.
    form->Hide();
    QCOMPARE(visited, chain + QStringList{chain.first()});
  }

  // "client" is the size inside the frame. A window that is not resizable is expected to have
  // equal minimum and maximum sizes.
  void windowSettings_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("Form1") << "Form1"
                           << "Рассчитай трансформатор" << QSize(355, 290) << true << false;
    QTest::newRow("Form2") << "Form2"
                           << "Выбор сечения сердечника" << QSize(355, 177) << false << false;
    QTest::newRow("Form3") << "Form3"
                           << "Выбор каркаса" << QSize(355, 177) << false << false;
    QTest::newRow("Form4") << "Form4"
                           << "Выбор диаметра провода" << QSize(355, 177) << false << false;
    QTest::newRow("Form5") << "Form5"
                           << "Результаты расчётов" << QSize(355, 177) << false << false;
    QTest::newRow("Form6") << "Form6"
                           << "Ошибка" << QSize(355, 92) << false << false;
    QTest::newRow("Form7") << "Form7"
                           << "Ошибка" << QSize(355, 92) << false << false;
    QTest::newRow("About") << "About"
                           << "О программе" << QSize(268, 162) << true << true;
  }
  void windowSettings() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, closeBox);
    QFETCH(bool, resizable);
    const TForm* form = FormNamed(window);
    // The settings are read from a window that is not on screen, so firstFocusAndTabOrder has to
    // have hidden its windows again.
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), caption);
    // QWidget::size() leaves out the title bar and frame, so it compares directly with the client
    // size.
    QCOMPARE(form->size(), client);
    // A fixed size shows as minimum equal to maximum. Form1 must have both alike, while About, the
    // resizable one, must have them differ.
    QCOMPARE(form->minimumSize() == form->maximumSize(), !resizable);
    const Qt::WindowFlags flags = form->windowFlags();
    // With this flag Qt takes the title bar buttons from the separate hints instead of its
    // defaults, which gives the three button checks below their meaning.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    // pixelSize() is -1 for a font set in points, so this also requires a size in pixels, which
    // does not change with the screen's resolution.
    QCOMPARE(form->font().pixelSize(), 11);
    // "MS Sans Serif" or one with its widths (Arial's): the labels are laid
    // out for those, and the wider fallbacks would crowd them.
    const QString used = QFontInfo(form->font()).family();
    // QFontInfo reports the family really in use, not the one asked for. The message names it, so
    // a failure shows which fallback was picked.
    QVERIFY2(
        QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"})
            .contains(used),
        qPrintable(used));
    QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
    // The wizard windows carry the program's icon as their own; About shows
    // the program's icon without one of its own.
    QCOMPARE(form->testAttribute(Qt::WA_SetWindowIcon), form != About);
    // Both sides are brought to one bit per pixel, so the comparison is about the picture and not
    // about the colour depth the pixmap was stored in.
    const QImage icon =
        form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_Mono);
    QCOMPARE(icon, QImage(":/pictures/icon.pbm").convertToFormat(QImage::Format_Mono));
  }

  // A window's font names the first family of its list that is installed,
  // whatever the case of the name in the list, and all of them when none is.
  void firstInstalledFont_data() {
    // "families" is the list handed to FirstInstalledFont, and "named" is what the resulting font
    // must list. The rows are built from the fonts of the machine at hand, so no particular font
    // is required.
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("named");
    QStringList installed;
    // Where several foundries supply a family, Qt lists it as "Family [Foundry]". Those entries
    // are left out so that the rows use plain names only.
    for (const QString& family : QFontDatabase::families())
      if (!family.contains(QLatin1Char('['))) installed.append(family);
    // With a single family, first and second would be the same and the rows about order would tell
    // nothing. A skip in the data function skips the whole test.
    if (installed.size() < 2) QSKIP("needs two installed font families");
    const QString first = installed.first();
    const QString second = installed.last();
    const QString missing1 = QStringLiteral("No Such Family 7q");
    const QString missing2 = QStringLiteral("No Such Family 8q");
    QTest::newRow("after missing ones")
        << QStringList{missing1, missing2, second} << QStringList{second};
    // The font must keep the spelling from the list, here in capitals, not the spelling under
    // which the family is installed.
    QTest::newRow("named in other case")
        << QStringList{missing1, first.toUpper()} << QStringList{first.toUpper()};
    // This row and the next swap the same two installed families: the position in the list has to
    // decide, not the order in the font database.
    QTest::newRow("first of two") << QStringList{first, second} << QStringList{first};
    QTest::newRow("first of two, other order") << QStringList{second, first} << QStringList{second};
    QTest::newRow("none installed")
        << QStringList{missing1, missing2} << QStringList{missing1, missing2};
  }
  void firstInstalledFont() {
    QFETCH(QStringList, families);
    QFETCH(QStringList, named);
    // 13 differs from the windows' own 11 pixels, so a size fixed inside the function would be
    // noticed.
    const QFont font = FirstInstalledFont(families, 13);
    QCOMPARE(font.families(), named);
    QCOMPARE(font.pixelSize(), 13);
  }

  // Message boxes and tooltips keep the desktop's default font: the windows'
  // font is the default only while the windows are made.
  void defaultFontStaysTheDesktops() {
    // Checked first, since with equal fonts the next comparison would pass even if the windows'
    // font had stayed as the default.
    QVERIFY(desktopFont_ != WindowFont());
    QCOMPARE(QGuiApplication::font(), desktopFont_);
  }

  void controls_data() {
    // One row per control, with its place relative to its parent. How strictly the size is
    // compared depends on the sizing column, which controls() evaluates.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<TSizing>("sizing");
    QTest::addColumn<QString>("text");  // null for display fields: they are filled at every showing
    // Leaving out the text gives a null QString, and the check is skipped. Passing "" gives an
    // empty string that is not null, so the control must then really be empty.
    const auto row = [](const char* window, const char* control, QRect geometry, TSizing sizing,
                        const QString& text = {}) {
      QTest::addRow("%s %s", window, control)
          << window << QByteArray(control) << geometry << sizing << text;
    };
    using enum TSizing;
    // To pass, this label must stand at 90, 35, be exactly 13 high and at least 179 wide; a font
    // with wider letters may stretch it.
    row("Form1", "Label3", {90, 35, 179, 13}, Label, "Напряжение первичной обмотки, В");
    row("Form1", "Edit3", {5, 30, 81, 21}, Exact, "220");
    row("Form1", "Label1", {90, 60, 178, 13}, Label, "Напряжение вторичной обмотки, В");
    row("Form1", "Edit1", {5, 55, 81, 21}, Exact, "");
    row("Form1", "Label2", {90, 85, 133, 13}, Label, "Ток вторичной обмотки, А");
    row("Form1", "Edit2", {5, 80, 81, 21}, Exact, "");
    row("Form1", "RadioGroup1", {45, 115, 246, 56}, Exact, "");
    row("Form1", "Image1", {45, 175, 51, 51}, Exact, "");
    row("Form1", "Image2", {105, 175, 51, 51}, Exact, "");
    row("Form1", "Image3", {165, 175, 51, 51}, Exact, "");
    row("Form1", "Image4", {225, 175, 51, 51}, Exact, "");
    row("Form1", "RadioGroup2", {40, 230, 121, 56}, Exact, "Условия охлаждения");
    row("Form1", "Button2", {205, 260, 76, 25}, Exact, "О программе");
    row("Form1", "Button1", {285, 260, 61, 26}, Exact, "Расчёт");

    row("Form2", "Label1", {0, 15, 184, 13}, Label, "Расчётная площадь сердечника для");
    row("Form2", "Label2", {195, 15, 66, 13}, Label, "стержневого");
    // Edit1 and Edit2 have no expected text here, unlike Edit3, which must be empty.
    row("Form2", "Edit1", {270, 10, 81, 21}, Exact);
    row("Form2", "Label3", {195, 50, 53, 13}, Label, "броневого");
    row("Form2", "Edit2", {270, 45, 81, 21}, Exact);
    row("Form2", "Splitter1", {0, 75, 356, 6}, Exact, "");
    row("Form2", "Label4", {5, 100, 184, 13}, Label, "Введите площадь сердечника, см^2");
    row("Form2", "Edit3", {270, 95, 81, 21}, Exact, "");
    row("Form2", "Button1", {275, 150, 75, 25}, Exact, "Далее >>");
    row("Form2", "Button2", {195, 150, 75, 25}, Exact, "<< Назад");

    // Two lines of 13 pixels make the 26. The width of 150 is binding, while a font that needs a
    // third line may make the label higher.
    row("Form4", "Label3", {15, 10, 150, 26}, Wrapped,
        "Диаметр провода первичной обмотки расчётный, мм");
    row("Form4", "Edit1", {195, 15, 81, 21}, Exact);
    row("Form4", "Label4", {15, 40, 149, 26}, Wrapped,
        "Диаметр провода вторичной обмотки расчётный, мм");
    row("Form4", "Edit2", {195, 45, 81, 21}, Exact);
    // The strip starts two pixels left of the window's edge, so a negative x is expected here.
    row("Form4", "Splitter1", {-2, 70, 353, 6}, Exact, "");
    row("Form4", "Label1", {15, 80, 165, 26}, Wrapped,
        "Введите диаметр провода первичной обмотки с изоляцией");
    row("Form4", "Edit3", {195, 80, 81, 21}, Exact, "");
    row("Form4", "Label2", {15, 110, 164, 26}, Wrapped,
        "Введите диаметр провода вторичной обмотки с изоляцией");
    row("Form4", "Edit4", {195, 115, 81, 21}, Exact, "");
    row("Form4", "Button1", {195, 150, 75, 25}, Exact, "<< Назад");
    row("Form4", "Button2", {275, 150, 75, 25}, Exact, "Далее >>");

    row("Form3", "Label1", {15, 0, 169, 13}, Label, "Введите параметры каркаса, мм");
    row("Form3", "Image1", {15, 20, 144, 144}, Exact, "");
    row("Form3", "Label2", {175, 30, 6, 13}, Label, "h");
    row("Form3", "Edit1", {190, 25, 81, 21}, Exact, "");
    row("Form3", "Label3", {175, 55, 6, 13}, Label, "c");
    row("Form3", "Edit2", {190, 50, 81, 21}, Exact, "");
    row("Form3", "Label4", {165, 80, 182, 13}, Label, "Толщина межобмоточной изоляции");
    row("Form3", "Edit3", {190, 95, 81, 21}, Exact, "2");
    row("Form3", "Button1", {195, 150, 75, 25}, Exact, "<< Назад");
    row("Form3", "Button2", {275, 150, 75, 25}, Exact, "Далее >>");

    row("Form5", "Label1", {15, 10, 153, 13}, Label, "Площадь сечения сердечника");
    row("Form5", "Label2", {15, 30, 101, 13}, Label, "Первичная обмотка");
    row("Form5", "Label3", {80, 50, 67, 13}, Label, "число витков");
    row("Form5", "Label4", {80, 70, 88, 13}, Label, "диаметр провода");
    row("Form5", "Label5", {15, 90, 99, 13}, Label, "Вторичная обмотка");
    row("Form5", "Label6", {80, 110, 67, 13}, Label, "число витков");
    row("Form5", "Label7", {80, 130, 88, 13}, Label, "диаметр провода");
    row("Form5", "Edit1", {185, 5, 81, 21}, Exact);
    row("Form5", "Edit2", {185, 40, 81, 21}, Exact);
    row("Form5", "Edit3", {185, 65, 81, 21}, Exact);
    row("Form5", "Edit4", {185, 100, 81, 21}, Exact);
    row("Form5", "Edit5", {185, 125, 81, 21}, Exact);
    row("Form5", "Button2", {275, 150, 75, 25}, Exact, "<< Назад");
    row("Form5", "Button1", {15, 150, 125, 25}, Exact, "Паспорт намотки…");

    row("Form6", "Label1", {50, 20, 260, 13}, Label,
        "Обмотки не помещаются, выберите другой каркас");
    row("Form6", "Button1", {140, 55, 75, 25}, Exact, "ОК");
    row("Form7", "Label1", {70, 15, 233, 13}, Label, "Величины должны иметь ненулевое значение");
    row("Form7", "Button1", {145, 55, 75, 25}, Exact, "ОК");

    // Panel1 lies at 0, 0, so positions on it read the same as positions in the window.
    row("About", "Panel1", {0, 0, 268, 162}, Exact, "");
    row("About", "Label1", {49, 25, 180, 42}, Wrapped, "РАСЧЁТ СЕТЕВОГО ТРАНСФОРМАТОРА");
    row("About", "Label2", {64, 72, 130, 13}, Label, "Версия:                       1.00");
    // For Blank rows only the position counts. The 0 by 0 is never compared, as the expected size
    // comes from the label's font.
    row("About", "Label3", {64, 88, 0, 0}, Blank);
    row("About", "Label4", {64, 104, 0, 0}, Blank);
    row("About", "URLLabel1", {72, 120, 0, 0}, Blank);
  }
  void controls() {
    QFETCH(QString, window);
    QFETCH(QByteArray, control);
    QFETCH(QRect, geometry);
    QFETCH(TSizing, sizing);
    QFETCH(QString, text);
    // The next line stops the test if no such control was found, before the pointer is used.
    const QWidget* widget = Control(FormNamed(window), control);
    QVERIFY(widget);
    if (!text.isNull()) QCOMPARE(TextOf(widget), text);
    const QRect actual = widget->geometry();
    QCOMPARE(actual.topLeft(), geometry.topLeft());
    // The position must match in each case; only the size has some freedom. Taking Form1's Label3,
    // given as 179 by 13: 185 by 13 passes, while 178 by 13 or 179 by 14 fails.
    switch (sizing) {
      case TSizing::Exact: QCOMPARE(actual.size(), geometry.size()); break;
      case TSizing::Label:
        QCOMPARE(actual.height(), geometry.height());
        QVERIFY(actual.width() >= geometry.width());
        break;
      // The reverse of Label: the width is fixed and the height may grow. Form4's Label3, given as
      // 150 by 26, may be 150 by 39 but not 151 by 26.
      case TSizing::Wrapped:
        QCOMPARE(actual.width(), geometry.width());
        QVERIFY(actual.height() >= geometry.height());
        break;
      // Worked out from the control's own font, because the size of a blank differs from font to
      // font.
      case TSizing::Blank: {
        const QFontMetrics metrics(widget->font());
        QCOMPARE(actual.size(),
                 QSize(metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height()));
        break;
      }
    }
  }

  void labelsKeepTheirTextWholeWithinTheirWindow_data() {
    QTest::addColumn<QString>("window");
    // One row per window; the loop over the labels is in the test itself, so failure messages
    // carry the label's name.
    for (const QString& window : kWindows) QTest::newRow(qPrintable(window)) << window;
  }
  void labelsKeepTheirTextWholeWithinTheirWindow() {
    QFETCH(QString, window);
    for (const QLabel* label : FormNamed(window)->findChildren<QLabel*>()) {
      // Pictures are found too, being labels by class, but they and empty labels have no text to
      // measure. They still count as siblings that another label must not run into.
      if (qobject_cast<const TImage*>(label) || label->text().isEmpty()) continue;
      const QString name = label->objectName();
      const QFontMetrics metrics(label->font());
      // Measures with the label's own alignment and wrapping, so that the lines break where the
      // label breaks them.
      const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      // The label's width limits the lines, while 1000 leaves the height practically open, so text
      // that needs more lines than fit is measured in full instead of being cut.
      const QRect text =
          metrics.boundingRect(QRect(0, 0, label->width(), 1000), flags, label->text());
      // bottom() is the last row of pixels, hence "less than": text 13 high from the top ends at
      // row 12 and fits a height of 13. It counts from the top of the tall rectangle, so labels
      // have to be aligned to the top; centred text would land near row 500 and fail.
      QVERIFY2(text.width() <= label->width() && text.bottom() < label->height(), qPrintable(name));
      const QWidget* parent = label->parentWidget();
      // Geometry is relative to the parent, so the label is held against its parent's own
      // rectangle and then only against controls with the same parent.
      QVERIFY2(parent->rect().contains(label->geometry()), qPrintable(name));
      // A popup menu of the window is a window of its own, not beside the label.
      for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != label && !sibling->isWindow())
          QVERIFY2(!sibling->geometry().intersects(label->geometry()),
                   qPrintable(name + QLatin1String(" runs into ") + sibling->objectName()));
    }
  }

  void radioGroupsStartWithTheFirstItem_data() {
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QStringList>("items");
    // These four items have a single blank as their text, since the meaning is carried by Image1
    // to Image4.
    QTest::newRow("kinds, shown by the pictures")
        << QByteArray("RadioGroup1") << QStringList{" ", " ", " ", " "};
    QTest::newRow("cooling") << QByteArray("RadioGroup2") << QStringList{"хорошие", "плохие"};
  }
  void radioGroupsStartWithTheFirstItem() {
    QFETCH(QByteArray, group);
    QFETCH(QStringList, items);
    const auto* radioGroup = Control<TRadioGroup>(Form1, group);
    QStringList texts;
    for (const QRadioButton* button : radioGroup->Buttons()) {
      texts.append(button->text());
      // A button's geometry counts from the group's corner. Shifting the group's rectangle by its
      // own position gives the same origin: 45, 115, 246 by 56 becomes 0, 0, 246 by 56.
      QVERIFY(radioGroup->geometry().translated(-radioGroup->pos()).contains(button->geometry()));
    }
    // Comparing whole lists checks the number and the order of the items as well as their texts.
    QCOMPARE(texts, items);
    QCOMPARE(radioGroup->ItemIndex(), 0);
  }

  // The sizes equal those in controls_data, so picture and control match with neither scaling nor
  // cropping.
  void picturesAtTheirOwnSize_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("step-down") << "Form1" << QByteArray("Image1") << ":/pictures/kind_step_down.pbm"
                               << QSize(51, 51);
    QTest::newRow("step-up") << "Form1" << QByteArray("Image2") << ":/pictures/kind_step_up.pbm"
                             << QSize(51, 51);
    QTest::newRow("auto step-down")
        << "Form1" << QByteArray("Image3") << ":/pictures/kind_auto_step_down.pbm" << QSize(51, 51);
    QTest::newRow("auto step-up") << "Form1" << QByteArray("Image4")
                                  << ":/pictures/kind_auto_step_up.pbm" << QSize(51, 51);
    QTest::newRow("former") << "Form3" << QByteArray("Image1") << ":/pictures/former.pbm"
                            << QSize(144, 144);
  }
  void picturesAtTheirOwnSize() {
    QFETCH(QString, window);
    QFETCH(QByteArray, image);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    const TImage* shown = Control<TImage>(FormNamed(window), image);
    const QImage expected = QImage(picture).convertToFormat(QImage::Format_Mono);
    // Also catches a picture missing from the resources: it loads as a null image, whose size is 0
    // by 0.
    QCOMPARE(expected.size(), size);
    // Both images go to one bit per pixel first, because the stored pixmap may have the screen's
    // depth.
    QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_Mono), expected);
    QCOMPARE(shown->alignment(), Qt::AlignCenter);
  }

  void entriesAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("name");
    // The accessible name is what a screen reader announces for an entry, which has no caption of
    // its own.
    const auto row = [](const char* window, const char* entry, const char* name) {
      QTest::addRow("%s %s", window, entry)
          << window << QByteArray(entry) << QString::fromUtf8(name);
    };
    row("Form1", "Edit3", "Напряжение первичной обмотки, В");
    row("Form1", "Edit1", "Напряжение вторичной обмотки, В");
    row("Form1", "Edit2", "Ток вторичной обмотки, А");
    // Two labels make up this name: the shared Label1 and the word beside the entry. Label1 alone
    // would give Edit1 and Edit2 the same name.
    row("Form2", "Edit1", "Расчётная площадь сердечника для стержневого");
    row("Form2", "Edit2", "Расчётная площадь сердечника для броневого");
    row("Form2", "Edit3", "Введите площадь сердечника, см^2");
    row("Form4", "Edit1", "Диаметр провода первичной обмотки расчётный, мм");
    row("Form4", "Edit2", "Диаметр провода вторичной обмотки расчётный, мм");
    row("Form4", "Edit3", "Введите диаметр провода первичной обмотки с изоляцией");
    row("Form4", "Edit4", "Введите диаметр провода вторичной обмотки с изоляцией");
    row("Form3", "Edit1", "h");
    row("Form3", "Edit2", "c");
    row("Form3", "Edit3", "Толщина межобмоточной изоляции");
    row("Form5", "Edit1", "Площадь сечения сердечника");
    // Here the heading and the line below it are joined with a comma, as "число витков" occurs
    // under both windings and would not tell the entries apart.
    row("Form5", "Edit2", "Первичная обмотка, число витков");
    row("Form5", "Edit3", "Первичная обмотка, диаметр провода");
    row("Form5", "Edit4", "Вторичная обмотка, число витков");
    row("Form5", "Edit5", "Вторичная обмотка, диаметр провода");
  }
  void entriesAreNamedByTheirLabels() {
    QFETCH(QString, window);
    QFETCH(QByteArray, entry);
    QFETCH(QString, name);
    QCOMPARE(Entry(FormNamed(window), entry)->accessibleName(), name);
  }

  // Over the strip across the core-section and wire-diameter windows the
  // pointer is the left-right split pointer, not the up-down one.
  void splittersShowTheLeftRightSplitPointer_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form2") << "Form2";
    QTest::newRow("Form4") << "Form4";
  }
  void splittersShowTheLeftRightSplitPointer() {
    QFETCH(QString, window);
    // Fetched as a plain QWidget, which is enough to read the cursor.
    const QWidget* splitter = Control(FormNamed(window), "Splitter1");
    QVERIFY(splitter);
    QCOMPARE(splitter->cursor().shape(), Qt::SplitHCursor);
  }

  void aboutWindowLook() {
    const auto* panel = Control<TPanel>(About, "Panel1");
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // A child widget paints its palette's Window colour only with this switched on, so the grey
    // above would not show without it.
    QVERIFY(panel->autoFillBackground());
    const auto* title = Control<QLabel>(About, "Label1");
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    // The title has a font of its own, larger than the 11 pixels of the windows' font.
    QCOMPARE(title->font().pixelSize(), 19);
    const QString used = QFontInfo(title->font()).family();
    QVERIFY2(QStringList({"MS Serif", "Times New Roman", "Liberation Serif", "Tinos",
                          "Nimbus Roman", "DejaVu Serif"})
                 .contains(used),
             qPrintable(used));
    QVERIFY(title->wordWrap());
    QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // The title must break into exactly two lines at its width. With a line spacing of 21 that
    // makes 42, the height given for it in controls_data.
    QCOMPARE(title->heightForWidth(title->width()), QFontMetrics(title->font()).lineSpacing() * 2);
    // Checks the application's icon itself, which About displays for want of its own.
    QCOMPARE(
        QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_Mono),
        QImage(":/pictures/icon.pbm").convertToFormat(QImage::Format_Mono));
  }

  // Whichever of these three buttons is pressed, the link must open.
  void aboutLinkLabel_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left button") << Qt::LeftButton;
    QTest::newRow("right button") << Qt::RightButton;
    QTest::newRow("middle button") << Qt::MiddleButton;
  }
  void aboutLinkLabel() {
    QFETCH(Qt::MouseButton, button);
    auto* link = Control<TURLLabel>(About, "URLLabel1");
    // QStringLiteral needs a literal, so the macro has to expand to a quoted string.
    QCOMPARE(link->URL, QStringLiteral(TRANSFORMER_MAKER_URL));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The enter and leave events are made by hand and delivered by sendEvent before it returns, so
    // the colours can be read at once and the real pointer plays no part.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));

    const QString scheme = QUrl(link->URL).scheme();
    // While this is set, QDesktopServices passes addresses of this scheme to Opened instead of the
    // desktop's browser. The slot is looked up by name, so renaming it means changing this string
    // too.
    QDesktopServices::setUrlHandler(scheme, this, "Opened");
    // Only a press is sent, no release, so the link has to open on the press. The point 1, 1 is
    // close to the corner because the label is just one blank in size.
    QTest::mousePress(link, button, {}, {1, 1});
    // Removed before the comparison, which returns on failure and would otherwise leave the
    // handler in place.
    QDesktopServices::unsetUrlHandler(scheme);
    // Comparing the whole list requires exactly one opening per press, with the address unchanged.
    QCOMPARE(opened_, QStringList{link->URL});
    // The same test object serves all three rows, so the list is emptied for the next button.
    opened_.clear();
  }

 public slots:
  // Takes the address that the link label hands over to be opened.
  void Opened(const QUrl& url) { opened_.append(url.toString()); }

 private:
  // Filled by Opened and read and emptied by aboutLinkLabel.
  QStringList opened_;
};

// Creates the QApplication and runs the test slots in the order they are declared, which is what
// keeps firstFocusAndTabOrder ahead of the others. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"

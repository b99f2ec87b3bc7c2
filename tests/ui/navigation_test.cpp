// The wizard's moves as a user makes them: forward through the chain and back,
// the message windows, the error report, keys that must do nothing, and close
// requests from the window system.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "Abou.h"
#include "GuiScript.h"
#include "RadioGroup.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "WizardDriver.h"
#include "transformer/engine.h"

namespace {

using TTexts = std::vector<std::pair<QByteArray, QString>>;

// The texts of a window's entry fields, by name.
TTexts EntryTexts(const QWidget* window) {
  TTexts texts;
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
    texts.emplace_back(edit->objectName().toLatin1(), edit->text());
  return texts;
}

void CompareTexts(const QWidget* window, const TTexts& expected) {
  for (const auto& [entry, text] : expected) {
    QVERIFY2(Entry(window, entry), entry.constData());
    QCOMPARE(Entry(window, entry)->text(), text);
  }
}

}  // namespace

class TNavigationTest : public TInputWindowTest {
  Q_OBJECT

 private slots:

  void windowsAreCentredAtFirstShowingThenKeepTheirPlace() {
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QPoint moved;
    TGuiScript script;
    ForwardTo(script, Form2);
    script.At(Form2, [&] {
      QVERIFY((Form2->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
      moved = Form2->pos() + QPoint(-40, 25);
      Form2->move(moved);
    });
    Forward(script, Form2);
    script.At(Form4, [] { Click(Form4, "Button1"); });
    script.At(Form2, [&] { QCOMPARE(Form2->pos(), moved); });
    BackFrom(script, Form2);
    QVERIFY(script.Run());
    QVERIFY((Form1->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
  }

  void fullPassForwardAndBack() {
    // What the windows show for the full pass, from the worked examples of the
    // calculation: core areas 3.1835 and 4.5022, diameters 0.208697 and
    // 0.825053, turns 2529.750971 and 137.986417.
    const std::map<const TForm*, TTexts> shown = {
        {Form2, {{"Edit1", Shown("3", "2")}, {"Edit2", Shown("4", "5")}}},
        {Form4, {{"Edit1", Shown("0", "21")}, {"Edit2", Shown("0", "83")}}},
        {Form5,
         {{"Edit1", Shown("3", "2")},
          {"Edit2", Shown("2529", "8")},
          {"Edit3", Shown("0", "25")},
          {"Edit4", Shown("138", "0")},
          {"Edit5", Shown("0", "90")}}},
    };
    const std::vector<TWizardStop> pass = FullPass();
    TGuiScript script;
    script.At(Form1, [] { QCOMPARE(Entry(Form1, "Edit3")->text(), QStringLiteral("220")); });
    for (const TWizardStop& stop : pass) {
      script.At(stop.window, [&, stop] {
        QCOMPARE(VisibleWindows(), QStringList{stop.window->objectName()});
        if (shown.count(stop.window)) CompareTexts(stop.window, shown.at(stop.window));
        for (const auto& [entry, text] : stop.entries) Type(stop.window, entry, text);
        Click(stop.window, stop.next ? stop.next : stop.back);
      });
    }
    for (auto stop = pass.rbegin() + 1; stop != pass.rend(); ++stop) {
      script.At(stop->window, [&, stop = *stop] {
        QCOMPARE(VisibleWindows(), QStringList{stop.window->objectName()});
        for (const auto& [entry, text] : stop.entries)
          QCOMPARE(Entry(stop.window, entry)->text(), text);
        if (shown.count(stop.window)) CompareTexts(stop.window, shown.at(stop.window));
        if (stop.back) Click(stop.window, stop.back);
      });
    }
    QVERIFY(script.Run());
    QCOMPARE(Entry(Form1, "Edit3")->text(), QStringLiteral("220"));
  }

  void zeroValueMessageOverTheStageWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("zero");
    QTest::newRow("input window, empty current") << "Form1" << QByteArray("Edit2") << "";
    QTest::newRow("core-section window, zero area") << "Form2" << QByteArray("Edit3") << "0";
    QTest::newRow("wire-diameter window, zero secondary wire")
        << "Form4" << QByteArray("Edit4") << "0.0";
    QTest::newRow("former window, blank h") << "Form3" << QByteArray("Edit1") << "   ";
    QTest::newRow("former window, zero insulation") << "Form3" << QByteArray("Edit3") << "0";
  }
  void zeroValueMessageOverTheStageWindow() {
    QFETCH(QString, window);
    QFETCH(QByteArray, entry);
    QFETCH(QString, zero);
    TForm* form = FormNamed(window);
    const TWizardStop stop = StopOf(form);
    TTexts typed;
    TGuiScript script;
    ForwardTo(script, form);
    script.At(form, [&] {
      FillEntries(stop);
      Type(form, entry, zero);
      typed = EntryTexts(form);
      Click(form, stop.next);
    });
    script.At(Form7, [&] {
      QCOMPARE(VisibleWindows(), (QStringList{window, "Form7"}));
      QVERIFY(!form->isEnabled());
      QCOMPARE(Control<QLabel>(Form7, "Label1")->text(),
               QStringLiteral("Величины должны иметь ненулевое значение"));
      Click(Form7, "Button1");
    });
    script.At(form, [&] {
      QCOMPARE(VisibleWindows(), QStringList{window});
      CompareTexts(form, typed);
    });
    BackFrom(script, form);
    QVERIFY(script.Run());
  }

  void noFitMessageThenALargerFormer() {
    TGuiScript script;
    ForwardTo(script, Form3);
    script.At(Form3, [] {
      FillEntries(StopOf(Form3));
      Type(Form3, "Edit1", QStringLiteral("10"));  // the windings build about 12 mm
      Click(Form3, "Button2");
    });
    script.At(Form6, [] {
      QCOMPARE(VisibleWindows(), QStringList{"Form6"});
      QCOMPARE(Control<QLabel>(Form6, "Label1")->text(),
               QStringLiteral("Обмотки не помещаются, выберите другой каркас"));
      Click(Form6, "Button1");
    });
    script.At(Form3, [] {
      QCOMPARE(VisibleWindows(), QStringList{"Form3"});
      CompareTexts(Form3, {{"Edit1", "10"}, {"Edit2", "30"}, {"Edit3", "2"}});
      Type(Form3, "Edit1", QStringLiteral("15"));
      Click(Form3, "Button2");
    });
    script.At(Form5, [] { QCOMPARE(VisibleWindows(), QStringList{"Form5"}); });
    BackFrom(script, Form5);
    QVERIFY(script.Run());
  }

  void errorIsReportedAndTheWindowStays_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("core area beyond 64 bits") << "Form2" << QByteArray("Edit3") << "1e400"
                                              << "Floating point overflow.";
    QTest::newRow("comma in the secondary voltage")
        << "Form1" << QByteArray("Edit1") << "12,5"
        << QStringLiteral("«12,5» — не число. Дробная часть отделяется точкой.");
    QTest::newRow("negative load") << "Form1" << QByteArray("Edit2") << "-2"
                                   << "Invalid floating point operation.";
    QTest::newRow("insulated wire beyond 64 bits") << "Form4" << QByteArray("Edit3") << "1e400"
                                                   << "Floating point overflow.";
    QTest::newRow("former length beyond 64 bits") << "Form3" << QByteArray("Edit2") << "2e308"
                                                  << "Floating point overflow.";
  }
  void errorIsReportedAndTheWindowStays() {
    QFETCH(QString, window);
    QFETCH(QByteArray, entry);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TForm* form = FormNamed(window);
    const TWizardStop stop = StopOf(form);
    TGuiScript script;
    ForwardTo(script, form);
    script.At(form, [&] {
      FillEntries(stop);
      Type(form, entry, text);
      Click(form, stop.next);
    });
    script.AtMessageBox([&](QMessageBox* box) {
      QCOMPARE(box->text(), message);
      QCOMPARE(box->windowTitle(),
               QStringLiteral("ui_navigation_test"));  // this program's file name
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->buttons().size(), 1);
      QCOMPARE(box->standardButtons(), QMessageBox::Ok);
      QCOMPARE(VisibleWindows(), QStringList{window});
      QVERIFY(!form->isEnabled());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    script.At(form, [&] {
      QCOMPARE(VisibleWindows(), QStringList{window});
      QCOMPARE(Entry(form, entry)->text(), text);
      FillEntries(stop);
    });
    BackFrom(script, form);
    QVERIFY(script.Run());
  }

  void escapeAndEnterDoNothing_data() {
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"Form1", "Form2", "Form4", "Form3", "Form5", "Form6", "Form7", "About"})
      QTest::newRow(window) << window;
  }
  void escapeAndEnterDoNothing() {
    QFETCH(QString, window);
    TForm* form = FormNamed(window);
    const QStringList visible = [&] {
      if (window == QLatin1String("Form7")) return QStringList{"Form1", "Form7"};
      if (window == QLatin1String("About")) return QStringList{"Form1", "About"};
      return QStringList{window};
    }();
    TGuiScript script;
    Reach(script, window);
    script.At(form, [&] {
      const TTexts texts = EntryTexts(form);
      QList<QWidget*> controls = form->findChildren<QWidget*>();
      controls.prepend(form);
      for (QWidget* control : controls) {
        if (control != form && !(control->focusPolicy() & Qt::TabFocus)) continue;
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
          QTest::keyClick(control, key);
          QVERIFY2(IsUp(form), qPrintable(control->objectName()));
          QCOMPARE(VisibleWindows(), visible);
        }
      }
      CompareTexts(form, texts);
    });
    Leave(script, window);
    QVERIFY(script.Run());
  }

  void closeRequestFollowsTheChain_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fromWindowSystem");
    QTest::addColumn<QString>("next");
    const std::pair<const char*, const char*> chain[] = {
        {"Form2", "Form1"}, {"Form4", "Form2"}, {"Form3", "Form4"}, {"Form5", "Form3"},
        {"Form6", "Form3"}, {"Form7", "Form1"}, {"About", "Form1"}};
    for (const auto& [window, next] : chain) {
      QTest::addRow("%s, close()", window) << window << false << next;
      QTest::addRow("%s, window system", window) << window << true << next;
    }
  }
  void closeRequestFollowsTheChain() {
    QFETCH(QString, window);
    QFETCH(bool, fromWindowSystem);
    QFETCH(QString, next);
    TForm* form = FormNamed(window);
    TGuiScript script;
    Reach(script, window);
    script.At(form, [&] {
      if (fromWindowSystem)
        form->windowHandle()->close();  // the platform's close request, as a close box sends it
      else
        form->close();
    });
    script.At(FormNamed(next), [&] {
      QCOMPARE(VisibleWindows(), QStringList{next});
      QVERIFY(!form->InModalDisplay());
    });
    Leave(script, next);
    QVERIFY(script.Run());
  }

  void kindPictureSelectsTheKindOfTheCalculation_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cooling");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("rodArea");
    QTest::addColumn<QString>("shellArea");
    // The worked examples of the core estimate, with 220 V on the primary.
    QTest::newRow("step-down, good cooling") << QByteArray("Image1") << 0 << 0 << "12"
                                             << "2" << Shown("3", "2") << Shown("4", "5");
    QTest::newRow("step-up, poor cooling") << QByteArray("Image2") << 1 << 1 << "24"
                                           << "5" << Shown("9", "1") << Shown("12", "9");
    QTest::newRow("step-down autotransformer") << QByteArray("Image3") << 2 << 0 << "127"
                                               << "1" << Shown("5", "7") << Shown("8", "1");
    QTest::newRow("step-up autotransformer") << QByteArray("Image4") << 3 << 0 << "240"
                                             << "2" << Shown("4", "7") << Shown("6", "6");
  }
  // A click on the round mark, where every style takes it: the Windows style
  // lets only the mark and the text take a click, and the text is short.
  static void ClickRadioButton(QWidget* button) {
    const int middle = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
  }

  void kindPictureSelectsTheKindOfTheCalculation() {
    QFETCH(QByteArray, picture);
    QFETCH(int, kind);
    QFETCH(int, cooling);
    QFETCH(QString, voltage);
    QFETCH(QString, current);
    QFETCH(QString, rodArea);
    QFETCH(QString, shellArea);
    TGuiScript script;
    script.At(Form1, [&] {
      Click(Form1, picture);
      QCOMPARE(Form1->RadioGroup1->ItemIndex(), kind);
      QVERIFY(Form1->RadioGroup1->Buttons().at(kind)->isChecked());
      ClickRadioButton(Form1->RadioGroup2->Buttons().at(cooling));
      Type(Form1, "Edit1", voltage);
      Type(Form1, "Edit2", current);
      Click(Form1, "Button1");
    });
    script.At(Form2, [&] {
      CompareTexts(Form2, {{"Edit1", rodArea}, {"Edit2", shellArea}});
      Click(Form2, "Button2");
    });
    script.At(Form1, [] {
      Click(Form1, "Image1");
      ClickRadioButton(Form1->RadioGroup2->Buttons().at(0));
    });
    QVERIFY(script.Run());
    QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
    QCOMPARE(Form1->RadioGroup2->ItemIndex(), 0);
  }

  // Whatever moved the selection and wherever the focus was before, Tab from
  // the load current reaches the selected kind, so that Space there cannot
  // change the kind behind the user's back; Shift+Tab from "Расчёт" comes
  // back to it.
  void tabReachesTheSelectedKind_data() {
    QTest::addColumn<QStringList>(
        "actions");  // controls clicked, or keys pressed where the focus is
    QTest::addColumn<int>("kind");
    QTest::newRow("Image3") << QStringList{"Image3"} << 2;
    QTest::newRow("Image4 after a click on the first kind button")
        << QStringList{"RadioGroup1Item0", "Image4"} << 3;
    QTest::newRow("Image2 after Tab reached the first kind")
        << QStringList{"Image1", "Edit2", "Tab", "Image2"} << 1;
    QTest::newRow("Image2, then Image3") << QStringList{"Image2", "Image3"} << 2;
    QTest::newRow("Image1 after the last kind, an arrow key off the selection")
        << QStringList{"RadioGroup1Item3", "Image1", "Left"} << 0;
  }
  void tabReachesTheSelectedKind() {
    QFETCH(QStringList, actions);
    QFETCH(int, kind);
    const QHash<QString, Qt::Key> keys{{"Tab", Qt::Key_Tab}, {"Left", Qt::Key_Left}};
    const auto focus = [] { return QApplication::focusWidget(); };
    TGuiScript script;
    script.At(Form1, [&] {
      for (const QString& action : actions) {
        if (keys.contains(action))
          QTest::keyClick(focus(), keys.value(action));
        else
          Click(Form1, qPrintable(action));
      }
      QCOMPARE(Form1->RadioGroup1->ItemIndex(), kind);
      QRadioButton* selected = Form1->RadioGroup1->Buttons().at(kind);

      Click(Form1, "Edit2");
      QTest::keyClick(focus(), Qt::Key_Tab);
      QCOMPARE(focus(), selected);
      QTest::keyClick(focus(), Qt::Key_Space);
      QCOMPARE(Form1->RadioGroup1->ItemIndex(), kind);
      QTest::keyClick(focus(), Qt::Key_Tab);
      QCOMPARE(focus(), Form1->Button1);
      QTest::keyClick(focus(), Qt::Key_Backtab);
      QCOMPARE(focus(), selected);

      Click(Form1, "Image1");
      Click(Form1, "Edit1");
    });
    QVERIFY(script.Run());
    QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
  }

  void shownValuesTakeTheSeparatorOfAChangedLocale() {
    const auto changeLocale = [](const QLocale& locale) {
      QLocale::setDefault(locale);
      QEvent changed(QEvent::LocaleChange);
      QCoreApplication::sendEvent(qApp, &changed);
    };
    changeLocale(QLocale(QLocale::Russian, QLocale::Russia));
    TGuiScript script;
    ForwardTo(script, Form2);
    script.At(Form2, [] { CompareTexts(Form2, {{"Edit1", "3,2"}, {"Edit2", "4,5"}}); });
    Forward(script, Form2);
    script.At(Form4, [] { CompareTexts(Form4, {{"Edit1", "0,21"}, {"Edit2", "0,83"}}); });
    BackFrom(script, Form4);
    const bool passed = script.Run();
    changeLocale(QLocale::c());
    QVERIFY(passed);
  }

  void aboutWindowOverTheInputWindow() {
    TGuiScript script;
    script.At(Form1, [] { Click(Form1, "Button2"); });
    script.At(About, [] {
      QCOMPARE(VisibleWindows(), (QStringList{"Form1", "About"}));
      QVERIFY(!Form1->isEnabled());
      About->resize(400, 300);
      QCOMPARE(Control(About, "Panel1")->geometry(), About->rect());
      QCOMPARE(Control(About, "Label2")->pos(), QPoint(64, 72));
      About->resize(268, 162);
      QCOMPARE(Control(About, "Panel1")->geometry(), About->rect());
      About->close();
    });
    script.At(Form1, [] { QCOMPARE(VisibleWindows(), QStringList{"Form1"}); });
    QVERIFY(script.Run());
  }
};

QTEST_MAIN(TNavigationTest)
#include "navigation_test.moc"

// The standard cores that the windows name in their tooltips: under the two
// core-area proposals of the core-section window, the cores that suit each;
// at h and c of the former window, the winding space of the largest standard
// core whose section is not above the core area entered. Shown as a user sees them, for
// the first worked example, and following the record at every showing.
#include <QTest>

#include "GuiScript.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WizardDriver.h"

namespace {

// The first worked example: 12 V, 2 A, step-down, good cooling proposes
// 3.1835 cm² rod-type and 4.5022 cm² shell-type; a core of 3.2 cm² entered.
const QString kShellProposalHint =
    QStringLiteral("Подходят: EI 66 (4,8 см²), EI 75 (6,3 см²), EI 84 (7,8 см²)");
const QString kRodProposalHint =
    QStringLiteral("Стандартных стержневых сердечников в таблицах программы нет");
// EI 48 (2.56 cm²) is the largest not above 3.2 (EI 54's 3.24 is above it,
// and its former would not go into the window of the user's core): window
// 8 mm wide, 24 mm high; h = 8 - 1 - 0.5, c = 24 - 1 - 2 x 1.
const QString kFormerHint = QStringLiteral(
    "Каркас сердечника EI 48 (2,6 см²): h = 6,5 мм, c = 21,0 мм\n(стенка каркаса 1,0 мм, щёчки "
    "по 1,0 мм, зазор по высоте окна 1,0 мм, у крайнего стержня 0,5 мм)");

}  // namespace

class TCoreSuggestionTest : public TRussianUserTest {
  Q_OBJECT

 private slots:
  void firstWorkedExampleAsAUserSeesIt() {
    TGuiScript script;
    ForwardTo(script, Form2);
    script.At(Form2, [] {
      QCOMPARE(ToolTipShownFor(Entry(Form2, "Edit2")), kShellProposalHint);
      QCOMPARE(ToolTipShownFor(Entry(Form2, "Edit1")), kRodProposalHint);
      // The entry itself has no hint: the user types any core.
      QVERIFY(Entry(Form2, "Edit3")->toolTip().isEmpty());
    });
    Forward(script, Form2);
    Forward(script, Form4);
    script.At(Form3, [] {
      QCOMPARE(ToolTipShownFor(Entry(Form3, "Edit1")), kFormerHint);
      QCOMPARE(ToolTipShownFor(Entry(Form3, "Edit2")), kFormerHint);
      QVERIFY(Entry(Form3, "Edit3")->toolTip().isEmpty());
    });
    BackFrom(script, Form3);
    QVERIFY(script.Run());
  }

  void tooltipsFollowTheRecordAtEveryShowing() {
    TGuiScript script;
    ForwardTo(script, Form3);
    script.At(Form3, [] { Click(Form3, StopOf(Form3).back); });
    script.At(Form4, [] { Click(Form4, StopOf(Form4).back); });
    // A core of 0.9 cm² is below the smallest standard one; 120 VA with good
    // cooling proposes 9.6945 cm² shell-type: EI 96 (10.24 cm²) and up.
    script.At(Form2, [] {
      Type(Form2, "Edit3", QStringLiteral("0.9"));
      Click(Form2, StopOf(Form2).back);
    });
    script.At(Form1, [] {
      Type(Form1, "Edit1", QStringLiteral("24"));
      Type(Form1, "Edit2", QStringLiteral("5"));
      Click(Form1, "Button1");
    });
    script.At(Form2, [] {
      QCOMPARE(
          Entry(Form2, "Edit2")->toolTip(),
          QStringLiteral("Подходят: EI 96 (10,2 см²), EI 120 (16,0 см²), EI 150 N (25,0 см²)"));
      Click(Form2, StopOf(Form2).next);
    });
    script.At(Form4, [] {
      FillEntries(StopOf(Form4));
      Click(Form4, StopOf(Form4).next);
    });
    script.At(Form3, [] {
      QCOMPARE(Entry(Form3, "Edit1")->toolTip(),
               QStringLiteral("Стандартный сердечник не подобрать: площадь меньше, чем у "
                              "наименьшего сердечника EI 30 (1,0 см²)"));
      Click(Form3, StopOf(Form3).back);
    });
    script.At(Form4, [] { Click(Form4, StopOf(Form4).back); });
    script.At(Form2, [] {
      FillEntries(StopOf(Form2));
      Click(Form2, StopOf(Form2).back);
    });
    script.At(Form1, [] { FillEntries(StopOf(Form1)); });
    QVERIFY(script.Run());
  }
};

QTEST_MAIN(TCoreSuggestionTest)
#include "core_suggestion_test.moc"

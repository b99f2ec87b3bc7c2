// The winding sheet in the results window's tooltips, as a user sees them:
// the first worked example wound on EI 75 with the standard wires of grade 2.
// Nothing else on the window changes.
#include <QTest>

#include "GuiScript.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "WizardDriver.h"

namespace {

// Worked by hand for 12 V, 2 A on EI 75 (a = b = 25 mm): 1295.2 turns of
// 0.266 mm wire, ⌊0.9 × 34.5 / 0.266⌋ = 116 a layer, so 1296 turns in 12
// layers, 20 in the last; 70.6 turns of 0.989 mm, 31 a layer, 71 turns in 3
// layers, 9 in the last. Lengths, resistances and outputs as the engine's
// own derivation gives them, rounded as shown.
const QString kCoreHint = QStringLiteral("Сердечник EI 75, a × b = 25,0 × 25,0 мм");
const QString kPrimaryTurnsHint =
    QStringLiteral("1296 витков целыми: 12 слоёв по 116 витков, в последнем 20");
const QString kPrimaryWireHint =
    QStringLiteral("Провод 0,224 мм: 152,3 м, 53,4 г;\n66,62 Ом при 20 °C, 81,03 Ом при 75 °C");
const QString kSecondaryTurnsHint = QStringLiteral(
    "71 виток целыми: 3 слоя по 31 витку, в последнем 9\n"
    "Выходное напряжение: 12,05 В без нагрузки, 10,68 В под полной нагрузкой (падение 12,8 %)\n"
    "Под полной нагрузкой напряжение 10,68 В ниже 12 В: вторичной обмотке нужно 80 витков (3 "
    "слоя, 12,1 м провода, 12,12 В под нагрузкой)");
const QString kSecondaryWireHint =
    QStringLiteral("Провод 0,900 мм: 10,7 м, 60,6 г;\n0,290 Ом при 20 °C, 0,353 Ом при 75 °C");

}  // namespace

class TSheetTooltipsTest : public TInputWindowTest {
  Q_OBJECT

  QLocale startLocale_;

 private slots:
  void init() {
    ExpectInputWindowAlone();
    ChangeLocale(QLocale(QLocale::Russian, QLocale::Russia));
  }
  void cleanup() { ChangeLocale(startLocale_); }

  void firstWorkedExampleOnEi75() {
    TGuiScript script;
    script.At(Form1, [] {
      FillEntries(StopOf(Form1));
      Click(Form1, StopOf(Form1).next);
    });
    script.At(Form2, [] {
      Type(Form2, "Edit3", QStringLiteral("6.25"));
      Click(Form2, StopOf(Form2).next);
    });
    script.At(Form4, [] {
      Type(Form4, "Edit3", QStringLiteral("0.266"));
      Type(Form4, "Edit4", QStringLiteral("0.989"));
      Click(Form4, StopOf(Form4).next);
    });
    script.At(Form3, [] {
      Type(Form3, "Edit1", QStringLiteral("11"));
      Type(Form3, "Edit2", QStringLiteral("34.5"));
      Click(Form3, StopOf(Form3).next);
    });
    script.At(Form5, [] {
      QCOMPARE(ToolTipShownFor(Entry(Form5, "Edit1")), kCoreHint);
      QCOMPARE(ToolTipShownFor(Entry(Form5, "Edit2")), kPrimaryTurnsHint);
      QCOMPARE(ToolTipShownFor(Entry(Form5, "Edit3")), kPrimaryWireHint);
      QCOMPARE(ToolTipShownFor(Entry(Form5, "Edit4")), kSecondaryTurnsHint);
      QCOMPARE(ToolTipShownFor(Entry(Form5, "Edit5")), kSecondaryWireHint);
      // The fields themselves show what they always showed.
      QCOMPARE(Entry(Form5, "Edit2")->text(), QStringLiteral("1295,2"));
      QCOMPARE(Entry(Form5, "Edit4")->text(), QStringLiteral("70,6"));
    });
    BackFrom(script, Form5);
    QVERIFY(script.Run());
  }
};

QTEST_MAIN(TSheetTooltipsTest)
#include "sheet_tooltips_test.moc"

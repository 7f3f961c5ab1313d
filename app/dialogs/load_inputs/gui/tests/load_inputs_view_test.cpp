/*
 * Drives the real dialogs with simulated keys and clicks, then checks both the boxes and the logic
 * behind them.
 */
#include "load_inputs_views.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LoadInputsView, LoadCombFieldsTakeTwoDecimalsAndNoMinus) {
  frmLoadComb form;
  frmLoadCombView view(form, nullptr);
  view.show();
  QLineEdit* wind = view.field(frmLoadComb::txtServWind);
  wind->clear();
  // The minus is refused, "12.34" goes in, and the 5 is dropped as a third decimal.
  QTest::keyClicks(wind, "-12.345");
  EXPECT_EQ(wind->text(), "12.34");
  EXPECT_EQ(form.text[frmLoadComb::txtServWind], "12.34");
  view.cmdDone()->click();
  EXPECT_TRUE(form.isGenerate);
  EXPECT_FALSE(view.isVisible());
}

TEST(LoadInputsView, LoadCombCloseBoxGeneratesNothing) {
  frmLoadComb form;
  frmLoadCombView view(form, nullptr);
  view.show();
  view.close();
  EXPECT_FALSE(form.isGenerate);
}

TEST(LoadInputsView, PulseFieldsFilterByTheirOwnText) {
  PulseMinTemp = -5;
  PulseNumVibr = 3;
  dlgPulseInputPrm dlg;
  dlg.Form_Load();
  dlgPulseInputPrmView view(dlg, nullptr);
  view.show();
  EXPECT_EQ(view.field(dlgPulseInputPrm::txtMintemp)->text(), "-5");
  QLineEdit* vibr = view.field(dlgPulseInputPrm::txtVibr);
  // Puts the cursor behind the "3": the 1 gives "31", the point is refused and the 5 gives "315".
  vibr->setCursorPosition(1);
  QTest::keyClicks(vibr, "1.5");
  EXPECT_EQ(vibr->text(), "315");
  view.cmdOK()->click();
  EXPECT_EQ(PulseNumVibr, 315);
  EXPECT_TRUE(dlg.Confirmed());
}

}  // namespace

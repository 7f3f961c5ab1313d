// The loading-condition dialogs run modal: each run ends when its buttons hide the dialog or its
// close box ends it, and leaves in the logic what the user typed and chose.
#include "loading_condition_dialogs_view.h"

#include "load_combination.h"
#include "load_inputs_views.h"
#include "rep_load.h"
#include "repeat_views.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Plays the user once the modal dialog of type View is up; a dialog that never comes up
// fails the test instead of leaving the run waiting.
template <typename View>
void whenShown(const std::function<void(View&)>& user) {
  QTimer::singleShot(0, [user] {
    auto* view = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    auto* shown = dynamic_cast<View*>(view);
    if (!shown) {
      ADD_FAILURE() << "no modal dialog";
      if (view) view->reject();
      return;
    }
    user(*shown);
  });
}

TEST(LoadingConditionDialogs, WindAndIceEndsWithDoneOrItsCloseBox) {
  frmLoadComb done;
  whenShown<frmLoadCombView>([](frmLoadCombView& v) {
    v.field(frmLoadComb::txtStrnWind)->clear();
    QTest::keyClicks(v.field(frmLoadComb::txtStrnWind), "-90.5");
    v.field(frmLoadComb::txtServVelPress)->clear();
    QTest::keyClicks(v.field(frmLoadComb::txtServVelPress), "12");
    v.cmdDone()->click();
  });
  LoadingConditionDialogsView dialogs(nullptr);
  dialogs.ShowLoadComb(done);
  EXPECT_TRUE(done.isGenerate);
  EXPECT_EQ(done.text[frmLoadComb::txtStrnWind], "90.5");  // no minus sign
  EXPECT_EQ(done.text[frmLoadComb::txtServVelPress], "12");
  EXPECT_EQ(done.text[frmLoadComb::txtServIce], "0");

  frmLoadComb closed;
  whenShown<frmLoadCombView>([](frmLoadCombView& v) { v.close(); });
  RunLoadComb(closed, nullptr);
  EXPECT_FALSE(closed.isGenerate);
}

TEST(LoadingConditionDialogs, RepeatLoadingCaseStaysOpenUntilAnIncrementBelow360) {
  ScriptedPrompter prompter;
  dlgRepLoad dlg(prompter);
  dlg.NumOfLCs = 4;
  dlg.CurLC = 2;
  dlg.Form_Load();
  whenShown<dlgRepLoadView>([](dlgRepLoadView& v) {
    QTest::keyClicks(v.txtTimes(), "3");
    QTest::keyClicks(v.txtInc(), "360");
    v.OKButton()->click();  // refused: the dialog stays
    EXPECT_TRUE(v.isVisible());
    v.txtInc()->clear();
    QTest::keyClicks(v.txtInc(), "45");
    v.cbDefTitle()->setChecked(true);
    v.OKButton()->click();
  });
  LoadingConditionDialogsView dialogs(nullptr);
  dialogs.ShowRepLoad(dlg);
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_EQ(dlg.Copies(), 3);
  EXPECT_EQ(dlg.Increment(), 45.0f);
  EXPECT_EQ(dlg.LoadCase(), 2);
  EXPECT_TRUE(dlg.cbDefTitle);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Wind Azimuth Increment can not be bigger than 360"}));

  dlgRepLoad cancelled(prompter);
  cancelled.NumOfLCs = 1;
  cancelled.CurLC = 1;
  cancelled.Form_Load();
  whenShown<dlgRepLoadView>([](dlgRepLoadView& v) {
    QTest::keyClicks(v.txtTimes(), "2");
    QTest::keyClicks(v.txtInc(), "30");
    v.close();
  });
  RunRepLoad(cancelled, nullptr);
  EXPECT_FALSE(cancelled.Confirmed());
}

}  // namespace

/*
 * Runs the standard dialog once for each way of ending it and checks the return value, the tag and
 * the selection left in the logic object. Each case builds a fresh dlgStandard and queues a
 * zero-delay timer before the modal run starts. The timer then fires inside the dialog's own event
 * loop, drives the view and ends it, which lets RunStandardDialog return to the checks.
 */
#include "standard_dialog_view.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The dialog as its callers run it: loaded, preset, one option disabled, then shown modal.
TEST(StandardDialogView, EndsWithTheTagItsLogicGives) {
  struct Case {
    const char* how;
    bool accepted;
    const char* tag;
    int selected;
  };
  // Option 2 is preset, so 2 is expected wherever nothing else is picked; "pick" expects 6. Close
  // gives "-1", while Cancel and Esc give "0".
  const Case cases[] = {{"ok", true, "1", 2},    {"pick", true, "1", 6},  {"cancel", false, "0", 2},
                        {"esc", false, "0", 2},  {"close", false, "-1", 2}};
  for (const Case& c : cases) {
    dlgStandard dlg;
    dlg.Form_Load();
    dlg.Select(2);
    dlg.opStandard[4].Enabled = false;
    const std::string how = c.how;
    // The locals captured by reference are still alive when this runs, because RunStandardDialog
    // blocks below.
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<dlgStandardView*>(QApplication::activeModalWidget());
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->windowTitle(), "Select Standard");
      EXPECT_TRUE(view->opStandard(2)->isChecked());
      EXPECT_EQ(view->opStandard(7)->text(), "TIA-222-H");
      EXPECT_FALSE(view->opStandard(4)->isEnabled());
      if (how == "pick") {
        view->opStandard(6)->click();
        EXPECT_FALSE(view->opStandard(2)->isChecked());
      }
      if (how == "ok" || how == "pick") QTest::mouseClick(view->OKButton(), Qt::LeftButton);
      if (how == "cancel") QTest::mouseClick(view->CancelButton(), Qt::LeftButton);
      if (how == "esc") QTest::keyClick(view->opStandard(2), Qt::Key_Escape);
      if (how == "close") view->close();
    });
    EXPECT_EQ(RunStandardDialog(nullptr, dlg), c.accepted) << c.how;
    EXPECT_EQ(dlg.Tag, c.tag) << c.how;
    EXPECT_EQ(dlg.Selected(), c.selected) << c.how;
  }
}

}  // namespace

/*
 * Works the project dialog as a user would, by keys, clicks and focus moves, and checks that its
 * widgets and the logic object behind them agree. The fixture writes the data files, loads the
 * logic from them, and leaves the window to show(), so a test can preset the logic in between.
 * Widgets are found by the address of the logic state they display. The logic's messages are read
 * back from the scripted prompter. Tests that open a modal window queue their actions on a timer
 * first, because the call that opens it blocks until it closes.
 */
#include "new_project_dialog_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

#include "county_record_bytes.h"
#include "help_browser_view.h"
#include "help_fixture.h"
#include "indian_map_view.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "tower_plan_picture.h"
#include "typed_letters.h"

namespace {

// Takes the request to show county notes and does nothing, so no further window opens during a
// test.
struct NoNotesWindow : CountyNotesWindow {
  void ShowCountyNotes(const std::string&, const std::string&) override {}
};

struct ProjectDialogView : ::testing::Test {
  ProjectDialogView() {
    // The data files must be in the folder before Form_Load. The 100 in this record is the value
    // that SiteValueBoxes[1] shows in the tests below.
    dir.write("County.txt", CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "1"));
    dir.write("Country.lst", "Canada\nUnited States\n");
    dlg.Form_Load(false);
    dlg.txtWorkspace.Text = platform::FromPath(dir.path()) + "/";
  }
  // The window on screen, as the set-up flow shows it.
  dlgOpenNewPrjView& show() {
    // The window is built here and not in the constructor, so that states a test sets beforehand
    // are there when it is first filled.
    view = std::make_unique<dlgOpenNewPrjView>(dlg, nullptr);
    view->FinishLoad();
    view->show();
    view->activateWindow();
    // Focus checks need an active window, as a widget in an inactive one does not report that it
    // has the focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    return *view;
  }
  template <typename W>
  W* widget(const void* state) {
    // The key is the address of the state, not its value, so it must be the very member of the
    // dialog the view was built on.
    W* w = view->Widget<W>(state);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Replaces a box's content by key presses alone, so that the view's key filters and edit
  // handlers run as they do for a user; setting the text directly would pass the filters by.
  void type(const void* state, const QString& text) {
    auto* box = widget<QLineEdit>(state);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeLetters(box, text);
  }

  // The order of these members matters: dlg is built from the four above it, and view, declared
  // last, is destroyed first, while the dlg it refers to still exists.
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  NoNotesWindow notes;
  bool considerKa = false;
  dlgOpenNewPrj dlg{platform::FromPath(dir.path()) + "/", 0, considerKa, prompter, notes};
  std::unique_ptr<dlgOpenNewPrjView> view;
};

// Tab from the name passes over the read-only workspace box to the title, where the typed text goes.
TEST_F(ProjectDialogView, TabFromTheNameGoesToTheTitle) {
  show();
  QLineEdit* name = widget<QLineEdit>(&dlg.txtPrjName);
  name->setFocus();
  QTest::keyClicks(name, "Mast");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(&dlg.txtPrjTitle));
  QTest::keyClicks(QApplication::focusWidget(), "Hill top");
  EXPECT_EQ(dlg.txtPrjTitle.Text, "Hill top");
  // The unchanged workspace shows that none of the typed text went into the box that Tab passed
  // over.
  EXPECT_EQ(dlg.txtWorkspace.Text, platform::FromPath(dir.path()) + "/");
  // Back again with Shift+Tab, past the workspace.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), name);
}

// A name takes the letters of the program's code page as typed ("ä" is 0xE4 there); a letter
// beyond it is refused as it is typed, with a message naming it, and the name stays as it was.
TEST_F(ProjectDialogView, RealInputNonAsciiLettersBeyondTheCodePageAreRefusedAsTyped) {
  show();
  QLineEdit* name = widget<QLineEdit>(&dlg.txtPrjName);
  name->setFocus();
  TypeLetters(name, QString::fromUtf8("M\u00e4st"));
  // The widget holds Unicode, the logic one byte for each letter, hence the two spellings of the
  // same name in this test.
  EXPECT_EQ(dlg.txtPrjName.Text, "M\xE4st");
  // Must exist before the refused letter is typed, as the message that letter raises is read from
  // it.
  AnsweredBoxes boxes;
  TypeLetters(name, QString::fromUtf8("\u03a9"));
  ASSERT_EQ(boxes.told().size(), 1);
  EXPECT_TRUE(boxes.told().front().contains(QString::fromUtf8("\"\u03a9\""))) << boxes.told().front().toStdString();
  EXPECT_EQ(name->text(), QString::fromUtf8("M\u00e4st"));
  EXPECT_EQ(dlg.txtPrjName.Text, "M\xE4st");
  // Typing goes on after the refusal at the same place: the blank and the 2 are added to the name
  // that was kept.
  TypeLetters(name, " 2");
  EXPECT_EQ(dlg.txtPrjName.Text, "M\xE4st 2");
}

TEST_F(ProjectDialogView, TabsAndControlsFollowTheLogic) {
  show();
  QTabWidget* tabs = view->SSSet();
  ASSERT_EQ(tabs->count(), 4);
  const char* captions[] = {"Main", "Project ID", "Parameters", "Tower Orientation"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs->tabText(i), captions[i]);
  EXPECT_EQ(view->windowTitle(), "New Project");
  EXPECT_EQ(widget<QComboBox>(&dlg.cbWindZ)->count(), 6);
  EXPECT_EQ(widget<QComboBox>(&dlg.Site.cbCountry)->currentText(), "United States");
  EXPECT_EQ(widget<QLineEdit>(&dlg.Site.SiteValueBoxes[1])->text(), "100");
  EXPECT_EQ(view->dtpDateBuilt()->date(), QDate::currentDate());
  EXPECT_EQ(view->dtpDateBuilt()->displayFormat(), "dd MMM yyyy");
  EXPECT_TRUE(widget<QRadioButton>(&dlg.optwindflag[0])->isChecked());

  // A name alone does not enable OK; a tower type does, and brings its coefficients.
  EXPECT_FALSE(view->OKButton()->isEnabled());
  // With the name in place the tower type is the one thing still lacking, so the check after the
  // click below shows that the type is what enables OK.
  QTest::keyClicks(widget<QLineEdit>(&dlg.txtPrjName), "Mast");
  EXPECT_EQ(dlg.txtPrjName.Text, "Mast");
  EXPECT_FALSE(view->OKButton()->isEnabled());
  widget<QRadioButton>(&dlg.opTowerType[2])->click();
  EXPECT_TRUE(view->OKButton()->isEnabled());
  EXPECT_EQ(widget<QLineEdit>(&dlg.txtKdStr)->text(), "0.95");
  EXPECT_EQ(widget<QCheckBox>(&dlg.chbFromDat)->text(), "from Torvale(.DAT) or RISATower/TNX(.ERI)files ");
  widget<QRadioButton>(&dlg.opTowerType[0])->click();
  EXPECT_FALSE(widget<QRadioButton>(&dlg.opTowerType[2])->isChecked());
  EXPECT_EQ(widget<QLineEdit>(&dlg.txtKdAp)->text(), "0.85");

  // Metric: the captions and H follow; a blank name disables OK again.
  tabs->setCurrentIndex(2);
  auto* units = widget<QComboBox>(&dlg.cbUnits);
  // These two are set in the logic, not on screen. The widgets take them up when the window is
  // refreshed after the units event that follows.
  dlg.Site.cbTopoCateg.Select(2);
  dlg.Site.txtH.Text = "10";
  // Qt sends activated just for a user's choice, not for setCurrentIndex, so the signal is emitted
  // by hand.
  emit units->activated(1);
  EXPECT_EQ(widget<QLabel>(&dlg.lUnits[0])->text(), "m/sec");
  EXPECT_EQ(widget<QLabel>(&dlg.Site.lUnitsH)->text(), "(m)");
  // 10 ft is 3.048 m, shown with two decimals as 3.05; the wind speed below keeps three, 100 mph
  // being 44.704 m/s.
  EXPECT_EQ(widget<QLineEdit>(&dlg.Site.txtH)->text(), "3.05");
  EXPECT_EQ(widget<QLineEdit>(&dlg.Site.SiteValueBoxes[1])->text(), "44.704");
  // Two blanks are text in the box but do not count as a name.
  type(&dlg.txtPrjName, "  ");
  EXPECT_FALSE(view->OKButton()->isEnabled());
}

TEST_F(ProjectDialogView, KeyFiltersAndEditsReachTheLogic) {
  dlg.txtImporFact.Enabled = true;  // as the set-up flow enables it for a standard
  show();
  // All flags start true so that each one an edit clears can be seen.
  dlg.PrjFlags = {true, true, true, true, true, true, true};
  struct Case {
    // The address serves twice: to find the widget, and cast back to ControlState to read the
    // logic's text. A void pointer carries no type, so an entry must point at a ControlState.
    const void* state;
    const char* typed;
    const char* shown;
  };
  // Each box has its own filter, and a refused key is dropped while the rest go in. The Kd loses
  // its letters, the importance factor its comma, the temperature its third decimal, and the
  // rotation step its point, so 1.5 becomes 15. The name keeps everything.
  const Case cases[] = {{&dlg.txtKdStr, "a0.7x", "0.7"},
                        {&dlg.txtImporFact, "1,2", "12"},
                        {&dlg.txtDesignTemp, "-12.345", "-12.34"},
                        {&dlg.Orientation.txtRotStep, "1.5", "15"},
                        {&dlg.txtPrjName, "Mast-1", "Mast-1"}};
  for (const Case& c : cases) {
    type(c.state, c.typed);
    EXPECT_EQ(widget<QLineEdit>(c.state)->text(), c.shown) << c.typed;
    EXPECT_EQ(static_cast<const ControlState*>(c.state)->Text, c.shown) << c.typed;
  }
  // The Kd edit cleared the import flag alone; the importance factor the calculation flags.
  EXPECT_FALSE(dlg.PrjFlags.NotImporWasSaved);
  EXPECT_FALSE(dlg.PrjFlags.HadLoadCalc);
  EXPECT_TRUE(dlg.PrjFlags.LoadCalcIsOk);
  // "Unknown Date " by a click on its label, the date by the picker.
  view->SSSet()->setCurrentIndex(1);
  // Setting a date also selects the first of the two options, so the click on the label below has
  // a choice to change.
  view->dtpDateBuilt()->setDate(QDate(2001, 2, 3));
  // The logic keeps the date as year-month-day, whatever format the picker displays.
  EXPECT_EQ(dlg.dtpDateBuilt, "2001-02-03");
  EXPECT_TRUE(dlg.rbtnDateBuilt[0].Value);
  QTest::mouseClick(view->lblUnknownDateBuilt(), Qt::LeftButton);
  EXPECT_TRUE(dlg.rbtnDateBuilt[1].Value);
  EXPECT_TRUE(widget<QRadioButton>(&dlg.rbtnDateBuilt[1])->isChecked());
  EXPECT_FALSE(widget<QRadioButton>(&dlg.rbtnDateBuilt[0])->isChecked());
}

TEST_F(ProjectDialogView, OkRefusesAKdOfOneAndAHalfWithTheLogicsMessage) {
  show();
  QTest::keyClicks(widget<QLineEdit>(&dlg.txtPrjName), "Mast");
  widget<QRadioButton>(&dlg.opTowerType[1])->click();
  type(&dlg.txtKdStr, "1.5");
  QTest::mouseClick(view->OKButton(), Qt::LeftButton);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "The value is wrong.Input the value between 0 and 1");
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(dlg.Tag, "0");
  // The refusal brings up the tab that holds the wrong value, then focuses the box and selects its
  // text, so the next key typed replaces it.
  EXPECT_EQ(view->SSSet()->currentIndex(), 2);
  auto* kd = widget<QLineEdit>(&dlg.txtKdStr);
  EXPECT_TRUE(kd->hasFocus());
  EXPECT_EQ(kd->selectedText(), "1.5");
  // 1 passes, and OK hides the window with the tag "1".
  type(&dlg.txtKdStr, "1");
  QTest::mouseClick(view->OKButton(), Qt::LeftButton);
  // Still one prompt, the earlier one: the upper limit itself passes without a message.
  EXPECT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(dlg.Tag, "1");
  EXPECT_FALSE(view->isVisible());
}

// The import box says it takes .DAT and RISA Tower files; a TsTower file typed in anyway is
// refused at OK.
TEST_F(ProjectDialogView, AnImportOfAKindNotTakenIsRefusedAtOk) {
  show();
  QTest::keyClicks(widget<QLineEdit>(&dlg.txtPrjName), "Mast");
  widget<QRadioButton>(&dlg.opTowerType[1])->click();
  auto* fromFile = widget<QCheckBox>(&dlg.chbFromDat);
  // The caption depends on the tower type: this one names TSTower files, while type 2 in the test
  // above does not.
  EXPECT_EQ(fromFile->text(), "from Torvale(.DAT), RISATower/TNX(.ERI) or TSTower files");
  // The click goes near the left edge, where the check mark is. The middle of a box wider than its
  // caption can lie outside the part that reacts.
  QTest::mouseClick(fromFile, Qt::LeftButton, {}, QPoint(4, fromFile->height() / 2));
  ASSERT_TRUE(dlg.chbFromDat.Value);
  // The file does exist, so the message expected below comes from its kind and not from a wrong
  // path.
  type(&dlg.txtFileName, QString::fromStdString(dir.write("site.txt", "UnitsSystem=US\n")));
  QTest::mouseClick(view->OKButton(), Qt::LeftButton);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "File or Path doesn't exist.");
  EXPECT_EQ(prompter.prompts()[0].title, "Wrong file/path");
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(dlg.Tag, "0");
}

TEST_F(ProjectDialogView, LeavingKaMaximumAtAFifthOfItsLowerLimitTakesTheFocusBack) {
  show();
  view->SSSet()->setCurrentIndex(2);
  view->activateWindow();
  auto* ka = widget<QLineEdit>(&dlg.txtKaMax);
  ka->setFocus();
  type(&dlg.txtKaMax, "0.05");
  // Moving the focus away is what starts the check; typing 0.05, which is below the limit of 0.1,
  // raised nothing by itself.
  widget<QLineEdit>(&dlg.txtKdAp)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "The value is wrong.Input the value between 0.1 and 1");
  // Lets queued events run first, so that a focus change still waiting in the queue is done before
  // the check.
  QApplication::processEvents();
  EXPECT_TRUE(ka->hasFocus());
  EXPECT_EQ(ka->selectedText(), "0.05");
}

// The pixel of the middle of face i (from vertex i to the next) of the plan on screen.
QPoint faceMiddle(const TowerPlanPicture& picture, const modPicBoxDraw::PlanDrawing& plan, size_t face) {
  // Corners count from 1, so four faces make a list of five entries. Face 3 runs from entry 3 to
  // 4; face 4 would end at entry 5, which equals the size, and so wraps to entry 1.
  const auto& v = plan.TowerPlanVertices;
  const auto& a = v[face];
  const auto& b = v[face + 1 == v.size() ? 1 : face + 1];
  return picture.ToPixel({(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}).toPoint();
}

// Counts the reddish pixels in a square of 7 by 7 around the point, leaving out what falls off the
// image. The margin and the loose colour limits still find a line that is a pixel off or softened
// at its edges.
int redPixelsNear(const QImage& image, QPoint point) {
  int red = 0;
  for (int y = point.y() - 3; y <= point.y() + 3; ++y)
    for (int x = point.x() - 3; x <= point.x() + 3; ++x)
      if (image.rect().contains(x, y)) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++red;
      }
  return red;
}

TEST_F(ProjectDialogView, AClickOnTheOrientationPlanSelectsThatFace) {
  // Set before show(), so the plan is already square when the window first draws it.
  dlg.Orientation.txtFaces.Text = "4";
  show();
  view->SSSet()->setCurrentIndex(3);
  TowerPlanPicture* picture = view->picView();
  const modPicBoxDraw::PlanDrawing& plan = dlg.Orientation.Plan;
  ASSERT_EQ(plan.TowerPlanVertices.size(), 5u);
  // The first face, the top one, is selected and drawn red; the third is not.
  EXPECT_EQ(widget<QLineEdit>(&dlg.Orientation.txtOrient)->text(), "270");
  QImage image = picture->grab().toImage();
  EXPECT_GT(redPixelsNear(image, faceMiddle(*picture, plan, 1)), 0);
  EXPECT_EQ(redPixelsNear(image, faceMiddle(*picture, plan, 3)), 0);

  // The bottom face, drawn from right to left, points east from its first vertex.
  QTest::mouseClick(picture, Qt::LeftButton, {}, faceMiddle(*picture, plan, 3));
  // A face has no mark of its own: it is selected when the corners at both its ends are, here 3
  // and 4.
  EXPECT_TRUE(plan.TowerPlanVertices[3].Selected && plan.TowerPlanVertices[4].Selected);
  EXPECT_FALSE(plan.TowerPlanVertices[1].Selected);
  EXPECT_EQ(widget<QLineEdit>(&dlg.Orientation.txtOrient)->text(), "90");
  // The grabbed image is a copy, so it has to be taken again to see the new selection.
  image = picture->grab().toImage();
  EXPECT_GT(redPixelsNear(image, faceMiddle(*picture, plan, 3)), 0);
  EXPECT_EQ(redPixelsNear(image, faceMiddle(*picture, plan, 1)), 0);

  // Rotating by the step, and typing an orientation with Enter.
  QTest::mouseClick(view->cmdRotLeft(), Qt::LeftButton);
  // A turn to the left reads as 350, not as a negative angle.
  EXPECT_EQ(widget<QLineEdit>(&dlg.Orientation.txtRot)->text(), "350");
  type(&dlg.Orientation.txtOrient, "400");
  QTest::keyClick(widget<QLineEdit>(&dlg.Orientation.txtOrient), Qt::Key_Return);
  // Too large an angle is cut to the limit and not taken round the circle: 400 gives 360, not 40.
  EXPECT_EQ(widget<QLineEdit>(&dlg.Orientation.txtOrient)->text(), "360");
}

TEST_F(ProjectDialogView, AFaceCountOutOfRangeWarnsAtEnter) {
  show();
  view->SSSet()->setCurrentIndex(3);
  type(&dlg.Orientation.txtFaces, "35");
  EXPECT_TRUE(prompter.prompts().empty());  // digits do not check
  QTest::keyClick(widget<QLineEdit>(&dlg.Orientation.txtFaces), Qt::Key_Return);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  // Both limits are excluded, so 35 is refused and 34 would be the largest count that fits the
  // message.
  EXPECT_EQ(prompter.prompts()[0].text, "Number of Faces parameter has to be greater than 2 and less than 35.");
  EXPECT_EQ(widget<QLineEdit>(&dlg.Orientation.txtFaces)->selectedText(), "35");
}

TEST_F(ProjectDialogView, ANumberBeyondRangeEndsTheEventWithTheStandardMessage) {
  show();
  view->SSSet()->setCurrentIndex(3);
  // A number of 400 nines is beyond what a double can hold, about 1.8e308, so turning the text
  // into a number overflows.
  type(&dlg.Orientation.txtFaces, QString(400, '9'));
  QTest::keyClick(widget<QLineEdit>(&dlg.Orientation.txtFaces), Qt::Key_Return);
  ASSERT_FALSE(prompter.prompts().empty());
  EXPECT_EQ(prompter.prompts().back().text, "Error 6 (Overflow) in procedure KeyPress of Form dlgOpenNewPrj");
  // The error ends just the key event; the dialog stays up.
  EXPECT_TRUE(view->isVisible());
}

// The picker runs modal; the test picks on the map once it is up.
void pickOnMapWhenShown(ColourValue colour) {
  QTimer::singleShot(0, [colour] {
    auto* map = dynamic_cast<dlgIndianMapView*>(QApplication::activeModalWidget());
    ASSERT_NE(map, nullptr);
    const QImage& image = map->MapImage();
    const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == wanted) return map->DoubleClickAt({x, y});
    // Without a matching pixel the picker must still be closed, or its modal loop would never end
    // and the test would hang.
    map->close();
    FAIL() << "no pixel of the colour " << colour;
  });
}

TEST_F(ProjectDialogView, TheWindMapButtonSelectsThePickedZone) {
  show();
  view->SSSet()->setCurrentIndex(1);
  auto* zone = widget<QComboBox>(&dlg.cbWindZ);
  // The colour is what chooses the zone: pure blue is zone 1 on the map, and the orange used next
  // is zone 6.
  pickOnMapWhenShown(RGB(0, 0, 255));
  QTest::mouseClick(view->WindZoneButton(), Qt::LeftButton);
  EXPECT_EQ(zone->currentText(), "1 - 33 m/s");
  pickOnMapWhenShown(RGB(255, 128, 64));
  QTest::mouseClick(view->WindZoneButton(), Qt::LeftButton);
  EXPECT_EQ(zone->currentText(), "6 - 55 m/s");
  // Closed without a pick: the zone stays.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  QTest::mouseClick(view->WindZoneButton(), Qt::LeftButton);
  EXPECT_EQ(zone->currentText(), "6 - 55 m/s");
  EXPECT_TRUE(view->isVisible());
}

// How the dialog ends: its result, its tag, and the logic's values left as the user left them.
TEST_F(ProjectDialogView, OkCancelEscAndTheCloseBoxEndTheDialog) {
  struct Case {
    const char* how;
    bool accepted;
    const char* tag;
  };
  // Just OK gives a true result. Cancel and Esc leave the same tag, while the close box leaves one
  // of its own.
  const Case cases[] = {{"ok", true, "1"}, {"cancel", false, "0"}, {"esc", false, "0"}, {"close", false, "-1"}};
  for (const Case& c : cases) {
    // Each way of ending gets a fresh dialog and prompter, so no tag, text or message carries over
    // from the case before.
    ScriptedPrompter local;
    bool ka = false;
    dlgOpenNewPrj d(platform::FromPath(dir.path()) + "/", 0, ka, local, notes);
    d.Form_Load(false);
    d.txtWorkspace.Text = platform::FromPath(dir.path()) + "/";
    d.txtPrjTitle.Text = "Old title";
    const std::string how = c.how;
    // Queued before RunProjectDialog, which blocks until the dialog ends. The captured references
    // hold because the lambda runs inside that call, while the locals of this pass still exist.
    QTimer::singleShot(0, [&] {
      auto* v = dynamic_cast<dlgOpenNewPrjView*>(QApplication::activeModalWidget());
      ASSERT_NE(v, nullptr);
      QTest::keyClicks(v->Widget<QLineEdit>(&d.txtPrjName), "P");
      v->Widget<QRadioButton>(&d.opTowerType[0])->click();
      if (how == "ok") QTest::mouseClick(v->OKButton(), Qt::LeftButton);
      if (how == "cancel") QTest::mouseClick(v->CancelButton(), Qt::LeftButton);
      if (how == "esc") QTest::keyClick(v->Widget<QLineEdit>(&d.txtPrjName), Qt::Key_Escape);
      if (how == "close") v->close();
    });
    EXPECT_EQ(RunProjectDialog(nullptr, d), c.accepted) << c.how;
    EXPECT_EQ(d.Tag, c.tag) << c.how;
    EXPECT_FALSE(d.Visible) << c.how;
    // What was typed stays in the logic even after a cancel, so a caller has to go by the result
    // and not by the values.
    EXPECT_EQ(d.txtPrjName.Text, "P") << c.how;
    EXPECT_EQ(d.txtPrjTitle.Text, "Old title") << c.how;
    EXPECT_TRUE(d.opTowerType[0].Value) << c.how;
    EXPECT_EQ(d.CurUnits, how == "close" ? "" : "I") << c.how;
    EXPECT_TRUE(local.prompts().empty()) << c.how;
  }
}

TEST_F(ProjectDialogView, PropertiesModeLocksTheNameAndShowsTheStandard) {
  // Properties mode is nothing but logic states set before the window is built; the view has to
  // turn them into a locked name, a visible standard and a hidden tab.
  dlg.Caption = "Project Properties";
  dlg.frOldPrj.Visible = true;
  dlg.txtStandard.Text = "TIA-222-G";
  dlg.TabVisible[2] = false;
  show();
  EXPECT_EQ(view->windowTitle(), "Project Properties");
  EXPECT_TRUE(widget<QLineEdit>(&dlg.txtPrjName)->isReadOnly());
  EXPECT_EQ(widget<QLineEdit>(&dlg.txtStandard)->text(), "TIA-222-G");
  EXPECT_TRUE(widget<QLineEdit>(&dlg.txtStandard)->isVisible());
  EXPECT_FALSE(widget<QRadioButton>(&dlg.opTowerType[0])->isVisible());
  EXPECT_FALSE(view->SSSet()->isTabVisible(2));
}

TEST_F(ProjectDialogView, TheHelpStripShowsEachTabsTopicAndOpensWithTheButton) {
  EditionFolder ed("project_dialog_view");
  ed.write("Help/Help.htm",
           "<html><body>\n<h1>Guide</h1>\n<h2><a name=\"NewMain\">New</a></h2><p>main page</p>\n"
           "<h2><a name=\"NewId\">Id</a></h2><p>id page</p>\n<h1>End</h1>\n</body></html>");
  // Each line ties a topic to its page name and to an anchor in Help.htm: new_id and NewId lead to
  // the section with "id page", which ends up in TempFiles/new_id.htm.
  ed.write("Help/IDHelp.txt", "11,x,new_main,NewMain,x\n12,x,new_id,NewId,x\n");
  modBringHelpPart::HelpDocument help(ed.path());
  help.HelpPanelOn = true;
  dlg.Form_Load(true);
  // Built by hand because show() passes no help document, and without one this test would have no
  // strip to check.
  view = std::make_unique<dlgOpenNewPrjView>(dlg, nullptr, &help);
  view->FinishLoad();
  view->show();
  DialogHelpStrip& strip = *view->HelpStrip();
  // The first tab's topic is already prepared while the strip is still closed; the button just
  // shows it.
  EXPECT_EQ(strip.HelpPagePath, ed.path() + "/Help/TempFiles/new_main.htm");
  EXPECT_TRUE(view->cmdHelp()->isVisible());
  EXPECT_FALSE(view->WebBrowser()->isVisible());
  const int closed = view->height();
  QTest::mouseClick(view->cmdHelp(), Qt::LeftButton);
  EXPECT_TRUE(view->WebBrowser()->isVisible());
  // Makes the layout settle at once; otherwise the height compared below could still be that of
  // the closed strip.
  view->layout()->activate();
  EXPECT_GT(view->height(), closed);
  view->SSSet()->setCurrentIndex(1);
  EXPECT_EQ(strip.HelpPagePath, ed.path() + "/Help/TempFiles/new_id.htm");
  EXPECT_TRUE(view->WebBrowser()->toPlainText().contains("id page"));
  view->SSSet()->setCurrentIndex(3);  // no topic: the page stays
  EXPECT_EQ(strip.HelpPagePath, ed.path() + "/Help/TempFiles/new_id.htm");
  QTest::mouseClick(view->cmdHelp(), Qt::LeftButton);
  EXPECT_FALSE(view->WebBrowser()->isVisible());
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace

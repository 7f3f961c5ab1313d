/*
 * Drives the picker, footer and drawing windows with real Qt widgets and simulated clicks, and
 * reads the outcome from the logic objects, the widgets and a recording host. The host stands in
 * for the main window: it counts the end-of-edit calls and carries the grids a pick is written to.
 * Most windows are built directly; the plan bracing test goes through PickerWindows to cover
 * loading and unloading as well.
 */
#include "build_paths.h"
#include "file_test.h"
#include "footer_view.h"
#include "picker_windows.h"
#include "picture_picker_view.h"
#include "support_building_view.h"

#include "recording_host.h"
#include "vb_rules.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QSvgRenderer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Checks existence and parsing separately, so a misnamed resource can be told from a broken
// drawing.
TEST(PickersView, EveryPictureHasAValidDrawing) {
  for (const PickerSpec* spec : {&kPanelTypesSpec, &kAntTypesSpec, &kMaterialTypesSpec, &kPlanBracingTypesSpec})
    for (const auto& p : spec->pictures) {
      const QString resource = PickerPictureResource(*spec, p);
      EXPECT_TRUE(QFile::exists(resource)) << resource.toStdString();
      QSvgRenderer renderer(resource);
      EXPECT_TRUE(renderer.isValid()) << resource.toStdString();
    }
}

TEST(PickersView, DoubleClickOnAPictureEntersItsCode) {
  RecordingHost host;
  dlgAntTypes picker;
  PicturePickerView view(picker, host, nullptr);
  EXPECT_EQ(view.windowTitle(), "Antenna Types");
  view.show();
  QTest::mouseDClick(view.pictureBox(4), Qt::LeftButton);
  // Antenna codes are padded to six characters, so the five of "STD+R" gain one blank.
  EXPECT_EQ(picker.AntennaType(), "STD+R ");
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.win.bkGenTbls.TextRC(4, 1), "STD+R ");
  // The double-click also moves the highlight: box 4 is raised while box 1 has no frame.
  EXPECT_EQ(view.pictureBox(4)->frameShadow(), QFrame::Raised);
  EXPECT_EQ(view.pictureBox(1)->frameShape(), QFrame::NoFrame);
}

TEST(PickersView, PlanBracingPickerShowsTheFramesOfTheLegs) {
  RecordingHost host;
  PickerWindows windows(host, nullptr);
  windows.SetPlanBracingLegs(3);
  windows.Show(PopUpPicker::PlanBracingTypes);
  PicturePickerView* three = windows.Window(PopUpPicker::PlanBracingTypes);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->windowTitle(), "Plan Bracing Types");
  // Three legs leave pictures 5 and 6 alone in view.
  for (std::int16_t i = 1; i <= 6; ++i) EXPECT_EQ(three->pictureBox(i)->isVisible(), i >= 5) << i;
  const int narrow = three->width();
  QTest::mouseDClick(three->pictureBox(5), Qt::LeftButton);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.win.bkGenTbls.TextRC(4, 1), "O");

  // Loaded afresh for an unknown leg count: all six, wider.
  windows.Unload("dlgPlanBracingTypes");
  // Close empties the slot at once, so no window is reported even though its deletion is deferred.
  EXPECT_FALSE(windows.Window(PopUpPicker::PlanBracingTypes));
  windows.SetPlanBracingLegs(0);
  windows.Show(PopUpPicker::PlanBracingTypes);
  PicturePickerView* all = windows.Window(PopUpPicker::PlanBracingTypes);
  ASSERT_TRUE(all);
  for (std::int16_t i = 1; i <= 6; ++i) EXPECT_TRUE(all->pictureBox(i)->isVisible()) << i;
  // The width comes from the picker after loading, so showing all six frames must widen the
  // window.
  EXPECT_GT(all->width(), narrow);
  QTest::mouseDClick(all->pictureBox(4), Qt::LeftButton);
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.win.bkGenTbls.TextRC(4, 1), "MW");
}

// A list whose load reports failure: the comma expression counts the call and then returns 1.
// DropDownClick opens the list only on 0, so ShowModal is not reached and nothing is entered.
struct NoList : ShapeListDialog {
  int loads = 0;
  std::int32_t LoadEntireDB(std::string_view, std::string_view) override { return ++loads, 1; }
  std::int32_t Width() const override { return 3000; }
  Pick ShowModal(std::int32_t, std::int32_t) override { return {}; }
  void Unload() override {}
};

TEST(PickersView, MaterialArrowsOnlyWithTheShapesDatabase) {
  const auto dir = std::filesystem::temp_directory_path() / "pickers_view_db";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  RecordingHost host;
  dlgMaterialTypes picker;
  NoList list;
  dlgMaterialTypesView view(picker, host, &list, nullptr);
  // Shown first, because isVisible is false for a child of a hidden window whatever ShowArrows
  // sets.
  view.show();
  view.ShowArrows(MaterialArrowsVisible(platform::FromPath(dir)));
  EXPECT_FALSE(view.arrow(2)->isVisible());
  // Only the file's existence counts, so any content will do.
  std::ofstream(dir / "MaterialI.db") << "x";
  view.ShowArrows(MaterialArrowsVisible(platform::FromPath(dir)));
  EXPECT_TRUE(view.arrow(2)->isVisible());
  view.arrow(2)->click();
  EXPECT_EQ(list.loads, 1);
  // The failed load leaves the pick unconfirmed, and no cell is edited.
  EXPECT_TRUE(host.calls.empty());
  std::filesystem::remove_all(dir);
}

// The footer stands under the owner's toolbar strip, its lines one below the other, the
// ampersand shown as it is.
TEST(PickersView, FooterShowsItsNotesUnderTheToolbarStrip) {
  QMainWindow owner;
  owner.menuBar()->addMenu("&File");
  QToolBar* strip = owner.addToolBar("strip");
  strip->addAction("Save");
  owner.setCentralWidget(new QWidget);
  owner.setGeometry(40, 30, 800, 600);
  owner.show();
  // Lets the owner's layout settle before the strip is measured.
  QApplication::processEvents();
  const int stripBottom = owner.centralWidget()->mapToGlobal(QPoint(0, 0)).y();
  // Without a strip of some height the placement check below would prove nothing.
  ASSERT_GT(stripBottom, owner.menuBar()->mapToGlobal(QPoint(0, owner.menuBar()->height())).y());

  frmFooter footer;
  footer.Caption = " \rNotes & limits\rsecond line\r";
  frmFooterView view(footer, &owner);
  view.show();
  // Each carriage return of the caption is a line feed in the label, the leading and trailing ones
  // included.
  EXPECT_EQ(view.label()->text(), " \nNotes & limits\nsecond line\n");
  EXPECT_EQ(footer.Left, 1575);
  // 1575 twips are 105 pixels, counted from the left of the owner's frame.
  EXPECT_EQ(view.frameGeometry().topLeft(), QPoint(owner.frameGeometry().left() + 105, stripBottom));
  EXPECT_GE(view.width(), view.label()->sizeHint().width());
  EXPECT_GT(view.height(), view.fontMetrics().height()) << "both lines in view";
  EXPECT_FALSE(view.isActiveWindow()) << "the owner keeps the activation";
}

TEST(PickersView, SupportBuildingDrawingOfTheProgramFolder) {
  const std::string program = PROGRAM_DATA_DIR;
  dlgSupportBuilding dlg;
  dlgSupportBuildingView view(dlg, program, nullptr);
  EXPECT_FALSE(view.picDiagram()->pixmap().isNull());
  // 15 twips per pixel, plus the 100 twips the logic leaves round the picture.
  EXPECT_EQ(dlg.Width, view.picDiagram()->width() * 15 + 100);
  // The load step throws inside the constructor, so no window comes into being.
  EXPECT_THROW(dlgSupportBuildingView(dlg, "/nonexistent/folder", nullptr), VB::Error);
}

}  // namespace

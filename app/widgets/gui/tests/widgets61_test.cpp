#include "block_progress_view.h"
#include "container_and_headers.h"
#include "gif_control.h"
#include "mouse_hook.h"

#include "../../tests/gif_fixtures.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class Counter : public MouseWheelTarget {
public:
  void MouseWheel(int32_t&, int32_t& rotation, int32_t&, int32_t&) override { rotations.push_back(rotation); }
  std::vector<int32_t> rotations;
};

void Wheel(QWidget& w, int delta) {
  const QPointF local(5, 5), global = w.mapToGlobal(QPointF(5, 5));
  QWheelEvent e(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &e);
}

TEST(MouseHook, HookedOnceUnhookedOnlyWhenHooked) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  Counter target;
  mMouseHook::UnHookWindow(&window);  // never hooked: nothing happens
  mMouseHook::HookWindow(&window, &target);
  mMouseHook::HookWindow(&window, &target);  // a second hook changes nothing
  Wheel(window, 120);
  EXPECT_EQ(target.rotations, std::vector<int32_t>{120});
  mMouseHook::UnHookWindow(&window);
  mMouseHook::UnHookWindow(&window);
  Wheel(window, -120);
  EXPECT_EQ(target.rotations.size(), 1u);
  EXPECT_FALSE(mMouseHook::IsHooked(&window));
}

TEST(MouseHook, GridScrollsOneRow) {
  QStandardItemModel model(50, 2);
  QTableView view;
  view.setModel(&model);
  view.resize(200, 150);
  view.show();
  QApplication::processEvents();
  mMouseHook::TableRows rows(view);
  EXPECT_EQ(rows.TopRow(), 1);
  mMouseHook::ScrollGrid(rows, 0, -120, 0, 0);
  QApplication::processEvents();
  EXPECT_EQ(rows.TopRow(), 2);
  mMouseHook::ScrollGrid(rows, 0, 120, 0, 0);
  mMouseHook::ScrollGrid(rows, 0, 120, 0, 0);
  QApplication::processEvents();
  EXPECT_EQ(rows.TopRow(), 1);
}

TEST(UPBView, BandAndSeparators) {
  UPBView bar;
  bar.resize(100, 20);
  bar.bar().setBarWidth(100);
  bar.setBorders(0);
  bar.bar().setSpeed(6);
  for (int i = 0; i < 5; ++i) bar.step();  // the band reaches 30
  const QImage& img = bar.surface();
  EXPECT_EQ(FromQRgb(img.pixel(0, 10)), 0xFFFFFF);  // a separator at 0
  EXPECT_EQ(FromQRgb(img.pixel(4, 10)) & 0xFF, 0xFF);  // orange band (red 255)
  EXPECT_EQ(FromQRgb(img.pixel(8, 10)), 0xFFFFFF);
  EXPECT_EQ(FromQRgb(img.pixel(60, 10)), 0xFFFFFF);  // beyond the band
  UPBView narrow;
  narrow.resize(1, 5);
  narrow.bar().setBarWidth(1);
  narrow.bar().setBlockSize(4);
  for (int i = 0; i < 50; ++i) narrow.step();  // a one-pixel bar steps and ends
  EXPECT_EQ(narrow.bar().BlockSize(), 0);
}

TEST(UPBView, WaitWindowRunsWhileShown) {
  dlgUnknownProgressBar wait;
  EXPECT_EQ(wait.UPB1().bar().Caption, "Please Wait...");
  wait.show();
  EXPECT_TRUE(wait.UPB1().Enabled());
  wait.hide();
  EXPECT_FALSE(wait.UPB1().Enabled());
}

TEST(GifAnimator, DrawsDisposesAndAnimates) {
  ctlGIF control;
  std::vector<std::string> errors;
  std::vector<int16_t> changes;
  control.GIFError = [&](const std::string& m) { errors.push_back(m); };
  control.frameChange = [&](int16_t i) { changes.push_back(i); };
  EXPECT_FALSE(control.LoadGIF(std::string("/no/such/file.gif")));
  gif_fixture::Bytes garbage = gif_fixture::TwoFrames();
  garbage[1] = 'X';
  EXPECT_FALSE(control.LoadGIF(garbage));
  EXPECT_EQ(errors, (std::vector<std::string>{"File Does Not Exist.", kNotAGif}));
  gif_fixture::Bytes cut = gif_fixture::TwoFrames();
  cut.resize(30);
  EXPECT_FALSE(control.LoadGIF(cut));
  EXPECT_EQ(errors.back(), kDamagedGif);

  ASSERT_TRUE(control.LoadGIF(gif_fixture::TwoFrames()));
  EXPECT_EQ(control.FrameCount(), 2);
  EXPECT_EQ(control.timerInterval(), 100);  // delay 10 x Speed 10
  EXPECT_EQ(control.GIF.BackColor(), 0xFF0000);  // blue, red in the low byte
  EXPECT_EQ(control.GIF.TransparentColor(1), -1);
  const QImage& pic = control.picture();
  EXPECT_EQ(pic.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // frame 0: red at (0, 0)
  int16_t index = 0;
  EXPECT_EQ(control.ShowFrame(index), 250);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(pic.pixel(1, 0) & 0xFFFFFF, 0xFF0000u);  // frame 1 at (1, 0)
  EXPECT_EQ(pic.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);  // frame 0 disposed to the background
  EXPECT_EQ(changes, (std::vector<int16_t>{0, 1}));
}

TEST(Containers, PVLContainerAndSortArrow) {
  PVLContainer frMain;
  auto* title = new QLineEdit(&frMain);
  title->setObjectName("txtPrjTitle");
  auto* opt = new QLineEdit(&frMain);
  opt->setObjectName("optFW");
  opt->setProperty("Index", 1);
  const auto controls = frMain.Controls();
  EXPECT_EQ(controls.at("txtPrjTitle"), title);
  EXPECT_EQ(controls.at("optFW1"), opt);
  EXPECT_TRUE(PVLContainer().Controls().empty());
  int resizes = 0;
  frMain.Resize = [&] { ++resizes; };
  frMain.resize(500, 40);
  frMain.show();
  QApplication::processEvents();
  EXPECT_GE(resizes, 1);
  EXPECT_EQ(frMain.BackColor(), SystemColour::ButtonFace);
  PropertyBag bag;
  frMain.WriteProperties(bag);
  EXPECT_FALSE(bag.contains("BackColor"));

  QTreeWidget list;
  list.setColumnCount(4);
  modShowListViewColumnHeaderSortIcon::ShowColumnSortIcon(*list.header(), 2, 1);
  EXPECT_EQ(list.header()->sortIndicatorSection(), 2);
  EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
  modShowListViewColumnHeaderSortIcon::ShowColumnSortIcon(*list.header(), 2, 0, 0);
  EXPECT_EQ(list.header()->sortIndicatorSection(), 0);
}

}  // namespace

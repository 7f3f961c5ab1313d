/*
 * Runs the pick list, the grid geometry with its list button, and the side controls as real
 * widgets, and checks what they show against the state they were given. Places go in as twips and
 * are expected in pixels, at 15 to 1. User input is sent as synthetic clicks and keys or by
 * emitting a widget's signal. One test waits out the system's double-click interval, so it depends
 * on real time.
 */
#include "grid_geometry_view.h"
#include "pick_list_view.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(PickListView, ShowsTheListAndReportsTheEntryPicked) {
  PickList list;
  list.AddColumn("1");
  list.AddColumn("2");
  list.AddItem("C", {"(Concentrated)"});
  list.AddItem("D", {"(Distributed)"});
  list.HideColumnHeaders = true;
  list.FlatHeaders = true;
  // Counted from 1: this is entry D, which the view holds as row 1.
  list.SelectedItem = 2;
  list.Visible = true;
  list.Rect = {150, 300, 1500, 600};
  QWidget window;
  window.resize(400, 300);
  PickListView view(list, &window);
  window.show();
  view.Refresh();
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(view.isHeaderHidden());
  EXPECT_FALSE(view.header()->sectionsClickable());
  EXPECT_EQ(view.topLevelItemCount(), 2);
  EXPECT_EQ(view.topLevelItem(1)->text(1), "(Distributed)");
  // 150, 300, 1500 and 600 twips are 10, 20, 100 and 40 pixels; only the width gains the frame on
  // both sides.
  EXPECT_EQ(view.geometry(), QRect(10, 20, 100 + 2 * view.frameWidth(), 40));
  EXPECT_EQ(view.currentItem(), view.topLevelItem(1));
  EXPECT_GT(view.TextWidthTwips("WWW"), view.TextWidthTwips("i"));

  int picks = 0;
  std::vector<int> left;
  QObject::connect(&view, &PickListView::Picked, [&] { ++picks; });
  QObject::connect(&view, &PickListView::Left, [&](int move) { left.push_back(move); });
  // One click selects and picks.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(view.topLevelItem(0)).center());
  // The clicked row 0 is written back as entry 1, before the pick is reported.
  EXPECT_EQ(list.SelectedItem, 1);
  EXPECT_EQ(picks, 1);
  // The rest of a double click on the list's place is no second pick nor a click on what lay under
  // the list; a click elsewhere at once is the user's next click.
  const QRect place = view.geometry();
  // Stands in for the program closing the list on a pick, after which another widget lies in the
  // same place.
  view.hide();
  QWidget other(&window), beside(&window);
  other.setGeometry(place);
  // Starts 20 pixels past the list's right edge, so its click falls outside the place the view
  // remembered.
  beside.setGeometry(place.right() + 20, place.top(), 50, 50);
  other.show();
  beside.show();
  int besidePressed = 0;
  int pressed = 0;
  struct Counter : QObject {
    int& n;
    explicit Counter(int& count) : n(count) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) ++n;
      // Lets the event go on: the counter only watches.
      return false;
    }
  } counter(pressed);
  Counter besideCounter(besidePressed);
  other.installEventFilter(&counter);
  beside.installEventFilter(&besideCounter);
  QTest::mouseDClick(&other, Qt::LeftButton, {}, QPoint(5, 5));
  // Application filters run ahead of a widget's own, so a count of 0 shows that the view took the
  // event before it reached the widget.
  EXPECT_EQ(pressed, 0);
  QTest::mouseClick(&beside, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(besidePressed, 1) << "a click beside the list's place right after the pick was swallowed";
  // The margin of 50 milliseconds puts the next click clearly past the interval, whatever the
  // system's setting is.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(pressed, 1) << "a later click goes where it is given";

  view.show();
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(picks, 2);
  QTest::keyClick(&view, Qt::Key_Tab);
  QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Escape);
  // Qt turns Tab and Backtab into focusNextPrevChild(true) and (false), giving 1 and -1; Esc
  // arrives through keyPressEvent and gives 0.
  EXPECT_EQ(left, (std::vector<int>{1, -1, 0}));
  EXPECT_EQ(picks, 2);
}

// A list placed as wide as its fitted columns shows every text whole, with no scroll bar.
TEST(PickListView, ColumnsFittedToTheirTextsFitTheList) {
  QWidget window;
  window.resize(400, 300);
  PickList list;
  PickListView view(list, &window);
  list.AddColumn("1");
  list.AddColumn("2");
  list.AddItem("0", {"(Corner)"});
  list.AddItem("1", {"(Face)"});
  list.HideColumnHeaders = true;
  list.Visible = true;
  // The view has to exist by now, though it shows nothing yet, because the texts are measured in
  // its font.
  list.FitColumns([&view](std::string_view text) { return view.TextWidthTwips(text); });
  list.Rect = {150, 300, list.Columns[0].Width + list.Columns[1].Width, 900};
  window.show();
  view.Refresh();
  // Lets the pending layout finish, so that the scroll bar and viewport have their final state
  // when checked.
  QApplication::processEvents();
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
  // The place was exactly the sum of the columns, so this holds only because Refresh adds the
  // frame's width on top.
  EXPECT_GE(view.viewport()->width(), view.columnWidth(0) + view.columnWidth(1));
  EXPECT_GE(view.columnWidth(1), view.fontMetrics().horizontalAdvance("(Corner)"));
}

TEST(GridGeometryView, CellPositionsInTwipsAndTheButtonRegion) {
  Workbook book;
  book.SetMaxRow(5);
  book.SetMaxCol(5);
  WorkbookView grid(book);
  grid.resize(400, 300);
  grid.show();
  GridGeometryView geo;
  geo.AddGrid(book, grid);
  const ControlRect a = geo.RangePosition(book, 2, 2, 2, 2);
  const ControlRect b = geo.RangePosition(book, 2, 3, 2, 3);
  EXPECT_GT(a.Width, 0);
  EXPECT_NEAR(b.Left, a.Left + a.Width, 15);  // the grid line between them
  // Positions come from whole pixels, so a width in twips is a multiple of 15.
  EXPECT_EQ(a.Width % 15, 0);
  EXPECT_EQ(geo.GridWidth(book), 400 * 15);
  EXPECT_TRUE(geo.GridVisible(book));

  // A heading runs on over the empty cells to its right; a cell under it keeps its own place.
  book.SetTextRC(1, 1, "LATTICE PANEL GEOMETRY");
  book.SetFixedRows(2);
  // Row and column count from 0 here, so this is cell (1, 1). The heading must span more than 2
  // columns to cover column 3; otherwise the check below would prove nothing.
  ASSERT_GT(grid.columnSpan(0, 0), 2);
  const ControlRect under = geo.RangePosition(book, 1, 3, 1, 3);
  // Row 2 has no heading over it, so it gives the column's own left edge to compare with.
  EXPECT_EQ(under.Left, geo.RangePosition(book, 2, 3, 2, 3).Left);
  EXPECT_EQ(under.Width, b.Width);

  QToolButton button;
  ListButton state;
  state.Visible = true;
  state.Rect = {300, 150, 285, 285};
  // The region is left, top, right and bottom, not a size: 3 to 16 gives the mask 13 pixels each
  // way. The Rect above is a place and a size, 285 twips being 19 pixels.
  state.Region = {3, 3, 16, 16};
  ShowListButton(button, state);
  EXPECT_EQ(button.geometry(), QRect(20, 10, 19, 19));
  EXPECT_EQ(button.mask().boundingRect(), QRect(3, 3, 13, 13));
}

}  // namespace

#include "side_controls_view.h"

namespace {

TEST(SideControlsView, ShowsTheControlsAndReportsTheChoices) {
  QWidget window, splitFrame;
  window.resize(600, 400);
  SideControls state;
  // Declared after both parents and so destroyed before them, as the view requires.
  SideControlsView view(state, &window, &splitFrame);
  window.show();
  state.cmbOMtable.Entries = {"Position by Centre Point", "Position by End Point"};
  state.cmbOMtable.ListIndex = 1;
  state.cmbOMtable.Visible = true;
  state.cmbOMtable.Rect = {1500, 300, 1125, 315};
  state.optFW = 1;
  view.Refresh();
  EXPECT_TRUE(view.cmbOMtable.isVisible());
  EXPECT_EQ(view.cmbOMtable.currentText(), "Position by End Point");
  EXPECT_EQ(view.cmbOMtable.geometry(), QRect(100, 20, 75, 21));
  EXPECT_FALSE(view.cmdApply.isVisible());
  EXPECT_GT(view.TextPixels("Position by Centre Point"), view.TextPixels("Direct"));

  // The face-width frame keeps the place's height when its two options fit, else grows to them.
  state.frmFWMeasure.Visible = true;
  // The frame is a private member, so it is reached by the object name the constructor gave it.
  const auto* frame = window.findChild<QGroupBox*>("frmFWMeasure");
  ASSERT_NE(frame, nullptr);
  // The places are 57 and 160 pixels high. Taking the larger of place and minimum below keeps the
  // test independent of the font.
  for (const std::int32_t height : {855, 2400}) {
    state.frmFWMeasure.Rect = {0, 0, 1800, height};
    view.Refresh();
    const auto* first = frame->findChild<QWidget*>("optFW0");
    const auto* second = frame->findChild<QWidget*>("optFW1");
    ASSERT_TRUE(first && second);
    EXPECT_LE(first->geometry().bottom(), second->geometry().top()) << height;
    EXPECT_LE(second->geometry().bottom(), frame->contentsRect().bottom()) << height;
    EXPECT_EQ(frame->height(), std::max(height / 15, frame->minimumSizeHint().height()));
  }
  // The gust-factor panel comes with the form's 1455 twips; its option captions are never cut.
  state.picfrmGh.Visible = true;
  // 97 by 49 pixels, which the view widens when the captions need more.
  state.picfrmGh.Rect = {0, 0, 1455, 735};
  view.Refresh();
  // Searched for in the split pane's frame, since the panel is not a child of the window.
  const auto* gust = splitFrame.findChild<QGroupBox*>("picfrmGh");
  ASSERT_NE(gust, nullptr);
  for (const char* name : {"optGhDef0", "optGhDef1"}) {
    const auto* option = gust->findChild<QWidget*>(name);
    ASSERT_NE(option, nullptr);
    EXPECT_GE(option->width(), option->sizeHint().width()) << name;
    EXPECT_LE(option->geometry().right(), gust->contentsRect().right()) << name;
  }
  int chosen = -1;
  QObject::connect(&view, &SideControlsView::OMFormatChosen, [&](int i) { chosen = i; });
  // Setting the index from code would not emit this signal, so the user's choice is imitated by
  // emitting it directly.
  emit view.cmbOMtable.activated(0);
  EXPECT_EQ(chosen, 0);
}

}  // namespace

/*
 * Presses keys in a PropertyGridView and checks the events that come out, the text its rows show
 * and the values its grid keeps. The fixture fills a PropertyGrid, points its ValueChanged at a
 * list and only then builds the view on that grid. A test opens a row's editor through the view,
 * types into the widget found under the tree's viewport and reads the list afterwards. The colour
 * row is edited in a dialog instead, so its test builds a grid and view of its own.
 */
#include "property_grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <tuple>

namespace {

// A grid with one row of each kind an edit can reach, shown offscreen.
class PropertyGridViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    grid.AddCategory("Key1", "General", "");
    // The false leaves this category closed at first; the refill test checks that.
    grid.AddCategory("Key2", "Material", "", false);
    grid.AddCategory("Key5", "Orientation", "in 3D space");
    grid.AddChildItem("Key1", PropertyKind::Label, "Apprt. Type", "Microwave Antenna");
    // MX:80 caps the typed length: 90 letters typed into this row commit as 80.
    grid.AddChildItem("Key1", PropertyKind::Text, "Comment", "", "MX:80");
    grid.AddChildItem("Key1", PropertyKind::Number, "Length(m)", "2");
    grid.AddChildItem("Key1", PropertyKind::SignedNumber, "Face Offset(m)", "0");
    grid.AddChildItem("Key1", PropertyKind::YesNo, "Top", "False");
    // The value is the bare number 41, while the list shows the whole entry "41- PIPE3".
    grid.AddChildItem("Key2", "ID", {"0- N/A", "4- L2X2", "41- PIPE3"}, "41", "ID");
    grid.AddChildItem("Key2", PropertyKind::Text, "Type", "", "", kUpperCaseInput);
    grid.AddChildItem("Key5", PropertyKind::Angle, "Vertical", "10", "-90:90");
    grid.ValueChanged = [this](const std::string& key, const std::string& caption, const std::string& value) {
      events.emplace_back(key, caption, value);
    };
    view = std::make_unique<PropertyGridView>(grid);
    view->resize(320, 400);
    view->show();
  }

  // Gives the row's open editor, or null when no widget of the asked type is under the viewport.
  // The deferred deletes run first because findChild could otherwise return an editor that is
  // closed but not yet destroyed.
  template <class Editor>
  Editor* open(const std::string& key, const std::string& caption) {
    // The editors of earlier edits are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->categoryItem(key)->setExpanded(true);
    view->editRow(key, caption);
    return view->tree()->viewport()->findChild<Editor*>();
  }

  // Types into a text row's editor and presses Enter.
  void typeInto(const std::string& key, const std::string& caption, const QString& keys) {
    auto* box = open<QLineEdit>(key, caption);
    // A failed ASSERT leaves this helper only; the caller goes on and then fails on its own
    // checks.
    ASSERT_NE(box, nullptr) << caption;
    // The typed keys must replace the old value, not be added to it: Length(m) starts as "2".
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }

  // Declared before the view, so it is destroyed after it; the view is built on this grid.
  PropertyGrid grid;
  std::vector<std::tuple<std::string, std::string, std::string>> events;
  std::unique_ptr<PropertyGridView> view;
};

}  // namespace

// A Number row drops the minus and the second point, so "-3.5.1" becomes "3.51"; a SignedNumber
// row keeps the minus. Exactly one event is expected per edit, so a second commit while the editor
// closes would fail here.
TEST_F(PropertyGridViewTest, TypedEditsAreFilteredAndCommittedOnce) {
  const std::tuple<std::string, std::string, QString, std::string> cases[] = {
      {"Key1", "Length(m)", "-3.5.1", "3.51"},
      {"Key1", "Face Offset(m)", "-3.5", "-3.5"},
      {"Key1", "Comment", QString(90, 'c'), std::string(80, 'c')},
      {"Key2", "Type", "l2x2x1/4", "L2X2X1/4"},
  };
  for (const auto& [key, caption, keys, expected] : cases) {
    events.clear();
    typeInto(key, caption, keys);
    ASSERT_EQ(events.size(), 1u) << caption;
    EXPECT_EQ(events[0], std::make_tuple(key, caption, expected));
    EXPECT_EQ(view->rowItem(key, caption)->text(1).toStdString(), expected);
  }
}

// Up moves from "41- PIPE3" to the entry before it, and that choice commits without Enter. The
// event carries the entry's full text, not just the 4.
TEST_F(PropertyGridViewTest, IdListOpensOnTheShownIdAndHandsTheChosenText) {
  auto* box = open<QComboBox>("Key2", "ID");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), "41- PIPE3");
  QTest::keyClick(box, Qt::Key_Up);
  QApplication::processEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_tuple("Key2", "ID", "4- L2X2"));
}

TEST_F(PropertyGridViewTest, YesNoOffersTrueAndFalse) {
  auto* box = open<QComboBox>("Key1", "Top");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), "True");
  EXPECT_EQ(box->currentText(), "False");
  QTest::keyClick(box, Qt::Key_Up);
  QApplication::processEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<2>(events[0]), "True");
}

// In steps of one, 80 presses take 10 to 90 and the other 20 change nothing; 180 then lead down to
// -90. The single event at the end shows that stepping alone commits nothing until Return.
TEST_F(PropertyGridViewTest, AngleSpinnerHoldsItsRange) {
  auto* spin = open<QSpinBox>("Key5", "Vertical");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->value(), 10);
  for (int k = 0; k < 100; ++k) QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->value(), 90);
  for (int k = 0; k < 200; ++k) QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->value(), -90);
  QTest::keyClick(spin, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_tuple("Key5", "Vertical", "-90"));
}

TEST_F(PropertyGridViewTest, LabelsOpenNoEditor) {
  view->editRow("Key1", "Apprt. Type");
  EXPECT_EQ(view->tree()->viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_FALSE(view->rowItem("Key1", "Apprt. Type")->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(events.empty());
}

TEST_F(PropertyGridViewTest, RefillShowsTheGridsCategoriesStateAndHelp) {
  EXPECT_FALSE(view->categoryItem("Key2")->isExpanded());
  EXPECT_TRUE(view->categoryItem("Key5")->isExpanded());
  EXPECT_TRUE(view->helpPane()->isVisible());
  grid.Clear();
  grid.HelpVisible = false;
  grid.AddCategory("Key1", "Origin Location", "");
  // A minus set by the program is shown as given; only typing into a Number row filters it.
  grid.AddChildItem("Key1", PropertyKind::Number, "North", "-4.5");
  grid.Refresh();
  EXPECT_EQ(view->tree()->topLevelItemCount(), 1);
  EXPECT_EQ(view->categoryItem("Key1")->text(0), "Origin Location");
  EXPECT_EQ(view->rowItem("Key1", "North")->text(1), "-4.5");
  EXPECT_FALSE(view->helpPane()->isVisible());
}

TEST_F(PropertyGridViewTest, AHandlerThatRefillsTheGridDuringACommitIsSafe) {
  // Replaces the fixture's handler, so the events list stays empty here. The value is still read
  // after Clear, so it must not refer to text the grid drops.
  grid.ValueChanged = [this](const std::string&, const std::string&, const std::string& value) {
    grid.Clear();
    grid.AddCategory("Key1", "General", "");
    grid.AddChildItem("Key1", PropertyKind::Label, "Taken", value);
    grid.Refresh();
  };
  typeInto("Key1", "Length(m)", "7");
  QApplication::processEvents();
  ASSERT_NE(view->rowItem("Key1", "Taken"), nullptr);
  EXPECT_EQ(view->rowItem("Key1", "Taken")->text(1), "7");
}

// The value holds red in its lowest byte: 255 is pure red and 0 is black.
TEST(PropertyGridColourRow, TheColourDialogPicksTheValueAndTheSwatchShowsIt) {
  PropertyGrid grid;
  grid.AddCategory("Colors", "Colors", "of the kinds");
  grid.AddChildItem("Colors", PropertyKind::Colour, "Mast", "0", "", 0, "sets the color of the Mast");
  PropertyGridView view(grid);
  view.show();
  QTreeWidgetItem* row = view.rowItem("Colors", "Mast");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->icon(1).pixmap(16, 12).toImage().pixel(8, 6), qRgb(0, 0, 0));
  // The row's own help, not its category's.
  view.tree()->setCurrentItem(row);
  EXPECT_TRUE(view.helpPane()->text().contains("sets the color of the Mast"));

  // Cancelling comes first: it must leave "0", so the second pass finds the dialog black again.
  for (bool accept : {false, true}) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This has to return while the dialog is still open, or the lines below could not drive it.
    view.editRow("Colors", "Mast");
    auto* dialog = view.findChild<QColorDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 0));
    dialog->setCurrentColor(QColor(255, 0, 0));
    if (accept) dialog->accept();
    else dialog->reject();
    QApplication::processEvents();
    EXPECT_EQ(grid.GetChildValue("Colors", "Mast"), accept ? "255" : "0");
  }
  // Looked up again, as the commit may have rebuilt the rows.
  row = view.rowItem("Colors", "Mast");
  EXPECT_EQ(row->icon(1).pixmap(16, 12).toImage().pixel(8, 6), qRgb(255, 0, 0));
}

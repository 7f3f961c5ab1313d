/*
 * Tests the antenna browser on screen: drawing an entry, choosing it, moving and naming groups,
 * and turning the view. Each test writes entry files first and then calls open(), which loads the
 * form, builds the view on it and, for the user database, clicks the option that shows it. Results
 * are checked in three places: the form's fields, the pixels of the canvas and the folders on
 * disk, which the group tree has to match. Drags are played as single events, because a real drag
 * would block the test.
 */
#include "antenna_fixture.h"
#include "entry_drawing_view.h"
#include "file_test.h"
#include "group_tree_widget.h"
#include "image_canvas.h"
#include "panel_antennas.h"
#include "panel_antennas_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

namespace fs = std::filesystem;

const std::string kPanel = "User,Panel\n1,PL,12,6,0.5,0,490,0,0,0,0,90,96\n";

struct BrowserView : AntennaFolder {
  // canvas and editors are declared before form and view, which use them, and so are destroyed
  // after them.
  ImageCanvas canvas{393, 393};
  AntennaDataEditorDialogs editors{DatabaseFolders{platform::FromPath(dir), platform::FromPath(dir)}};
  std::unique_ptr<frmPanelAntennas> form;
  std::unique_ptr<frmPanelAntennasView> view;

  frmPanelAntennasView& open(bool user) {
    form = std::make_unique<frmPanelAntennas>(prompter, folders, canvas, "TORVALEER", editors);
    form->Form_Load();
    view = std::make_unique<frmPanelAntennasView>(*form, canvas, nullptr);
    editors.owner = view.get();
    view->show();
    // With user false no option is clicked and the browser stays on the choice Form_Load made.
    if (user) QTest::mouseClick(view->option(0), Qt::LeftButton, {}, QPoint(6, view->option(0)->height() / 2));
    return *view;
  }
  QTreeWidgetItem* item(const QString& text) const {
    // The search covers all levels and takes the first node with that exact text; value(0) gives
    // null when none is found, where indexing an empty list would be invalid.
    return view->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  }
  // The drag's events onto the node as the platform sends them, carrying the data.
  void dropOnto(const QString& node, const QMimeData& data) const {
    // Enter, move and drop follow each other at one point, the middle of the node, in the order a
    // platform drag delivers them. The node must be laid out in the tree to have such a point.
    QTreeWidget* tree = view->tree();
    const QPoint at = tree->visualItemRect(item(node)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &drop);
  }
  std::unique_ptr<QMimeData> dragOf(const QString& node) const {
    QTreeWidget* tree = view->tree();
    // The click makes the node current, so currentIndex() below is the dragged one. mimeData()
    // hands a new object to its caller, which is why it goes into a unique_ptr.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item(node)).center());
    return std::unique_ptr<QMimeData>(tree->model()->mimeData({tree->currentIndex()}));
  }
};

TEST_F(BrowserView, TheEntryIsDrawnInBlueOnTheSurface) {
  entry("UserAntennasDB/Panels/P1.txt", kPanel);
  frmPanelAntennasView& v = open(true);
  ASSERT_EQ(v.list()->count(), 1);
  EXPECT_TRUE(v.drawing()->isVisible());
  EXPECT_FALSE(v.photo()->isVisible());
  int blue = 0;
  // Counts the pixels of pure blue over the whole image.
  for (int y = 0; y < canvas.image().height(); ++y)
    for (int x = 0; x < canvas.image().width(); ++x) blue += canvas.image().pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(blue, 100) << "the panel's outline";
  // A right drag over the surface pans.
  const float left = canvas.ScaleLeft;
  QTest::mousePress(v.drawing(), Qt::RightButton, {}, QPoint(100, 100));
  // The changed button is NoButton because a move changes none, while the held buttons name the
  // right one, which makes this a drag. Going 50 pixels to the right shifts the drawing right, so
  // the scale's left edge falls.
  QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), v.drawing()->mapToGlobal(QPointF(150, 100)), Qt::NoButton,
                   Qt::RightButton, {});
  QApplication::sendEvent(v.drawing(), &move);
  EXPECT_LT(canvas.ScaleLeft, left);
}

TEST_F(BrowserView, ADoubleClickedEntryIsChosenAndClosesTheBrowser) {
  entry("UserAntennasDB/Panels/P1.txt", kPanel);
  entry("UserAntennasDB/Panels/P2.txt", kPanel);
  frmPanelAntennasView& v = open(true);
  ASSERT_EQ(v.list()->count(), 2);
  // A user's double click: the first click's press and release, then the second press.
  const QPoint at = v.list()->visualItemRect(v.list()->item(1)).center();
  QTest::mouseClick(v.list()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(v.list()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(v.isVisible());
  // flgExit stays false when the browser closes with a choice.
  EXPECT_FALSE(form->flgExit);
  EXPECT_EQ(form->selectedantenna, "P2");
}

TEST_F(BrowserView, OnlyTheBrowsersOwnDragsMoveGroups) {
  entry("UserAntennasDB/A/U1.txt", kPanel);
  entry("UserAntennasDB/B/U2.txt", kPanel);
  open(true);
  QMimeData text;
  // The text is the path of a real group folder, so it could only be refused for its format and
  // not for its content.
  text.setText((dir / "UserAntennasDB/A").string().c_str());
  QTest::mouseClick(view->tree()->viewport(), Qt::LeftButton, {}, view->tree()->visualItemRect(item("A")).center());
  dropOnto("B", text);
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/A/U1.txt")) << "plain text moves nothing";

  const auto own = dragOf("A");
  // The tree's own data is known by its private format, which plain text lacks.
  ASSERT_TRUE(own && own->hasFormat(GroupTreeWidget::kMimeType));
  dropOnto("B", *own);
  // A group dropped on another becomes its subfolder with its entries: A/U1.txt turns into
  // B/A/U1.txt, and the tree shows A below B.
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/B/A/U1.txt"));
  EXPECT_NE(item("A"), nullptr);
  EXPECT_EQ(item("A")->parent(), item("B"));
}

TEST_F(BrowserView, ADragNearAnEdgeScrolls) {
  // Forty groups are meant to make the tree taller than its viewport; without something to scroll,
  // the bar's value could not grow.
  for (int k = 0; k < 40; ++k) entry("UserAntennasDB/G" + std::to_string(k) + "/U.txt", kPanel);
  open(true);
  GroupTreeWidget* tree = view->tree();
  const auto data = dragOf("G0");
  ASSERT_TRUE(data);
  const int h = tree->viewport()->height();
  QDragEnterEvent enter(QPoint(20, h / 2), Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &enter);
  const auto moveTo = [&](int y) {
    QDragMoveEvent move(QPoint(20, y), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
  };
  // Five pixels above the bottom edge starts scrolling down, direction 1; five below the top edge
  // gives -1, and the middle stops it.
  moveTo(h - 5);
  EXPECT_TRUE(tree->autoScrolling());
  EXPECT_EQ(tree->scrollDirection(), 1);
  const int before = tree->verticalScrollBar()->value();
  // Scrolling goes on by itself while the pointer rests, so the test just waits and sends no
  // further move.
  QTest::qWait(450);
  EXPECT_GT(tree->verticalScrollBar()->value(), before);
  moveTo(h / 2);
  EXPECT_FALSE(tree->autoScrolling());
  moveTo(5);
  EXPECT_EQ(tree->scrollDirection(), -1);
  // Once the drag has left, no more moves arrive, so leaving has to end the scrolling itself.
  QDragLeaveEvent leave;
  QApplication::sendEvent(tree->viewport(), &leave);
  EXPECT_FALSE(tree->autoScrolling());
}

TEST_F(BrowserView, NewGroupOpensItsLabelAndTheEditRenamesTheFolder) {
  entry("UserAntennasDB/A/U1.txt", kPanel);
  open(true);
  // The current node decides where the new group goes: it is created in A, as the path checked at
  // the end shows.
  QTest::mouseClick(view->tree()->viewport(), Qt::LeftButton, {}, view->tree()->visualItemRect(item("A")).center());
  // The menu's first action is triggered directly, without opening the menu, which would block.
  view->groupMenu()->actions().at(0)->trigger();
  // An open label is a line edit inside the tree's viewport, so finding one proves that editing
  // has begun.
  QLineEdit* editor = view->tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "the new group's label is not open";
  EXPECT_EQ(editor->text(), "New Group");
  editor->selectAll();
  QTest::keyClicks(editor, "Sectors");
  QTest::keyClick(editor, Qt::Key_Return);
  // The editor hands its text over once the key's events are done.
  QApplication::processEvents();
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/A/Sectors"));
  EXPECT_NE(item("Sectors"), nullptr);
  // The rename went through without a message to the user.
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace

// The view buttons show a picture and say what they do; each turns the drawing.
TEST_F(BrowserView, TheViewButtonsShowTheirPictureAndTipAndTurnTheDrawing) {
  entry("UserAntennasDB/Panels/P1.txt", kPanel);
  frmPanelAntennasView& v = open(true);
  const QString tips[] = {"Original View", "Top View", "Side View"};
  // A deep copy, so later drawing on the canvas cannot change the image kept for comparison.
  QImage front = canvas.image().copy();
  for (int i = 0; i < 3; ++i) {
    // The buttons are found by object name, cmdViews0 to cmdViews2, in the order of the tips.
    auto* button = v.findChild<QPushButton*>(QString("cmdViews%1").arg(i));
    ASSERT_NE(button, nullptr) << i;
    EXPECT_FALSE(button->icon().isNull()) << i;
    EXPECT_EQ(button->toolTip(), tips[i]);
  }
  QTest::mouseClick(v.findChild<QPushButton*>("cmdViews1"), Qt::LeftButton);
  EXPECT_NE(canvas.image(), front) << "a panel seen from above is a line, not its front";
  // Going back must redraw the first picture pixel for pixel, with nothing left over from the top
  // view.
  QTest::mouseClick(v.findChild<QPushButton*>("cmdViews0"), Qt::LeftButton);
  EXPECT_EQ(canvas.image(), front);
}

// Editing a guyed mast in the 3-D editor as a user does on a desktop: every kind of object that
// can be selected (guy, outrigger, ladder, dish, transmission line, appurtenance, mount) is clicked where it is drawn (the point worked out from the object's own
// coordinates through the view's projection, the click handed over by the window system) in the
// profile and in the plan view, one of its properties changed in the property grid, the changes
// applied, the project saved and opened again: each table holds the changed value.
#include "guyed_mast.h"

#include "canvas_widget.h"
#include "editor_steps.h"
#include "graphics_editor.h"
#include "graphics_editor_view.h"
#include "property_grid_view.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// Rows typed one under the other from the table's first data row, each later one into a blank
// row appended below.
void TypeRowsAt(Journey& j, frmPelmora& win, const QString& node, const std::vector<std::vector<std::pair<int, QString>>>& rows) {
  j.PickNode(win, node);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr) << node.toStdString();
  const int first = Journey::FirstDataRow(*grid);
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    for (const auto& [col, text] : rows[r]) Journey::TypeIntoCell(*grid, first + int(r), col, text);
  }
}

// The mast of the checked rows made 100 ft tall, with six guys at its top (anchored 80 ft out on
// the ground), an outrigger there, a ladder, a transmission line, a dish and the appurtenance
// moved 2 ft west.
frmPelmora* EditedMast(Journey& j) {
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast E");
  if (!made) return nullptr;
  TypeRowsAt(j, *made, "LATTICE MAST GEOMETRY", {{{5, "100"}}});
  TypeRowsAt(j, *made, "LATTICE MAST MATERIALS", {{{2, "100"}}});
  std::vector<std::vector<std::pair<int, QString>>> guys;
  for (const char* azimuth : {"10", "70", "130", "190", "250", "310"})
    guys.push_back({{1, "100"}, {2, azimuth}, {3, "EHS"}, {4, "0.5"}, {5, "100"}, {6, "80"}, {7, "2"}, {8, azimuth}, {9, "2"}});
  TypeRowsAt(j, *made, "GUY GEOMETRY", guys);
  TypeRowsAt(j, *made, "DESCRIPTION OF OUTRIGGER", {{{1, "100"}, {2, "105"}, {3, "95"}, {4, "1"}, {5, "1"}}});
  TypeRowsAt(j, *made, "LADDER GEOMETRY",
             {{{1, "2"}, {2, "16"}, {3, "18"}, {4, "12"}, {5, "1.5"}, {6, "60"}, {7, "1.5"}, {8, "60"}, {10, "1"}, {11, "1"}, {12, "1"}}});
  TypeRowsAt(j, *made, "TRANSMISSION LINES",
             {{{1, "#1"}, {2, "20"}, {3, "60"}, {4, "1"}, {5, "2"}, {6, "120"}, {7, "2"}, {8, "120"}}});
  TypeRowsAt(j, *made, "MICROWAVE PARABOLIC ANTENNAS", {{{1, "STD"}, {2, "80"}, {3, "90"}, {4, "4"}, {5, "3"}, {6, "180"}}});
  TypeRowsAt(j, *made, "DISCRETE APPURTENANCES", {{{1, "30"}, {4, "2"}, {5, "270"}}});
  return made;
}

// A click of the left button as the window system hands it to the window: the pointer moved
// there, pressed and let go, the widget under it taking the events.
void ClickOnScreen(QWidget& window, QWidget& widget, QPoint at) {
  const QPoint p = widget.mapTo(&window, at);
  QTest::mouseMove(window.windowHandle(), p);
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, p);
}

// Where the view draws a model point: the profile shows x and y, the plan x and z (north up).
QPoint Drawn(const CanvasWidget& canvas, int view, const Point3D& p) {
  return canvas.pixelPoint(p.x, view == 1 ? p.y : p.z).toPoint();
}

// A point on the first edge of the object's face (from 0): t of the way from the edge's first end.
template <class Object>
Point3D OnEdge(const Object& object, size_t face, float t) {
  std::vector<Face3D> faces;
  if constexpr (requires { object.GetCoord(faces); }) object.GetCoord(faces);
  else object.GetCoord(faces, -99999, 99999);
  if (faces.size() <= face || faces[face].edges.empty()) {
    ADD_FAILURE() << "the object has no face " << face;
    return {};
  }
  const Line3D& e = faces[face].edges[0];
  return {e.p1.x + t * (e.p2.x - e.p1.x), e.p1.y + t * (e.p2.y - e.p1.y), e.p1.z + t * (e.p2.z - e.p1.z)};
}

// The mean of the end points of the edges of the object's faces.
template <class Object>
Point3D Centre(const Object& object) {
  std::vector<Face3D> faces;
  object.GetCoord(faces, -99999, 99999);
  double x = 0, y = 0, z = 0;
  int n = 0;
  for (const Face3D& face : faces)
    for (const Line3D& e : face.edges)
      for (const Point3D& p : {e.p1, e.p2}) x += p.x, y += p.y, z += p.z, ++n;
  if (n == 0) ADD_FAILURE() << "the object has no faces";
  return n == 0 ? Point3D{} : Point3D{float(x / n), float(y / n), float(z / n)};
}

// The selection tool bar's button of that key clicked on screen.
void PressSelectionTool(frm3DGraphicsView& editor, const char* key) {
  QToolBar* selection = editor.selectionBar();
  QWidget* button = selection->widgetForAction(selection->findChild<QAction*>(key));
  ClickOnScreen(editor, *button, button->rect().center());
}

struct Kind {
  const char* type;  // what the grid's "Apprt. Type" reads
  std::function<Point3D(TowerModel&, int view)> where;
  // The views it is clicked in: an upright object is a point in the plan, a level one pointing
  // north a point in the profile, where no click can fall on it.
  std::vector<int> views;
  const char* key;
  const char* caption;
  const char* typed;
  const char* table;
  int row;  // counted from the first data row
  int column;
  const char* shown;
};

TEST(EditorSelectionJourney, EveryKindIsSelectedWhereItIsDrawnChangedAppliedAndSaved) {
  Journey j;
  frmPelmora* made = EditedMast(j);
  ASSERT_NE(made, nullptr);
  const size_t told = j.prompter.texts().size();
  QPointer<frm3DGraphicsView> editor = OpenEditor(j);
  ASSERT_TRUE(editor);
  EXPECT_EQ(j.prompter.texts().size(), told) << j.prompter.texts().back();
  TowerModel& m = editor->form().model();
  ASSERT_EQ(m.colGuyGeometry.Count(), 6);
  ASSERT_EQ(m.colOutrigger.Count(), 1);

  const std::vector<Kind> kinds = {
      // The guy at 130 degrees near its attachment: the plan shows only the few feet about the mast.
      {"Guy Cable", [](TowerModel& t, int view) { return OnEdge(*t.colGuyGeometry.item(3), 0, view == 1 ? 0.1f : 0.003f); }, {1, 2}, "Key2",
       "Diameter(in)", "0.625", "GUY GEOMETRY", 2, 4, "0.625"},
      // A member below the guys' level: the mast's top is the profile's top edge.
      {"Outrigger", [](TowerModel& t, int) { return OnEdge(*t.colOutrigger.item(1), 8, 0.5f); }, {1, 2}, "Key3",
       "Upper Elevation(ft)", "106", "DESCRIPTION OF OUTRIGGER", 0, 2, "106.00"},
      // The mean of the points of its faces lies inside the hull of them that a click is tried on.
      {"Ladder Geometry", [](TowerModel& t, int) { return Centre(*t.colLadders.item(1)); }, {1, 2}, "Key2",
       "Width(in)", "24", "LADDER GEOMETRY", 0, 3, "24.0"},
      {"Microwave Antenna", [](TowerModel& t, int) { return Centre(*t.colMicrowave.item(1)); }, {1, 2}, "Key2",
       "Size(ft)", "6", "MICROWAVE PARABOLIC ANTENNAS", 0, 4, "6.00"},
      {"Transmission Line", [](TowerModel& t, int) { return OnEdge(*t.colTxLines.item(1), 0, 0.5f); }, {1}, "Key2",
       "# of Lines", "2", "TRANSMISSION LINES", 0, 4, "2"},
      {"Discrete Appurtenance", [](TowerModel& t, int) { return OnEdge(*t.colDiscreteApp.item(1), 0, 0.9f); }, {2},
       "Key3", "Length(ft)", "5", "DISCRETE APPURTENANCES", 0, 3, "5.00"},
  };

  PressSelectionTool(*editor, "selectsingle");
  ASSERT_EQ(editor->form().SelToolMode, 1);
  QLabel* navigator = editor->findChild<QLabel*>("lblSelObj");
  PropertyGridView* grid = editor->propertyGrid();
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.type);
    for (int view : kind.views) {
      CanvasWidget* canvas = editor->convas(view);
      ClickOnScreen(*editor, *canvas, Drawn(*canvas, view, kind.where(m, view)));
      ASSERT_EQ(navigator->text(), "1 of 1") << "view " << view;
      QTreeWidgetItem* type = grid->rowItem("Key1", "Apprt. Type");
      ASSERT_NE(type, nullptr);
      EXPECT_EQ(type->text(1), kind.type) << "view " << view;
      if (view != kind.views.back()) {
        QTest::keyClick(editor->windowHandle(), Qt::Key_U, Qt::ControlModifier);  // unselected again
        ASSERT_TRUE(navigator->text().isEmpty()) << "view " << view;
      }
    }
    TypeIntoPropertyRow(*grid, kind.key, kind.caption, kind.typed);
    EXPECT_EQ(grid->rowItem(kind.key, kind.caption)->text(1), kind.typed);
    QTest::keyClick(editor->windowHandle(), Qt::Key_U, Qt::ControlModifier);
  }
  EXPECT_EQ(j.prompter.texts().size(), told) << j.prompter.texts().back();

  // Apply down, then the frame's Apply.
  auto* toggle = editor->findChild<QPushButton*>("cmdApply");
  ClickOnScreen(*editor, *toggle, toggle->rect().center());
  auto* applyChanges = editor->findChild<QPushButton*>("cmdApplyChanges");
  ASSERT_TRUE(applyChanges->isVisible());
  ClickOnScreen(*editor, *applyChanges, applyChanges->rect().center());
  ASSERT_GT(j.prompter.texts().size(), told);
  EXPECT_EQ(j.prompter.texts().back(), "All changes are applied.");
  editor->close();
  ASSERT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));

  j.RunMenu("mnuFileSave");
  EXPECT_TRUE(made->Flags.WasSaved);
  frmPelmora* again = j.CloseAndOpenAgain("Mast E");
  ASSERT_NE(again, nullptr);
  for (const Kind& kind : kinds) {
    j.PickNode(*again, kind.table);
    WorkbookView* table = j.ShownGrid(*again);
    ASSERT_NE(table, nullptr) << kind.table;
    EXPECT_EQ(Journey::CellText(*table, Journey::FirstDataRow(*table) + kind.row, kind.column), kind.shown) << kind.table;
  }
}

// A mount of two level members of group 7 crossing 2 ft west of the axis at 10 ft, one pointing
// east, one north: "Select grouped objects" and a click on the east member where the profile and
// then the plan draws it take both; the last one shown gets a new length, which its row keeps.
TEST(EditorSelectionJourney, AMountIsSelectedWholeByAnyMemberAndAMembersChangeIsSaved) {
  Journey j;
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast M");
  ASSERT_NE(made, nullptr);
  TypeRowsAt(j, *made, "DISCRETE APPURTENANCES",
             {{},
              {{1, "10"}, {2, "#MT1"}, {3, "3"}, {4, "2"}, {5, "270"}, {6, "90"}, {9, "7"}},
              {{1, "10"}, {2, "#MT1"}, {3, "3"}, {4, "2"}, {5, "270"}, {6, "0"}, {9, "7"}}});
  QPointer<frm3DGraphicsView> editor = OpenEditor(j);
  ASSERT_TRUE(editor);
  TowerModel& m = editor->form().model();
  ASSERT_EQ(m.colGroupDiscApp.Count(), 1);
  const clsGroupDiscApp& mount = *m.colGroupDiscApp.item(1);
  ASSERT_EQ(mount.Count(), 2);

  PressSelectionTool(*editor, "selectmultiple");
  ASSERT_EQ(editor->form().SelToolMode, 2);
  QLabel* navigator = editor->findChild<QLabel*>("lblSelObj");
  PropertyGridView* grid = editor->propertyGrid();
  for (int view : {1, 2}) {
    CanvasWidget* canvas = editor->convas(view);
    ClickOnScreen(*editor, *canvas, Drawn(*canvas, view, OnEdge(*mount.item(1), 0, 0.9f)));
    ASSERT_EQ(navigator->text(), "2 of 2") << "view " << view;
    EXPECT_EQ(grid->rowItem("Key1", "Apprt. Type")->text(1), "Discrete Appurtenance");
    if (view == 1) {
      QTest::keyClick(editor->windowHandle(), Qt::Key_U, Qt::ControlModifier);
      ASSERT_TRUE(navigator->text().isEmpty());
    }
  }
  TypeIntoPropertyRow(*grid, "Key3", "Length(ft)", "6");
  EXPECT_FLOAT_EQ(mount.item(2)->Length, 6);

  auto* toggle = editor->findChild<QPushButton*>("cmdApply");
  ClickOnScreen(*editor, *toggle, toggle->rect().center());
  auto* applyChanges = editor->findChild<QPushButton*>("cmdApplyChanges");
  ClickOnScreen(*editor, *applyChanges, applyChanges->rect().center());
  EXPECT_EQ(j.prompter.texts().back(), "All changes are applied.");
  editor->close();
  ASSERT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain("Mast M");
  ASSERT_NE(again, nullptr);
  j.PickNode(*again, "DISCRETE APPURTENANCES");
  WorkbookView* table = j.ShownGrid(*again);
  ASSERT_NE(table, nullptr);
  // The mount's members first, in their order, then the ungrouped appurtenance.
  const int first = Journey::FirstDataRow(*table);
  EXPECT_EQ(Journey::CellText(*table, first, 3), "3.00");
  EXPECT_EQ(Journey::CellText(*table, first + 1, 3), "6.00");
  EXPECT_EQ(Journey::CellText(*table, first + 1, 9), "7");
  EXPECT_EQ(Journey::CellText(*table, first + 2, 3), "4.00");
  EXPECT_EQ(Journey::CellText(*table, first + 2, 9), "0");
}

}  // namespace

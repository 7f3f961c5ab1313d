// The controls and commands around a guyed mast's tables, each from the main window to what the
// user then sees: the exposure formula and value kind over a load case's exposure table and the
// face width options over the panel table, Change Tower Type, a project dragged to another
// workspace in the project manager, the spelling check of a row's comment, the face picked on a
// new project's tower plan, and the orientation a new project gets from its boxes.
#include "file_test.h"
#include "guyed_mast.h"

#include "comment_view.h"
#include "new_project_dialog_view.h"
#include "pelmora_view.h"
#include "project_manager_view.h"
#include "spelling.h"
#include "standard_dialog_view.h"
#include "tower_plan_picture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace {

const QString kLoadCase1 = "1-\"A\"";

// The control of that name over the window's grids.
template <class W>
W* Control(Journey& j, frmPelmora& win, const char* name) {
  frmPelmoraView* view = j.ViewOf(win);
  W* w = view ? view->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(w, nullptr) << name;
  return w;
}

bool Shown(Journey& j, frmPelmora& win, const char* name) {
  const QWidget* w = Control<QWidget>(j, win, name);
  return w && w->isVisible();
}

// The title the grid on screen shows over its table.
QString ShownTitle(Journey& j, frmPelmora& win) {
  const WorkbookView* grid = j.ShownGrid(win);
  return grid ? Journey::CellText(*grid, 1, 1) : QString();
}

// The texts of the nodes under the first node of that text.
QStringList ChildTexts(Journey& j, frmPelmora& win, const QString& parent) {
  QStringList texts;
  frmPelmoraView* view = j.ViewOf(win);
  if (!view) return texts;
  const auto found = view->Tree()->findItems(parent, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty()) return texts;
  for (int k = 0; k < found.front()->childCount(); ++k) texts << found.front()->child(k)->text(0);
  return texts;
}

// What the window shows of a tower type: its name in the title strip, the tables it has and has
// not, and the conversion's caption.
struct TowerTables {
  std::int16_t type;
  QString typeName;
  std::vector<const char*> has, hasNot;
  QString conversion;
};

void ExpectTowerTables(Journey& j, frmPelmora& win, const TowerTables& expected) {
  EXPECT_EQ(win.PrjTowerType, expected.type);
  const QStringList tree = j.TreeTexts(win);
  for (const char* table : expected.has) EXPECT_TRUE(tree.contains(table)) << table;
  for (const char* table : expected.hasNot) EXPECT_FALSE(tree.contains(table)) << table;
  EXPECT_EQ(j.view().action("mnuChangeTowerType")->text(), expected.conversion);
  if (const auto* type = Control<QLabel>(j, win, "lblTwrType")) {
    EXPECT_EQ(type->text(), expected.typeName);
  }
}

// The active project, opened from its file and changed in nothing since, closed (no question
// comes) and opened again from the project manager.
frmPelmora* CloseUnchangedAndOpenAgain(Journey& j, const QString& name) {
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuWindowClose");
  if (!Journey::WaitUntil([&] { return j.Active() == nullptr; })) {
    ADD_FAILURE() << "the project window stayed open; told " << ::testing::PrintToString(j.ToldSince(mark));
    return nullptr;
  }
  EXPECT_TRUE(j.ToldSince(mark).empty()) << ::testing::PrintToString(j.ToldSince(mark));
  return j.OpenFromManager(name);
}

// The spelling window's button of that caption clicked.
void ClickSpellingButton(SpellingPromptView& window, const QString& caption) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == caption) return QTest::mouseClick(button, Qt::LeftButton);
  ADD_FAILURE() << "no button " << caption.toStdString() << " in the spelling window";
}

}  // namespace

TEST(ProjectControlsJourney, ExposureFormulaAndFaceWidthControls) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast E");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  const QString qh = "EXPOSURE FACTORS WIND (Qh FORMULA)", exponential = "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";

  // The load case's exposure table: the formula list over it, and no value kinds for the Qh formula.
  j.PickNode(win, qh, kLoadCase1);
  EXPECT_EQ(ShownTitle(j, win), qh);
  auto* type = Control<QComboBox>(j, win, "cmbExpType");
  auto* value = Control<QComboBox>(j, win, "cmbExpValue");
  ASSERT_TRUE(type && value);
  EXPECT_TRUE(type->isVisible());
  EXPECT_EQ(type->currentText(), "Env. Canada");
  EXPECT_FALSE(value->isVisible());

  // The next formula with the arrow key: the load case's node, the grid and the value kind follow;
  // the project's own exposure table keeps its formula.
  const std::size_t mark = j.Mark();
  type->setFocus();
  QTest::keyClick(type, Qt::Key_Down);
  EXPECT_EQ(type->currentText(), "Exponential");
  EXPECT_TRUE(ChildTexts(j, win, kLoadCase1).contains(exponential));
  EXPECT_FALSE(ChildTexts(j, win, kLoadCase1).contains(qh));
  EXPECT_TRUE(ChildTexts(j, win, "DEFAULT LOADING PARAMETERS").contains(qh))
      << ::testing::PrintToString(ChildTexts(j, win, "DEFAULT LOADING PARAMETERS"));
  EXPECT_EQ(ShownTitle(j, win), exponential) << "the old table stayed on screen";
  EXPECT_TRUE(value->isVisible());
  EXPECT_EQ(value->currentText(), "Height Factor");
  value->setFocus();
  QTest::keyClick(value, Qt::Key_Up);
  EXPECT_EQ(value->currentText(), "Wind Pressure");
  EXPECT_TRUE(j.ToldSince(mark).empty()) << ::testing::PrintToString(j.ToldSince(mark));

  // The face width options go with the panel table only.
  j.PickNode(win, "LATTICE PANEL GEOMETRY");
  EXPECT_FALSE(type->isVisible());
  ASSERT_TRUE(Shown(j, win, "frmFWMeasure"));
  EXPECT_TRUE(Control<QRadioButton>(j, win, "optFW0")->isChecked());
  j.PickNode(win, "GUY GEOMETRY");
  EXPECT_FALSE(Shown(j, win, "frmFWMeasure"));
  j.PickNode(win, "LATTICE PANEL GEOMETRY");
  ASSERT_TRUE(Shown(j, win, "frmFWMeasure"));
  Journey::ClickOption(Control<QRadioButton>(j, win, "optFW1"));
  EXPECT_EQ(win.PrjFWMeasure, 1);

  // Both choices are the project's: saved, closed and opened again, they are back.
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain("Mast E");
  ASSERT_NE(again, nullptr);
  j.PickNode(*again, "LATTICE PANEL GEOMETRY");
  ASSERT_TRUE(Shown(j, *again, "frmFWMeasure"));
  EXPECT_TRUE(Control<QRadioButton>(j, *again, "optFW1")->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(j, *again, "optFW0")->isChecked());
  j.PickNode(*again, exponential, kLoadCase1);
  EXPECT_EQ(ShownTitle(j, *again), exponential);
  EXPECT_EQ(Control<QComboBox>(j, *again, "cmbExpType")->currentText(), "Exponential");
  EXPECT_EQ(Control<QComboBox>(j, *again, "cmbExpValue")->currentText(), "Wind Pressure");
}

TEST(ProjectControlsJourney, ChangeTowerTypeReopensAsTheOtherType) {
  const TowerTables guyed{1,
                          "Guyed Lattice",
                          {"FACTORED LEG AND FACE SHEAR RESISTANCE", "INITIAL DISPLACEMENTS",
                           "MAST RESTRAINTS AT SUPPORT", "SUPPRESS PRINTING - GUYED"},
                          {"FACTORED MEMBER RESISTANCES", "SUPPORT CONDITIONS", "MEMBER FIT",
                           "SUPPRESS PRINTING - SELF SUPPORTING"},
                          "Save as Self-Supporting Tower Project..."};
  const TowerTables selfSupporting{2, "Self Supporting Lattice", guyed.hasNot, guyed.has,
                                   "Save as Guyed Tower Project..."};
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast T");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  j.RunMenu("mnuFileSave");
  ExpectTowerTables(j, *made, guyed);

  // To the tower and back again, each time confirmed; the conversion has saved the project, so its
  // window closes without asking, also the first one, made as a new project.
  for (const TowerTables* to : {&selfSupporting, &guyed}) {
    const std::size_t mark = j.Mark();
    const std::vector<std::string> told{"Would you like to convert the project?Some data will be lost."};
    j.AnswerNext(PromptAnswer::Yes);
    j.RunMenu("mnuChangeTowerType");
    ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() && j.TreeTexts(*j.Active()).contains(to->has.front()); }))
        << ::testing::PrintToString(j.ToldSince(mark));
    EXPECT_EQ(j.ToldSince(mark), told);
    frmPelmora& win = *j.Active();
    EXPECT_EQ(win.prjName, "Mast T");
    ExpectTowerTables(j, win, *to);
    // The project-wide rows stay, but for the guys, which the tower's guy table no longer holds.
    for (const TypedRow& row : rows)
      if (row.under.isEmpty() && row.node != "GUY GEOMETRY") ExpectRow(j, win, row);
    j.PickNode(win, "GUY GEOMETRY");
    WorkbookView* guys = j.ShownGrid(win);
    ASSERT_NE(guys, nullptr);
    EXPECT_EQ(Journey::CellText(*guys, Journey::FirstDataRow(*guys), 1), "");

    // The conversion saved it all: it closes without a question and opens again as that type.
    frmPelmora* again = CloseUnchangedAndOpenAgain(j, "Mast T");
    ASSERT_NE(again, nullptr);
    ExpectTowerTables(j, *again, *to);
    ExpectRow(j, *again, rows[0]);
  }
  // The load case's wind row came through both conversions.
  ASSERT_EQ(rows.back().under, kLoadCase1);
  ExpectRow(j, *j.Active(), rows.back());
}

TEST(ProjectControlsJourney, AProjectDraggedToAnotherWorkspaceIsThereToOpen) {
  Journey j;
  const fs::path masts = j.root() / "Masts", archive = j.root() / "Archive";
  frmPelmora* made = NewGuyedMast(j, masts, "Mast F");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRow(j, *made, rows[0]);
  j.RunMenu("mnuFileSave");
  j.RunMenu("mnuWindowClose");  // saved: closing asks nothing
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() == nullptr; }));

  // In the manager: a second workspace, empty; the first one's list, its project dragged onto the
  // second workspace's node; then the second one's list, and the copy opened from it.
  const std::size_t mark = j.Mark();
  QStringList listed;
  j.WhenModal<dlgProjectManagerView>(
      [&](dlgProjectManagerView& manager) {
        j.AddWorkspace(manager, "Store", archive);
        EXPECT_EQ(Journey::ShowWorkspace(manager, "Archive"), QStringList{});
        EXPECT_EQ(Journey::ShowWorkspace(manager, "Masts"), QStringList{"Mast F"});
        Journey::DragProjectOnto(manager, "Mast F", "Archive");
        listed = Journey::ShowWorkspace(manager, "Archive");
        Journey::ClickItem(*manager.list(), "Mast F");
        QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
      },
      "the project manager: Mast F dragged to Archive, opened there");
  j.RunMenu("mnuFileOpen");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() != nullptr; }))
      << ::testing::PrintToString(j.ToldSince(mark));
  // The folder picker of the new workspace, then the copy's message.
  EXPECT_EQ(j.ToldSince(mark),
            (std::vector<std::string>{"Workspace...", "The project Mast F was copied successfully."}));
  EXPECT_EQ(listed, QStringList{"Mast F"});

  // Every file of the project is in both workspaces; the window shows the copy with its row.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(masts))
    if (entry.path().stem() == "Mast F") {
      ++files;
      EXPECT_TRUE(fs::exists(archive / entry.path().filename())) << entry.path().filename();
    }
  EXPECT_GT(files, 0);
  EXPECT_TRUE(fs::exists(archive / "Mast F.KRX"));
  frmPelmora& copy = *j.Active();
  EXPECT_EQ(copy.prjName, "Mast F");
  EXPECT_EQ(platform::ToPath(copy.PrjWorkspace), archive);
  ExpectRow(j, copy, rows[0]);
}

TEST(ProjectControlsJourney, TheSpellingCheckOfACommentChangesTheChosenWord) {
  ASSERT_NE(platform::OpenSpeller(), nullptr) << "no en_US Hunspell dictionary: scripts/setup installs hunspell-en-us";
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast S");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys), comment = guys->Book().MaxCol();

  // A double click on the comment cell opens the comment window; the comment is typed there, and
  // its spelling button asks about each word the dictionary does not know.
  std::vector<QStringList> asked;
  QString checked;
  j.WhenModal<dlgCommentView>(
      [&](dlgCommentView& dlg) {
        QTest::keyClicks(dlg.txtComment(), "Teh anchr guy");
        EXPECT_EQ(dlg.txtComment()->toPlainText(), "Teh anchr guy");
        ASSERT_TRUE(dlg.cmdSpellCheck()->isEnabled());
        QTest::mouseClick(dlg.cmdSpellCheck(), Qt::LeftButton);
        checked = dlg.txtComment()->toPlainText();
        QTest::keyClick(dlg.txtComment(), Qt::Key_Return);
      },
      "the comment typed and its spelling checked");
  // Each spelling window: what it shows (the text, then the suggestions) kept, and the answer given.
  const auto spelling = [&](std::function<void(SpellingPromptView&)> answer) {
    return [&asked, answer](SpellingPromptView& window) {
      QStringList shown{window.findChild<QPlainTextEdit*>()->toPlainText()};
      for (int k = 0; k < window.suggestions()->count(); ++k) shown << window.suggestions()->item(k)->text();
      asked.push_back(shown);
      answer(window);
    };
  };
  // "Teh": "The" clicked among the suggestions, then Change; "anchr": Ignore.
  const auto chooseThe = [](SpellingPromptView& window) {
    QListWidget* list = window.suggestions();
    const auto the = list->findItems("The", Qt::MatchExactly);
    ASSERT_FALSE(the.isEmpty());
    list->scrollToItem(the.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(the.front()).center());
    EXPECT_EQ(window.changeTo()->text(), "The");
    ClickSpellingButton(window, "&Change");
  };
  j.WhenModal<SpellingPromptView>(spelling(chooseThe), "the spelling of Teh");
  j.WhenModal<SpellingPromptView>(spelling([](SpellingPromptView& window) { ClickSpellingButton(window, "&Ignore"); }),
                                  "the spelling of anchr");
  const std::size_t mark = j.Mark();
  const QModelIndex cell = guys->model()->index(row - 1, comment - 1);
  guys->scrollTo(cell);
  QTest::mouseClick(guys->viewport(), Qt::LeftButton, {}, guys->visualRect(cell).center());
  QCoreApplication::processEvents();
  QTest::mouseDClick(guys->viewport(), Qt::LeftButton, {}, guys->visualRect(cell).center());
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());

  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].front(), "Teh anchr guy");
  EXPECT_EQ(asked[1].front(), "The anchr guy");
  EXPECT_TRUE(asked[1].contains("anchor")) << ::testing::PrintToString(asked[1]);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"The spelling check is complete."});
  EXPECT_EQ(checked, "The anchr guy");
  EXPECT_EQ(Journey::CellText(*guys, row, comment), "The anchr guy");

  // The comment is the row's: saved, closed and opened again, the grid shows it.
  EXPECT_FALSE(win.Flags.WasSaved) << "the comment did not mark the project changed";
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain("Mast S");
  ASSERT_NE(again, nullptr);
  j.PickNode(*again, "GUY GEOMETRY");
  guys = j.ShownGrid(*again);
  ASSERT_NE(guys, nullptr);
  EXPECT_EQ(Journey::CellText(*guys, row, comment), "The anchr guy");
}

TEST(ProjectControlsJourney, FileNewPicksAFaceOfASquareTowerAndShowsItsBearing) {
  Journey j;
  ASSERT_NE(j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Site A", 2, 0), nullptr);
  j.WhenModal<dlgStandardView>(
      [](dlgStandardView& dlg) {
        Journey::ClickOption(dlg.opStandard(OptionOfStandardCode("G")));
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the standard G");
  QString first, picked, ended;
  j.WhenModal<dlgOpenNewPrjView>(
      [&](dlgOpenNewPrjView& dlg) {
        dlgOpenNewPrj& logic = dlg.Logic();
        QTest::keyClicks(dlg.Widget<QLineEdit>(&logic.txtPrjName), "Square");
        Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[1]));
        dlg.SSSet()->setCurrentIndex(3);
        auto* faces = dlg.Widget<QLineEdit>(&logic.Orientation.txtFaces);
        faces->selectAll();
        QTest::keyClicks(faces, "4");
        QTest::keyClick(faces, Qt::Key_Return);
        auto* orient = dlg.Widget<QLineEdit>(&logic.Orientation.txtOrient);
        first = orient->text();
        // The right face of the square, from its top corner down: a click beside its middle, then
        // one on its bottom corner, the face's END.
        TowerPlanPicture* picture = dlg.picView();
        const auto& v = logic.Orientation.Plan.TowerPlanVertices;
        const QPointF middle((v[2].x + v[3].x) / 2.0 + 20, (v[2].y + v[3].y) / 2.0);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->ToPixel(middle).toPoint());
        picked = orient->text();
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->ToPixel(QPointF(v[3].x, v[3].y)).toPoint());
        ended = orient->text();
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the project dialog of a square tower: a face and its END picked");
  j.RunMenu("mnuFileNew");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  // The field shows the square's top face, toward its left corner: west. The square's right face
  // from its bottom corner up points north, and toward its bottom corner south.
  EXPECT_EQ(first, "270");
  EXPECT_EQ(picked, "0");
  EXPECT_EQ(ended, "180");
  ASSERT_TRUE(Journey::WaitUntil([&j] { return j.Active() && j.Active()->prjName == "Square"; }));
}

namespace {

// One new project's orientation tab as the user goes through it: the tower turned right by steps,
// the face count typed over the triangle's, the focus passed by Tab from box to box through the
// face orientation (a text typed into it on the way) and out of the tab, then OK.
struct OrientationVisit {
  int turnsRight;
  QString typedOrientation;  // empty: the box is passed through
  QString azimuthAfterFaces, orientationAfterFaces;
  QString azimuthAtOk, orientationAtOk;
  float projectAzimuth;
};

void WhenOrientationVisited(Journey& j, const QString& name, const OrientationVisit& v,
                            std::vector<QWidget*>& tabOrder) {
  j.WhenModal<dlgOpenNewPrjView>(
      [name, v, &tabOrder](dlgOpenNewPrjView& dlg) {
        dlgOpenNewPrj& logic = dlg.Logic();
        TowerOrientation& o = logic.Orientation;
        QTest::keyClicks(dlg.Widget<QLineEdit>(&logic.txtPrjName), name);
        Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[1]));
        dlg.SSSet()->setCurrentIndex(3);
        for (int k = 0; k < v.turnsRight; ++k) QTest::mouseClick(dlg.cmdRotRight(), Qt::LeftButton);
        auto* faces = dlg.Widget<QLineEdit>(&o.txtFaces);
        auto* azimuth = dlg.Widget<QLineEdit>(&o.txtRot);
        auto* orient = dlg.Widget<QLineEdit>(&o.txtOrient);
        QTest::mouseClick(faces, Qt::LeftButton);
        QTest::keyClick(faces, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(faces, "4");
        // The read-only azimuth takes no Tab: from the face count to the step, the orientation and
        // out of the tab.
        const auto tab = [&tabOrder] {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          tabOrder.push_back(QApplication::focusWidget());
        };
        tab();
        EXPECT_EQ(azimuth->text(), v.azimuthAfterFaces) << name.toStdString();
        EXPECT_EQ(orient->text(), v.orientationAfterFaces) << name.toStdString();
        tab();
        // Typed over the text that the Tab selected.
        if (!v.typedOrientation.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), v.typedOrientation);
        tab();
        EXPECT_EQ(tabOrder, (std::vector<QWidget*>{dlg.Widget<QLineEdit>(&o.txtRotStep), orient,
                                                   Journey::ButtonOf(dlg, "Cancel")}))
            << name.toStdString();
        EXPECT_EQ(azimuth->text(), v.azimuthAtOk) << name.toStdString();
        EXPECT_EQ(orient->text(), v.orientationAtOk) << name.toStdString();
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the orientation tab of " + name.toStdString());
}

}  // namespace

// Inspection edition. The square's top face points west (270) at azimuth 0. Turned right three
// steps of 10 the tower stands at 30, and that face is read from the corners rounded to whole
// twips: w = 2 sin 45° x 750 = 1060.66, the apothem 530.33; corner 1 at (1500 + 530.33 (cos 300° +
// cos 210°), 1500 + 530.33 (sin 300° + sin 210°)) = (1305.9, 775.6), so (1306, 776); corner 2 that
// plus 1060.66 (cos 30°, sin 30°), (2225, 1306). From corner 2 to corner 1: 919 left, 530 up, so
// 360 - atan(919 / 530) = 360 - 60.027 = 299.973. Typed 10, the face asks for 10 - 270 = -260, so
// 360 - 260 = 100.
TEST(ProjectControlsJourney, OrientationOfANewProjectIsTheOneSetWhenItsBoxesAreTabbedThrough) {
  Journey j("BREVANTHOLE 3");
  const std::vector<std::pair<QString, OrientationVisit>> visits = {
      {"Square 0", {0, "", "0", "270", "0", "270", 0}},
      {"Square 30", {3, "", "30", "299.973", "30", "299.973", 30}},
      {"Square 100", {0, "10", "0", "270", "100", "10", 100}}};
  j.WhenWorkspaceAndNew(j.root() / "Inspections");
  for (std::size_t k = 0; k < visits.size(); ++k) {
    const auto& [name, visit] = visits[k];
    std::vector<QWidget*> tabOrder;
    j.WhenStandardChosen("G");
    WhenOrientationVisited(j, name, visit, tabOrder);
    if (k > 0) j.RunMenu("mnuFileNew");
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&j, &name = name] { return j.Active() && j.Active()->prjName == name.toStdString(); }));
    EXPECT_EQ(j.Active()->PrjTrueAzim, visit.projectAzimuth) << name.toStdString();
    EXPECT_EQ(j.Active()->PrjNumofLegs, 4) << name.toStdString();
  }
}

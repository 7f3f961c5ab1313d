// The load cases renumbered by Insert New, Delete Current, Copy and Insert and Copy and Append, in
// the cable-network and the guyed-mast editions: every node under a load case carries its number,
// and a click on each of its tables, also one standing a level down, shows that load case's own
// sheet with what was typed into it, before and after the project opens again.
#include "guyed_mast.h"

#include "load_case_nodes.h"
#include "pelmora_view.h"

#include <QTreeWidget>

#include <optional>
#include <string>
#include <vector>

namespace {

struct EditionTables {
  const char* program;
  std::optional<std::string> standard;  // none where the edition asks for no standard
  int towerType;                        // 0 where it asks for none
  // Two load-case tables, with the row typed into them in load case k: the first column's text,
  // and k + the fraction in the second.
  struct Table {
    QString title, first, fraction;
  };
  std::vector<Table> tables;
};

const EditionTables kNetwork{"QUARVENTILOS", std::nullopt, 0,
                       {{"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", "1", ".25"},
                        {"PRESCRIBED DISPLACEMENT OF ANCHORS", "2", ".5"}}};
const EditionTables kGuyedMast{"TORVALEER", std::string("G"), 1,
                         {{"EXTRA LOADINGS", "C", ".25"}, {"MAST RESTRAINTS AT SUPPORT", "0", ".5"}}};

struct RenumberCase {
  const EditionTables* edition;
  int count;            // load cases made with Add New
  const char* command;  // the Loading RenumberCase menu's item
  int on;               // the current load case when it runs
  // For each load case afterwards, the load case whose values it holds (0: a new, empty one).
  std::vector<int> holds;
};

// Insert New at n: a new n, the old n and later one up. Delete Current n: the later ones one down.
// Copy and Insert n: the copy at n, the old n and later one up. Copy and Append n: a copy of n last.
const RenumberCase kRenumberCases[] = {
    {&kNetwork, 3, "mnuToolsInsLC", 1, {0, 1, 2, 3}},
    {&kNetwork, 4, "mnuToolsDelLC", 2, {1, 3, 4}},
    {&kNetwork, 3, "mnuToolsCopyInsLC", 2, {1, 2, 2, 3}},
    {&kNetwork, 4, "mnuToolCopyLC", 1, {1, 2, 3, 4, 1}},
    {&kGuyedMast, 3, "mnuToolsInsLC", 1, {0, 1, 2, 3}},
    {&kGuyedMast, 4, "mnuToolsDelLC", 2, {1, 3, 4}},
    {&kGuyedMast, 4, "mnuToolsCopyInsLC", 3, {1, 2, 3, 3, 4}},
    {&kGuyedMast, 3, "mnuToolCopyLC", 2, {1, 2, 3, 2}},
};

QString TypedValue(const EditionTables::Table& table, int k) { return QString::number(k) + table.fraction; }

// Each node under load case k's node, at any depth, whose Tag is not k.
QStringList StrayTagsUnder(const TreeNode& node, int k) {
  QStringList stray;
  for (const TreeNode* child = node.Child(); child; child = child->Next()) {
    if (child->TagValue() != k) stray << QString::fromStdString(child->Text + " " + child->Tag);
    stray << StrayTagsUnder(*child, k);
  }
  return stray;
}

// The load cases in the tree and on screen, and each table clicked under each: that load case's
// sheet, title and typed value, or the empty cell of a new table.
void ExpectEachLoadCaseShowsItsOwn(Journey& j, frmPelmora& win, const RenumberCase& c, const QString& blank) {
  const int count = static_cast<int>(c.holds.size());
  ASSERT_EQ(win.PrjNOfLC, count);
  const TreeNode* heading = LoadCaseHeading(win.tvTables);
  ASSERT_NE(heading, nullptr);
  ASSERT_EQ(heading->Children(), count);
  int k = 0;
  for (const TreeNode* node = heading->Child(); node; node = node->Next()) {
    ++k;
    EXPECT_EQ(node->Text, LoadCaseNodeText(static_cast<std::int16_t>(k)));
    EXPECT_EQ(node->TagValue(), k);
    EXPECT_EQ(StrayTagsUnder(*node, k), QStringList{}) << "under load case " << k;
  }

  const std::size_t mark = j.Mark();
  for (k = 1; k <= count; ++k) {
    const QString under = QString::fromStdString(LoadCaseNodeText(static_cast<std::int16_t>(k)));
    const int holds = c.holds[static_cast<std::size_t>(k - 1)];
    for (const EditionTables::Table& table : c.edition->tables) {
      SCOPED_TRACE(table.title.toStdString() + " under " + under.toStdString());
      ASSERT_NE(j.PickNode(win, table.title, under), nullptr);
      WorkbookView* grid = j.ShownGrid(win);
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(win.PrjCurLoadC, k);
      EXPECT_EQ(win.bkLCTbls.SheetName(win.bkLCTbls.Sheet()),
                "LOAD_C" + std::to_string(k) + "*" + table.title.toStdString());
      EXPECT_TRUE(Journey::CellText(*grid, 1, 1).contains(table.title)) << Journey::CellText(*grid, 1, 1).toStdString();
      const int first = Journey::FirstDataRow(*grid);
      const QString shown = Journey::CellText(*grid, first, 2);
      if (holds == 0)
        EXPECT_EQ(shown, blank) << "load case " << k << " is a new one";
      else
        EXPECT_EQ(shown.toDouble(), TypedValue(table, holds).toDouble())
            << "load case " << k << " holds load case " << holds << "'s values";
    }
  }
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
}

}  // namespace

TEST(LoadCaseNumbersJourney, RenumberedLoadCasesShowTheirOwnTables) {
  int made = 0;
  for (const RenumberCase& c : kRenumberCases) {
    const std::string what = std::string(c.edition->program) + " " + c.command + " on " + std::to_string(c.on) +
                             " of " + std::to_string(c.count);
    SCOPED_TRACE(what);
    Journey j(c.edition->program);
    const QString name = "Cases " + QString::number(++made);
    frmPelmora* win =
        j.NewProjectAtFirstStart(j.root() / "Projects", c.edition->standard, name, c.edition->towerType, 0);
    ASSERT_NE(win, nullptr);
    while (win->PrjNOfLC < c.count) j.RunMenu("mnuToolsAddLC");
    ASSERT_EQ(win->PrjNOfLC, c.count);

    // Each load case's tables get a row of their own: its number and a fraction in the second
    // column. A new table's cell there is blank.
    QString blank;
    for (int k = 1; k <= c.count; ++k)
      for (const EditionTables::Table& table : c.edition->tables) {
        const QString under = QString::fromStdString(LoadCaseNodeText(static_cast<std::int16_t>(k)));
        ASSERT_NE(j.PickNode(*win, table.title, under), nullptr);
        WorkbookView* grid = j.ShownGrid(*win);
        ASSERT_NE(grid, nullptr);
        const int first = Journey::FirstDataRow(*grid);
        if (k == 1 && &table == &c.edition->tables.front()) blank = Journey::CellText(*grid, first, 2);
        Journey::TypeIntoCell(*grid, first, 1, table.first);
        Journey::TypeIntoCell(*grid, first, 2, TypedValue(table, k));
        ASSERT_EQ(Journey::CellText(*grid, first, 2).toDouble(), TypedValue(table, k).toDouble())
            << table.title.toStdString();
      }

    ASSERT_NE(j.PickNode(*win, c.edition->tables.front().title,
                         QString::fromStdString(LoadCaseNodeText(static_cast<std::int16_t>(c.on)))),
              nullptr);
    ASSERT_EQ(win->PrjCurLoadC, c.on);
    if (std::string(c.command) == "mnuToolsDelLC") j.AnswerNext(PromptAnswer::Yes);
    j.RunMenu(c.command);
    {
      SCOPED_TRACE("after the command");
      ExpectEachLoadCaseShowsItsOwn(j, *win, c, blank);
    }

    j.RunMenu("mnuFileSave");
    frmPelmora* again = j.CloseAndOpenAgain(name);
    ASSERT_NE(again, nullptr);
    SCOPED_TRACE("opened again");
    ExpectEachLoadCaseShowsItsOwn(j, *again, c, blank);
  }
}

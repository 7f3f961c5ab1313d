// A guyed mast from the first start: a workspace made in the project manager, a new project of
// standard G in imperial units through the standard and project dialogs, its mast, guy,
// appurtenance and load-case rows typed into the grids, saved, closed and opened again from the
// project manager with every typed cell back; its title strip names its tower type and standard,
// and its table tree shows each name whole.
#include "guyed_mast.h"

#include "pelmora_view.h"

#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace fs = std::filesystem;

namespace {

// The title strip names the tower type and the design standard, and the table tree's column is as
// wide as its widest name, so that no name is cut.
void ExpectHeaderAndWholeNames(Journey& j, frmPelmora& win, const char* when) {
  frmPelmoraView* view = j.ViewOf(win);
  ASSERT_NE(view, nullptr) << when;
  for (const auto& [name, text] : {std::pair{"lblTwrType", "Guyed Lattice"}, std::pair{"lblStandard", "TIA-222-G"}}) {
    const auto* label = view->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(label->isVisible()) << when << ": " << name;
    EXPECT_EQ(label->text().toStdString(), text) << when << ": " << name;
  }
  // Each name in view has room in its column for its check box, its picture and its whole text.
  const QTreeWidget* tree = view->Tree();
  const int box = tree->style()->pixelMetric(QStyle::PM_IndicatorWidth);
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
    const QRect shown = tree->visualItemRect(*it);
    if (shown.isEmpty()) continue;  // in a closed branch
    const int needed = tree->fontMetrics().horizontalAdvance((*it)->text(0)) + tree->iconSize().width() + box;
    EXPECT_GE(shown.width(), needed) << when << ": the tree cuts " << (*it)->text(0).toStdString();
  }
}

}  // namespace

TEST(GuyedMastJourney, TypedSavedClosedAndOpenedAgain) {
  Journey j;
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = NewGuyedMast(j, workspace, "Mast A");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  EXPECT_EQ(win.prjName, "Mast A");
  EXPECT_EQ(win.prjStandard, "G");
  EXPECT_EQ(win.prjUnits, "I");
  EXPECT_TRUE(fs::exists(workspace / "Mast A.KRX"));
  ExpectHeaderAndWholeNames(j, win, "new");

  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, win, rows);

  // A number cell refuses what is no number with its message and keeps its value: neither a
  // lone letter nor a number with a letter in it is turned into another number.
  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  const int first = Journey::FirstDataRow(*guys);
  const QString elevation = Journey::CellText(*guys, first, 1);
  ASSERT_FALSE(elevation.isEmpty());
  const std::size_t mark = j.Mark();
  Journey::TypeIntoCell(*guys, first, 1, "x");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
  EXPECT_EQ(j.prompter.prompts().back().icon, PromptIcon::Critical);
  EXPECT_EQ(Journey::CellText(*guys, first, 1), elevation);
  Journey::TypeIntoCell(*guys, first, 1, "3x5");
  EXPECT_EQ(j.ToldSince(mark), (std::vector<std::string>{"Invalid Number", "Invalid Number"}));
  Journey::CancelEdit(*guys);
  EXPECT_EQ(Journey::CellText(*guys, first, 1), elevation);

  // Saved, closed, opened again from the project manager.
  j.RunMenu("mnuFileSave");
  EXPECT_TRUE(win.Flags.WasSaved) << ::testing::PrintToString(j.ToldSince(mark));
  frmPelmora* again = j.CloseAndOpenAgain("Mast A");
  ASSERT_NE(again, nullptr);
  for (const TypedRow& row : rows) ExpectRow(j, *again, row);
  ExpectHeaderAndWholeNames(j, *again, "opened again");
}

// A guyed mast from the first start: a workspace made in the project manager, a new project of
// standard G in imperial units through the standard and project dialogs, its mast, guy,
// appurtenance and load-case rows typed into the grids, saved, closed and opened again from the
// project manager with every typed cell back; its title strip names its tower type and standard,
// and its table tree shows each name whole.
#include "guyed_mast.h"

#include "file_test.h"
#include "pelmora_view.h"

#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <fstream>
#include <iterator>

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
  Journey::TypeIntoCell(*guys, first, 1, "-");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
  EXPECT_EQ(j.prompter.prompts().back().icon, PromptIcon::Critical);
  EXPECT_EQ(Journey::CellText(*guys, first, 1), elevation);
  Journey::CancelEdit(*guys);  // the refused text waits in its editor for correction
  Journey::TypeIntoCell(*guys, first, 1, "3-5");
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

// Tools, Export to TsTower on a new guyed mast: the file of the project's name in its workspace,
// in metres, and the workspace folder shown; the project keeps its imperial rows.
TEST(GuyedMastJourney, ExportedToTsTower) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast A");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  std::vector<std::string> shown;
  j.RecordShownFolders(shown);
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuExpTsTower");
  const fs::path file = j.root() / "Masts" / "Mast A.tsg";
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text.rfind("TSTower-Guyed Mast\r\n5.3.2\r\n*PROJECT DATA\r\nMast A\r\n", 0), 0u) << text;
  // 20 ft of 10 ft panels: one section of 6.096 m, two panels; one guy level.
  EXPECT_NE(text.find("*TOWER DATA\r\n6.096"), std::string::npos) << text;
  EXPECT_NE(text.find("`3`Triangular`1`1`0\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("1`2`K`(None)`False`0`0`3.048"), std::string::npos) << text;
  EXPECT_NE(text.find("*PANELS DATA\r\n1`1`K`"), std::string::npos) << text;
  EXPECT_NE(text.find("*MEMBERS DATA"), std::string::npos) << text;
  // The guy at 20 ft, 1/2 in EHS, in metres and by its designation in inches.
  const std::size_t guys = text.find("*GUY DATA\r\n1`6.096");
  ASSERT_NE(guys, std::string::npos) << text;
  EXPECT_NE(text.substr(guys, text.find("\r\n", guys + 11) - guys).find("`EH 1/2`"), std::string::npos) << text;
  EXPECT_NE(text.find("`1`100`0`0\r\n*GUY DETAILS DATA\r\nEH 1/2`12.7"), std::string::npos) << text;
  // An imperial project of standard G: design code 44, units code 12, the G load factors.
  EXPECT_NE(text.find("\r\n*MAST RESTRAINTS AT BASE\r\n1`1`1`0`0`1\r\n*TORSION RESISTORS DATA\r\n"
                      "*PROJECT CONTROL DATA\r\n44`0`12`GUYED MAST`0`330`30`"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n*USER DEFINED FACTORS\r\n1.2`0.9`1.6`1`1`1`0`0.85`0.85`1`0\r\n*DESIGN STANDARD DATA\r\n"),
            std::string::npos)
      << text;
  // Load case 1's 90 mph without ice, in m/s: no iced load case.
  EXPECT_NE(text.find("*DESIGN STANDARD DATA\r\n40.23"), std::string::npos) << text;
  // No antennas, lines or ladders, and the mast's one discrete appurtenance is not given by
  // projected area: the file's last sections.
  const std::string tail =
      "\r\n*ANTENNA DATA\r\n 0 \r\n*TX LINE DATA\r\n 0 \r\n*LADDER DATA\r\n 0 \r\n*POINT LOAD DATA\r\n 0 \r\n";
  EXPECT_TRUE(text.ends_with(tail)) << text;
  EXPECT_EQ(j.ToldSince(mark),
            (std::vector<std::string>{"Due to the limitation in TsTower program only Discrete Appurtenances defined by "
                                      "projected area could be exported",
                                      "The TORVALEER project was succesfully exported.\r\n" + platform::FromPath(file)}));
  EXPECT_EQ(shown, std::vector<std::string>{platform::FromPath(j.root() / "Masts")});
  for (const TypedRow& row : rows) ExpectRow(j, *made, row);

  // No workspace current, as for a project named when the program starts: beside the project.
  fs::remove(file);
  j.main().CurWorkSpace.clear();
  const std::size_t again = j.Mark();
  j.RunMenu("mnuExpTsTower");
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(j.ToldSince(again).back(), "The TORVALEER project was succesfully exported.\r\n" + platform::FromPath(file));
}

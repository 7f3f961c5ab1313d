// The table commands on a typed guyed mast: Sort Data offers the shown table's columns by their
// headings in column order and sorts by the one chosen; the grid pop-up's database items are
// offered only for the discrete appurtenances they take their entry from.
#include "guyed_mast.h"

#include "sort_table_view.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

TEST(TableCommandsJourney, SortOffersTheHeadingsAndSortsByTheOneChosen) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast S");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  // A second guy, lower than the first, so that a sort by elevation swaps them.
  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  const int first = Journey::FirstDataRow(*guys);
  j.RunMenu("mnuEditAppendBlankRow");
  for (const auto& [col, text] : std::vector<std::pair<int, QString>>{{1, "10"}, {2, "120"}, {3, "EHS"}})
    Journey::TypeIntoCell(*guys, first + 1, col, text);
  const QString lowerAzimuth = Journey::CellText(*guys, first + 1, 2);
  ASSERT_TRUE(lowerAzimuth.startsWith("120")) << lowerAzimuth.toStdString();

  QStringList offered;
  j.WhenModal<dlgSortTblView>(
      [&](dlgSortTblView& d) {
        auto* columns = d.findChild<QListWidget*>("lbCols");
        ASSERT_NE(columns, nullptr);
        for (int k = 0; k < columns->count(); ++k) offered << columns->item(k)->text();
        const QList<QListWidgetItem*> elevation = columns->findItems("ELEV", Qt::MatchStartsWith);
        ASSERT_FALSE(elevation.isEmpty());
        const QRect at = columns->visualItemRect(elevation.front());
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, at.center());
        for (QPushButton* b : d.findChildren<QPushButton*>())
          if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
      },
      "Sort Table: sort by the elevation");
  j.RunMenu("mnuEditSortData");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());

  // The guy table's columns in their order, named as their headings name them.
  ASSERT_GE(offered.size(), 3);
  EXPECT_TRUE(offered[0].startsWith("ELEV")) << offered.join(" | ").toStdString();
  EXPECT_TRUE(offered[1].startsWith("AZIM")) << offered.join(" | ").toStdString();
  EXPECT_TRUE(offered[2].startsWith("GUY TYPE")) << offered.join(" | ").toStdString();
  for (const QString& item : offered) EXPECT_FALSE(item.startsWith("Col")) << item.toStdString();
  EXPECT_EQ(Journey::CellText(*guys, first, 2), lowerAzimuth);  // the lower guy comes first
}

TEST(TableCommandsJourney, DatabaseItemsOnlyForDiscreteAppurtenances) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast P");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  QAction* antenna = j.view().action("mnuGridConvToAnt");
  QAction* mount = j.view().action("mnuGridConvToAntMnt");
  ASSERT_NE(antenna, nullptr);
  ASSERT_NE(mount, nullptr);
  for (const auto& [table, offered] : std::vector<std::pair<QString, bool>>{
           {"LATTICE MAST MATERIALS", false}, {"DISCRETE APPURTENANCES", true}, {"GUY GEOMETRY", false}}) {
    j.PickNode(win, table);
    EXPECT_EQ(antenna->isEnabled(), offered) << table.toStdString();
    EXPECT_EQ(mount->isEnabled(), offered) << table.toStdString();
  }
}

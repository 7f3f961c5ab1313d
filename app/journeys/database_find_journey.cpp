// Find in the transmission-line and the guy database editors, typed as the user types it: a name as
// the grid shows it is found though the file keeps it padded with blanks to its field, and the found
// cell is brought into the grid's view, also when it lies far below the rows first shown.
#include "journey.h"

#include "database_files.h"
#include "file_test.h"
#include "find_dlg_view.h"
#include "project_manager_view.h"
#include "refdb/database_builder.h"
#include "unit_sheets_view.h"
#include "workbook_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>

namespace {

constexpr int kRows = 40, kFoundRow = 31;

// Forty lines named L01 to L40, kept padded to ten characters.
std::string TxLines() {
  std::vector<refdb::TxLineEntry> lines;
  for (int i = 1; i <= kRows; ++i) {
    lines.push_back({"EW", float(i), 1.5f, 2.5f, 0.75f, 1, (i < 10 ? "L0" : "L") + std::to_string(i)});
  }
  return refdb::encodeTxLineDatabase(lines);
}

// Forty guys of growing diameter, the 31st of type WALKG, kept padded to six characters.
std::string Guys() {
  std::vector<refdb::GuyEntry> guys;
  for (int i = 1; i <= kRows; ++i)
    guys.push_back({i == kFoundRow ? "WALKG" : i < kFoundRow ? "EHS" : "XHS", 0.1f * float(i), 6.65f, 0.121f,
                    0.0356f, 29000, 24000, 1.2e-5f});
  return refdb::encodeGuyDatabase(guys);
}

}  // namespace

TEST(DatabaseFindJourney, FindRealInputFindsTheShownTextAndScrollsItIntoView) {
  Journey j;
  const std::string folder = platform::FromPath(j.userFolder());
  for (const char* units : {"I", "M"}) {
    std::ofstream(General::DatabaseFile(folder, General::TxLineDatabaseName(units)), std::ios::binary) << TxLines();
    std::ofstream(General::DatabaseFile(folder, General::GuyDatabaseName(units)), std::ios::binary) << Guys();
  }
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());

  const struct {
    const char* menu;
    const char* typed;
    const char* stored;  // as the grid's cell holds it
  } kCases[] = {{"mnuTXLineDB", "L31", "L31       "}, {"mnuGuyDB", "WALKG", "WALKG"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.menu);
    j.WhenModal<UnitSheetsView>(
        [&](UnitSheetsView& editor) {
          auto* book = editor.findChild<WorkbookView*>("Book");
          ASSERT_NE(book, nullptr);
          const QModelIndex found = book->model()->index(kFoundRow - 1, 0);
          ASSERT_EQ(found.data().toString(), c.stored);
          ASSERT_FALSE(book->viewport()->rect().intersects(book->visualRect(found))) << "shown before the search";
          j.WhenModal<FindDlgView>(
              [&](FindDlgView& find) {
                auto* what = find.findChild<QLineEdit*>("txtFindWh");
                ASSERT_TRUE(what->hasFocus());
                QTest::keyClicks(what, c.typed);
                QTest::keyClick(what, Qt::Key_Return);  // Find Next is the default button
                QTest::mouseClick(Journey::ButtonOf(find, "Close"), Qt::LeftButton);
              },
              std::string("Find: ") + c.typed + ", Enter, Close");
          const std::size_t mark = j.Mark();
          QTest::mouseClick(Journey::ButtonOf(editor, "&Find..."), Qt::LeftButton);
          EXPECT_TRUE(j.ToldSince(mark).empty()) << ::testing::PrintToString(j.ToldSince(mark));
          EXPECT_EQ(book->Book().Row(), kFoundRow);
          EXPECT_EQ(book->Book().Col(), 1);
          // The whole cell in the grid's view.
          EXPECT_TRUE(book->viewport()->rect().contains(book->visualRect(found)))
              << "row " << kFoundRow << " at y " << book->visualRect(found).y() << " of a view "
              << book->viewport()->height() << " high";
          QTest::mouseClick(Journey::ButtonOf(editor, "&Exit"), Qt::LeftButton);
        },
        std::string("the editor of ") + c.menu + ": Find");
    j.RunMenu(c.menu);
    ASSERT_TRUE(j.StepsDone());
  }
}

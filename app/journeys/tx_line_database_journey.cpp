// The transmission-line database from the Tools menu: the editor opens on the user's database, a line
// typed into the entry row goes into the sheet with Add in its sorted place, Find in the editor finds
// it, and Save All, confirmed, writes it where the program's lookup of a line's type and size finds it; a
// deletion left unsaved at Exit leaves the file as it was. Auto completion saves the line's metric
// counterpart too, and the library finds the line in both unit files; Print's dialog cancelled prints
// nothing and says nothing.
#include "journey.h"

#include "database_files.h"
#include "database_lookups.h"
#include "file_test.h"

#include "find_dlg_view.h"
#include "project_manager_view.h"
#include "refdb/database_builder.h"
#include "tx_line_db_view.h"
#include "workbook_view.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

#include <fstream>


TEST(TxLineDatabaseJourney, AddedLineIsSortedInAndFound) {
  Journey j;
  const std::vector<refdb::TxLineEntry> lines = {{"EW", 63, 1.5f, 2.5f, 0.75f, 1, "EW63"}};
  // Over the files the first start put there, in their spelling: a second file beside one of them would
  // be another database to the loading-file library.
  for (const char* units : {"I", "M"})
    std::ofstream(General::DatabaseFile(platform::FromPath(j.userFolder()), General::TxLineDatabaseName(units)), std::ios::binary)
        << refdb::encodeTxLineDatabase(lines);
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());

  QString found;
  j.WhenModal<TxLineDbView>(
      [&](TxLineDbView& editor) {
        auto* entry = editor.findChild<WorkbookView*>("AddStuff");
        auto* book = editor.findChild<WorkbookView*>("Book");
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(Journey::CellText(*book, 1, 1), "EW63      ");
        const char* cells[] = {"ldf5", "ld", "5", "1.25", "1.25", "0.3", "0"};
        for (int c = 1; c <= 7; ++c) Journey::TypeIntoCell(*entry, 1, c, cells[c - 1]);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Add"), Qt::LeftButton);
        EXPECT_EQ(Journey::CellText(*book, 2, 1), "LDF5");
        EXPECT_EQ(Journey::CellText(*book, 1, 2), "EW");
        EXPECT_EQ(Journey::CellText(*book, 2, 2), "LD");  // typed in lower case
        j.WhenModal<FindDlgView>(
            [&](FindDlgView& find) {
              QTest::keyClicks(find.findChild<QLineEdit*>("txtFindWh"), "ld");
              QTest::mouseClick(Journey::ButtonOf(find, "Find Next"), Qt::LeftButton);
              found = Journey::CellText(*book, book->Book().Row(), 1);
              QTest::mouseClick(Journey::ButtonOf(find, "Close"), Qt::LeftButton);
            },
            "Find: ld, Find Next, Close");
        QTest::mouseClick(Journey::ButtonOf(editor, "&Find..."), Qt::LeftButton);
        j.AnswerNext(PromptAnswer::Yes);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Save All"), Qt::LeftButton);
        j.WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); }, "the printer dialog, cancelled");
        QTest::mouseClick(Journey::ButtonOf(editor, "&Print..."), Qt::LeftButton);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Exit"), Qt::LeftButton);  // saved: closes unasked
      },
      "the editor: a line typed and added, found, saved, and print cancelled");
  const std::size_t asked = j.Mark();
  j.RunMenu("mnuTXLineDB");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(found, "LDF5");
  ASSERT_EQ(j.Mark(), asked + 1);
  EXPECT_EQ(j.prompter.texts().back(), "Would you like to save the changes you made?");
  const DatabaseFolders folders{platform::FromPath(j.userFolder()), platform::FromPath(j.userFolder())};
  TxLineEntry imperial, metric;
  ASSERT_TRUE(General::GetTxLineFromDB(folders, "LDF5", "I", imperial));
  ASSERT_TRUE(General::GetTxLineFromDB(folders, "LDF5", "M", metric));
  EXPECT_FLOAT_EQ(imperial.DV, 1.25f);
  EXPECT_FLOAT_EQ(metric.DV, static_cast<float>(1.25 * 25.3807));
  j.WhenModal<TxLineDbView>(
      [&](TxLineDbView& editor) {
        auto* book = editor.findChild<WorkbookView*>("Book");
        ASSERT_EQ(Journey::CellText(*book, 2, 1).trimmed(), "LDF5");
        QTest::mouseClick(book->viewport(), Qt::LeftButton, {}, book->visualRect(book->model()->index(0, 1)).center());
        j.AnswerNext(PromptAnswer::Yes);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Delete"), Qt::LeftButton);
        EXPECT_EQ(Journey::CellText(*book, 1, 1).trimmed(), "LDF5");
        j.AnswerNext(PromptAnswer::No);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Exit"), Qt::LeftButton);
      },
      "the editor again: the first line deleted, closed without saving");
  const std::size_t reopened = j.Mark();
  j.RunMenu("mnuTXLineDB");
  ASSERT_TRUE(j.StepsDone());
  ASSERT_EQ(j.Mark(), reopened + 2);
  EXPECT_EQ(j.prompter.texts().back(), "Would you like to save the changes you made?");
  std::string typeSize;
  EXPECT_EQ(General::GetTxLineTypeSize(platform::FromPath(j.userFolder()), "I", "EW63", typeSize), 0);  // not deleted
  EXPECT_EQ(typeSize, "EW63");
  EXPECT_EQ(General::GetTxLineTypeSize(platform::FromPath(j.userFolder()), "I", "LDF5", typeSize), 0);
  EXPECT_EQ(typeSize, "LD5");
}

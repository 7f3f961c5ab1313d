// The guy database from the Tools menu: the editor opens on both of the user's files, a breaking
// strength typed into the grid is saved by Save All where the program's guy lookup reads it, with its
// metric counterpart converted by auto completion.
#include "journey.h"

#include "database_files.h"
#include "database_lookups.h"
#include "file_test.h"
#include "guy_db_view.h"
#include "project_manager_view.h"
#include "refdb/database_builder.h"
#include "workbook_view.h"

#include <QPushButton>
#include <QTest>

#include <fstream>


TEST(GuyDatabaseJourney, AnEditedStrengthIsSavedWhereTheLookupReadsIt) {
  Journey j;
  const std::string folder = platform::FromPath(j.userFolder());
  std::ofstream(General::DatabaseFile(folder, General::GuyDatabaseName("I")), std::ios::binary)
      << refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{{"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f}});
  std::ofstream(General::DatabaseFile(folder, General::GuyDatabaseName("M")), std::ios::binary)
      << refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{{"EHS", 6.3452f, 29.6f, 0.18f, 23.0f, 200000, 165000, 1.2e-5f}});
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());

  j.WhenModal<Form3View>(
      [&](Form3View& editor) {
        auto* book = editor.findChild<WorkbookView*>("Book");
        ASSERT_EQ(Journey::CellText(*book, 1, 1), "EHS");
        // The widest caption of the button column shows whole, inside the window.
        QPushButton* defaults = Journey::ButtonOf(editor, "&Load Defaults");
        ASSERT_NE(defaults, nullptr);
        EXPECT_GE(defaults->width(), defaults->fontMetrics().horizontalAdvance("Load Defaults") + 8);
        EXPECT_TRUE(editor.rect().contains(defaults->geometry()));
        Journey::TypeIntoCell(*book, 1, 3, "10");
        j.AnswerNext(PromptAnswer::Yes);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Save All"), Qt::LeftButton);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Exit"), Qt::LeftButton);  // saved: closes unasked
      },
      "the guy editor: a strength typed and saved");
  j.RunMenu("mnuGuyDB");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.prompter.texts().back(), "Would you like to save the changes you made?");

  const DatabaseFolders folders{folder, folder};
  General::GuyInfo imperial, metric;
  ASSERT_EQ(General::GetGuyInfo(folders, "EHS", 0.25f, "I", imperial), 0);
  EXPECT_FLOAT_EQ(imperial.strength, 10.0f);
  ASSERT_EQ(General::GetGuyInfo(folders, "EHS", 6.3452f, "M", metric), 0);
  EXPECT_NEAR(metric.strength, 44.482f, 1e-3);
}

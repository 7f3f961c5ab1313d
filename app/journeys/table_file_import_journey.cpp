// A new project from a table text input file (.DAT): a named pipe chosen as the file is refused by
// the project dialog's OK at once, naming it and why, and the dialog stays for another choice; a
// table file chosen then gives the project window its rows. A file with a line that cannot be read
// is told with its name, the line and the cause, and makes no project.
#include "journey.h"
#include "typed_letters.h"

#include "file_test.h"
#include "new_project_dialog_view.h"
#include "refused_files.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

TEST(TableFileImportJourney, APipeIsRefusedAtOnceAndATableFileThenImports) {
  Journey j;
  const fs::path inputs = j.root() / "inputs";
  fs::create_directories(inputs);
  platform_test::UnwrittenPipe pipe(inputs / "ridge.DAT");
  const fs::path table = inputs / "table.DAT";
  std::ofstream(table, std::ios::binary) << "Ridge from a table file\r\nG,1\r\nGUY GEOMETRY\r\n100,0,1,0.5,300\r\n";

  j.WhenWorkspaceAndNew(j.root() / "Towers");
  j.WhenStandardChosen("G");
  j.WhenModal<dlgOpenNewPrjView>(
      [&](dlgOpenNewPrjView& dlg) {
        dlgOpenNewPrj& logic = dlg.Logic();
        QTest::keyClicks(dlg.Widget<QLineEdit>(&logic.txtPrjName), "Ridge");
        Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[0]));
        Journey::ClickOption(dlg.Widget<QCheckBox>(&logic.chbFromDat));
        auto* file = dlg.Widget<QLineEdit>(&logic.txtFileName);
        TypeLetters(file, QString::fromStdString(pipe.path().string()));
        const auto pressed = std::chrono::steady_clock::now();
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
        EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(1));
        ASSERT_FALSE(j.prompter.prompts().empty());
        EXPECT_EQ(j.prompter.prompts().back().text, "The file ridge.DAT is not a regular file");
        EXPECT_EQ(j.prompter.prompts().back().title, "Wrong file/path");
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays for another file";
        file->selectAll();
        QTest::keyClick(file, Qt::Key_Delete);
        TypeLetters(file, QString::fromStdString(table.string()));
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the project dialog: a pipe, then the table file");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(j.WaitUntil([&j] { return j.Active() != nullptr; }))
      << "no project window; told " << ::testing::PrintToString(j.prompter.texts());
  frmPelmora* win = j.Active();
  EXPECT_FALSE(pipe.waitedOn());
  j.PickNode(*win, "GUY GEOMETRY");
  WorkbookView* grid = j.ShownGrid(*win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  EXPECT_EQ(Journey::CellText(*grid, row, 1).toDouble(), 100);
  EXPECT_EQ(Journey::CellText(*grid, row, 5).toDouble(), 300);
}

TEST(TableFileImportJourney, ALineThatCannotBeReadIsToldAndMakesNoProject) {
  Journey j;
  const fs::path inputs = j.root() / "inputs", workspace = j.root() / "Towers";
  fs::create_directories(inputs);
  const fs::path table = inputs / "over.DAT";
  std::ofstream(table, std::ios::binary) << "Ridge\r\nG,99999\r\nGUY GEOMETRY\r\n100,0,1,0.5,300\r\n";
  j.WhenWorkspaceAndNew(workspace);
  j.WhenNewProjectDialogs(std::string("G"), "Ridge", 1, 0, table);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(j.WaitUntil([&j] { return !j.prompter.texts().empty(); }));
  EXPECT_EQ(j.prompter.texts().back(),
            "Error 6 (The file over.DAT cannot be read at line 2: a number is out of range) in procedure "
            "RunPrjSetupDialog of Form frmMain");
  EXPECT_EQ(j.Active(), nullptr);
  for (const fs::directory_entry& file : fs::directory_iterator(workspace))
    EXPECT_EQ(file.path().filename().string().find("Ridge"), std::string::npos) << file.path();
}

// A project saved under a name with letters beyond ASCII: its files are named in UTF-8 as typed,
// it opens again after a restart, it is exported to a folder so named and imported back from it,
// and a workspace in that folder is usable after a restart.
#include "guyed_mast.h"

#include "file_test.h"
#include "project_manager_view.h"
#include "text_encoding.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Written out in UTF-8: "ä" 0xC3 0xA4, "å" 0xC3 0xA5, "ü" 0xC3 0xBC, "ø" 0xC3 0xB8.
const std::string kProjectUtf8 = "M\xC3\xA4st \xC3\xA5lpha Kopie";
const std::string kFolderUtf8 = "M\xC3\xA4ste Pr\xC3\xBC" "fung \xC3\xB8rsted";

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().native());
  return names;
}

}  // namespace

TEST(NonAsciiNamesJourney, ASaveAsNameBeyondAsciiNamesTheFilesOpensAgainAndTravelsThroughAnExportFolder) {
  Journey j;
  const fs::path masts = j.root() / "Masts";
  const fs::path abroad = j.root() / kFolderUtf8, back = j.root() / "Back";
  const QString project = QString::fromStdString(kProjectUtf8), folder = QString::fromStdString(kFolderUtf8);
  frmPelmora* made = NewGuyedMast(j, masts, "Mast A");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  j.RunMenu("mnuFileSave");

  // The Save As box gives the name in the program's code page, as its Qt boundary reads it.
  const std::string typed = "M\xE4st \xE5lpha Kopie";
  j.AnswerNextText(typed);
  j.RunMenu("mnuFileSaveAs");
  EXPECT_EQ(made->prjName, typed);
  const std::vector<std::string> names = NamesIn(masts);
  EXPECT_NE(std::find(names.begin(), names.end(), kProjectUtf8 + ".KRX"), names.end())
      << ::testing::PrintToString(names);
  for (const std::string& name : names)
    EXPECT_TRUE(TextEncoding::ExactCp1252FromUtf8(name).has_value()) << "not UTF-8 of the code page: " << name;

  j.StartAgain();
  frmPelmora* again = j.OpenFromManager(project);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->prjName, typed);
  for (const TypedRow& row : rows) ExpectRow(j, *again, row);
  j.RunMenu("mnuWindowClose");
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() == nullptr; }));

  // Exported from the manager's list to the folder, which then becomes a workspace; imported
  // from there into a third workspace.
  fs::create_directories(abroad);
  const std::size_t mark = j.Mark();
  QStringList inAbroad, inBack;
  j.WhenModal<dlgProjectManagerView>(
      [&](dlgProjectManagerView& manager) {
        EXPECT_TRUE(Journey::ShowWorkspace(manager, "Masts").contains(project));
        Journey::ClickItem(*manager.list(), project);
        j.AnswerNextText(platform::FromPath(abroad));
        QTest::mouseClick(manager.button("btnExport"), Qt::LeftButton);
        j.AddWorkspace(manager, "Abroad", abroad);
        inAbroad = Journey::ShowWorkspace(manager, folder);
        j.AddWorkspace(manager, "Home", back);
        Journey::ShowWorkspace(manager, "Back");
        j.AnswerNextText(platform::FromPath(abroad / (kProjectUtf8 + ".KRX")));
        QTest::mouseClick(manager.button("btnImport"), Qt::LeftButton);
        Journey::ShowWorkspace(manager, "Masts");
        inBack = Journey::ShowWorkspace(manager, "Back");
        QTest::mouseClick(manager.button("CancelButton"), Qt::LeftButton);
      },
      "the project manager: exported abroad and imported back");
  j.RunMenu("mnuFileOpen");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  for (const std::string& told : j.ToldSince(mark)) EXPECT_EQ(told.find("error"), std::string::npos) << told;
  EXPECT_EQ(inAbroad, QStringList{project});
  EXPECT_EQ(inBack, QStringList{project});
  // Every table is as saved: the project files are the same bytes in all three workspaces.
  const std::string saved = FileBytes(masts / (kProjectUtf8 + ".KRX"));
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(FileBytes(abroad / (kProjectUtf8 + ".KRX")), saved);
  EXPECT_EQ(FileBytes(back / (kProjectUtf8 + ".KRX")), saved);

  // After a restart the workspace in that folder is connected, lists the project and opens it.
  j.StartAgain();
  j.WhenModal<dlgProjectManagerView>(
      [&](dlgProjectManagerView& manager) {
        const auto nodes = manager.tree()->findItems(folder, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1);
        EXPECT_EQ(nodes.front()->foreground(0).style(), Qt::NoBrush) << "the workspace is greyed";
        EXPECT_EQ(Journey::ShowWorkspace(manager, folder), QStringList{project});
        Journey::ClickItem(*manager.list(), project);
        QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
      },
      "the project manager after a restart: the project opened abroad");
  j.RunMenu("mnuFileOpen");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() != nullptr; }));
  EXPECT_EQ(platform::ToPath(j.Active()->PrjWorkspace), abroad);
  for (const TypedRow& row : rows) ExpectRow(j, *j.Active(), row);
}

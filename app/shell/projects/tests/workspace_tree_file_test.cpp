/*
 * Saves small trees to a text file, loads them back and compares bytes, nodes and messages. A save
 * can first copy the existing file to a backup folder, then writes the new text to a ".part" file
 * and renames it over the old one, so a failure before the rename leaves the old file whole. A
 * load reads the lines first and empties the tree after that, which decides what remains when a
 * file is damaged. Failures reach the user through the prompter and not as exceptions.
 */
#include "workspace_tree_file.h"

#include "file_test.h"
#include "full_folder.h"
#include "ladrix/file_calls.h"
#include "ladrix_test/temp_dir.h"
#include "local_time.h"
#include "refused_files.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace modSaveTreePropBag;

namespace {

// Two main groups, the workspace under the first one added after the second group.
void BuildSmallTree(TableTree& tree, const std::string& workspace) {
  // This reference is used again after another node has been added, so the tree must keep its
  // nodes in place as it grows.
  TreeNode& work = tree.Add("", "Work", "imMainGroup");
  work.Tag = "$GROUP$" + workspace;
  work.Expanded = true;
  TreeNode& other = tree.Add("", "Old\\Sites", "imMainGroup");
  other.Tag = "$GROUP$";
  // Added third, so its key is n3, yet it is displayed second, under "Work".
  TreeNode& a = tree.Add(&work, tvwChild, "", "A", "imCloseWrkSpc");
  a.SelectedImage = "imOpenWrkSpc";
  a.Tag = workspace;
}

std::string Bytes(const std::string& path) { return ladrix_test::readFile(platform::SystemText(path)); }

TEST(WorkspaceTreeFile, SmallTreeIsWrittenInDisplayOrderWithOnlyItsNonDefaultValues) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  const std::string workspace = platform::FromPath(dir.path());
  TableTree tree;
  BuildSmallTree(tree, workspace);
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  // The false means no backup. The last argument names the current workspace, whose node gets the
  // Default value.
  SaveTree(prompter, tree, path, false, workspace);

  // Numbers follow the display order while keys keep the order of addition, so node 2 has key n3
  // and node 3 has n2. Expand, IconSel and Default appear only where they are set, and a backslash
  // in a text is doubled in the file.
  const std::string expected = "TreeBag 1\n"
                               "NumNodes:i=3\n"
                               "Parent1:s=0\nKey1:s=n1\nTxt1:s=Work\nTag1:s=$GROUP$" + workspace + "\n"
                               "Icon1:s=imMainGroup\nExpand1:b=1\n"
                               "Parent2:s=n1\nKey2:s=n3\nTxt2:s=A\nTag2:s=" + workspace + "\n"
                               "Icon2:s=imCloseWrkSpc\nIconSel2:s=imOpenWrkSpc\nDefault2:i=1\n"
                               "Parent3:s=0\nKey3:s=n2\nTxt3:s=Old\\\\Sites\nTag3:s=$GROUP$\n"
                               "Icon3:s=imMainGroup\n";
  EXPECT_EQ(Bytes(path), expected);
  EXPECT_TRUE(prompter.prompts().empty());

  TableTree back;
  LoadTree(prompter, back, path);
  EXPECT_TRUE(prompter.prompts().empty());
  ASSERT_EQ(back.Count(), 3);
  ASSERT_EQ(back.Roots().size(), 2u);
  TreeNode& work = *back.Roots()[0];
  EXPECT_EQ(work.Key(), "n1");
  EXPECT_EQ(work.Text, "Work");
  EXPECT_TRUE(work.Expanded);
  ASSERT_EQ(work.Children(), 1);
  EXPECT_EQ(work.Child()->Tag, workspace);
  EXPECT_EQ(work.Child()->SelectedImage, "imOpenWrkSpc");
  EXPECT_EQ(back.SelectedItem(), work.Child());  // the current workspace comes back selected
  EXPECT_EQ(back.Roots()[1]->Text, "Old\\Sites");
  EXPECT_EQ(back.Roots()[1]->SelectedImage, "");

  // Written again, the same tree; the keys follow the new order of addition.
  SaveTree(prompter, back, path, false, workspace);
  // The load added the nodes in display order, so A now has n2 and Old\Sites n3. Each search
  // includes the node number, so the second replacement cannot hit the first. The 9 is the length
  // of "Key2:s=n3".
  std::string rekeyed = expected;
  rekeyed.replace(rekeyed.find("Key2:s=n3"), 9, "Key2:s=n2");
  rekeyed.replace(rekeyed.find("Key3:s=n2"), 9, "Key3:s=n3");
  EXPECT_EQ(Bytes(path), rekeyed);
}

TEST(WorkspaceTreeFile, EmptyTreeIsAnEmptyFileAndAnEmptyFileChangesNothing) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  TableTree empty;
  // With no nodes, not even the signature line is written.
  SaveTree(prompter, empty, path, false, "");
  ASSERT_TRUE(fs::exists(dir.path() / "WorkSPLst.trv"));
  EXPECT_EQ(fs::file_size(dir.path() / "WorkSPLst.trv"), 0u);

  TableTree tree;
  tree.Add("", "Kept");
  // An empty file counts neither as damaged nor as an empty tree: the node already there stays and
  // nothing is reported.
  LoadTree(prompter, tree, path);
  EXPECT_EQ(tree.Count(), 1);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(WorkspaceTreeFile, MissingFolderLoadsDisconnectedAndIsStoredAsAClosedWorkspace) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  // Only the path is made here. The folder itself does not exist until just before the last load.
  const std::string gone = platform::FromPath(dir.path() / "gone");
  TableTree tree;
  BuildSmallTree(tree, gone);
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  SaveTree(prompter, tree, path, false, "");

  TableTree back;
  LoadTree(prompter, back, path);
  TreeNode& a = *back.Roots()[0]->Child();
  // The load checks that the workspace's folder exists and, if it does not, replaces both images
  // in the tree.
  EXPECT_EQ(a.Image, "imDisconnected");
  EXPECT_EQ(a.SelectedImage, "imDisconnected");
  EXPECT_EQ(back.Roots()[0]->Image, "imMainGroup");  // groups are never marked

  // The disconnected mark is not stored; the closed image is written in its place. Once the folder
  // is back, both images are therefore the closed one, and the open image that the node had at
  // first is not restored.
  SaveTree(prompter, back, path, false, "");
  TableTree again;
  fs::create_directories(platform::ToPath(gone));
  LoadTree(prompter, again, path);
  EXPECT_EQ(again.Roots()[0]->Child()->Image, "imCloseWrkSpc");
  EXPECT_EQ(again.Roots()[0]->Child()->SelectedImage, "imCloseWrkSpc");
}

TEST(WorkspaceTreeFile, DamagedFilesAreReportedAndKeepTheNodesReadBefore) {
  struct Case {
    const char* what;
    std::string bytes;
    int nodesLeft;
  };
  // A count of 1 has two meanings. A missing signature, a line without a type or a repeated name
  // is found while the lines are read, so the node left is "Before". A bad parent or a repeated
  // key is found while nodes are added, so the node left is n1 from the file. The cases with 0
  // fail after the tree is emptied and before a first node is complete.
  const Case cases[] = {
      // Damage found before the tree is emptied keeps it whole.
      {"no signature", "NumNodes:i=1\n", 1},
      {"not a number", "TreeBag 1\nNumNodes:i=x\n", 0},
      {"a type it was not written with", "TreeBag 1\nNumNodes:s=1\n", 0},
      {"a line without a type", "TreeBag 1\nNumNodes=1\n", 1},
      {"an unknown escape", "TreeBag 1\nNumNodes:i=1\nParent1:s=0\nTxt1:s=a\\q\n", 0},
      {"a parent never added", "TreeBag 1\nNumNodes:i=2\nParent1:s=0\nKey1:s=n1\nParent2:s=n9\nKey2:s=n2\n", 1},
      {"a key met twice", "TreeBag 1\nNumNodes:i=2\nParent1:s=0\nKey1:s=n1\nParent2:s=0\nKey2:s=n1\n", 1},
      {"a name met twice", "TreeBag 1\nNumNodes:i=1\nNumNodes:i=1\n", 1},
  };
  for (const Case& c : cases) {
    ladrix_test::TempDir dir;
    ScriptedPrompter prompter;
    dir.write("WorkSPLst.trv", c.bytes);
    const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
    TableTree tree;
    tree.Add("", "Before");
    LoadTree(prompter, tree, path);
    ASSERT_EQ(prompter.prompts().size(), 1u) << c.what;
    EXPECT_NE(prompter.prompts()[0].text.find("in procedure LoadTree of Module modSaveTreePropBag"), std::string::npos)
        << c.what << ": " << prompter.prompts()[0].text;
    EXPECT_EQ(tree.Count(), c.nodesLeft) << c.what;
  }
}

// A tree file that is there but may not be read is told as such, never as not found, and the tree
// keeps what it held.
TEST(WorkspaceTreeFile, ATreeFileThatMayNotBeReadIsToldWhy) {
  ladrix_test::TempDir dir;
  const fs::path path = dir.path() / "WorkSPLst.trv";
  // Permission bits do not keep the superuser from reading, so there the case cannot be set up.
  if (!platform_test::MakeUnreadableFile(path)) GTEST_SKIP() << "no file here that this user may not read";
  ScriptedPrompter prompter;
  TableTree tree;
  tree.Add("", "Before");
  LoadTree(prompter, tree, platform::FromPath(path));
  // The number is 53, Visual Basic's "File not found", so the text in brackets has to carry the
  // real cause.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Error 53 (The file WorkSPLst.trv cannot be read: Permission "
                                                       "denied) in procedure LoadTree of Module modSaveTreePropBag"});
  EXPECT_EQ(tree.Count(), 1);
}

TEST(WorkspaceTreeFile, FailedWriteLeavesTheOldFileWhole) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  dir.write("WorkSPLst.trv", "TreeBag 1\nNumNodes:i=1\nParent1:s=0\nTxt1:s=Old\n");
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  // A folder with the name of the temporary file blocks its creation, whatever rights the user
  // has.
  fs::create_directories(platform::ToPath(path + ".part"));  // the new file cannot be made beside it
  TableTree tree;
  tree.Add("", "New");
  SaveTree(prompter, tree, path, false, "");
  ASSERT_EQ(prompter.prompts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests how the message
  // begins.
  EXPECT_EQ(prompter.prompts()[0].text.rfind("The workspace tree was NOT saved. The workspace tree file " + path +
                                                 " was not saved: " + path + ".part stands in the way",
                                             0),
            0u)
      << prompter.prompts()[0].text;
  EXPECT_EQ(Bytes(path), "TreeBag 1\nNumNodes:i=1\nParent1:s=0\nTxt1:s=Old\n");
}

// A directory is listed in no fixed order, so the names are sorted before they are compared.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(platform::FromPath(e.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// Each write, close, fsync and rename of the save made to fail in turn, as a full or failing disk
// would: the user is told the tree was not saved, with the file and the cause, and the old file is
// whole with nothing beside it; a failure after the rename leaves the new file, complete.
TEST(WorkspaceTreeFile, EveryFailingFileCallIsToldAndKeepsTheOldFile) {
  namespace calls = ladrix::file_calls;
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  const std::string old = "TreeBag 1\nNumNodes:i=1\nParent1:s=0\nTxt1:s=Old\n";
  dir.write("WorkSPLst.trv", old);
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  TableTree tree;
  tree.Add("", "New");
  // Call number 0 makes no call fail and starts the count again, so this plain save measures how
  // many file calls one save makes and what the finished file looks like.
  calls::FailCall(0, 0);
  SaveTree(prompter, tree, path, false, "");
  const std::int64_t n = calls::Calls();
  const std::string saved = Bytes(path);
  ASSERT_NE(saved, old);
  ASSERT_GE(n, 5);
  const int errors[] = {ENOSPC, EIO, EACCES};
  const char* causes[] = {"the disk is full (No space left on device)", "the disk reported an error",
                          "no permission to write there"};
  int failures = 0;
  for (std::int64_t call = 1; call <= n; ++call) {
    SCOPED_TRACE("call " + std::to_string(call));
    // Put back each time, since a failure after the rename leaves the new tree in the file. It is
    // written before the failure is armed, so it does not shift the count.
    dir.write("WorkSPLst.trv", old);
    const std::size_t told = prompter.prompts().size();
    // The remainder picks the error and its expected wording together: call 1 gets EIO, call 2
    // EACCES, call 3 ENOSPC, and so on round.
    calls::FailCall(call, errors[call % 3]);
    SaveTree(prompter, tree, path, false, "");
    // Disarmed before the checks read the folder and the file.
    calls::FailCall(0, 0);
    if (prompter.prompts().size() > told) {
      ++failures;
      const std::string& text = prompter.prompts().back().text;
      EXPECT_NE(text.find("The workspace tree was NOT saved. The workspace tree file " + path + " was not saved: "),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(causes[call % 3]), std::string::npos) << text;
      EXPECT_EQ(Bytes(path), old);
    } else {
      // No message means that the rename had already taken place, so the file must be the complete
      // new one.
      EXPECT_EQ(Bytes(path), saved);
    }
    // Holds for both outcomes: no ".part" file stays behind.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"WorkSPLst.trv"});
  }
  EXPECT_GE(failures, 5);  // every call up to the rename
}

// A disk really full: told, and the old tree stays.
TEST(WorkspaceTreeFile, AFullDiskIsToldAndKeepsTheOldFile) {
  ladrix_test::TempDir dir;
  const platform_test::FullFolder full(dir.path() / "small");
  if (!full.mounted()) GTEST_SKIP() << "no small file system can be mounted here (needs the administrator)";
  const std::string old = "TreeBag 1\nNumNodes:i=1\nParent1:s=0\nTxt1:s=Old\n";
  const std::string path = platform::FromPath(full.path() / "WorkSPLst.trv");
  // The old file has to be written before the disk is filled.
  std::ofstream(platform::ToPath(path), std::ios::binary) << old;
  full.Fill();
  ScriptedPrompter prompter;
  TableTree tree;
  // The names alone come to more than 2,000 bytes, so the new file needs space of its own on the
  // full disk.
  for (int i = 0; i < 50; ++i) tree.Add("", "A group of a name long enough to need a page " + std::to_string(i));
  SaveTree(prompter, tree, path, false, "");
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find("the disk is full (No space left on device)"), std::string::npos)
      << prompter.prompts()[0].text;
  EXPECT_EQ(Bytes(path), old);
  // Capital letters sort before small ones in this comparison, hence the tree file ahead of
  // "filler".
  EXPECT_EQ(Names(full.path()), (std::vector<std::string>{"WorkSPLst.trv", "filler"}));
}

// The backup folder is made for the user alone.
TEST(WorkspaceTreeBackups, TheBackupFolderIsTheUsersAlone) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  // Under this mask a folder made with default rights would come out as 0755, so 0700 shows that
  // the rights are set on purpose. The mask belongs to the whole process and is put back before
  // the first assertion, which could leave the test early.
  const mode_t before = ::umask(022);
  dir.write("WorkSPLst.trv", "");
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  BackUpTreeView(prompter, path);
  ::umask(before);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "BackWrkSpc").c_str(), &st), 0);
  // The mask 07777 drops the file type bits and keeps the permissions with the special bits.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(WorkspaceTreeBackups, OnePerMinuteAndOnlyTheOldOnesGo) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  dir.write("WorkSPLst.trv", "first");
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  const fs::path backups = platform::ToPath(BackupFolder(path));
  fs::create_directories(backups);
  // A file placed in the backup folder beforehand, and whether it must survive. Age goes by
  // calendar days and not hours: 10 December at 00:00 is about 177 hours before the fixed time but
  // 7 days back, so it stays, while 9 December at 23:59 counts as 8 and goes.
  struct Stray {
    const char* name;
    bool kept;
  };
  // Today is 17 December 2026.
  const Stray strays[] = {
      {"09_12_2026 2359.bag", false},  // 8 days before
      {"10_12_2026 0000.bag", true},   // 7 days before
      {"01_01_2020 1200.bag", false},
      {"31_02_2026 1000.bag", true},   // no such date: not ours, left alone
      {"notes.txt", true},
      {"17_12_2026 0912.bag", true},
  };
  for (const Stray& s : strays) std::ofstream(backups / s.name) << "old";

  // A fixed time makes the backup's name and the ages of the other files predictable. The seconds
  // do not enter the name.
  const std::tm now = At(2026, 12, 17, 9, 5, 30);
  BackUpTreeView(prompter, path, now);
  std::ofstream(platform::ToPath(path), std::ios::trunc) << "second";
  BackUpTreeView(prompter, path, now);  // the same minute: the one backup holds the file as it was then

  EXPECT_TRUE(prompter.prompts().empty());
  for (const Stray& s : strays) EXPECT_EQ(fs::exists(backups / s.name), s.kept) << s.name;
  EXPECT_EQ(BackupName(now), "17_12_2026 0905.bag");
  // Both calls give the same name, and the later one replaced the content "first".
  EXPECT_EQ(Bytes(platform::FromPath(backups / "17_12_2026 0905.bag")), "second");
}

TEST(WorkspaceTreeBackups, SaveBacksUpThePreviousFile) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  dir.write("WorkSPLst.trv", "");
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  TableTree tree;
  tree.Add("", "One");
  SaveTree(prompter, tree, path, true, "");
  const std::string firstSave = Bytes(path);
  tree.Add("", "Two");
  // The backup is taken before the new tree is written, so it holds the file with "One" alone.
  SaveTree(prompter, tree, path, true, "");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(platform::ToPath(BackupFolder(path))))
    names.push_back(platform::FromPath(e.path().filename()));
  ASSERT_FALSE(names.empty());
  // The newest backup is the file as the first save left it (both saves may fall in one minute).
  bool found = false;
  for (const auto& n : names) found = found || Bytes(BackupFolder(path) + n) == firstSave;
  EXPECT_TRUE(found);
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace

// A backup that fails (here its write, as on a full disk): the standard message naming
// BackUpTreeView says which file and why, no backup is left, and the save goes on.
TEST(WorkspaceTreeBackups, AFailedBackupSaysWhyAndTheSaveGoesOn) {
  namespace calls = ladrix::file_calls;
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  dir.write("WorkSPLst.trv", "TreeBag 1\nNumNodes:i=1\nParent1:s=0\nTxt1:s=Old\n");
  const std::string path = platform::FromPath(dir.path() / "WorkSPLst.trv");
  const std::tm now = At(2026, 12, 17, 9, 5, 30);
  // The first counted call of a backup is made to fail as on a full disk.
  calls::FailCall(1, ENOSPC);
  BackUpTreeView(prompter, path, now);
  calls::FailCall(0, 0);
  const fs::path backup = platform::ToPath(BackupFolder(path)) / "17_12_2026 0905.bag";
  ASSERT_EQ(prompter.prompts().size(), 1u);
  // 61 is Visual Basic's number for a full disk. The message names the backup file and not the
  // tree file.
  EXPECT_EQ(prompter.prompts()[0].text, "Error 61 (The backup of the workspace tree " + platform::FromPath(backup) +
                                            " was not saved: the disk is full (No space left on device)) in "
                                            "procedure BackUpTreeView of Module modSaveTreePropBag");
  // The folder was made, but no partly written backup stays in it.
  EXPECT_TRUE(fs::is_empty(platform::ToPath(BackupFolder(path))));

  // In a save: the backup's message, and the tree is saved all the same.
  TableTree tree;
  tree.Add("", "New");
  // In a save with a backup, the backup's calls come first, so this failure hits the copy and the
  // tree's own calls go through.
  calls::FailCall(1, ENOSPC);
  SaveTree(prompter, tree, path, true, "");
  calls::FailCall(0, 0);
  // One message from the direct backup above and one from this save; the saved tree adds none.
  EXPECT_EQ(prompter.prompts().size(), 2u);
  EXPECT_NE(Bytes(path).find("Txt1:s=New"), std::string::npos);
}

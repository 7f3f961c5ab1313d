/*
 * Exercises moving projects between folders: export, import from a project file or a zip archive,
 * and dropping rows and nodes on the workspace tree. Answers for the prompter are queued before a
 * call, and the recorded prompts and folder listings are compared after it. Import also gets a
 * callback that reads the metadata, scripted here so that a test can make it fail and see which
 * path it was given. The drop tests share a small tree whose workspace nodes carry real temporary
 * folders in their tags, so a drop copies actual files.
 */
#include "project_transfer.h"

#include "file_system.h"
#include "project_archive.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "vb_rules.h"
#include "zip_builder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace ProjectTransfer;

namespace {

// Each file's content is its own name, which is enough where only the set of copied files counts.
void Put(const TempFolder& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) WriteBytes(folder.path() / name, name);
}

std::vector<std::string> Files(const TempFolder& folder) { return platform::FolderFiles(folder.path()); }

const std::string kSameName =
    "The workspace already contains a project with the same name. Replace the existing project?";

TEST(ProjectTransferExport, CopiesOnlyTheRowsOwnFilesAndOnlyKindsZeroAndOne) {
  TempFolder ws, target;
  // "Tower2" begins with "Tower", so picking files by that prefix alone would wrongly export it
  // too.
  Put(ws, {"Tower.KRX", "Tower.FLG", "Tower2.KRX", "Tower2.FLG", "Site.QRV"});
  ScriptedPrompter prompter;
  prompter.answerText(target.str());
  ExportPrj(prompter, ws.str(), {"Tower", "TORVALEER"});
  EXPECT_EQ(Files(target), (std::vector<std::string>{"Tower.FLG", "Tower.KRX"}));
  EXPECT_EQ(prompter.prompts().at(0).text, "Export To...");
  // A cable-network row and a row of no known kind ask nothing and copy nothing.
  ExportPrj(prompter, ws.str(), {"Site", "QUARVENTILOS"});
  ExportPrj(prompter, ws.str(), {"Tower2", "torvaleer"});
  // Still the one prompt from the first export: "QUARVENTILOS" and the lower-case "torvaleer" end
  // before a folder is asked for, so the kind is compared with its case.
  EXPECT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(Files(target).size(), 2u);
}

// The metadata reader of the dialog, answering as told and noting what it read.
struct MetaReader {
  bool readable = true;
  std::vector<std::string> read;
  ReadImportMetaData fn() {
    // The callback points back to this object, which must outlive it. Changing readable later
    // therefore affects callbacks already handed out.
    return [this](const std::string& path) {
      read.push_back(path);
      return readable;
    };
  }
};

TEST(ProjectTransferImport, AProjectFileComesWithItsCompanions) {
  TempFolder from, ws;
  Put(from, {"My_Tower.KRX", "My_Tower.FLG", "My_Tower2.KRX"});
  ScriptedPrompter prompter;
  MetaReader meta;
  // The blanks around the path must be trimmed, or the file would not be found.
  prompter.answerText("  " + platform::FromPath(from.path() / "My_Tower.KRX") + " ");
  const auto imported = ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn());
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->PrjName, "My_Tower");
  struct stat st {};
  ASSERT_EQ(::stat((from.path() / "My_Tower.KRX").c_str(), &st), 0);
  // The time reported is that of the source file, not the moment at which the copy was made.
  EXPECT_EQ(imported->Modified, st.st_mtime);
  // The metadata is read once, and from the source path instead of the copy in the workspace.
  EXPECT_EQ(meta.read, std::vector<std::string>{platform::FromPath(from.path() / "My_Tower.KRX")});
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"My_Tower.FLG", "My_Tower.KRX"}));
  const auto& pick = prompter.prompts().at(0);
  EXPECT_EQ(pick.kind, ScriptedPrompter::Kind::OpenFile);
  EXPECT_EQ(pick.text, "Import Project");
  EXPECT_EQ(pick.filter, "TORVALEER FILES (*.KRX)|*.KRX|ZIP archives (*.zip)|*.zip");

  // Again: the replace question, and No stops with nothing.
  prompter.answerText(platform::FromPath(from.path() / "My_Tower.KRX"));
  // Queued for the replace question, which comes up because the first import left the same files
  // in the workspace.
  prompter.answerQuestion(PromptAnswer::No);
  EXPECT_FALSE(ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn()));
  EXPECT_EQ(prompter.prompts().back().text, kSameName);
}

TEST(ProjectTransferImport, CancelledOrUnreadableStopsWithoutAWord) {
  TempFolder from, ws;
  Put(from, {"Tower.KRX"});
  ScriptedPrompter prompter;
  MetaReader meta;
  // An empty optional is a cancelled picker. The blank path below must be treated the same way.
  prompter.answerText(std::nullopt);
  EXPECT_FALSE(ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn()));
  prompter.answerText("   ");
  EXPECT_FALSE(ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn()));
  meta.readable = false;
  prompter.answerText(platform::FromPath(from.path() / "Tower.KRX"));
  EXPECT_FALSE(ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn()));
  // A count of three also proves that the unreadable file brought up no message.
  EXPECT_EQ(prompter.prompts().size(), 3u);  // the three pickers only
  EXPECT_TRUE(Files(ws).empty());
}

TEST(ProjectTransferImport, AnArchiveIsUnpackedApartThenImported) {
  TempFolder from, ws;
  const fs::path archive = from.path() / "sent.zip";
  ASSERT_TRUE(WriteZip(archive, {{"Tower.KRX", "project"}, {"Tower.FLG", "flags"}, {"notes.txt", "other"}}));
  {
    // The project file's time in the archive: a day ago.
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), 0, &error);
    ASSERT_NE(zip, nullptr);
    // Entry 0 is Tower.KRX, the first one written above. libzip stores the new time only when the
    // archive is closed, so the result of zip_close is checked as well.
    zip_file_set_mtime(zip, 0, std::time(nullptr) - 86400, 0);
    ASSERT_EQ(zip_close(zip), 0);
  }
  ScriptedPrompter prompter;
  MetaReader meta;
  prompter.answerText(platform::FromPath(archive));
  const auto imported = ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn());
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->PrjName, "Tower");
  // Zip times commonly have a step of two seconds and the clock moves on during the test, hence
  // the tolerance of 4 seconds around one day (86400 seconds) ago.
  EXPECT_NEAR(static_cast<double>(imported->Modified), static_cast<double>(std::time(nullptr) - 86400), 4);
  // notes.txt was in the archive but is no part of the project, so it must not reach the
  // workspace.
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"Tower.FLG", "Tower.KRX"}));
  EXPECT_EQ(ReadBytes(ws.path() / "Tower.KRX"), "project");
  // The metadata came from the unpacked copy, whose folder is gone afterwards.
  ASSERT_EQ(meta.read.size(), 1u);
  EXPECT_FALSE(fs::exists(platform::ToPath(meta.read[0]).parent_path()));
}

TEST(ProjectTransferImport, ArchivesThatCannotBeImported) {
  struct Case {
    std::vector<ZipEntry> entries;
    std::string said;
  };
  const std::vector<Case> cases = {
      {{{"Tower.KRX", "p"}, {"../x", "escape"}}, "steps out of its folder"},
      {{{"Tower.KRX", "p"}, {"/abs", "absolute"}}, "absolute path"},
      {{{"Tower.BRV", "p"}}, "The archive holds no TORVALEER project."},
      {{{"A.KRX", "p"}, {"B.krx", "p"}}, "more than one project"},
  };
  for (const auto& c : cases) {
    TempFolder from, ws;
    const fs::path archive = from.path() / "sent.zip";
    ASSERT_TRUE(WriteZip(archive, c.entries));
    ScriptedPrompter prompter;
    MetaReader meta;
    prompter.answerText(platform::FromPath(archive));
    EXPECT_FALSE(ImportPrj(prompter, "TORVALEER", ".KRX", ws.str(), meta.fn()));
    // The picker and one message. The exact count comes first because the next line reads the
    // second prompt.
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_NE(prompter.prompts()[1].text.find(c.said), std::string::npos) << prompter.prompts()[1].text;
    // The archive is rejected before any metadata is read, and nothing is left in the workspace or
    // beside the archive.
    EXPECT_TRUE(meta.read.empty());
    EXPECT_TRUE(Files(ws).empty());
    EXPECT_EQ(Files(from), std::vector<std::string>{"sent.zip"});
  }
}

TEST(ProjectTransferDrag, TextsAndScrollBands) {
  EXPECT_EQ(ProjectDragText(ListedPrj{"Tower", "TORVALEER"}), "&LISTVIEW&Tower");
  EXPECT_FALSE(ProjectDragText(std::nullopt));
  TableTree tree;
  // With no node selected there is nothing to drag. Once one is selected, its tag is the drag
  // text.
  EXPECT_FALSE(NodeDragText(tree));
  tree.SetSelectedItem(&tree.Add("", "Main", "imMainGroup"));
  tree.SelectedItem()->Tag = "Main$GROUP$";
  EXPECT_EQ(NodeDragText(tree), "Main$GROUP$");

  struct Case {
    int y, want;
  };
  // For a height of 3000 the bands reach 400 in from each edge: 1 to 399 scrolls up with -1, 2601
  // to 2999 down with 1. Both limits, the edges themselves and positions outside give 0.
  const Case cases[] = {{0, 0}, {1, -1}, {200, -1}, {399, -1}, {400, 0}, {2600, 0},
                        {2601, 1}, {2999, 1}, {3000, 0}, {-5, 0}};
  for (const auto c : cases) EXPECT_EQ(DragScrollDirection(c.y, 3000), c.want) << c.y;
}

// A tree of two groups and two workspaces: Main > Sub > ws1, and ws2 at the top.
struct DropTree : ::testing::Test {
  TempFolder ws1, ws2;
  TableTree tree;
  TreeNode *main = nullptr, *sub = nullptr, *w1 = nullptr, *w2 = nullptr;
  ScriptedPrompter prompter;
  void SetUp() override {
    main = &tree.Add("", "Main", "imMainGroup");
    main->Tag = "Main$GROUP$";
    sub = &tree.Add(main, tvwChild, "", "Sub", "imGroup");
    sub->Tag = "Sub$GROUP$";
    w1 = &tree.Add(sub, tvwChild, "", "ws1", "imWorkspace");
    // A workspace node's tag is its folder path, while a group's tag ends in "$GROUP$"; a drop
    // tells the two apart by this.
    w1->Tag = ws1.str();
    w2 = &tree.Add("", "ws2", "imWorkspace");
    w2->Tag = ws2.str();
    Put(ws1, {"Tower.KRX", "Tower.FLG", "Tower2.KRX"});
  }
  TreeDrop dropProject(TreeNode* target, std::optional<ListedPrj> row = ListedPrj{"Tower", "TORVALEER"}) {
    // The last two arguments are the folder the project is copied from and the current workspace.
    // They are equal here because the listed project lies in the current one.
    return DropOnTree(prompter, tree, "&LISTVIEW&Tower", target, row, ws1.str(), ws1.str());
  }
};

TEST_F(DropTree, AProjectIsCopiedOntoAWorkspaceOnly) {
  // The kinds differ on purpose: a group as target or an unknown project type gives
  // ProjectNotCopied, while a missing target, row or drag text gives Ignored.
  EXPECT_EQ(dropProject(sub).kind, TreeDrop::Kind::ProjectNotCopied);
  EXPECT_EQ(dropProject(w2, ListedPrj{"Tower", "OTHER"}).kind, TreeDrop::Kind::ProjectNotCopied);
  EXPECT_EQ(dropProject(nullptr).kind, TreeDrop::Kind::Ignored);
  EXPECT_EQ(dropProject(w2, std::nullopt).kind, TreeDrop::Kind::Ignored);
  EXPECT_EQ(DropOnTree(prompter, tree, std::nullopt, w2, ListedPrj{"Tower", "TORVALEER"}, ws1.str(), "").kind,
            TreeDrop::Kind::Ignored);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_TRUE(Files(ws2).empty());

  EXPECT_EQ(dropProject(w2).kind, TreeDrop::Kind::ProjectCopied);
  // The companion file comes along, and Tower2.KRX stays behind although its name starts the same
  // way.
  EXPECT_EQ(Files(ws2), (std::vector<std::string>{"Tower.FLG", "Tower.KRX"}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "The project Tower was copied successfully.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);

  // Again: No to replacing copies nothing and tells of no success.
  WriteBytes(ws2.path() / "Tower.FLG", "edited");
  prompter.answerQuestion(PromptAnswer::No);
  EXPECT_EQ(dropProject(w2).kind, TreeDrop::Kind::ProjectNotCopied);
  // The edited content proves that refusing the question leaves the existing companion untouched,
  // not just the project file.
  EXPECT_EQ(ReadBytes(ws2.path() / "Tower.FLG"), "edited");
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[1].text, kSameName);
  // Onto its own workspace: there is nothing to copy, and no success is told.
  EXPECT_EQ(dropProject(w1).kind, TreeDrop::Kind::ProjectNotCopied);
  EXPECT_EQ(prompter.prompts().size(), 2u);
}

TEST_F(DropTree, ANodeMovesUnderTheTargetButNeverUnderItself) {
  // A group onto its own sub-group stays where it was.
  tree.SetSelectedItem(main);
  TreeDrop drop = DropOnTree(prompter, tree, main->Tag, sub, std::nullopt, "", ws1.str());
  // NodeDropped is returned even when the tree refuses the move, so the parents below have to show
  // what happened.
  EXPECT_EQ(drop.kind, TreeDrop::Kind::NodeDropped);
  EXPECT_EQ(main->Parent(), nullptr);
  EXPECT_EQ(sub->Parent(), main);
  EXPECT_EQ(main->Image, "imMainGroup");

  // The sub-group to the top level and back: its image follows.
  tree.SetSelectedItem(sub);
  drop = DropOnTree(prompter, tree, sub->Tag, w2, std::nullopt, "", ws1.str());
  EXPECT_EQ(sub->Parent(), w2);
  EXPECT_EQ(sub->Image, "imGroup");
  EXPECT_FALSE(drop.isCurrentWorkspace);
  // The test lifts the sub-group to the top itself. The drop without a target then leaves it there
  // and gives it the image of a main group.
  ASSERT_TRUE(tree.SetParent(*sub, nullptr));
  drop = DropOnTree(prompter, tree, sub->Tag, nullptr, std::nullopt, "", ws1.str());
  EXPECT_EQ(sub->Image, "imMainGroup");

  // The current workspace's node, its tag compared ignoring case.
  tree.SetSelectedItem(w1);
  drop = DropOnTree(prompter, tree, w1->Tag, main, std::nullopt, "", VB::UCase(ws1.str()));
  // The dropped node is handed back together with the flag, so the caller can tell which node now
  // stands for the current workspace.
  EXPECT_EQ(drop.node, w1);
  EXPECT_TRUE(drop.isCurrentWorkspace);
  EXPECT_EQ(w1->Parent(), main);
  EXPECT_EQ(w1->Image, "imWorkspace");
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace

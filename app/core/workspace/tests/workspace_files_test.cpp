/*
 * Runs the workspace's export, import, copy, rename and delete operations on real temporary
 * folders. Put gives each file its own name as content, so a listing shows which files are there
 * and the bytes show where each one came from. Answers are handed to the scripted prompter before
 * the call that asks, and its list of prompts grows through a test, so the counts cover all the
 * calls made so far.
 */
#include "workspace_files.h"

#include "file_system.h"
#include "scripted_prompter.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A workspace folder holding files named with their own text as their bytes.
void Put(const TempFolder& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) WriteBytes(folder.path() / name, name);
}

// The names come sorted, with capitals before small letters and "." before digits, and the
// expected lists are written in that order: "Tower.KRX", "Tower2.KRX", "mast.krx".
std::vector<std::string> Files(const TempFolder& folder) { return platform::FolderFiles(folder.path()); }

TEST(ExportPrjFiles, CopiesTheBaseNamesOwnFilesAndAsksBeforeReplacing) {
  TempFolder ws, target;
  // "Tower2" and "Tower.v2" begin with the same letters but are projects of their own, and must
  // not be exported along with "Tower".
  Put(ws, {"Tower.KRX", "Tower.FLG", "Tower2.KRX", "Tower2.FLG", "Tower.v2.KRX"});
  ScriptedPrompter prompter;
  EXPECT_TRUE(mWorkspace::ExportPrjFiles(prompter, ws.str(), "Tower.KRX", target.str(), 0));
  EXPECT_EQ(Files(target), (std::vector<std::string>{"Tower.FLG", "Tower.KRX"}));
  EXPECT_TRUE(prompter.prompts().empty());

  // A second export finds them: No keeps the target's files as they are.
  WriteBytes(target.path() / "Tower.FLG", "edited");
  prompter.answerQuestion(PromptAnswer::No);
  // Declining is not a failure: the call still gives true.
  EXPECT_TRUE(mWorkspace::ExportPrjFiles(prompter, ws.str(), "Tower.KRX", target.str(), 0));
  EXPECT_EQ(ReadBytes(target.path() / "Tower.FLG"), "edited");
  prompter.answerQuestion(PromptAnswer::Yes);
  EXPECT_TRUE(mWorkspace::ExportPrjFiles(prompter, ws.str(), "Tower.KRX", target.str(), 0));
  EXPECT_EQ(ReadBytes(target.path() / "Tower.FLG"), "Tower.FLG");
  // Only the second and third exports asked; the first found an empty target.
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "The workspace already contains a project with the same name. Replace the existing project?");
  EXPECT_EQ(prompter.prompts()[0].buttons, PromptButtons::YesNo);
}

TEST(ExportPrjFiles, AsksForTheFolderAndKeepsFilesExportedOntoThemselves) {
  TempFolder ws, target;
  Put(ws, {"Tower.KRX"});
  ScriptedPrompter prompter;
  // No text stands for a folder choice that was cancelled, and the export still gives true.
  prompter.answerText(std::nullopt);
  EXPECT_TRUE(mWorkspace::ExportPrjFiles(prompter, ws.str(), "Tower.KRX", "", 0));
  prompter.answerText(target.str());
  EXPECT_TRUE(mWorkspace::ExportPrjFiles(prompter, ws.str(), "Tower.KRX", "", 0));
  EXPECT_EQ(prompter.prompts()[0].kind, ScriptedPrompter::Kind::PickFolder);
  EXPECT_EQ(prompter.prompts()[0].text, "Export To...");
  EXPECT_EQ(Files(target), std::vector<std::string>{"Tower.KRX"});
  // Source and target are the same file here. Opening it for writing before reading it would empty
  // it, so the bytes are checked as well.
  EXPECT_TRUE(mWorkspace::ExportPrjFiles(prompter, ws.str(), "Tower.KRX", ws.str(), 0));
  EXPECT_EQ(ReadBytes(ws.path() / "Tower.KRX"), "Tower.KRX");
}

TEST(ImportPrjFile, TakesTheFileAndItsCompanions) {
  TempFolder source, ws;
  // "Mast.ZZZ" shows that companions are taken by base name and not from a list of extensions;
  // "Mast2.KRX" must stay behind.
  Put(source, {"Mast.KRX", "Mast.PLM", "Mast.ZZZ", "Mast2.KRX"});
  ScriptedPrompter prompter;
  // A blank path gives false without a prompt, as the count below confirms.
  EXPECT_FALSE(mWorkspace::ImportPrjFile(prompter, "  ", ws.str()));
  EXPECT_TRUE(mWorkspace::ImportPrjFile(prompter, platform::FromPath(source.path() / "Mast.KRX"), ws.str()));
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"Mast.KRX", "Mast.PLM", "Mast.ZZZ"}));
  for (const auto& name : Files(ws)) EXPECT_EQ(ReadBytes(ws.path() / name), name);
  prompter.answerQuestion(PromptAnswer::No);
  // Unlike the export, a declined import gives false.
  EXPECT_FALSE(mWorkspace::ImportPrjFile(prompter, platform::FromPath(source.path() / "Mast.KRX"), ws.str()));
  // The one prompt is the question just declined, so the blank path and the first import were both
  // silent.
  EXPECT_EQ(prompter.prompts().size(), 1u);

  // A name whose autosave copies would not fit a file name stays out, saying why.
  const std::string tooLong = std::string(255 - 37 - 4 + 1, 'n') + ".KRX";
  Put(source, {tooLong.c_str()});
  EXPECT_FALSE(mWorkspace::ImportPrjFile(prompter, platform::FromPath(source.path() / tooLong), ws.str()));
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_TRUE(prompter.texts().back().starts_with("File Name Is Too Long.")) << prompter.texts().back();
  EXPECT_NE(prompter.texts().back().find("names of 256 bytes"), std::string::npos);
  // The refusal must come before anything is copied.
  EXPECT_FALSE(fs::exists(ws.path() / tooLong));
}

TEST(CopyAllPrjFiles, SaveAsWithThreeCompanions) {
  TempFolder ws;
  Put(ws, {"Tower.KRX", "Tower.FLG", "Tower.PLM", "Tower.TVQ", "Tower2.KRX"});
  ScriptedPrompter prompter;
  // The new name is given as the user types it, and its colon is escaped in the file names.
  // "Tower2.KRX" is another project and gets no copy.
  EXPECT_TRUE(mWorkspace::CopyAllPrjFiles(prompter, "Tower", ws.str(), "New: one", ws.str()));
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"New~CL one.FLG", "New~CL one.KRX", "New~CL one.PLM",
                                                 "New~CL one.TVQ", "Tower.FLG", "Tower.KRX", "Tower.PLM",
                                                 "Tower.TVQ", "Tower2.KRX"}));
  // The content still carries the old name, which proves the file was copied from "Tower.PLM".
  EXPECT_EQ(ReadBytes(ws.path() / "New~CL one.PLM"), "Tower.PLM");
  // Onto itself nothing is copied, and nothing is emptied.
  EXPECT_TRUE(mWorkspace::CopyAllPrjFiles(prompter, "tower", ws.str(), "Tower", ws.str()));
  EXPECT_EQ(ReadBytes(ws.path() / "Tower.KRX"), "Tower.KRX");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(CopyPrjAsType, PathLengthLimitAndReplaceQuestion) {
  TempFolder root;
  // A workspace deeper than 255 characters holds projects; a name whose autosave copies (the name,
  // "_", a 22-character stamp and ".saving.XXXXXX" while written) would pass 255 bytes is refused.
  const std::string folder = root.str() + "/" + std::string(150, 'w') + "/" + std::string(150, 'v');
  fs::create_directories(platform::ToPath(folder));
  WriteBytes(platform::ToPath(folder) / "Site.BRV", "inspection");
  // 214 letters, 4 for the extension and 37 for a copy's additions make exactly 255, the longest
  // that fits.
  const std::string longest(255 - 37 - 4, 'n');
  ScriptedPrompter prompter;
  // Copies from kind 1 to kind 0, so the ".BRV" content arrives in a ".KRX" file. The result is 1
  // when the copy was made and 0 when it was not.
  EXPECT_EQ(mWorkspace::CopyPrjAsType(prompter, "Site", longest, folder, 1, 0), 1);
  EXPECT_EQ(ReadBytes(platform::ToPath(folder) / (longest + ".KRX")), "inspection");
  EXPECT_TRUE(prompter.prompts().empty());

  // One letter more takes the copies' names to 256 bytes.
  EXPECT_EQ(mWorkspace::CopyPrjAsType(prompter, "Site", longest + "n", folder, 1, 0), 0);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  const std::string tooLong = folder + "/" + longest + "n.KRX";
  // The 218 counts the extension: 255 - 37, or 214 letters and ".KRX".
  EXPECT_EQ(prompter.prompts()[0].text, "File Name Is Too Long.Max File Name Length is 218\r\n"
                                        "Change Project Name or Workspace.\r\nFile Name: " + tooLong +
                                        "\r\nThe backup copies of the project would have names of 256 bytes; "
                                        "the system allows 255.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_FALSE(fs::exists(tooLong));

  // A kind without an extension leaves a name that would leave the folder: refused, nothing copied.
  EXPECT_EQ(mWorkspace::CopyPrjAsType(prompter, "Site", "..", folder, 1, 3), 0);
  EXPECT_EQ(prompter.texts().back(), "The name \"..\" cannot be used for a file of the workspace folder.");
  // The unknown kind is told first and the refusal of the name follows.
  EXPECT_EQ(prompter.texts().at(prompter.texts().size() - 2), "Unknown project type!");

  // Differs from "Site.KRX" in letter case only, yet it has to count as the same project and raise
  // the question.
  WriteBytes(platform::ToPath(folder) / "site.krx", "guyed");
  prompter.answerQuestion(PromptAnswer::Cancel);
  // A cancelled question gives 0, as a refused name does.
  EXPECT_EQ(mWorkspace::CopyPrjAsType(prompter, "Site", "Site", folder, 1, 0), 0);
  EXPECT_EQ(prompter.prompts().back().text,
            "The workspace already contains a project with the same name. Replace the existing "
            "project?\r\nProject: Site");
  prompter.answerQuestion(PromptAnswer::Ok);
  EXPECT_EQ(mWorkspace::CopyPrjAsType(prompter, "Site", "Site", folder, 1, 0), 1);
  EXPECT_EQ(ReadBytes(platform::ToPath(folder) / "Site.KRX"), "inspection");
  // On a file system that tells letter case apart, both files could exist side by side, so the
  // replaced one has to be removed by its own spelling.
  EXPECT_FALSE(fs::exists(platform::ToPath(folder) / "site.krx"));  // one project of the name is left
}

// The result is true on failure and false on success, the reverse of the export and import calls.
TEST(RenamePrj, ByKind) {
  TempFolder ws;
  Put(ws, {"Tower.KRX", "Tower.FLG", "Tower.BRV", "Tower2.KRX", "Net.QRV", "Net.FLG", "Net.KRX"});
  ScriptedPrompter prompter;
  // Kind 0 moves the ".KRX" file and its companion, but leaves "Tower.BRV" for the rename of kind
  // 1 that follows.
  EXPECT_FALSE(mWorkspace::RenamePrj(prompter, "Tower", ws.str(), "Mast", 0));
  EXPECT_FALSE(mWorkspace::RenamePrj(prompter, "Tower", ws.str(), "Insp", 1));
  // Kind 2 takes "Net.QRV" and "Net.FLG"; "Net.KRX" belongs to another kind and keeps its name.
  EXPECT_FALSE(mWorkspace::RenamePrj(prompter, "Net", ws.str(), "Web", 2));
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"Insp.BRV", "Mast.FLG", "Mast.KRX", "Net.KRX",
                                                 "Tower2.KRX", "Web.FLG", "Web.QRV"}));
  EXPECT_EQ(ReadBytes(ws.path() / "Web.QRV"), "Net.QRV");
  EXPECT_TRUE(prompter.prompts().empty());

  // A project file that is not there is a failure, told.
  EXPECT_TRUE(mWorkspace::RenamePrj(prompter, "Gone", ws.str(), "Other", 2));
  EXPECT_TRUE(mWorkspace::RenamePrj(prompter, "Gone", ws.str(), "Other", 1));
  // One message for each of the two failed calls, and none from the successful ones before them.
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"File not found", "File not found"}));
}

TEST(RenamePrj, RefusesANameThatIsTakenButAllowsALetterCaseChange) {
  TempFolder ws;
  // "mast.krx" takes the name "Mast" although its letters differ in case.
  Put(ws, {"Tower.KRX", "Tower.FLG", "mast.krx"});
  ScriptedPrompter prompter;
  EXPECT_TRUE(mWorkspace::RenamePrj(prompter, "Tower", ws.str(), "Mast", 0));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                  "The workspace already contains a project with the same name.\r\n"
                                  "Project: Mast"});
  // The companion must not have moved either: the name is refused before the first file is
  // renamed.
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"Tower.FLG", "Tower.KRX", "mast.krx"}));
  EXPECT_EQ(ReadBytes(ws.path() / "mast.krx"), "mast.krx");

  // The only project in the way is the renamed one itself, so a change of letter case goes through
  // and again gives false.
  EXPECT_FALSE(mWorkspace::RenameAllPrjFiles(prompter, "Tower", ws.str(), "TOWER"));
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"TOWER.FLG", "TOWER.KRX", "mast.krx"}));
  // The old name as content shows that this is the original file, moved.
  EXPECT_EQ(ReadBytes(ws.path() / "TOWER.KRX"), "Tower.KRX");
}

TEST(DeletePrj, KeepsACopyInTheUsersOwnFolderAndLeavesTheCompanions) {
  // Both folders are made before TMPDIR is changed, so they lie in the usual temporary folder.
  TempFolder ws, temp;
  const char* oldTemp = std::getenv("TMPDIR");
  // Copied at once, because the text that getenv points to may not survive the setenv below.
  const std::string kept = oldTemp ? oldTemp : "";
  // Sends the backup folder into the test's own folder, where it is removed at the end with
  // everything else.
  setenv("TMPDIR", temp.path().c_str(), 1);
  // The extension is in small letters here, and the project must still be found as kind 0.
  Put(ws, {"Tower.krx", "Tower.FLG", "Tower.PLM", "Tower.BRV"});
  ScriptedPrompter prompter;
  mWorkspace::DeletePrj(prompter, "Tower", ws.str(), 0);
  // Only the file of the kind asked for goes.
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"Tower.BRV", "Tower.FLG", "Tower.PLM"}));
  const fs::path backup = mWorkspace::DeletedPrjBackupFolder();
  EXPECT_EQ(backup.parent_path(), temp.path());
  // The backup keeps the file's own spelling and content.
  EXPECT_EQ(ReadBytes(backup / "Tower.krx"), "Tower.krx");
  struct stat st {};
  // lstat describes the entry itself and does not follow a link, so this looks at the very folder
  // that was made.
  ASSERT_EQ(::lstat(backup.c_str(), &st), 0);
  // Only the owner may read, write or enter the backup folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Kind 1 deletes the ".BRV" file, using the backup folder that already exists.
  mWorkspace::DeletePrj(prompter, "Tower", ws.str(), 1);
  EXPECT_EQ(Files(ws), (std::vector<std::string>{"Tower.FLG", "Tower.PLM"}));
  EXPECT_TRUE(prompter.prompts().empty());

  // A link planted in the backup folder's place is refused and the project stays.
  fs::remove_all(backup);
  fs::create_directory(temp.path() / "elsewhere");
  fs::create_directory_symlink(temp.path() / "elsewhere", backup);
  Put(ws, {"Mast.KRX"});
  mWorkspace::DeletePrj(prompter, "Mast", ws.str(), 0);
  // No backup can be kept, so the project may not be deleted.
  EXPECT_TRUE(fs::exists(ws.path() / "Mast.KRX"));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "The backup folder " + platform::FromPath(backup) + " is not the user's own folder.");
  // Nothing was written through the link.
  EXPECT_TRUE(fs::is_empty(temp.path() / "elsewhere"));
  // The environment belongs to the whole process, so the old value, or its absence, is put back
  // for the tests that run later.
  if (oldTemp) setenv("TMPDIR", kept.c_str(), 1); else unsetenv("TMPDIR");
}

}  // namespace

namespace {

// The project dialogs refuse names the workspace cannot hold: folders' names, and names whose
// autosave copies (name, "_", a 22-character time stamp, extension, ".saving.XXXXXX" while written)
// would pass 255 bytes.
TEST(RefusePrjName, FolderNamesAndNamesTooLongForTheCopies) {
  struct Case {
    std::string name;
    bool refused;
    const char* said;
  };
  // " .. " is refused in spite of its blanks, while "..." names no special folder and is allowed.
  // In the last row 212 letters and the 3 of "~QM" make 215, one more than the 214 that fit, so
  // the escaped length decides and not the typed one.
  const Case cases[] = {
      {".", true, "it names a folder"},
      {" .. ", true, "it names a folder"},
      {"...", false, ""},
      {"Reports", false, ""},
      {std::string(255 - 37 - 4, 'a'), false, ""},  // its copies' names are 255 long
      {std::string(255 - 37 - 4 + 1, 'a'), true, "would have names of 256 bytes; the system allows 255."},
      {std::string(255 - 37 - 4 - 2, 'a') + "?", true, "names of 256 bytes"},  // "?" is escaped to "~QM"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new prompter for each case, so that the message count starts at 0.
    ScriptedPrompter prompter;
    EXPECT_EQ(mWorkspace::RefusePrjName(prompter, c.name, 0), c.refused);
    // A refusal says exactly one thing and an accepted name nothing. The assertion also guards the
    // access to the first text below.
    ASSERT_EQ(prompter.texts().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_NE(prompter.texts()[0].find(c.said), std::string::npos) << prompter.texts()[0];
    }
  }
}

}  // namespace

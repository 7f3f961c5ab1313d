#include "project_mail.h"

#include "file_system.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "project_archive.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "workspace_files.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using CommonFunctions::SendProjectByEmail;

namespace {

// The mail program of a test: records the messages it was asked to show.
class RecordingMail : public MailComposer {
public:
  int openError = 0;
  std::vector<MailMessage> shown;
  int Open() override { return openError; }
  std::string Requirement() const override { return "the test mailer"; }
  bool Show(const MailMessage& message) override {
    shown.push_back(message);
    return true;
  }
};

std::vector<std::string> Names(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(platform::FromPath(platform::ToPath(p).filename()));
  return out;
}

std::vector<std::string> Unpacked(const fs::path& archive) {
  TempFolder out;
  EXPECT_EQ(ExtractZipArchive(archive, out.path()), "");
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(out.path()))
    if (e.is_regular_file()) names.push_back(platform::FromPath(fs::relative(e.path(), out.path())));
  std::sort(names.begin(), names.end());
  return names;
}

// A user folder with the four reference databases (in mixed letter case), a workspace with two
// projects, and user database groups with one antenna and one mount.
struct Mailing : ::testing::Test {
  TempFolder userApp, ws, antennas, mounts;
  ScriptedPrompter prompter;
  RecordingMail mail;
  CommonFunctions::MailFolders folders;
  std::vector<fs::path> archiveFolders;
  void SetUp() override {
    for (const char* db : {"GUYINFOI.DB", "guyinfom.db", "TxLineI.db", "txlinem.DB"}) WriteBytes(userApp.path() / db, db);
    for (const char* f : {"My~SLTower.KRX", "My~SLTower.FLG", "My~SLTower2.KRX", "Other.KRX"}) WriteBytes(ws.path() / f, f);
    fs::create_directories(antennas.path() / "Dishes");
    WriteBytes(antennas.path() / "Dishes" / "HP4-59.txt", "antenna");
    WriteBytes(antennas.path() / "Dishes" / "Commented.txt", "antenna");
    fs::create_directories(mounts.path() / "Frames");
    WriteBytes(mounts.path() / "Frames" / "T-Frame.txt", "mount");
    folders = {userApp.str(), antennas.str(), mounts.str()};
  }
  void TearDown() override {
    for (const auto& message : mail.shown)
      for (const auto& file : message.Attachments)
        if (platform::ToPath(file).parent_path().parent_path() == mWorkspace::UserTempFolder())
          platform::RemoveFolderTree(platform::ToPath(file).parent_path());
  }
  const MailMessage& only() {
    EXPECT_EQ(mail.shown.size(), 1u);
    return mail.shown.at(0);
  }
};

TEST_F(Mailing, FromTheManagerTheProjectFilesAndTheDatabasesArchive) {
  SendProjectByEmail(prompter, mail, folders, nullptr, "Project", ws.str(), "My/Tower");
  const MailMessage& m = only();
  EXPECT_EQ(m.To, "");
  EXPECT_EQ(m.CC, "");
  EXPECT_EQ(m.Subject, "TORVALE project files");
  EXPECT_EQ(m.Body, "Attached are the TORVALE project files.");
  ASSERT_EQ(Names(m.Attachments), (std::vector<std::string>{"My~SLTower.FLG", "My~SLTower.KRX", "DB.zip"}));
  EXPECT_EQ(m.Attachments[0], platform::FromPath(ws.path() / "My~SLTower.FLG"));
  // The archive stays for the mail program, in a folder of the user's own, not in the user folder.
  const fs::path db = platform::ToPath(m.Attachments[2]);
  EXPECT_EQ(db.parent_path().parent_path(), mWorkspace::UserTempFolder());
  EXPECT_EQ(Unpacked(db), (std::vector<std::string>{"GUYINFOI.DB", "TxLineI.db", "guyinfom.db", "txlinem.DB"}));
  EXPECT_FALSE(fs::exists(userApp.path() / "DB.zip"));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Mailing, APicturesFolderIsSentAsAnArchiveThatUnpacksIntoIt) {
  fs::create_directories(ws.path() / "My~SLTower_pic" / "nested");
  WriteBytes(ws.path() / "My~SLTower_pic" / "face A.png", "png");
  WriteBytes(ws.path() / "My~SLTower_pic" / "My~SLTower.XML", "xml");
  WriteBytes(ws.path() / "My~SLTower_pic" / "nested" / "deep.png", "not sent");
  SendProjectByEmail(prompter, mail, folders, nullptr, "Project", ws.str(), "My/Tower");
  const MailMessage& m = only();
  ASSERT_EQ(Names(m.Attachments).back(), "My~SLTower_pic.zip");
  EXPECT_EQ(Unpacked(platform::ToPath(m.Attachments.back())),
            (std::vector<std::string>{"My~SLTower_pic/My~SLTower.XML", "My~SLTower_pic/face A.png"}));
  EXPECT_EQ(m.Body,
            "Attached are the TORVALE project files.\r\nThe attached My~SLTower_pic.zip  includes project pictures and "
            "has to be unzipped to the project Workspace.");
  EXPECT_FALSE(fs::exists(ws.path() / "My~SLTower_pic.zip"));
}

TEST_F(Mailing, KindsAndAMissingMailProgram) {
  SendProjectByEmail(prompter, mail, folders, nullptr, "Help", ws.str(), "Other", {"help@x.example", "cc@x.example"});
  EXPECT_EQ(only().To, "help@x.example");
  EXPECT_EQ(only().CC, "cc@x.example");
  SendProjectByEmail(prompter, mail, folders, nullptr, "Report", ws.str(), "Other");
  EXPECT_EQ(mail.shown.size(), 1u);
  mail.openError = 2;
  SendProjectByEmail(prompter, mail, folders, nullptr, "Project", ws.str(), "Other");
  EXPECT_EQ(mail.shown.size(), 1u);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "Sending a project by e-mail needs the test mailer.\r\nThe mail program could not be started.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
}

TEST_F(Mailing, WithAProjectWindowTheUserDatabaseEntriesOfLiveRows) {
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  Workbook& book = win.bvGenTbls;
  book.SetNumSheets(2);
  book.SetSheetName(1, "ANTENNAS");
  book.SetSheetName(2, "ANTENNA MOUNTS");
  book.SetSheet(1);
  book.SetFixedRows(3);
  book.SetMaxRow(7);
  book.SetMaxCol(4);
  book.SetTextRC(4, 3, "  HP4-59 ");     // found, cleaned
  book.SetTextRC(5, 3, "NotInTheDB");    // not found: nothing
  book.SetTextRC(6, 3, "Commented");     // found, but an ignored row
  book.SetSelection(6, 1, 6, 1);
  book.SetFont({.Color = WorkbookColor::Comment});
  // Row 7 is empty.
  book.SetSheet(2);
  book.SetFixedRows(3);
  book.SetMaxRow(4);
  book.SetMaxCol(4);
  book.SetTextRC(4, 3, "t-frame");  // letter case ignored
  SendProjectByEmail(prompter, mail, folders, &win, "Project", ws.str(), "Other");
  EXPECT_EQ(Names(only().Attachments),
            (std::vector<std::string>{"Other.KRX", "HP4-59.txt", "T-Frame.txt", "DB.zip"}));
  EXPECT_EQ(only().Attachments[1], platform::FromPath(antennas.path() / "Dishes" / "HP4-59.txt"));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Mailing, AProjectWindowIsSentFromItsOwnFolder) {
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  win.prjName = "My/Tower";
  win.PrjWorkspace = ws.str();
  TempFolder current;
  WriteBytes(current.path() / "My~SLTower.KRX", "another project of the name");
  CommonFunctions::SendPrjWindowByEmail(prompter, mail, folders, win, "Help", current.str());
  EXPECT_EQ(only().Attachments.at(1), platform::FromPath(ws.path() / "My~SLTower.KRX"));
  EXPECT_EQ(only().To, CommonFunctions::SupportAddresses{}.To);
  // A window without a folder of its own: the current workspace.
  win.PrjWorkspace.clear();
  CommonFunctions::SendPrjWindowByEmail(prompter, mail, folders, win, "Project", current.str());
  ASSERT_EQ(mail.shown.size(), 2u);
  EXPECT_EQ(mail.shown[1].Attachments.at(0), platform::FromPath(current.path() / "My~SLTower.KRX"));
}

TEST_F(Mailing, AFailedArchiveShowsTheLibrarysMessageAndIsNotAttached) {
  for (const char* db : {"GUYINFOI.DB", "guyinfom.db", "TxLineI.db", "txlinem.DB"}) fs::remove(userApp.path() / db);
  SendProjectByEmail(prompter, mail, folders, nullptr, "Project", ws.str(), "Other");
  EXPECT_EQ(Names(only().Attachments), std::vector<std::string>{"Other.KRX"});
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text, "");
}

// The program's texts as they are: the start hands them to the mail program in UTF-8.
TEST(XdgEmail, TheCommandLineIsAnArgumentListOfTheProgramsTexts) {
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  XdgEmailComposer composer([&](const std::string& program, const std::vector<std::string>& args) {
    started.emplace_back(program, args);
    return true;
  });
  MailMessage m{"help@x.example", "cc@x.example", "TORVALE project files", "Body; $(rm -rf ~) \"q\" caf\xe9",
                {"/ws/M\xE4st Tower.KRX", "/tmp/Torvale-1/mail-x/DB.zip"}};
  ASSERT_TRUE(composer.Show(m));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, "xdg-email");
  EXPECT_EQ(started[0].second,
            (std::vector<std::string>{"--utf8", "--cc", "cc@x.example", "--subject", "TORVALE project files", "--body",
                                      "Body; $(rm -rf ~) \"q\" caf\xe9", "--attach", "/ws/M\xE4st Tower.KRX",

                                      "--attach", "/tmp/Torvale-1/mail-x/DB.zip", "help@x.example"}));
  // Without recipients no address and no "--cc".
  composer.Show({"", "", "S", "B", {}});
  EXPECT_EQ(started[1].second, (std::vector<std::string>{"--utf8", "--subject", "S", "--body", "B"}));
}

TEST(XdgEmail, OpenLooksForTheProgram) {
  TempFolder folder;
  const fs::path program = folder.path() / "mailer";
  WriteBytes(program, "#!/bin/sh\n");
  EXPECT_EQ(XdgEmailComposer({}, platform::FromPath(program)).Open(), ENOENT);
  fs::permissions(program, fs::perms::owner_all);
  EXPECT_EQ(XdgEmailComposer({}, platform::FromPath(program)).Open(), 0);
  EXPECT_EQ(XdgEmailComposer({}, "no-such-mail-program-here").Open(), ENOENT);
  EXPECT_EQ(XdgEmailComposer({}, "sh").Open(), 0);
}

}  // namespace

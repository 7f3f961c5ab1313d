/*
 * Runs the database update from version check to installed files without a network. The web client
 * table answers the version check, the download port table supplies the files, and the scripted
 * prompter gives the user's answers. Tests then compare the prompts, the progress label and the
 * files in the edition folder. Prompts add up over a test, so their expected counts include those
 * of earlier updates.
 */
#include "database_update.h"
#include "help_fixture.h"
#include "scripted_prompter.h"
#include "zip_builder.h"

#include <gtest/gtest.h>

namespace {

// Transfers answered from a table at once; an address not in it fails.
class TablePort : public DownloadPort {
public:
  // The transfer ends inside this call: Finished has run before Download returns. The address is
  // noted before the lookup, so failed requests are in the list too.
  void Download(const std::string& address, const std::string& file) override {
    requested.push_back(address);
    const auto it = files.find(address);
    if (it == files.end()) return Finished({false, file, "HTTP status 404"});
    std::ofstream(platform::ToPath(file), std::ios::binary) << it->second;
    if (Progress) Progress(100);
    Finished({true, file, ""});
  }
  void CancelDownload(const std::string&) override {}
  // Asks once and ignores the time limit, since there is no transfer still under way to wait for.
  bool WaitFor(const std::function<bool()>& done, int) override { return done(); }
  std::map<std::string, std::string> files;
  std::vector<std::string> requested;
};

class Label : public SplashProgress {
public:
  void ShowLabel(const std::string& text) override { shown.push_back(text); }
  void HideLabel() override { shown.push_back("(hidden)"); }
  std::vector<std::string> shown;
};

const char kClosedSite[] = "http://127.0.0.1:9/";

struct Update : ::testing::Test {
  Update() : ed("db_update"), update(prompter, web, port, label, {kClosedSite, "", 1000}, "TORVALEER", ed.path()) {
    ed.write("AntennasDB/antDBVersion.ver", "1.2.3\r\nsecond line\r\n");
    ed.write("AntennasDB/a.db", "old");
    // The page has a line break and a blank after the number, to be cleaned away. The port's file
    // differs by that blank, so a test can tell which of the two was installed.
    web.pages[std::string(kClosedSite) + "download/antDBVersion.ver"] = "1.2.4\r\n ";
    port.files[std::string(kClosedSite) + "download/antDBVersion.ver"] = "1.2.4\r\n";
    EXPECT_TRUE(WriteZip(ed.dir / "good.zip", {{"AntennasDB/a.db", "new"}}));
    port.files[std::string(kClosedSite) + "download/AntennaDB/AntennasDB.zip"] = ed.read("good.zip");
  }
  // Besides the old content, no downloaded archive or half-installed version file may remain.
  void expectOld() {
    EXPECT_EQ(ed.read("AntennasDB/antDBVersion.ver"), "1.2.3\r\nsecond line\r\n");
    EXPECT_EQ(ed.read("AntennasDB/a.db"), "old");
    EXPECT_FALSE(std::filesystem::exists(ed.dir / "AntennasDB.zip"));
    EXPECT_FALSE(std::filesystem::exists(ed.dir / "antDBVersion.ver.download"));
  }
  // Members are built in the order declared, so update stays last: its constructor is given the
  // others and calls ed.path().
  EditionFolder ed;
  ScriptedPrompter prompter;
  TableWebClient web;
  TablePort port;
  Label label;
  DatabaseUpdate update;
};

TEST_F(Update, VersionsAreReadAndCleaned) {
  std::string v;
  EXPECT_EQ(update.getDBLocationOnWeb(v, 1), 0);
  EXPECT_EQ(v, "1.2.4");
  EXPECT_EQ(update.getDbLocationOnComputer(v, 1), 0);
  EXPECT_EQ(v, "1.2.3");
  // The fixture makes no files for database 2: the result is -1 and the version "0".
  EXPECT_EQ(update.getDbLocationOnComputer(v, 2), -1);
  EXPECT_EQ(v, "0");
  // A version page missing from the site still gives 0 with version "0"; being offline gives -1.
  EXPECT_EQ(update.getDBLocationOnWeb(v, 3), 0);
  EXPECT_EQ(v, "0");
  web.online = false;
  EXPECT_EQ(update.getDBLocationOnWeb(v, 1), -1);
}

TEST_F(Update, ANewerDatabaseIsInstalledWhenTheUserAgrees) {
  prompter.answerQuestion(PromptAnswer::Yes);
  update.UpdateDBs(1);
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "A new version of Antenna database is available. This updating process may take a few minutes to "
            "complete.\r\nDo you want to install the new version now?");
  EXPECT_EQ(prompter.prompts()[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(prompter.prompts()[1].text, " Antenna database was successfully updated.");
  EXPECT_EQ(ed.read("AntennasDB/a.db"), "new");
  // The archive holds just a.db, so this version text came through the port as a file of its own.
  EXPECT_EQ(ed.read("AntennasDB/antDBVersion.ver"), "1.2.4\r\n");
  EXPECT_FALSE(std::filesystem::exists(ed.dir / "AntennasDB.zip"));
  EXPECT_EQ(label.shown.front(), "Downloading: ");
  EXPECT_NE(std::find(label.shown.begin(), label.shown.end(), "Downloaded: 100.0%"), label.shown.end());
  EXPECT_EQ(label.shown.back(), "(hidden)");
  // Now equal: nothing more is offered.
  update.UpdateDBs(1);
  EXPECT_EQ(prompter.prompts().size(), 2u);
}

TEST_F(Update, NoOfferNoAnswerNoChange) {
  web.pages[std::string(kClosedSite) + "download/antDBVersion.ver"] = "1.2.3";
  update.UpdateDBs(1);
  EXPECT_TRUE(prompter.prompts().empty());
  // Offline, the check ends without a word to the user.
  web.online = false;
  update.UpdateDBs(1);
  EXPECT_TRUE(prompter.prompts().empty());
  web.online = true;
  web.pages[std::string(kClosedSite) + "download/antDBVersion.ver"] = "1.2.5";
  prompter.answerQuestion(PromptAnswer::No);
  update.UpdateDBs(1);
  EXPECT_EQ(prompter.prompts().size(), 1u);
  // The question comes before any transfer: after No, not even the version file has been asked
  // for.
  EXPECT_TRUE(port.requested.empty());
  EXPECT_TRUE(label.shown.empty());
  expectOld();
}

TEST_F(Update, AMissingLocalVersionCountsAsZero) {
  std::filesystem::remove_all(ed.dir / "AntennaMountsDB");
  web.pages[std::string(kClosedSite) + "download/antMountDBVersion.ver"] = "1.0";
  prompter.answerQuestion(PromptAnswer::No);
  // With no local version file the computer's version is "0", so the site's 1.0 counts as newer
  // and is offered.
  update.UpdateDBs(2);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find(" Antenna Mounts database"), std::string::npos);
}

TEST_F(Update, AFailedDownloadOrBadArchiveLeavesTheDatabase) {
  prompter.answerQuestion(PromptAnswer::Yes);
  // The version file stays available, so it is the archive's own transfer that fails, with the
  // port's 404.
  port.files.erase(std::string(kClosedSite) + "download/AntennaDB/AntennasDB.zip");
  update.UpdateDBs(1);
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_NE(prompter.prompts()[1].text.find("FileDownload_Finished"), std::string::npos);
  // The flag tells that the transfer ended, not that it succeeded.
  EXPECT_TRUE(update.DownloadDone);
  expectOld();

  prompter.answerQuestion(PromptAnswer::Yes);
  // The first entry alone would install; the second climbs out of the folder, and the whole
  // archive has to be refused with a.db still "old".
  ASSERT_TRUE(WriteZip(ed.dir / "bad.zip", {{"AntennasDB/a.db", "new"}, {"AntennasDB/../x", "x"}}));
  port.files[std::string(kClosedSite) + "download/AntennaDB/AntennasDB.zip"] = ed.read("bad.zip");
  update.UpdateDBs(1);
  // Two prompts from the failed download, then a question and a refusal from this one.
  ASSERT_EQ(prompter.prompts().size(), 4u);
  EXPECT_EQ(prompter.prompts()[3].text.rfind("The Antenna database was not updated: ", 0), 0u);
  EXPECT_EQ(label.shown.back(), "(hidden)");
  expectOld();
}

TEST_F(Update, ProgressShowsOneDecimal) {
  // The value is already a percentage, not a fraction: 42.5 shows as "42.5%", and 0 keeps its
  // decimal.
  update.FileDownload_Progress(42.5f);
  update.FileDownload_Progress(0);
  EXPECT_EQ(label.shown, (std::vector<std::string>{"Downloaded: 42.5%", "Downloaded: 0.0%"}));
}

}  // namespace

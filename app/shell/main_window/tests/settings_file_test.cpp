/*
 * Runs LoadEnvFile and SaveEnvFile against a real KORVEX.ENV and compares both the bytes on disk
 * and the fields of EnvSettings. The fixture gives each test a fresh folder and a prompter that
 * records what the load tells the user. The integer passed to both calls picks the edition: 0 and
 * 2 write eight header and value pairs, 1 adds the report rows behind them. The later tests make
 * file calls fail, by injected errors and by a full disk, and check that the previous file
 * survives.
 */
#include "settings_file.h"

#include "file_test.h"
#include "view_in_editor.h"

#include "full_folder.h"
#include "refused_files.h"
#include "ladrix/file_calls.h"
#include "ladrix_test/temp_dir.h"
#include "scratch_folder.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Write and Read go round the code under test and use binary mode, so that the CR LF line ends
// reach the comparisons unchanged. The folder is emptied before each test and removed after it, so
// no test sees a file of another.
class SettingsFile : public ::testing::Test {
protected:
  void SetUp() override {
    dir = ScratchFolder("korvex_env");
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is in
    // the file before a load opens it. An older file is truncated first.
    std::ofstream(dir / "KORVEX.ENV", std::ios::binary) << text;
  }
  // Gives an empty string for a missing file as well as for an empty one, so a test that must tell
  // the two apart has to look at the folder.
  std::string Read() {
    std::ifstream in(dir / "KORVEX.ENV", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
  ScriptedPrompter prompter;
};

// The file a guyed-mast edition writes from the defaults, line by line.
const char* kRows1To8[] = {
    "** Show pop-up dialogs (Material Types, Microwave Antennas, Panel Types) **", "True",
    "** Consider Ka = 0.8 for discrete appurtenances **", "0",
    "** Text Editor **", "mousepad",  // the editor is the desktop's: these rows name one
    "** Units(M/I) of The Last Opened Project **", "I",
    "** Standard of The Last Opened Project **", "G",
    "** Flag that indicates if to generate CSV intermidiate results file in Pelmora or not **", "1",
    "** User defined Antenna DB path **", "/u/UserAntennasDB/",
    "** User defined Antenna Mounts DB path **", "/u/UserAntennaMountsDB/"};

// The last line gets its CR LF too, so an expected text made here also checks that the file ends
// with a line end.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace

TEST_F(SettingsFile, FileNeverWrittenKeepsDefaultsSilently) {
  EnvSettings env;
  env.ShowPopUpDlgs = false;  // left as the load found it
  // Differs from the default "I", so the check below shows that the load itself sets the defaults
  // when there is no file.
  env.LastPrjUnits = "M";
  LoadEnvFile(env, platform::FromPath(dir), "/u", 0, prompter);
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  EXPECT_EQ(env.LastPrjUnits, "I");
  EXPECT_FALSE(env.ShowPopUpDlgs);
  EXPECT_EQ(env.TextEditorPath, Print::DefaultTextEditor());
  EXPECT_EQ(env.UserAntennaDBDir, "/u/UserAntennasDB/");
  EXPECT_EQ(env.IntermResCSVFlag, 1);
}

TEST_F(SettingsFile, DefaultsWrittenExactlyWithCrLf) {
  EnvSettings env;
  SetEnvDefaults(env, "/u");
  // The default editor depends on the desktop; a fixed name lets the file be compared byte for
  // byte with kRows1To8.
  env.TextEditorPath = "mousepad";
  SaveEnvFile(env, platform::FromPath(dir), 0);
  EXPECT_EQ(Read(), Lines({std::begin(kRows1To8), std::end(kRows1To8)}));
  // Saves over the first file: a save that appended would give the eight pairs twice.
  SaveEnvFile(env, platform::FromPath(dir), 2);
  EXPECT_EQ(Read(), Lines({std::begin(kRows1To8), std::end(kRows1To8)}));
}

TEST_F(SettingsFile, InspectionEditionAddsReportRowsAndRoundTrips) {
  EnvSettings env;
  SetEnvDefaults(env, "/u");
  env.TextEditorPath = "mousepad";
  env.RepHeaderFontName = "Arial";
  env.RepHeaderFontSize = 12;
  env.RepDataFontBold = true;
  env.RepBorderWidth = 1.5f;
  env.RepHorGridLines = -1;
  SaveEnvFile(env, platform::FromPath(dir), 1);
  std::vector<std::string> want{std::begin(kRows1To8), std::end(kRows1To8)};
  // Each font takes four value lines: name, size and two flags, with bold as the second, so
  // RepDataFontBold = true gives "False", "True". Report numbers keep a place for the sign in
  // front and a blank behind: 12 is written as " 12 ", 1.5 as " 1.5 " and -1 as "-1 ".
  for (const char* l : {"** Header Font in Brevanthole Report  **", "Arial", " 12 ", "False", "False",
                        "**  Data Font in Brevanthole Report   **", "Courier New", " 10 ", "False", "True",
                        "** Border Width in Brevanthole Report **", " 1.5 ",
                        "** Brevanthole Report Will Have Horizontal Grid Lines **", "-1 ",
                        "** Brevanthole Tables To Report **", "TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST",
                        "MEASURED GUY TENSIONS", "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL",
                        "MEASURED TURNBUCKLE GAP"})
    want.push_back(l);
  EXPECT_EQ(Read(), Lines(want));

  EnvSettings back;
  LoadEnvFile(back, platform::FromPath(dir), "/u", 1, prompter);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(back.RepHeaderFontName, "Arial");
  EXPECT_EQ(back.RepHeaderFontSize, 12);
  EXPECT_TRUE(back.RepDataFontBold);
  EXPECT_FLOAT_EQ(back.RepBorderWidth, 1.5f);
  EXPECT_EQ(back.RepHorGridLines, -1);
  // Saving what was just loaded must give the same bytes, which also covers the rows whose fields
  // are not checked one by one above, such as the list of tables.
  const std::string first = Read();
  SaveEnvFile(back, platform::FromPath(dir), 1);
  EXPECT_EQ(Read(), first);
}

TEST_F(SettingsFile, ReadsAnyOrderSkipsVariantsAndChecksValues) {
  // The headers stand in another order than a save writes them, and the first is one the load does
  // not know, so it and its value must be passed over. The values test the checks: "Z" is not an
  // accepted standard and gives way to "G", a blank editor name leaves the default, and "  M  " is
  // read as "M".
  Write(Lines({"** Path to Guy and Tx-Line DB files **", "C:\\old",
               "** Standard of The Last Opened Project **", "Z",
               "** Text Editor ** ", "ignored.exe",  // a trailing blank: not the header
               "** Text Editor **", "   ",
               "** Show pop-up dialogs (Material Types, Microwave Antennas, Panel Types) **", "0",
               "** Header Font in Brevanthole Report  **", "Arial", " 14 ", "True", "-1",
               "** Flag that indicates if to generate CSV intermidiate results file in Pelmora or not **", " 0 ",
               "** Units(M/I) of The Last Opened Project **", "  M  "}));
  EnvSettings env;
  LoadEnvFile(env, platform::FromPath(dir), "/u", 0, prompter);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(env.LastPrjStandard, "G");
  EXPECT_EQ(env.TextEditorPath, Print::DefaultTextEditor());
  EXPECT_FALSE(env.ShowPopUpDlgs);
  EXPECT_EQ(env.IntermResCSVFlag, 0);
  EXPECT_EQ(env.LastPrjUnits, "M");
  // The report rows are read for edition 0 too, although a save for that edition does not write
  // them.
  EXPECT_EQ(env.RepHeaderFontSize, 14);
  // Bold comes from the fourth value line, "-1", so -1 counts as true just as the word "True"
  // does.
  EXPECT_TRUE(env.RepHeaderFontBold);
}

// A load that fails halfway keeps the values before the fault and leaves the rest at their
// defaults. In the first case "M" is taken, "x" is no number and ends the load, so the "vi" after
// it is not reached. In the second the file ends where the editor's value should follow.
TEST_F(SettingsFile, BadValueOrHeaderAtEndKeepsWhatWasRead) {
  struct Case { std::vector<std::string> lines; const char* told; };
  const Case cases[] = {
      {{"** Units(M/I) of The Last Opened Project **", "M", "** Consider Ka = 0.8 for discrete appurtenances **",
        "x", "** Text Editor **", "vi"},
       "Type mismatch"},
      {{"** Units(M/I) of The Last Opened Project **", "M", "** Text Editor **"}, "Input past end of file"},
  };
  for (const auto& c : cases) {
    Write(Lines(c.lines));
    // A prompter for each case, so that the count of one prompt is not mixed with the case before.
    ScriptedPrompter p;
    EnvSettings env;
    LoadEnvFile(env, platform::FromPath(dir), "/u", 0, p);
    ASSERT_EQ(p.prompts().size(), 1u);
    EXPECT_EQ(p.prompts()[0].text, c.told);
    EXPECT_EQ(env.LastPrjUnits, "M");
    EXPECT_EQ(env.TextEditorPath, Print::DefaultTextEditor());
  }
}

// A settings file that is there but cannot be read is told as what it is, never as missing, and
// the defaults stand.
TEST_F(SettingsFile, AnUnreadableSettingsFileIsToldWhyAndTheDefaultsStand) {
  const fs::path env = dir / "KORVEX.ENV";
  const struct {
    const char* what;
    // Returns false when the object could not be made on this machine; the loop then decides
    // whether that is allowed.
    std::function<bool()> make;
    const char* why;
  } cases[] = {
      {"a folder", [&] { return fs::create_directory(env); }, "is not a regular file"},
      {"a pipe", [&] { return ::mkfifo(env.c_str(), 0600) == 0; }, "is not a regular file"},
      {"kept from this user", [&] { return platform_test::MakeUnreadableFile(env); }, "cannot be read: Permission denied"},
  };
  for (const auto& c : cases) {
    std::error_code ec;
    // The object of the case before must go first: create_directory returns false and mkfifo fails
    // when the name is already taken.
    fs::remove_all(env, ec);
    if (!c.make()) {  // only a file kept from this user may be beyond making, for root
      EXPECT_STREQ(c.what, "kept from this user") << "could not be made";
      continue;
    }
    ScriptedPrompter p;
    EnvSettings settings;
    settings.LastPrjUnits = "M";
    // Opening a pipe that has no writer normally waits, so the load has to refuse it without such
    // an open, or this test would hang.
    LoadEnvFile(settings, platform::FromPath(dir), "/u", 0, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"The settings file " + platform::FromPath(env) + " " + c.why}) << c.what;
    EXPECT_EQ(settings.LastPrjUnits, "I") << c.what;
  }
}

TEST_F(SettingsFile, SaveChecksTheStandardAndFailsOnAMissingFolder) {
  EnvSettings env;
  SetEnvDefaults(env, "/u");
  env.LastPrjStandard = "Z";
  SaveEnvFile(env, platform::FromPath(dir), 0);
  // The save corrects the caller's own settings, not just the text it writes.
  EXPECT_EQ(env.LastPrjStandard, "G");
  // AMissingFolderIsNamed catches the same failure as VB::Error, so the thrown object has to match
  // both types.
  EXPECT_THROW(SaveEnvFile(env, platform::FromPath(dir / "missing"), 0), std::runtime_error);
}

namespace {

// Sorted because directory_iterator gives no fixed order. Comparing the full list makes any
// temporary file left by a save show up.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(platform::FromPath(e.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// A missing edition folder: the error names the file and says why, as a Basic "Path not found".
TEST_F(SettingsFile, AMissingFolderIsNamed) {
  EnvSettings env;
  SetEnvDefaults(env, "/u");
  try {
    SaveEnvFile(env, platform::FromPath(dir / "missing"), 0);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 76);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // cause after it open.
    EXPECT_EQ(e.description().rfind("The settings file " + platform::FromPath(dir / "missing" / "KORVEX.ENV") + " was not saved: ", 0),
              0u)
        << e.description();
  }
}

// Each write, close, fsync and rename of the save made to fail in turn, as a full or failing disk
// would: the old file stays byte for byte, nothing is left beside it, and the error names the file
// and the cause (a full disk as "Disk full", never "Path not found"); a failure after the rename
// (the folder's fsync) leaves the new file, complete.
TEST_F(SettingsFile, EveryFailingFileCallKeepsTheOldFileAndSaysWhy) {
  namespace calls = ladrix::file_calls;
  EnvSettings env;
  SetEnvDefaults(env, "/u");
  env.TextEditorPath = "mousepad";
  SaveEnvFile(env, platform::FromPath(dir), 0);
  const std::string old = Read();
  env.LastPrjUnits = "M";
  // Fails no call and starts the count again, so the save that follows gives n, the number of
  // checked calls in one complete save.
  calls::FailCall(0, 0);
  SaveEnvFile(env, platform::FromPath(dir), 0);
  const std::string saved = Read();
  const std::int64_t n = calls::Calls();
  ASSERT_GE(n, 5) << "the write, close, fsync and rename go through the checked calls";
  // If both texts were equal, the loop could not tell a kept old file from a new one.
  ASSERT_NE(saved, old);
  struct Fault {
    int error, number;
    const char* cause;
  };
  const Fault faults[] = {{ENOSPC, 61, "the disk is full (No space left on device)"},
                          {EIO, 57, "the disk reported an error"},
                          {EACCES, 70, "no permission to write there"}};
  int failures = 0;
  for (std::int64_t call = 1; call <= n; ++call) {
    SCOPED_TRACE("call " + std::to_string(call));
    // A pass that fails after the rename leaves the new text, so the old one is put back before
    // each pass.
    Write(old);
    // Call 1 gets EIO, call 2 EACCES, call 3 ENOSPC, then round again; with at least five calls
    // each error is used.
    const Fault& fault = faults[call % 3];
    calls::FailCall(call, fault.error);
    try {
      SaveEnvFile(env, platform::FromPath(dir), 0);
      // Cleared on both ways out, so that the fault cannot carry over into later file calls.
      calls::FailCall(0, 0);
      // A save that returns normally although a call failed must already have put the complete new
      // file in place.
      EXPECT_EQ(Read(), saved);
    } catch (const VB::Error& e) {
      calls::FailCall(0, 0);
      ++failures;
      EXPECT_EQ(e.number(), fault.number);
      EXPECT_EQ(e.description().rfind("The settings file " + platform::FromPath(dir / "KORVEX.ENV") + " was not saved: ", 0), 0u)
          << e.description();
      EXPECT_NE(e.description().find(fault.cause), std::string::npos) << e.description();
      EXPECT_EQ(Read(), old);
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"KORVEX.ENV"});
  }
  EXPECT_GE(failures, 5);  // every call up to the rename
}

// A disk really full: the file keeps the settings of the last save (it was left at 0 bytes before),
// and the next start reads them back.
TEST_F(SettingsFile, AFullDiskKeepsTheLastSettings) {
  const platform_test::FullFolder full(dir / "small");
  if (!full.mounted()) GTEST_SKIP() << "no small file system can be mounted here (needs the administrator)";
  EnvSettings env;
  SetEnvDefaults(env, "/u");
  // "M" and "C18" both differ from the defaults "I" and "G", so finding them after the last load
  // proves that they came from the file.
  env.LastPrjUnits = "M";
  env.LastPrjStandard = "C18";
  SaveEnvFile(env, platform::FromPath(full.path()), 1);
  const std::string old = ladrix_test::readFile((full.path() / "KORVEX.ENV").string());
  full.Fill();
  env.LastPrjUnits = "I";
  try {
    SaveEnvFile(env, platform::FromPath(full.path()), 1);
    ADD_FAILURE() << "saved on a full disk";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 61);
    EXPECT_NE(e.description().find("the disk is full (No space left on device)"), std::string::npos) << e.description();
  }
  EXPECT_EQ(ladrix_test::readFile((full.path() / "KORVEX.ENV").string()), old);
  // Capitals sort before small letters in byte order, which puts KORVEX.ENV ahead of the file that
  // takes up the space.
  EXPECT_EQ(Names(full.path()), (std::vector<std::string>{"KORVEX.ENV", "filler"}));
  EnvSettings next;
  LoadEnvFile(next, platform::FromPath(full.path()), "/u", 1, prompter);
  EXPECT_EQ(next.LastPrjUnits, "M");
  EXPECT_EQ(next.LastPrjStandard, "C18");
}

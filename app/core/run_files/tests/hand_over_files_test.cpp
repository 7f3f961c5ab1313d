/*
 * Checks the files exchanged with the outside programs: the error log and result file that are
 * read back, and CONFIG.GUY and Tower.dir that are written for a run. The tests put exact bytes
 * into a temporary folder or compare the written bytes, so line ends and letter case count. A
 * scripted prompter records messages, which separates failures told to the user from those
 * returned or thrown.
 */
#include "hand_over_files.h"

#include "file_test.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(CountErrLog, PairsNonBlankLines) {
  struct Case {
    const char* name;
    std::string log;
    std::int16_t warnings, errors;
  };
  // Non-blank lines are taken two by two, and only the second of a pair is judged by its "W_" or
  // "E_" start. In the third case the pairs are E_1 with msg and W_1 with W_2, which gives one
  // warning and no error.
  const Case cases[] = {
      {"three lines, the third opens a pair", "msg\r\nE_1 bad\r\nE_2 never looked at\r\n", 0, 1},
      {"blank line skipped in the pairing", "msg\r\n   \r\nW_1 low\r\n", 1, 0},
      {"first lines are never judged", "E_1\r\nmsg\r\nW_1\r\nW_2\r\n", 1, 0},
      {"letter case as written", "m\r\nw_1\r\nm\r\ne_1\r\nm\r\nE_2\r\n", 0, 1},
      {"lines without CR and an odd end", "a\nW_a\nb\nE_b\nc\n", 1, 1},
      {"empty", "", 0, 0},
  };
  TempFolder folder;
  const auto path = folder.path() / "ERR.LOG";
  for (const auto& c : cases) {
    WriteBytes(path, c.log);
    // Starting from -5 shows that both counts are written even when the result is zero.
    std::int16_t w = -5, e = -5;
    EXPECT_EQ(General::CountErrLog(platform::FromPath(path), w, e), 0) << c.name;
    EXPECT_EQ(w, c.warnings) << c.name;
    EXPECT_EQ(e, c.errors) << c.name;
  }
}

TEST(CountErrLog, MissingLogAndOverflowGiveMinusOne) {
  TempFolder folder;
  std::int16_t w = 9, e = 9;
  EXPECT_EQ(General::CountErrLog(platform::FromPath(folder.path() / "ERR.LOG"), w, e), -1);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(e, 0);
  std::string many;
  // This makes 32768 warnings, one more than a 16-bit count can hold: the count stays at 32767 and
  // the result is -1.
  for (int i = 0; i < 32768; ++i) many += "m\r\nW_\r\n";
  WriteBytes(folder.path() / "BIG.LOG", many);
  EXPECT_EQ(General::CountErrLog(platform::FromPath(folder.path() / "BIG.LOG"), w, e), -1);
  EXPECT_EQ(w, 32767);
}

TEST(IsGouFileCompleted, NeedsTheCompletionLineAsWritten) {
  TempFolder folder;
  ScriptedPrompter prompter;
  const auto gou = folder.path() / "Mast.GOU";
  for (const auto& [text, done] : {std::pair<std::string, bool>{"x\r\n  ELAPSED CPU TIME = 2.1\r\n", true},
                                   {"x\r\n  elapsed cpu time = 2.1\r\n", false},
                                   {"RESULTS\r\n", false}}) {
    WriteBytes(gou, text);
    EXPECT_EQ(CommonFunctions::isGOUFileCompleted(prompter, platform::FromPath(gou)), done) << text;
  }
  // The prompter collects over the whole loop, so being empty here proves that an unfinished file
  // gives false without a message. Only the missing file below prompts.
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_FALSE(CommonFunctions::isGOUFileCompleted(prompter, platform::FromPath(folder.path() / "none.GOU")));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{
                                  "Error 53 (File not found) in procedure isGOUFileCompleted of "
                                  "Module CommonFunctions"});
}

TEST(WriteConfigFile, SixLinesAndOnlyCapitalIIsImperial) {
  TempFolder folder;
  ScriptedPrompter prompter;
  struct Case {
    const char* in;
    const char* out;
    const char* country;
    std::string want;
  };
  const Case cases[] = {
      {"I", "i", "", "TORVALE\r\n\r\nIMPERIAL\r\nMetric\r\nOFF\r\nWINDOWS 95\r\n"},
      {"M", "I", "CANADA", "TORVALE\r\nCANADA\r\nMetric\r\nIMPERIAL\r\nOFF\r\nWINDOWS 95\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(General::WriteConfigFile(prompter, folder.str(), "TORVALE", c.country, c.in, c.out));
    EXPECT_EQ(ReadBytes(folder.path() / "CONFIG.GUY"), c.want);
  }
  EXPECT_FALSE(General::WriteConfigFile(prompter, platform::FromPath(folder.path() / "none"), "X", "", "I", "I"));
  // One prompt after three calls means the two successful writes were silent.
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Path not found");
  EXPECT_EQ(prompter.prompts()[0].title, "Error");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
}

TEST(RunFiles, ProjectFilesUseItsFolderAndEscapedName) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  win.PrjWorkspace = "/work space";
  win.prjName = "A/B: C";
  // The slash becomes "~SL" and the colon "~CL", while the blank is kept.
  EXPECT_EQ(ProjectRunFile(win, ".LOU"), "/work space/A~SLB~CL C.LOU");
  win.PrjWorkspace = "";
  EXPECT_THROW(ProjectRunFile(win, ".LOU"), VB::Error);

  TempFolder folder;
  WriteTowerDir(folder.str(), "/w/in file.PLM", "/w/out.LOU");
  EXPECT_EQ(ReadBytes(folder.path() / "Tower.dir"), "/w/in file.PLM\r\n/w/out.LOU\r\n");
  // The outside program opens the files: each is named as the file system spells it, so "M\xE4ste"
  // (the program's text, 4D E4 73 74 65) is written 4D C3 A4 73 74 65, and a backslash of the
  // program's text is the separator it stands for.
  WriteTowerDir(folder.str(), "/w/M\xE4ste\\in.PLM", "/w/\xF8/out.LOU");
  EXPECT_EQ(ReadBytes(folder.path() / "Tower.dir"), "/w/M\xC3\xA4ste/in.PLM\r\n/w/\xC3\xB8/out.LOU\r\n");
  // A missing folder throws here, whereas WriteConfigFile shows a prompt and returns false.
  EXPECT_THROW(WriteTowerDir(platform::FromPath(folder.path() / "none"), "a", "b"), VB::Error);
}

}  // namespace

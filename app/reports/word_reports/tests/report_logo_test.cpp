/*
 * Checks how a scrambled logo gets from the user folder into a report header. The first tests call
 * DecryptLogo directly and look at its result, the copy it writes and the messages the prompter
 * collects. Others read the scramble setting, or run a whole report and inspect the saved package.
 * Logos are stored with the same scramble value, 7, that the fixture's report uses; a different
 * value on one side would break the round trip.
 */
#include "report_fixture.h"

#include "build_paths.h"
#include "file_test.h"
#include "logo_picture.h"
#include "registry.h"
#include "report_logo.h"

#include <fstream>

using CommonFunctions::DecryptLogo;
using report_test::Package;
using LogoHeaderTest = report_test::ReportTest;

namespace {

class DecryptLogoTest : public report_test::ReportTest {
protected:
  std::string target() const { return folder.file("copy.bmp"); }
  // Passes 7 explicitly, so files these tests store must be raised by 7 as well.
  int16_t decrypt() { return DecryptLogo(prompter, platform::FromPath(folder.path()), target(), 7); }
  std::string copied() const { return ladrix_test::readFile(target()); }
};

TEST_F(DecryptLogoTest, TakesTheFirstStoredLogoThereIs) {
  struct Case {
    std::vector<const char*> stored;
    const char* chosen;
  };
  const Case cases[] = {{{"logohalf.bmp", "logoname.bmp", "logofull.bmp"}, "logohalf.bmp"},
                        {{"logoname.bmp", "logofull.bmp"}, "logoname.bmp"},
                        {{"logofull.bmp"}, "logofull.bmp"}};
  for (const Case& c : cases) {
    // Clears what the previous case stored; otherwise logohalf.bmp from the first case would still
    // be chosen in the later ones. Removing a name that does not exist is no error.
    for (const char* name : CommonFunctions::kStoredLogos) std::filesystem::remove(folder.file(name));
    // Each file's content carries its own name, so the copy shows which one was chosen.
    for (const char* name : c.stored) folder.write(name, report_test::Scrambled(std::string("BM-") + name, 7));
    EXPECT_EQ(decrypt(), 0) << c.chosen;
    EXPECT_EQ(copied(), std::string("BM-") + c.chosen);
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(DecryptLogoTest, WithoutAStoredLogoWritesNothingAndSaysNothing) {
  // The result is -1 here as it is for a failure; only the absence of a message tells a missing
  // logo from a broken one.
  EXPECT_EQ(decrypt(), -1);
  EXPECT_FALSE(std::filesystem::exists(target()));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(DecryptLogoTest, UnscramblesOnlyTheFirstThreeBytesAndReplacesAnEarlierCopy) {
  // Lowered by 7, 0x49 and 0x54 become 0x42 and 0x4D, the letters BM, and 0x0A becomes 0x03.
  folder.write("logohalf.bmp", "\x49\x54\x0A");  // exactly three bytes
  ASSERT_EQ(decrypt(), 0);
  EXPECT_EQ(copied(), "BM\x03");
  // The bytes after the third, 0x01 and 0xFF, are stored unraised and must come back unchanged;
  // lowering 0x01 by 7 would go below zero.
  folder.write("logohalf.bmp", report_test::Scrambled("abc\x01\xFF", 7));
  ASSERT_EQ(decrypt(), 0);
  EXPECT_EQ(copied(), "abc\x01\xFF");
}

TEST_F(DecryptLogoTest, AFileItCannotUnscrambleGivesTheMessageAndNoCopy) {
  struct Case {
    const char* stored;
    const char* message;
  };
  // In the first case the second byte is 6, and 6 - 7 is below zero, hence the overflow. The
  // second case has two bytes, so there is no third to unscramble.
  const Case cases[] = {
      {"\x50\x06\x50\x50", "Error 6 (Overflow) in procedure DecryptLogo of Module CommonFunctions"},
      {"\x50\x50", "Error 9 (Subscript out of range) in procedure DecryptLogo of Module CommonFunctions"}};
  for (const Case& c : cases) {
    folder.write("logohalf.bmp", c.stored);
    folder.write("copy.bmp", "an earlier copy");
    EXPECT_EQ(decrypt(), -1);
    EXPECT_EQ(prompter.texts().back(), c.message);
    EXPECT_EQ(copied(), "an earlier copy");  // untouched: nothing was written
  }
}

TEST_F(DecryptLogoTest, ACopyThatCannotBeWrittenIsReported) {
  folder.write("logohalf.bmp", report_test::Scrambled("BMxyz", 7));
  // A directory under the copy's name keeps a file from being opened there for writing.
  std::filesystem::create_directory(target());
  EXPECT_EQ(decrypt(), -1);
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_NE(prompter.texts()[0].find("in procedure DecryptLogo of Module CommonFunctions"), std::string::npos);
}

TEST(LogoScramble, ReadsTheSettingAndFallsBackToTheDefault) {
  ladrix_test::TempDir config;
  Registry settings(config.path());
  struct Case {
    const char* stored;
    int scramble;
  };
  // The case without a stored value has to come first, since each later one leaves its setting
  // behind. Whole numbers from 0 to 255 are taken, blanks around them allowed; 256, -1, 2.5 and x
  // give the default 7.
  const Case cases[] = {{nullptr, 7}, {"12", 12}, {" 0 ", 0}, {"255", 255}, {"256", 7}, {"-1", 7}, {"2.5", 7}, {"x", 7}};
  for (const Case& c : cases) {
    if (c.stored) settings.SaveSetting("TORVALEER", "Reports", "LogoScramble", c.stored);
    EXPECT_EQ(CommonFunctions::LogoScramble(settings, "TORVALEER"), c.scramble) << (c.stored ? c.stored : "none");
  }
}

// The header's first row: the stored logo as a PNG at half its size, and no copy left behind.
TEST_F(LogoHeaderTest, HeaderShowsTheStoredLogoAtHalfSize) {
  folder.write("logohalf.bmp", report_test::Scrambled(report_test::Bitmap(192, 48, 96), 7));
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.SetHeader("Mast 12"), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  EXPECT_TRUE(logoCopies().empty());
  const Package package = written();
  // A PNG file starts with the byte 0x89, so its letters stand at positions 1 to 3.
  EXPECT_EQ(package.bytes("word/media/logo.png").substr(1, 3), "PNG");
  const pugi::xml_node extent = package.xml("word/header1.xml").select_node("//wp:anchor/wp:extent").node();
  EXPECT_EQ(extent.attribute("cx").as_llong(), 914400);  // 192 pixels at 96 dpi, halved: one inch
  // 48 pixels at 96 dpi are half an inch, halved again to a quarter: 228600 EMU.
  EXPECT_EQ(extent.attribute("cy").as_llong(), 914400 / 4);
  EXPECT_TRUE(package.xml("word/header1.xml").select_node("//wp:anchor/wp:wrapSquare"));
  // The drawing finds its picture through the header part's own relationships, so the entry has to
  // be there and not only in the document's.
  EXPECT_NE(package.bytes("word/_rels/header1.xml.rels").find("media/logo.png"), std::string::npos);
}

TEST_F(LogoHeaderTest, HeaderWithoutALogoLeavesTheFirstRowEmpty) {
  struct Case {
    const char* stored;  // nullptr: no stored logo
    int16_t result;
    size_t messages;  // so far
  };
  // Not a picture once unscrambled: the header reports it; below the scramble value: DecryptLogo
  // reports it and the row stays empty.
  const Case cases[] = {{nullptr, 0, 0}, {"\x49\x54\x0A", -1, 1}, {"\x01\x01\x01\x01", 0, 2}};
  for (const Case& c : cases) {
    if (c.stored) folder.write("logohalf.bmp", c.stored);
    ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
    EXPECT_EQ(report.SetHeader("Mast 12"), c.result);
    ASSERT_EQ(report.SaveDoc(), 0);
    EXPECT_TRUE(logoCopies().empty());
    const Package package = written();
    EXPECT_FALSE(package.has("word/media/logo.png"));
    EXPECT_EQ(report_test::All(package.xml("word/header1.xml"), "w:drawing").size(), 0u);
    EXPECT_EQ(prompter.texts().size(), c.messages);
    report.CleanMemory();
  }
  // The first case gives no message, so index 0 belongs to the second, whose bytes unscramble to
  // BM and 0x03: a bitmap's opening letters with no picture behind them.
  EXPECT_EQ(prompter.texts()[0], "Error 481 (Invalid picture) in procedure SetHeader of Module modWordAutomation");
}

}  // namespace

namespace {

// The logo the program folder ships: no picture as it lies there, the header's picture once
// unscrambled with the default value.
TEST_F(LogoHeaderTest, TheShippedLogoUnscramblesIntoAPicture) {
  const std::filesystem::path shipped = std::filesystem::path(PROGRAM_DATA_DIR) / "logohalf.bmp";
  ASSERT_TRUE(std::filesystem::exists(shipped));
  std::filesystem::copy_file(shipped, folder.path() / "logohalf.bmp");
  // A BMP file opens with the letters BM, so their absence shows that the file is stored
  // scrambled.
  EXPECT_NE(ladrix_test::readFile(shipped.string()).substr(0, 2), "BM");
  ASSERT_EQ(DecryptLogo(prompter, platform::FromPath(folder.path()), folder.file("copy.bmp"),
                        CommonFunctions::kDefaultLogoScramble),
            0);
  const WordDoc::Picture picture = modWordAutomation::HalfSizeLogo(folder.file("copy.bmp"));
  EXPECT_GT(picture.widthEmu, picture.heightEmu);
  EXPECT_EQ(picture.png.substr(1, 3), "PNG");
}

}  // namespace

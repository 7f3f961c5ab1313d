/*
 * Feeds rich text to the reader, as strings through ReadRtf and as files through LoadRtfFile, and
 * compares the paragraphs, their runs and the plain text with what is expected. The run helper
 * builds an expected run, so that whole lists of runs compare with ==. Text is held one byte a
 * character in Windows-1252, so an escape such as \xE9 in an expected string is one character.
 */
#include "rtf_reader.h"

#include "file_test.h"

#include <gtest/gtest.h>

#include "build_paths.h"
#include "ladrix_test/temp_dir.h"

namespace {

// The defaults are what a run has after \plain: neither bold nor italic, at 24 half-points, which
// is 12 points.
RichTextRun run(std::string text, bool bold = false, bool italic = false, int halfPoints = 24) {
  return RichTextRun{.Text = std::move(text), .Bold = bold, .Italic = italic, .HalfPoints = halfPoints};
}

// Line breaks in the input are not text; \par ends a paragraph. The font table, the colour table
// and the \* group leave nothing behind. One blank after a control word belongs to the word, so
// "\b0" with two blanks and "text." gives " text.".
TEST(ReadRtf, ParagraphsAndCharacterFormats) {
  const RichTextDocument doc = RichText::ReadRtf(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\r\n"
      "{\\*\\generator Writer;}\\pard\\fs28\\b Notes\\b0\\par\r\n"
      "\\fs20 1. Plain {\\i italic} and \\b bold\\b0  text.\\par\n"
      "\\par\n"
      "{\\b\\i both}\\plain  reset}");
  // Three \par close three paragraphs, and the text after the last one makes the fourth.
  ASSERT_EQ(doc.Paragraphs.size(), 4u);
  EXPECT_EQ(doc.Paragraphs[0].Runs, (std::vector<RichTextRun>{run("Notes", true, false, 28)}));
  EXPECT_EQ(doc.Paragraphs[1].Runs,
            (std::vector<RichTextRun>{run("1. Plain ", false, false, 20), run("italic", false, true, 20),
                                      run(" and ", false, false, 20), run("bold", true, false, 20),
                                      run(" text.", false, false, 20)}));
  EXPECT_TRUE(doc.Paragraphs[2].Runs.empty());
  // The group takes over \fs20 from outside it, while \plain drops it, so the last run is back at
  // 24 half-points.
  EXPECT_EQ(doc.Paragraphs[3].Runs, (std::vector<RichTextRun>{run("both", true, true, 20), run(" reset")}));
}

TEST(ReadRtf, TablesAsTabbedTextAndSpecialCharacters) {
  const RichTextDocument doc = RichText::ReadRtf(
      "{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl State\\cell County\\cell\\row"
      "\\intbl AK\\cell Aleutians\\cell\\row "
      "a\\tab b\\line c \\'e9\\u8212?\\uc0\\u8364 \\{x\\}\\\\ \\~\\emdash\\bin3 {}}tail}");
  // Each \cell gives a tab and \row ends the paragraph, so a row of two cells ends in a tab.
  ASSERT_EQ(doc.Paragraphs.size(), 3u);
  EXPECT_EQ(doc.Paragraphs[0].Runs[0].Text, "State\tCounty\t");
  EXPECT_EQ(doc.Paragraphs[1].Runs[0].Text, "AK\tAleutians\t");
  EXPECT_EQ(doc.Paragraphs[2].Runs[0].Text, "a\tb\nc \xE9\x97\x80{x}\\ \xA0\x97tail");
}

TEST(ReadRtf, DamagedInputNeverFails) {
  // Not rich text: the bytes as plain lines.
  const RichTextDocument plain = RichText::ReadRtf("Note 1\r\nNote 2\n{\\b not rtf}");
  ASSERT_EQ(plain.Paragraphs.size(), 3u);
  EXPECT_EQ(plain.PlainText(), "Note 1\nNote 2\n{\\b not rtf}\n");
  // Cut short, stray braces, a control word without end, runaway nesting, a huge parameter.
  const std::string deep = "{\\rtf1 " + std::string(5000, '{') + "deep\\b\\fs99999999999 x" + std::string(10, '}');
  // The text read before the damage is kept. One hex digit after \' counts as the value 4, \bin
  // past the end of the input takes the rest, and the extra closing braces do not end the reading,
  // so the b behind them is still read.
  const std::pair<std::string, std::string> damaged[] = {
      {"{\\rtf1\\b cut sho", "cut sho\n"},
      {"{\\rtf1 a}}}} b{", "a b\n"},
      {"{\\rtf1 end\\", "end\n"},
      {"{\\rtf1 x\\'4", "x\x04\n"},
      {"{\\rtf1 \\u-4000? \\bin999999 y", "? \n"},
      {deep, "deepx\n"},
      {"", ""}};
  for (const auto& [input, text] : damaged) EXPECT_EQ(RichText::ReadRtf(input).PlainText(), text) << input.substr(0, 30);
  // 99999999999 does not fit in an int; the size is held at a bound instead of overflowing.
  EXPECT_EQ(RichText::ReadRtf(deep).Paragraphs[0].Runs.back().HalfPoints, 3276);
}

TEST(LoadRtfFile, FileOrNothing) {
  ladrix_test::TempDir dir;
  RichTextDocument doc;
  ASSERT_TRUE(RichText::LoadRtfFile(platform::FromPath(std::filesystem::path(dir.write("n.rtf", "{\\rtf1 one\\par two}"))), doc));
  EXPECT_EQ(doc.PlainText(), "one\ntwo\n");
  EXPECT_FALSE(RichText::LoadRtfFile(dir.file("missing.rtf"), doc));
  // The document still held "one" and "two" from the first load, so a failed load must clear it.
  EXPECT_TRUE(doc.Paragraphs.empty());
  EXPECT_FALSE(RichText::LoadRtfFile(platform::FromPath(dir.path()), doc));  // a folder
}

// The warning of a load case that did not converge, as the program folder ships it: a bold heading
// and text paragraphs with nothing of the markup left, its dash a Windows-1252 byte.
TEST(LoadRtfFile, ShippedStabilityWarning) {
  RichTextDocument doc;
  ASSERT_TRUE(RichText::LoadRtfFile(std::string(PROGRAM_DATA_SOURCE) + "/LoadingStabilityWarning.rtf", doc));
  ASSERT_GE(doc.Paragraphs.size(), 3u);
  ASSERT_FALSE(doc.Paragraphs[0].Runs.empty());
  EXPECT_TRUE(doc.Paragraphs[0].Runs[0].Bold);
  const std::string text = doc.PlainText();
  // A backslash or brace found here would be markup passed on as text.
  EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos) << text;
  EXPECT_NE(text.find("loading \x96 its"), std::string::npos) << text;
}

}  // namespace

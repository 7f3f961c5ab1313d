/*
 * Checks the readers of header file entries against files built byte by byte or by the encoder, in
 * the input, output and mast variants. The helpers at the top build a file, and read() picks the
 * reader for the variant and returns a fresh TblInfo, which the tests compare field by field.
 * Input and output readers let a VB::Error through, whereas the mast reader turns it into a
 * prompt, so the two need different failure checks. The last tests cover loading from disk and the
 * time and memory that the longest lines may take.
 */
#include "header_file.h"

#include "catalogue_fixtures.h"
#include "file_test.h"
#include "input_table.h"
#include "long_inputs.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include "hed/hed_encoder.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstring>
#include <fstream>
#include <filesystem>

#include <string>
#include <vector>

using fixtures::line80;
using hed::Entry;
using hed::Variant;

namespace {

// Appends one byte at a time, so zeros and values up to 255 keep their place; a C string would end
// at the first zero.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// A file whose directory points table 1 at block 5, right behind the 80 directory words.
std::string fileWithEntry(const std::string& entry, int16_t word = 5) {
  // The directory is 80 words of two bytes, low byte first, hence 160 bytes. Masking after the
  // shift also writes negative words correctly: -3 becomes the bytes 253 and 255. The words of
  // tables 2 to 80 stay 0, which means no entry.
  std::string file(160, '\0');
  file[0] = static_cast<char>(word & 0xFF);
  file[1] = static_cast<char>((word >> 8) & 0xFF);
  return file + entry;
}

// The variant must match the one the entry was encoded with. A failure in the mast reader does not
// throw but ends up as a prompt, so without the check for an empty prompt list a failed read would
// return here looking like a result.
TblInfo read(Variant variant, const std::string& file, int16_t number) {
  TblInfo t;
  t.TblNum = number;
  const HeaderFile hed(file);
  if (variant == Variant::Input) General::ReadInputHedEntry(t, hed);
  if (variant == Variant::Output) General::ReadOutputHedEntry(t, hed);
  if (variant == Variant::Mast) {
    ScriptedPrompter prompter;
    General::ReadInfoFromMASTHeader(prompter, t, hed);
    EXPECT_TRUE(prompter.prompts().empty());
  }
  return t;
}

// One column of each kind, with each list holding one item per column. The heading lines cover an
// empty line in the middle and a run of 32 letters, whose length equals the byte that ends a line.
Entry ladderEntry() {
  return Entry{.tableNumber = 7,
               .columnKinds = {hed::Real, hed::Text, hed::Integer},
               .headingLines = {"LADDER GEOMETRY", "", "  ELEV  (ft)  " + std::string(32, 'W')},
               .noteLines = {"a note", ""},
               .format = "(f10.2,a8,i5)",
               .upperLimits = {"1000", "ZZZ", "99"},
               .lowerLimits = {"0", "!", "1"},
               .conversionFactors = {"3.2808", "1", "1"}};
}

// A limit line of nothing but commas, as long as a line may be: runs of 255 behind empty skips.
std::string commaListLine() {
  // Each round adds a skip of 0, a run count of 255 and 255 commas. 128 rounds give 32640 commas
  // in 32896 bytes; one more round would make 32895 characters, beyond 32767. The closing 32
  // stands where a skip would, and so ends the line.
  std::string line;
  for (int k = 0; k < 128; ++k) line += bytes({0, 255}) + std::string(255, ',');
  return line + bytes({32});
}

}  // namespace

TEST(HedEntry, EachVariantDecodesAnEncodedEntry) {
  for (Variant variant : {Variant::Input, Variant::Output, Variant::Mast}) {
    const Entry e = ladderEntry();
    // A second table with a lower number, listed after table 7, shows that the reader goes by
    // table number and not by the order of the entries.
    const Entry other{.tableNumber = 2, .columnKinds = {hed::Real}, .headingLines = {"OTHER"},
                      .format = "(f8.1)", .upperLimits = {"5"}, .lowerLimits = {"-5"},
                      .conversionFactors = {"0.3048"}};
    const std::string file = hed::encodeFile(variant, std::vector<Entry>{e, other});
    const TblInfo t = read(variant, file, 7);
    SCOPED_TRACE(static_cast<int>(variant));
    EXPECT_EQ(t.NumCols, 3);
    EXPECT_EQ(t.ColKinds, (std::vector<int16_t>{2, 1, 3}));
    // An empty heading line between others comes back as an empty string, whereas an empty note
    // line is expected in the line80 form like any other note.
    EXPECT_EQ(t.HeadLines, (std::vector<std::string>{line80("LADDER GEOMETRY"), "", line80(e.headingLines[2])}));
    EXPECT_EQ(t.NumHeadLines, 3);
    EXPECT_EQ(t.NoteLines, (std::vector<std::string>{line80("a note"), line80("")}));
    EXPECT_EQ(t.NumNoteLines, 2);
    EXPECT_EQ(t.Format, "(f10.2,a8,i5)");
    if (variant == Variant::Mast) {
      EXPECT_TRUE(t.UpLimits.empty());
    } else {
      EXPECT_EQ(t.UpLimits, (std::vector<LimitValue>{1000.0, std::string("ZZZ"), 99.0}));
      EXPECT_EQ(t.LowLimits, (std::vector<LimitValue>{0.0, std::string("!"), 1.0}));
    }
    // Factors come from output entries alone, and just for real columns: of the three encoded
    // factors, 3.2808 belongs to the real column and the two 1s are passed over.
    EXPECT_EQ(t.ConvFactors, variant == Variant::Output ? std::vector<double>{3.2808} : std::vector<double>{});
    // Reads are positioned by the directory, in any order.
    EXPECT_EQ(read(variant, file, 2).HeadLines, std::vector<std::string>{line80("OTHER")});
  }
}

TEST(HedEntry, ExactBytesOfSmallEntries) {
  // Heading "  TABLE  A", FORMAT "(f8.2)", limits 9 and 0: input counts as they are, output plus 33.
  const std::string input = bytes({0, 1, 0, 1, 2, 2, 5}) + "TABLE" + bytes({2, 1}) + "A" + bytes({32, 0, 6}) +
                            "(f8.2)" + bytes({32, 0, 1}) + "9" + bytes({32, 0, 1}) + "0" + bytes({32});
  // The end byte 32 is not shifted. The smallest shifted count is 33, so in an output entry the
  // end of a line cannot be confused with a count. The last line, with the factor 2, has no
  // counterpart in the input entry.
  const std::string output = bytes({0, 34, 33, 34, 35, 35, 38}) + "TABLE" + bytes({35, 34}) + "A" +
                             bytes({32, 33, 39}) + "(f8.2)" + bytes({32, 33, 34}) + "9" + bytes({32, 33, 34}) +
                             "0" + bytes({32, 33, 34}) + "2" + bytes({32});
  for (const auto& [variant, entry] : {std::pair{Variant::Input, input}, std::pair{Variant::Output, output}}) {
    const TblInfo t = read(variant, fileWithEntry(entry), 1);
    EXPECT_EQ(t.HeadLines, std::vector<std::string>{line80("  TABLE  A")});
    EXPECT_EQ(t.Format, "(f8.2)");
    EXPECT_EQ(t.UpLimits, std::vector<LimitValue>{9.0});
    EXPECT_EQ(t.LowLimits, std::vector<LimitValue>{0.0});
    EXPECT_EQ(t.ColKinds, std::vector<int16_t>{2});
  }
  EXPECT_EQ(read(Variant::Output, fileWithEntry(output), 1).ConvFactors, std::vector<double>{2});
  // In mast headings a byte 32 in run position is a run of 32 characters, and a blank first line
  // is dropped.
  const std::string word(32, 'M');
  // Two heading lines are announced. The first is a lone 32 and so blank; in the second the same
  // byte follows a skip of 0 and counts the 32 letters. One heading is left, and NumHeadLines must
  // say 1 and not the 2 of the file.
  const std::string mast = bytes({0, 2, 0, 1, 3, 32, 0, 32}) + word + bytes({32, 0, 3}) + "(i5" +
                           bytes({0, 1}) + ")" + bytes({32});
  const TblInfo m = read(Variant::Mast, fileWithEntry(mast), 1);
  EXPECT_EQ(m.HeadLines, std::vector<std::string>{line80(word)});
  EXPECT_EQ(m.NumHeadLines, 1);
  EXPECT_EQ(m.Format, "(i5)");  // a zero skip in a FORMAT line means the next byte is a run
}

TEST(HedEntry, HeadingLinesKeepTheirPlaceAndAreCutAt80) {
  Entry e = ladderEntry();
  e.headingLines = {"TITLE", "SECOND", "", "", std::string(90, 'L')};
  TblInfo t = read(Variant::Input, hed::encodeFile(Variant::Input, std::vector<Entry>{e}), 7);
  EXPECT_EQ(t.NumHeadLines, 5);
  EXPECT_EQ(t.HeadLines[4], std::string(80, 'L'));
  EXPECT_EQ(t.HeadLines[2], "");
  // A blank line at the end is dropped and the count falls from 3 to 2, unlike the blank lines
  // between others above, which keep their place.
  e.headingLines = {"TITLE", "SECOND", " "};
  t = read(Variant::Input, hed::encodeFile(Variant::Input, std::vector<Entry>{e}), 7);
  EXPECT_EQ(t.NumHeadLines, 2);
  EXPECT_EQ(t.HeadLines.size(), 2u);
  e.headingLines = {"", "SECOND", "THIRD"};
  t = read(Variant::Mast, hed::encodeFile(Variant::Mast, std::vector<Entry>{e}), 7);
  EXPECT_EQ(t.HeadLines, (std::vector<std::string>{line80("SECOND"), line80("THIRD")}));
}

TEST(HedEntry, LimitItemsPerColumnKind) {
  Entry e = ladderEntry();
  e.columnKinds = {hed::Text, hed::Real, hed::Integer, hed::Real};
  e.upperLimits = {"1e3", "!", "2.5"};              // fewer items than columns
  e.lowerLimits = {"!", "!", "x", "-1", "8", "9"};  // more items than columns
  e.conversionFactors = {"1", "3.2808", "1", "0.0929"};
  const TblInfo t = read(Variant::Output, hed::encodeFile(Variant::Output, std::vector<Entry>{e}), 7);
  // A text column keeps its item as a string even if it looks like a number. In number columns "!"
  // and "x" read as 0, and an integer column keeps the fraction of 2.5. A column without an item
  // gets monostate, which differs from a limit of 0; items beyond the last column are ignored.
  EXPECT_EQ(t.UpLimits, (std::vector<LimitValue>{std::string("1e3"), 0.0, 2.5, std::monostate{}}));
  EXPECT_EQ(t.LowLimits, (std::vector<LimitValue>{std::string("!"), 0.0, 0.0, -1.0}));
  EXPECT_EQ(t.ConvFactors, (std::vector<double>{3.2808, 0.0929}));
  // A list of exactly 32 characters: its count byte is 32 in an input file.
  e.upperLimits = {"1000.000", "2000.000", "3000.000", "40.00"};
  // Three items of 8 characters, one of 5 and three commas make the 32. In a limit line that byte
  // must be taken as a count when it stands in run position, or the list would be lost.
  const TblInfo in = read(Variant::Input, hed::encodeFile(Variant::Input, std::vector<Entry>{e}), 7);
  EXPECT_EQ(in.UpLimits, (std::vector<LimitValue>{std::string("1000.000"), 2000.0, 3000.0, 40.0}));
  // A table without real columns still gets one factor, 0.
  e.columnKinds = {hed::Text, hed::Integer, hed::Integer, hed::Text};
  EXPECT_EQ(read(Variant::Output, hed::encodeFile(Variant::Output, std::vector<Entry>{e}), 7).ConvFactors,
            std::vector<double>{0});
}

// Number items of every form are read as Val reads them, to the last bit.
TEST(HedEntry, NumberItemsReadAsValReadsThem) {
  const std::vector<std::string> forms = {"100",  " -2.5", "007", "1.",   ".5",  "-0",    "-.25", "1e3",
                                          "&H1F", "1 2",   "12 ", "abc",  "--1", "1.2.3", "0.1000000000000000055511151231257827"};
  Entry e = ladderEntry();
  // Making each column real sends every form through both the limits and the factors.
  e.columnKinds.assign(forms.size(), hed::Real);
  e.upperLimits = forms;
  e.lowerLimits.assign(forms.size(), "0");
  e.conversionFactors = forms;
  const TblInfo t = read(Variant::Output, hed::encodeFile(Variant::Output, std::vector<Entry>{e}), 7);
  ASSERT_EQ(t.UpLimits.size(), forms.size());
  ASSERT_EQ(t.ConvFactors.size(), forms.size());
  for (size_t i = 0; i < forms.size(); ++i) {
    const double want = VB::Val(forms[i]);
    ASSERT_TRUE(std::holds_alternative<double>(t.UpLimits[i])) << forms[i];
    const double limit = std::get<double>(t.UpLimits[i]);
    // Comparing the bytes tells -0 from 0, which == on doubles would treat as equal.
    EXPECT_EQ(std::memcmp(&limit, &want, sizeof want), 0) << forms[i];
    EXPECT_EQ(std::memcmp(&t.ConvFactors[i], &want, sizeof want), 0) << forms[i];
  }
}

TEST(HedEntry, NoNoteLinesLeaveTheListAsItWas) {
  Entry e = ladderEntry();
  e.noteLines.clear();
  TblInfo t;
  t.TblNum = 7;
  // Old values that the reader could leave behind: the count is set to 0 but the list is not
  // cleared. Whoever uses the notes must go by NumNoteLines, not by the size of NoteLines.
  t.NoteLines = {"kept"};
  t.NumNoteLines = 4;
  General::ReadInputHedEntry(t, HeaderFile(hed::encodeFile(Variant::Input, std::vector<Entry>{e})));
  EXPECT_EQ(t.NoteLines, std::vector<std::string>{"kept"});
  EXPECT_EQ(t.NumNoteLines, 0);
}

TEST(HedEntry, DamagedFilesFailWithoutReadingPastTheEnd) {
  for (Variant variant : {Variant::Input, Variant::Output}) {
    const std::string file = hed::encodeFile(variant, std::vector<Entry>{ladderEntry()});
    // Trailing block padding is not part of the entry: cut inside the entry's own bytes.
    const size_t entryEnd = file.find_last_not_of('\0') + 1;
    // Each shorter length must throw, including those that cut the directory. The full length must
    // then succeed, which shows that the loop stopped exactly at the entry's last byte and that
    // the padding is not needed.
    for (size_t length = 0; length < entryEnd; ++length)
      EXPECT_THROW(read(variant, file.substr(0, length), 7), VB::Error) << length;
    EXPECT_NO_THROW(read(variant, file.substr(0, entryEnd), 7));
  }
  const std::string title = bytes({0, 5}) + "TITLE" + bytes({32});
  const std::string tail = bytes({0, 4}) + "(i5)" + bytes({32, 0, 1}) + "9" + bytes({32, 0, 1}) + "0" + bytes({32});
  struct Case {
    const char* what;
    std::string file;
    int16_t number;
    int error;
  };
  // The error number tells which check refused the file. The short directory is all zeros, so
  // table 1's word alone would give 63; the expected 62 shows that the whole directory must be
  // there first. In the blank headings, 32 after the skip of 3 ends the line: taken as a run of 32
  // it would go past the file's end and give 62 instead of 9.
  const Case cases[] = {
      {"no entry", fileWithEntry(bytes({0, 1, 0, 1, 3}) + title + tail, 0), 1, 63},
      {"negative block", fileWithEntry(bytes({0, 1, 0, 1, 3}) + title + tail, -3), 1, 63},
      {"block beyond 820", fileWithEntry(bytes({0, 1, 0, 1, 3}) + title + tail, 821), 1, 6},
      {"table number 0", fileWithEntry(bytes({0, 1, 0, 1, 3}) + title + tail), 0, 9},
      {"table number 81", fileWithEntry(bytes({0, 1, 0, 1, 3}) + title + tail), 81, 9},
      {"no columns", fileWithEntry(bytes({0, 1, 0, 0}) + title + tail), 1, 9},
      {"blank headings", fileWithEntry(bytes({0, 2, 0, 1, 3, 32, 3, 32}) + tail), 1, 9},
      {"short directory", std::string(100, '\0'), 1, 62},
  };
  for (const Case& c : cases) {
    TblInfo t;
    t.TblNum = c.number;
    try {
      General::ReadInputHedEntry(t, HeaderFile(c.file));
      ADD_FAILURE() << c.what;
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), c.error) << c.what;
    }
  }
}

TEST(HedEntry, MastReaderReportsItsOwnFailure) {
  ScriptedPrompter prompter;
  TblInfo t;
  t.TblNum = 3;
  General::ReadInfoFromMASTHeader(prompter, t, HeaderFile(std::string(160, '\0')));
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 63 (Bad record number) in procedure ReadInfoFromMASTHeader of Module General"});
  // Mast files index 70 tables.
  t.TblNum = 71;
  // The same zero directory now gives 9 and not 63, so the table number is checked before its word
  // is used. The prompter still holds the first message, hence back().
  General::ReadInfoFromMASTHeader(prompter, t, HeaderFile(std::string(160, '\0')));
  EXPECT_EQ(prompter.texts().back(), "Error 9 (Subscript out of range) in procedure ReadInfoFromMASTHeader of Module General");
}

TEST(HedEntry, LoadReadsTheFileOrFails) {
  // Every byte as it is in the file: NUL, end-of-file and line-end bytes included.
  const auto file = std::filesystem::temp_directory_path() / ("hed_load_" + std::to_string(::getpid()) + ".hed");
  // The length is passed because the text begins with a NUL, at which a string built from the bare
  // literal would end.
  std::string bytes("\x00\x1a\r\n\xff entry", 10);
  bytes += std::string(70000, 'x');
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // Load opens it.
  std::ofstream(file, std::ios::binary) << bytes;
  EXPECT_EQ(HeaderFile::Load(platform::FromPath(file)).bytes(), bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc).close();
  // An empty file loads without an error; its lack of a directory matters only when an entry is
  // read.
  EXPECT_EQ(HeaderFile::Load(platform::FromPath(file)).bytes(), "");
  std::filesystem::remove(file);
  try {
    HeaderFile::Load("/nonexistent/folder/pelmousi.hed");
    ADD_FAILURE();
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
}

// Entries with lines as long as a line may be, of the shapes that were slow to read: a FORMAT of
// repeat groups (each within the bound of one, far beyond it together) and limit lines of nothing
// but commas. The table's definition at project opening ends within a second and a few times the
// file's size: the FORMAT refused, the first items of the limit lines read.
TEST(HedEntry, FullLengthLinesEndInTimeAndMemory) {
  const std::string groups = fixtures::repeatedTo("16383(E),", 32767);
  const std::string shortList = bytes({0, 5}) + "1,2,3" + bytes({32});
  struct Case {
    const char* shape;
    std::string format;
    std::string limitLine;
    size_t columns;
    std::vector<LimitValue> limits;
  };
  const Case cases[] = {
      {"FORMAT of repeat groups", groups, shortList, 0, {1.0, 2.0, 3.0}},
      {"limit lines of commas", "(3f8.2)", commaListLine(), 3, {0.0, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    // One heading line and three real columns. The same limit line serves as the upper and the
    // lower limits.
    const HeaderFile file(fileWithEntry(bytes({0, 1, 0, 3, 2, 2, 2}) +
                                        hed::encodeLine(Variant::Input, "TABLE", hed::LineKind::Heading) +
                                        hed::encodeLine(Variant::Input, c.format, hed::LineKind::Format) +
                                        c.limitLine + c.limitLine));
    TblInfo info;
    const fixtures::ReadingCost cost = fixtures::costOf([&] {
      // Built inside the measured call so that the table's own memory counts towards the peak,
      // then moved out for the checks.
      TblInfo defined;
      General::DefineInputTbl(file, "TABLE", 1, 0, defined, false, true);
      info = std::move(defined);
    });
    SCOPED_TRACE(c.shape);
    // A refused FORMAT does not stop the definition: its text is kept, the column widths stay
    // empty and the limits are still read.
    EXPECT_EQ(info.Format, c.format);
    EXPECT_EQ(info.ColWidths.size(), c.columns);
    EXPECT_EQ(info.UpLimits, c.limits);
    EXPECT_EQ(info.LowLimits, c.limits);
    EXPECT_LT(cost.seconds, 1.0);
    if (!peak::kResidentMemoryTells) continue;  // the address sanitizer's own memory hides it
    ASSERT_GE(cost.peakBytes, 0) << "the kernel gives no peak memory";
    // In the case of commas the file is about 66000 bytes, so the bound is near 528000. Keeping
    // each of the 32641 empty items as a string of 32 bytes would take over a million, so a reader
    // that splits the whole list before using three items fails here.
    EXPECT_LT(cost.peakBytes, 8 * static_cast<int64_t>(file.bytes().size())) << cost.peakBytes;
  }
}

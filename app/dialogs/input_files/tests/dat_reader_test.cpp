/*
 * Runs the reader on small files and compares what it leaves behind. load() writes the text as
 * in.DAT into the project's folder and calls LoadDATFile; the tests then look at the sheets, the
 * prompts, the error list and the project's fields. Rows are compared as cells joined by bars,
 * with the comment last. FitRecordToTbl is tried directly, without a file.
 */
#include "dat_reader.h"

#include "file_test.h"
#include "refused_files.h"
#include "small_catalogue.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using Rows = std::vector<std::string>;

struct Loaded {
  std::string title;
  bool result = false;
};

// The title goes in and comes back through out.title, so a test can see the file's title taken or
// a given one cleared. The fixed name matters: the expected messages contain in.DAT, and the
// capacity tests put in.CAP beside it.
Loaded load(SmallProject& p, const std::string& text, std::string title = {}) {
  Loaded out{std::move(title), false};
  const std::string path = p.write("in.DAT", text);
  LoadDATFile(p.win, p.services, p.wait, path, out.title, p.win.prjStandard, p.win.prjUnits, 0, out.result);
  return out;
}

TEST(FitRecordToTbl, PadsCompletesFloorsAndFindsMisfits) {
  const std::vector<std::int16_t> kinds{kRealCol, kRealCol, kTextCol};
  struct Case {
    Rows values, previous;
    bool first;
    std::int32_t misfit;
    Rows want;
  };
  // In the second case 3 is completed to 3, 2.5, A from the row above. A first row has nothing
  // above it, so a missing number becomes 0 and a missing text stays blank. A value past the last
  // column stays in the list.
  const Case cases[] = {
      {{"1", "2.5", "A"}, {""}, true, -1, {"1", "2.5", "A"}},
      {{"3"}, {"1", "2.5", "A"}, false, -1, {"3", "2.5", "A"}},
      {{"", "7"}, {"1", "2.5", "A"}, false, -1, {"1", "7", "A"}},
      {{"1"}, {""}, true, -1, {"1", "0", ""}},
      {{"", "7"}, {""}, true, 0, {"", "7", ""}},  // an empty first value makes a first row a title
      {{"GUY", "GEOM"}, {"1", "2", "A"}, false, 0, {"GUY", "GEOM", "A"}},
      {{"1", "2", "A", "extra"}, {""}, true, -1, {"1", "2", "A", "extra"}},
      {{"1e2", "-.5", "B"}, {""}, true, -1, {"1e2", "-.5", "B"}},
      {{"1", "x1", "B"}, {""}, true, 1, {"1", "x1", "B"}},
  };
  for (const auto& c : cases) {
    Rows v = c.values;
    EXPECT_EQ(FitRecordToTbl(v, c.previous, c.first, kinds, 3), c.misfit) << c.values[0];
    // On a misfit only the index counts; how far the values were filled by then is not compared.
    if (c.misfit < 0) {
      EXPECT_EQ(v, c.want) << c.values[0];
    }
  }
  Rows whole{"2.7", "-2.5"};
  EXPECT_EQ(FitRecordToTbl(whole, {""}, true, {kIntegerCol, kIntegerCol}, 2), -1);
  // Rounded down, not cut off: -2.5 gives -3.
  EXPECT_EQ(whole, (Rows{"2", "-3"}));
}

TEST(LoadDATFile, CodeLinesCategoriesAndPositionFormat) {
  struct Case {
    const char* standard;
    const char* text;
    std::int16_t format;
    const char* exposure;
    std::int16_t topog, structureClass;
  };
  // A code without a number, as in the H case, gives position format 1. The line after a G code
  // holds categories only when it has four parts: C,2,3,x sets exposure C, topographic category 2
  // and structure class 3.
  const Case cases[] = {
      {"G", "T\r\nG,1\r\nC,2,3,x\r\nTEST TABLE\r\n1,2,A\r\n", 1, "C", 2, 3},
      {"H", "T\r\nH\r\nTEST TABLE\r\n1,2,A\r\n", 1, "", 0, 0},
      {"G", "T\r\nG,0\r\nB,1,2\r\nTEST TABLE\r\n1,2,A\r\n", 0, "", 0, 0},  // three parts: no categories
      {"U", "T\r\nU,1\r\nTEST TABLE\r\n1,2,A\r\n", 1, "", 0, 0},
      {"C18", "T\r\nC18,0\r\nTEST TABLE\r\n1,2,A\r\n", 0, "", 0, 0},
  };
  for (const auto& c : cases) {
    SmallProject p("codes", c.standard, 1);
    const Loaded l = load(p, c.text);
    EXPECT_TRUE(l.result) << c.text;
    EXPECT_EQ(p.win.PrjOMFormat, c.format) << c.text;
    EXPECT_EQ(p.win.PrjExpCateg, c.exposure) << c.text;
    EXPECT_EQ(p.win.PrjTopogCateg, c.topog) << c.text;
    EXPECT_EQ(p.win.PrjStructureClass, c.structureClass) << c.text;
    EXPECT_EQ(p.general("TEST TABLE"), (Rows{"1|2|A|"})) << c.text;
    EXPECT_FLOAT_EQ(p.win.PrjDesignTemp, 10.0f);
    EXPECT_EQ(p.services.checks, 1);
  }
}

TEST(LoadDATFile, WrongProjectTypeStopsWithTheMessage) {
  SmallProject p("wrong", "H", 1);
  const Loaded l = load(p, "Pole file\r\nP\r\nTEST TABLE\r\n1,2,A\r\n", "Given");
  EXPECT_FALSE(l.result);
  EXPECT_EQ(l.title, "");
  ASSERT_EQ(p.prompter.texts(), (Rows{"The loaded project type is wrong.Check standard and tower type"}));
  EXPECT_EQ(p.prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_EQ(p.general("TEST TABLE"), Rows{});
  EXPECT_EQ(p.services.checks, 1);  // the end steps still run

  // A pole code is accepted where the project matches it: CP with standard C and tower type 3.
  SmallProject pole("pole", "C", 3);
  EXPECT_TRUE(load(pole, "Pole file\r\nCP\r\nTEST TABLE\r\n1,2,A\r\n").result);
  EXPECT_EQ(pole.general("TEST TABLE"), (Rows{"1|2|A|"}));
}

TEST(LoadDATFile, TitlesLoadCasesAndTheirTables) {
  SmallProject p("titles");
  // Titles are cut to 79 characters: this one from 90, the load case's below from 85.
  const std::string longTitle(90, 'x');
  const Loaded l = load(p, longTitle + "\r\nU,0\r\nTEST TABLE\r\n1, 2.5 A / first\r\n3 // model comment\r\n" +
                               std::string(85, 'L') + "\r\nWIND LOADING\r\n10,20,30,0,0\r\n" +
                               "Second case\r\nThird case\r\nWIND LOADING\r\n11,21,31,1,1\r\n");
  EXPECT_TRUE(l.result);
  EXPECT_EQ(l.title, std::string(79, 'x'));
  // Commas and blanks both part values. The comment starts after the first slash, so // leaves one
  // slash in it, and the lone 3 takes 2.5 and A from the row above.
  EXPECT_EQ(p.general("TEST TABLE"), (Rows{"1|2.5|A|first", "3|2.5|A|/ model comment"}));
  ASSERT_EQ(p.win.PrjNOfLC, 3);  // two titles in a row: the first case is empty, not merged
  EXPECT_EQ(p.win.LCTitles, (Rows{std::string(79, 'L'), "Second case", "Third case"}));
  EXPECT_EQ(p.loadCase(1, "WIND LOADING"), (Rows{"10|20|30|0|0|"}));
  EXPECT_EQ(p.loadCase(2, "WIND LOADING"), Rows{});
  EXPECT_EQ(p.loadCase(3, "WIND LOADING"), (Rows{"11|21|31|1|1|"}));
}

TEST(LoadDATFile, ShortenedTitlesAndUnknownOnes) {
  SmallProject p("shortened");
  load(p, "T\r\nU,0\r\nTEST TAB\r\n1,2,A\r\nGUY GEOMETRY EXTRA\r\n5,6,B\r\nWIND LOADING\r\n1,2,3,4,5\r\n");
  // A title may be cut short but may not run on: TEST TAB finds TEST TABLE, while GUY GEOMETRY
  // EXTRA finds no table and so opens a load case.
  EXPECT_EQ(p.general("TEST TABLE"), (Rows{"1|2|A|"}));
  ASSERT_EQ(p.win.PrjNOfLC, 1);
  EXPECT_EQ(p.win.LCTitles[0], "GUY GEOMETRY EXTRA");  // its rows are passed over
  EXPECT_EQ(p.loadCase(1, "WIND LOADING"), (Rows{"1|2|3|4|5|"}));
}

TEST(LoadDATFile, RowsThatCannotBePlacedAreListedByLine) {
  SmallProject p("dropped");
  load(p, "T\r\nU,0\r\nWIND LOADING\r\n1,2,3,4,5\r\n2,3,4,5,6\r\nTEST TABLE\r\n1,2,A\r\n");
  EXPECT_EQ(p.general("TEST TABLE"), (Rows{"1|2|A|"}));
  ASSERT_EQ(p.services.errorList.size(), 2u);
  EXPECT_EQ(p.services.errorList[0].rfind("Line 4: ", 0), 0u);
  EXPECT_NE(p.services.errorList[0].find("WIND LOADING"), std::string::npos);
  EXPECT_EQ(p.services.errorList[1].rfind("Line 5: ", 0), 0u);
}

TEST(LoadDATFile, GuyGeometryRepeatsWithItsIncrements) {
  SmallProject p("guys");
  load(p, "T\r\nU,0\r\nGUY GEOMETRY\r\n100,300,EHS,1,2,3,4,350,6,2,120,20\r\n");
  // The three values past the nine columns are a count and two increments. Two more rows follow
  // the first: 300 + 120 = 420 wraps at 360 to 60 and 350 + 20 = 370 to 10, then come 180 and 30.
  EXPECT_EQ(p.general("GUY GEOMETRY"), (Rows{"100|300|EHS|1|2|3|4|350|6|", "100|60|EHS|1|2|3|4|10|6|",
                                             "100|180|EHS|1|2|3|4|30|6|"}));
}

TEST(LoadDATFile, OldDiscreteAppurtenanceCounts) {
  SmallProject p("discrete");
  // Without a code line the file is taken as old and the third value is a row count: 3 gives three
  // equal DISH rows, 0 gives no HORN row. The count is taken out, the later values move one place
  // left and the last column becomes 0. With U,0 below, the 3 stays a column value.
  load(p, "T\r\nDISCRETE APPURTENANCES\r\nDISH,1,3,4,5,6,7,8\r\nHORN,1,0,4,5,6,7,8\r\n");
  EXPECT_EQ(p.general("DISCRETE APPURTENANCES"),
            (Rows{"DISH|1|4|5|6|7|8|0|", "DISH|1|4|5|6|7|8|0|", "DISH|1|4|5|6|7|8|0|"}));
  SmallProject fresh("discrete_new");
  load(fresh, "T\r\nU,0\r\nDISCRETE APPURTENANCES\r\nDISH,1,3,4,5,6,7,8\r\n");
  EXPECT_EQ(fresh.general("DISCRETE APPURTENANCES"), (Rows{"DISH|1|3|4|5|6|7|8|"}));
}

TEST(LoadDATFile, OldWindLoadingRowsGiveLoadFactors) {
  SmallProject p("factors", "G", 2);
  // Line 2 "U" in a G project: the old layout with the load factors in values 8 to 11.
  load(p, "T\r\nU\r\nTEST TABLE\r\n1,2,A\r\nCase\r\nWIND LOADING\r\n0,90,0,1,0,6,7,1.2,1.6,0.9,1.1 / f\r\n");
  // Values 9 to 11 (1.6, 0.9, 1.1) land in columns 1 to 3, value 8 (1.2) in column 5 and value 7
  // in column 7. The comment goes to both rows, and WIND LOADING keeps just the first five values.
  EXPECT_EQ(p.loadCase(1, "LOAD FACTORS"), (Rows{"1.6|0.9|1.1|1|1.2|0.01|7|f"}));
  EXPECT_EQ(p.loadCase(1, "WIND LOADING"), (Rows{"0|90|0|1|0||f"}));
  SmallProject fresh("factors_new", "G", 2);
  load(fresh, "T\r\nG,0\r\nTEST TABLE\r\n1,2,A\r\nCase\r\nWIND LOADING\r\n0,90,0,1,0\r\n");
  EXPECT_EQ(fresh.loadCase(1, "LOAD FACTORS"), Rows{});
}

TEST(LoadDATFile, OldStandardGTransmissionLinesTellOfTheMinusSign) {
  SmallProject p("minus", "G", 2);
  load(p, "T\r\nU\r\nTRANSMISSION LINES\r\n1,2,3,4,5,-6,7,8\r\n");
  ASSERT_FALSE(p.prompter.texts().empty());
  EXPECT_EQ(p.prompter.texts().back(),
            "The minus sign for the azimuth that means 'transmission lines considered same on all faces and "
            "integral with tower' has been ignored.");
}

TEST(LoadDATFile, CapacityFileBesideIt) {
  SmallProject p("capacity", "U", 2);  // a resistance table of self-supporting towers
  p.write("in.CAP", "heading\r\n\r\nFACTORED MEMBER RESISTANCES\r\n1,2,3 / dropped\r\n\r\nFACTORED LEG AND FACE SHEAR RESISTANCE\r\n4 5 6\r\n");
  load(p, "T\r\nU,0\r\n");
  EXPECT_EQ(p.prompter.texts(), Rows{});
  // Both blocks land in the one table, though the second heading names another, with two filler
  // rows between them. The comment after the slash is not kept.
  EXPECT_EQ(p.general("FACTORED MEMBER RESISTANCES"), (Rows{"1|2|3|", "0|||", "0|0|0|", "4|5|6|"}));
}

// What is no table file is refused at once, naming it and why, before a line is read: a pipe that
// nobody writes, a device without end, a file far beyond any table file, a missing one.
TEST(LoadDATFile, WhatIsNoTableFileIsRefusedAtOnce) {
  SmallProject p("refused");
  platform_test::UnwrittenPipe pipe(p.dir / "pipe.DAT");
  // This device never ends and has no real size to compare, so a size limit alone would not refuse
  // it. The sparse file below has a length of 2 GB but takes hardly any disk space.
  std::filesystem::create_symlink("/dev/zero", p.dir / "zero.DAT");
  platform_test::MakeSparseFile(p.dir / "huge.DAT", std::uintmax_t{2} << 30);
  const struct {
    const char* file;
    const char* told;
  } cases[] = {{"pipe.DAT", "The file pipe.DAT is not a regular file"},
               {"zero.DAT", "The file zero.DAT is not a regular file"},
               {"huge.DAT", "The file huge.DAT is larger than any table text input file (16 MB)"},
               {"none.DAT", "The file none.DAT cannot be opened or read"}};
  for (const auto& c : cases) {
    std::string title;
    bool result = true;
    const auto started = std::chrono::steady_clock::now();
    try {
      LoadDATFile(p.win, p.services, p.wait, platform::FromPath(p.dir / c.file), title, "U", "I", 0, result);
      ADD_FAILURE() << c.file << " was read";
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 53) << c.file;
      EXPECT_EQ(e.description(), c.told);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.file;
    EXPECT_FALSE(p.wait.isOpen()) << c.file;
    EXPECT_EQ(title, "") << c.file;
    // Unlike a code that does not fit, a refused file throws before the end steps, so the table
    // checks have not run.
    EXPECT_EQ(p.services.checks, 0) << c.file;
  }
  EXPECT_FALSE(pipe.waitedOn());
}

// The same as the capacity file beside a good table file, read with the progress window up: it is
// refused at once with its name and why, and the table file's rows stay.
TEST(LoadDATFile, WhatIsNoCapacityFileIsRefusedAtOnceAndTheTablesStay) {
  enum class Kind { Pipe, Device, Huge };
  const struct {
    Kind kind;
    const char* told;
  } cases[] = {{Kind::Pipe, "The file in.CAP is not a regular file"},
               {Kind::Device, "The file in.CAP is not a regular file"},
               {Kind::Huge, "The file in.CAP is larger than any capacity file (4 MB)"}};
  for (const auto& c : cases) {
    SmallProject p("cap_refused", "U", 2);
    const std::filesystem::path cap = p.dir / "in.CAP";
    // The pipe is made only in its own case but must live until the load is over, hence an
    // optional declared outside the condition.
    std::optional<platform_test::UnwrittenPipe> pipe;
    if (c.kind == Kind::Pipe) pipe.emplace(cap);
    if (c.kind == Kind::Device) std::filesystem::create_symlink("/dev/zero", cap);
    if (c.kind == Kind::Huge) platform_test::MakeSparseFile(cap, std::uintmax_t{2} << 30);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(load(p, "T\r\nU,0\r\nTEST TABLE\r\n1,2,A\r\n").result);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.told;
    // Exactly one message, with the result still true: a refused capacity file is told to the user
    // and not thrown.
    EXPECT_EQ(p.prompter.texts(), Rows{c.told});
    EXPECT_EQ(p.general("TEST TABLE"), (Rows{"1|2|A|"})) << c.told;
    EXPECT_EQ(p.general("FACTORED MEMBER RESISTANCES"), Rows{}) << c.told;
    EXPECT_FALSE(p.wait.isOpen()) << c.told;
    EXPECT_FALSE(pipe && pipe->waitedOn());
  }
}

// A number beyond what its field holds, or a line beyond any line of the format, stops the reading
// with the reader's own message naming the file, the line and the cause, never a bare "Overflow";
// the progress window goes.
TEST(LoadDATFile, ALineThatCannotBeReadIsToldWithTheFileAndTheLine) {
  const struct {
    const char* standard;
    std::string text;
    int number;
    // Each text comes with a standard its code fits, so that the reading gets as far as the bad
    // line. The last text is all digits, yet it gives error 62 for its length and not 6 for its
    // value.
    const char* told;
  } cases[] = {
      {"G", "T\r\nG,99999\r\nTEST TABLE\r\n1,2,A\r\n", 6,  // a 16-bit position format
       "The file in.DAT cannot be read at line 2: a number is out of range"},
      {"G", "T\r\nG\r\nC,70000,3,x\r\nTEST TABLE\r\n1,2,A\r\n", 6,  // a 16-bit topographic category
       "The file in.DAT cannot be read at line 3: a number is out of range"},
      {"U", "T\r\nU,0\r\nTEST TABLE\r\n1,2,A\r\nGUY GEOMETRY\r\n100,300,EHS,1,2,3,4,350,6,1e999\r\n", 6,
       "The file in.DAT cannot be read at line 6: a number is out of range"},  // beyond any double
      {"U", "T\r\nU,0\r\n" + std::string(70000, '1') + "\r\n", 62,
       "The file in.DAT cannot be read at line 3: the line is too long for a table text input file"},
  };
  for (const auto& c : cases) {
    SmallProject p("unreadable", c.standard, 1);
    try {
      load(p, c.text);
      ADD_FAILURE() << c.told;
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), c.number) << c.told;
      EXPECT_EQ(e.description(), c.told);
    }
    EXPECT_FALSE(p.wait.isOpen()) << c.told;
  }
}

}  // namespace

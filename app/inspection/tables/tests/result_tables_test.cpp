// The result tables of an inspection project as its opening shows them: two-decimal and
// fraction texts, blanks for missing values, marks in red, separator rows, the average by guy
// level, status values and protection, the measuring temperature in the headings and the pulse
// parameters.
#include "inspection_fixture.h"

#include "pulse_parameters.h"
#include "result_table_readers.h"

namespace {

using namespace inspection_test;

constexpr std::int32_t kRed = 255;
constexpr float kMissing = -99999;

using Results = InspectionFile;

std::int32_t ColourOf(SheetRows& rows, std::int32_t r, std::int32_t c) {
  rows.book.SetSheet(rows.sheet);
  return rows.book.FormatRC(rows.fixed + r, c).Font.Color;
}
double StatusOf(SheetRows& rows) {
  rows.book.SetSheet(rows.sheet);
  return rows.book.NumberRC(2, rows.book.MaxCol());
}

TEST_F(Results, ValuesShowAsTextsWithTheirMarks) {
  Write(1, [] {
    ASSERT_EQ(WriteTowerVertStrnes(1, 2, 3, 1.234f, 1.23f, 1.236f, 1.23f), 0);
    ASSERT_EQ(WriteTowerVertStrnes(1, 2, 3, -2.5f, 2.0f, kMissing, 5), 0);
    ASSERT_EQ(WriteTowerVertStrnes(1, 2, 3, 9, kMissing, 2.0f, 2.0f), 0);
    ASSERT_EQ(WriteMesTurnGap("G1", 1, 2.5f, 0.75f, 12.5f, 3.0625f, 2, 3, 0.125f), 0);
    ASSERT_EQ(WriteMesTurnGap("G1", 1, 2.5f, 0.75f, 12.5f, 3.0625f, 2, 4, 0.125f), 0);
  });
  OpenInspection();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  SheetRows vert = Sheet("TOWER VERTICALITY AND STRAIGHTNESS");
  struct Cell {
    std::int32_t r, c;
    const char* text;
    bool red;
  };
  // A value equal to its limit is not marked; a missing value or limit never marks.
  for (const Cell& x : {Cell{1, 1, "1.00", false}, Cell{1, 4, "1.23", false}, Cell{1, 6, "1.24*", true},
                        Cell{2, 4, "-2.50*", true}, Cell{2, 6, "", false}, Cell{3, 4, "9.00", false},
                        Cell{3, 6, "2.00", false}}) {
    SCOPED_TRACE(std::to_string(x.r) + "," + std::to_string(x.c));
    EXPECT_EQ(vert.text(x.r, x.c), x.text);
    EXPECT_EQ(ColourOf(vert, x.r, x.c) == kRed, x.red);
  }
  EXPECT_EQ(StatusOf(vert), 0);
  vert.book.SetSheet(vert.sheet);
  EXPECT_TRUE(vert.book.EnableProtection());

  SheetRows gaps = Sheet("MEASURED TURNBUCKLE GAP");
  EXPECT_EQ(gaps.text(1, 3), "2-1/2");
  EXPECT_EQ(gaps.text(1, 4), "3/4 X 12");  // 12.5 to the even 12; text cells are upper-cased
  EXPECT_EQ(gaps.text(1, 5), "3-1/16*");
  EXPECT_EQ(gaps.text(1, 6), "2 - 3");
  EXPECT_EQ(gaps.text(2, 5), "3-1/16");  // no separator between rows of one guy
  EXPECT_EQ(gaps.text(2, 7), "0.12");  // 0.125 to the even 0.12

  // No rows: status -1, the sheet protected.
  SheetRows twist = Sheet("TOWER TWIST");
  EXPECT_EQ(StatusOf(twist), -1);
  twist.book.SetSheet(twist.sheet);
  EXPECT_TRUE(twist.book.EnableProtection());
}

TEST_F(Results, GuyTensionsAreSeparatedByGuyAndAveragedByLevel) {
  Write(1, [] {
    ASSERT_EQ(WriteDesignTemp(10), 0);
    ASSERT_EQ(WriteMesGuyTens("G1", 100, "SWING", 12.34f, 1, 10, 3, 8, 11, "T"), 0);
    ASSERT_EQ(WriteMesGuyTens("G1", 100, "SWING", 12.34f, 3, 14, 5, 8, 11, "T"), 0);
    // A reading without its tension takes no part in the level's average of it.
    ASSERT_EQ(WriteMesGuyTens("G1", 100, "SWING", 12.34f, 2, kMissing, 4, 8, 11, "T"), 0);
    ASSERT_EQ(WriteComment("second guy"), 0);
    ASSERT_EQ(WriteRecordComment(), 0);
    ASSERT_EQ(WriteMesGuyTens("G2", 150, "PULSE", 12.34f, 1, 9, kMissing, 8, 11, "T"), 0);
  });
  OpenInspection();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  SheetRows tensions = Sheet("MEASURED GUY TENSIONS");
  EXPECT_EQ(tensions.text(1, 1), "G1");
  EXPECT_EQ(tensions.text(2, 5), "14.00*");
  EXPECT_EQ(tensions.text(3, 5), "");
  EXPECT_EQ(tensions.text(4, 1), "");  // the separator before the next guy
  EXPECT_EQ(tensions.text(5, 1), "G2");
  EXPECT_EQ(tensions.text(5, 6), "");
  EXPECT_EQ(tensions.text(5, 7), "8.00 - 11.00");
  EXPECT_FALSE(tensions.isComment(4));

  SheetRows average = Sheet("MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL");
  EXPECT_EQ(average.text(1, 1), "100.00");
  EXPECT_EQ(average.text(1, 2), "2.00");
  EXPECT_EQ(average.text(1, 3), "12.00*");  // (10 + 14) / 2: the missing tension is not counted
  EXPECT_EQ(average.text(1, 4), "4.00");
  EXPECT_EQ(average.text(1, 5), "8.00 - 11.00");
  EXPECT_EQ(ColourOf(average, 1, 3), kRed);
  EXPECT_EQ(average.text(2, 1), "150.00");
  EXPECT_EQ(average.text(2, 4), "");  // missing in every row of the level
  EXPECT_EQ(StatusOf(average), 0);

  // The measuring temperature, to one decimal, takes the place of the degree word of the headings.
  const TblInfo* def = nullptr;
  for (const TblInfo& t : win->TblInfoList)
    if (t.Title == "MEASURED GUY TENSIONS") def = &t;
  ASSERT_NE(def, nullptr);
  ASSERT_GT(def->HeadLines.size(), 4u);
  EXPECT_EQ(InspectionTables::GetWordContaining(def->HeadLines[3], "\xB0" "C"), "12.3\xB0" "C");
  EXPECT_EQ(InspectionTables::GetWordContaining(def->HeadLines[4], "\xB0" "C"), "10\xB0" "C");
}

// A level's average tension is marked only when, as shown, it lies outside its range as shown:
// a limit of 1.62 held in single precision (1.6200000048) does not mark an average shown 1.62.
TEST_F(Results, RangeMarkOfAnAverageComparesItsShownValueWithTheShownLimits) {
  struct Case {
    std::vector<float> tensions;
    float lower, upper;  // every reading's range
    const char* shown;
  };
  const Case cases[] = {
      // (1.66 + 1.73 + 1.52 + 1.59) / 4 = 6.50 / 4 = 1.625, to the even 1.62: the lower limit.
      {{1.66f, 1.73f, 1.52f, 1.59f}, 1.62f, 1.98f, "1.62"},
      {{1.98f}, 1.62f, 1.98f, "1.98"},    // the upper limit
      {{1.62f}, 1.6249f, 1.98f, "1.62"},  // a limit shown 1.62
      {{1.63f}, 1.62f, 1.98f, "1.63"},    // just inside
      {{1.97f}, 1.62f, 1.98f, "1.97"},
      {{1.61f}, 1.62f, 1.98f, "1.61*"},   // just outside
      {{1.99f}, 1.62f, 1.98f, "1.99*"},
      {{1.60f, 1.62f}, 1.62f, 1.98f, "1.61*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Write(1, [&] {
      ASSERT_EQ(WriteDesignTemp(10), 0);
      for (std::size_t k = 0; k < c.tensions.size(); ++k)
        ASSERT_EQ(WriteMesGuyTens(("G" + std::to_string(k + 1)).c_str(), 150, "DIRECT", 10, c.tensions[k], c.tensions[k],
                                  1.8f, c.lower, c.upper, "T"),
                  0);
    });
    OpenInspection();
    SheetRows average = Sheet("MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL");
    EXPECT_EQ(average.text(1, 1), "150.00");
    EXPECT_EQ(average.text(1, 3), c.shown);
    EXPECT_EQ(average.text(1, 5).substr(0, 4), "1.62");
    EXPECT_EQ(ColourOf(average, 1, 3) == kRed, std::string(c.shown).ends_with('*'));
  }
}

TEST_F(Results, PulseTableGivesTheProgramsPulseParameters) {
  struct Case {
    std::vector<float> temperatures;
    float min, max, step;
  };
  const Case cases[] = {{{40, 30, 20, 10}, 10, 40, 10}, {{-20, -10, 0}, -20, 0, -10}, {{}, 0, 0, 0},
                       {{25, 25}, 25, 25, 0}};  // one temperature is a range of itself
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temperatures.size());
    Write(1, [&] {
      for (const float t : c.temperatures) ASSERT_EQ(WriteGuyPulseSwing(t, 2, 3, 4, 5, 8, 7, 8, 9, 10), 0);
    });
    PulseNumVibr = -1;
    OpenInspection();
    EXPECT_EQ(PulseMinTemp, c.min);
    EXPECT_EQ(PulseMaxTemp, c.max);
    EXPECT_EQ(PulseTempInc, c.step);
    EXPECT_EQ(PulseNumVibr, c.temperatures.empty() ? 0 : 8);
    SheetRows pulse = Sheet("TENSION TEMPERATURE PULSE");
    if (c.temperatures.empty()) {
      EXPECT_EQ(StatusOf(pulse), -1);
    } else {
      EXPECT_EQ(pulse.number(1, 5), 10.0);  // value 10 stands in column 5
      EXPECT_EQ(pulse.number(1, 6), 5.0);
    }
  }
}

TEST(WordContaining, FirstWordBetweenSingleBlanks) {
  EXPECT_EQ(InspectionTables::GetWordContaining("AT (0\xB0" "C) AND", "\xB0" "C"), "(0\xB0" "C)");
  EXPECT_EQ(InspectionTables::GetWordContaining("A  B", "B"), "B");
  EXPECT_EQ(InspectionTables::GetWordContaining("NONE HERE", "X"), "");
}

}  // namespace

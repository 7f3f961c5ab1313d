/*
 * Checks the text helpers and the profile-file class behind the unit converter, without any
 * dialog. The number and base readings run from tables of a text and its expected result; the file
 * tests write UnitConversion.db into a temporary folder, change it through the class, then compare
 * single settings or the file's whole bytes. The byte comparisons also pin the line ends and the
 * lines a write must leave alone.
 */
#include "unit_conversion_db.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using namespace modUnitsConverter;

TEST(UnitsParseNumber, ReadsTypedNumbersTolerantly) {
  struct Case {
    const char* text;
    double want;
  };
  // A slash is skipped like a blank, so 2/5 reads as 25 and not as a fraction; -3.5e2 stops at the
  // letter and gives -3.5, and the comma in 3,28084 works only on the second reading, with a point
  // put in its place.
  const Case cases[] = {{" true ", -1}, {"FALSE", 0},   {"&H1F", 31},    {"&O17", 15},   {"$12.5", 12.5},
                        {"12 kg", 12},  {"", 0},        {"2/5", 25},     {"\xA3" "7", 7}, {"-3.5e2", -3.5},
                        {"3,28084", 3.28084},           {"--1", 0},      {"abc", 0},     {"&HFFx", 255}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.want) << c.text;
}

TEST(UnitsConvertBase, ConvertsBetweenBasesAndCharacters) {
  struct Case {
    const char* text;
    std::int16_t from, to;
    const char* want;
  };
  const Case cases[] = {
      {"255", 10, 16, "FF"}, {"FF", 16, 2, "11111111"}, {"ff", 16, 10, "255"}, {"0", 10, 2, "0"},
      {"19", 8, 10, "Error"}, {"-5", 10, 2, "Error"},   {"A", 0, 10, "65"},    {"A", 0, 16, "41"},
      {"41", 16, 0, "A"},    {"97", 10, 0, "a"},        {"Z", 36, 10, "35"},   {"xyz", 0, 0, "xyz"},
      {"", 10, 16, "Error"}, {"A", 0, 2, "Error"},      {"300", 10, 0, "Error"}, {"11", 2, 37, "Error"},
      {"FF", 16, 0, "Error"},  // no leading number: not read as a code
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertBase(c.text, c.from, c.to), c.want) << c.text << " " << c.from << "->" << c.to;
  // A number beyond the double range has no digits: an answer, not an endless division.
  EXPECT_EQ(ConvertBase(std::string(400, 'Z'), 36, 10), "Error");
}

namespace {

// The folder comes before db, since members are built in order and db takes its path.
struct UnitsFile {
  ladrix_test::TempDir dir;
  clsReadWriteUnitsConDBFile db{platform::FromPath(dir.path())};
  std::string bytes() const { return ladrix_test::readFile(platform::SystemText(db.INI_FileName())); }
};

}  // namespace

TEST(UnitConversionDb, ReadsValuesUpTo254CharactersAndDefaultsWhenEmpty) {
  UnitsFile f;
  EXPECT_EQ(f.db.INI_FileName(), platform::FromPath(f.dir.path() / "UnitConversion.db"));
  EXPECT_EQ(f.db.GetSetting("GroupNames", "0", "none"), "none");  // no file
  f.dir.write("UnitConversion.db", "[Length]\r\nD0=\r\nD1=" + std::string(300, 'x') + "\r\n");
  EXPECT_EQ(f.db.GetSetting("length", "d0", "dflt"), "dflt");
  EXPECT_EQ(f.db.GetSetting("Length", "D1", ""), std::string(254, 'x'));

  f.db.SaveSetting("Length", "D0", "Meter");
  // The 254-character limit holds for reading only: saving D0 leaves the 300 characters of D1
  // whole in the file.
  EXPECT_EQ(f.bytes(), "[Length]\r\nD0=Meter\r\nD1=" + std::string(300, 'x') + "\r\n");
  // A folder that does not exist: the write is lost and nothing is reported.
  clsReadWriteUnitsConDBFile lost((f.dir.path() / "missing").string());
  EXPECT_NO_THROW(lost.SaveSetting("S", "K", "V"));
  EXPECT_EQ(lost.GetSetting("S", "K", "d"), "d");
}

TEST(UnitConversionDb, DeletingAUnitMovesTheLaterOnesDownWithAPointMark) {
  UnitsFile f;
  f.dir.write("UnitConversion.db",
              "[Length]\r\nD0=Meter\r\n0=1\r\nD1=Foot\r\n1=3.28084\r\nD2=Inch\r\n2=39.37\r\n"
              "D3=Yard\r\n3=1,0936133\r\nD4=Mile\r\n4=6.21371E-04\r\n");
  // Yard and Mile move to numbers 2 and 3, and number 4 stays as an empty name with factor 0,
  // which readers take as the end of the list. The moved factors are rewritten as plain numbers,
  // so 1,0936133 gets its point and 6.21371E-04 becomes 0.000621371.
  DeleteUnit(f.db, "Length", 2);
  EXPECT_EQ(f.bytes(),
            "[Length]\r\nD0=Meter\r\n0=1\r\nD1=Foot\r\n1=3.28084\r\nD2=Yard\r\n2=1.0936133\r\n"
            "D3=Mile\r\n3=0.000621371\r\nD4=\r\n4=0\r\n");

  WriteUnit(f.db, "Length", 4, "Chain", "0.0497097");
  EXPECT_EQ(f.db.GetSetting("Length", "D4", ""), "Chain");
  EXPECT_EQ(f.db.GetSetting("Length", "4", ""), "0.0497097");
  EXPECT_EQ(CustomPairSection(3), "{Custom}03");
  EXPECT_EQ(CustomPairSection(12), "{Custom}12");
}

TEST(UnitConversionDb, FactorsReadEitherMarkAndAreWrittenWithAPoint) {
  EXPECT_EQ(FactorValue("3,28084"), 3.28084);
  EXPECT_EQ(FactorValue(" 0.3048 "), 0.3048);
  EXPECT_EQ(FactorValue("n/a"), 0);
  EXPECT_EQ(FactorValue(""), 0);
  EXPECT_EQ(FactorText(FactorValue("3,28084")), "3.28084");
}

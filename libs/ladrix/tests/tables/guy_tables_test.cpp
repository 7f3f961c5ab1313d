// Guy geometry rows completed from the guy database, and the two cable-set tables.

#include <gtest/gtest.h>

#include <cstring>

#include "guy_and_line_fixture.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::valueAt;
using line_test::TableFolder;
using line_test::kGuys;
using line_test::LineStore;
using line_test::Narrow;

namespace {

// Writes guy rows and cable-set rows through a store and checks them in two forms: as raw bytes of
// the closed file and as records listed by a newly opened store. In the round trips a TableFolder
// supplies the header files and databases, create() makes the writing store in an inner scope, the
// end of that scope closes it, and open() reads back. A table's Read call has to come before its
// Size and At calls, which show the list it filled. The other checks cover return codes for
// narrowed limits and missing files, and the next free record number, which a refused row must
// leave alone.
struct GuyRow {
  float elevation, azimuth;
  const char* type;
  float diameter;
};

// Both writers need the same signature for the conditional to yield one member pointer, so plain
// and calculated rows share this argument list. What follows the diameter is fixed, which lets the
// tests compare against constants.
int32_t writeGuy(LineStore& s, const GuyRow& g, bool calculated = false) {
  auto write = calculated ? &CLadrix::WriteGuyCalc : &CLadrix::WriteGuy;
  return (s.*write)(g.elevation, g.azimuth, g.type, g.diameter, 120.0f, 80.0f, 0.5f, 30.0f, 4.5f, 7, 1.25f, -2.5f);
}

}  // namespace

TEST(GuyGeometry, RowsKeepTheLookedUpDatabaseValues) {
  TableFolder f;
  f.guys(kGuys);
  // 0.375 is an EHS diameter of kGuys itself, while 0.3125 in the next row lies midway between the
  // entries for 0.25 and 0.375 and forces an interpolation.
  const GuyRow rows[] = {{100.0f, 0.0f, "EHS", 0.375f},
                         {200.0f, 120.0f, "ehs", 0.3125f},       // looked up upper-cased, stored as given
                         {300.0f, 240.0f, "STRANDED", 0.5f},     // cut to six characters
                         {400.0f, 0.0f, "NONE", 0.5f}};          // not in the database: zeros
  // Kept outside the inner scope because the record number is needed after the store has closed
  // and the file is complete.
  int32_t first = 0;
  {
    auto s = f.create({.comments = true});
    first = s->Get_NextAvilable_RecInPLM();
    for (const GuyRow& g : rows) {
      ASSERT_EQ(writeGuy(*s, g), 0) << g.type;
      ASSERT_EQ(s->WriteComment(g.type), 0);
    }
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(valueAt<int32_t>(bytes, 6, 72), first);
  // With comments on, a comment record follows the row it belongs to, so the four rows start at
  // first, first + 2, first + 4 and first + 6. The second number of the slot names the last row.
  EXPECT_EQ(valueAt<int32_t>(bytes, 6, 76), first + 6);
  // The row as the file holds it: fields unaligned from payload 14, the five database values behind.
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first - 1) * 80 + 8, 70), Bytes()
                                                                          .f32(100.0f)
                                                                          .f32(0.0f)
                                                                          .text("EHS", 6)
                                                                          .f32(0.375f)
                                                                          .f32(120.0f)
                                                                          .f32(80.0f)
                                                                          .f32(0.5f)
                                                                          .f32(30.0f)
                                                                          .f32(4.5f)
                                                                          .i32(7)
                                                                          .f32(1.25f)
                                                                          .f32(-2.5f)
                                                                          .f32(15.4f)
                                                                          .f32(0.273f)
                                                                          .f32(0.0799f)
                                                                          .f32(25000.0f)
                                                                          .f32(1.2e-5f)
                                                                          .str());
  // A row has 8 bytes of links and 50 bytes of written fields before its database values, and rows
  // lie two records apart because of the comment records.
  const auto dbValue = [&](int row, int i) { return valueAt<float>(bytes, first + 2 * row, 8 + 50 + 4 * i); };
  // Halfway between the two neighbours, (6.65 + 15.4) / 2 = 11.025.
  EXPECT_FLOAT_EQ(dbValue(1, 0), (6.65f + 15.4f) / 2);
  // Halfway between 24000 and 25000. The 29000 that the EHS entries also hold is not among the
  // five values a row keeps.
  EXPECT_FLOAT_EQ(dbValue(1, 3), 24500.0f);
  // "STRANDED" finds the STRAND entry because the name is cut before the look-up.
  EXPECT_FLOAT_EQ(dbValue(2, 0), 30.0f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dbValue(3, i), 0.0f) << i;

  auto s = f.open();
  ASSERT_EQ(s->ReadGuyGeometry(), 0);
  ASSERT_EQ(s->GuyGeometrySize(), 4);
  // The case is kept as given even though the look-up ignores it; names are blank-filled to six
  // characters.
  const char* stored[] = {"EHS   ", "ehs   ", "STRAND", "NONE  "};
  for (int i = 0; i < 4; ++i) {
    g_structures::Guy g{};
    ASSERT_EQ(s->GuyGeometryAt(i, g), 0);
    // The braces make a temporary copy, so the macro's reference parameter does not bind to the
    // record's own member.
    EXPECT_EQ(float{g.elevation}, rows[i].elevation);
    EXPECT_EQ(float{g.guyazimuth}, rows[i].azimuth);
    // Seven bytes are compared by explicit length, because the byte behind the six-character name
    // is a blank and not a terminator.
    EXPECT_EQ(std::string(g.guytype, 7), std::string(stored[i]) + " ");
    EXPECT_EQ(float{g.diameter}, rows[i].diameter);
    EXPECT_EQ(float{g.Height}, 120.0f);
    EXPECT_EQ(float{g.Radius}, 80.0f);
    EXPECT_EQ(float{g.attachedradius}, 0.5f);
    EXPECT_EQ(float{g.attachedazimuth}, 30.0f);
    EXPECT_EQ(float{g.inittension}, 4.5f);
    EXPECT_EQ(int32_t{g.spare_int}, 7);
    EXPECT_EQ(float{g.spare_real1}, 1.25f);
    EXPECT_EQ(float{g.spare_real2}, -2.5f);
    // The comment holds the type text in full, so "STRANDED" appears here uncut although the type
    // field has "STRAND".
    EXPECT_EQ(std::string(g.comment.text).substr(0, std::strlen(rows[i].type)), rows[i].type);
  }
  g_structures::Guy untouched{};
  untouched.elevation = -1;
  // Four rows have the indexes 0 to 3, so 4 is the first one past the end. The call must answer -1
  // and leave the caller's record as it was.
  EXPECT_EQ(s->GuyGeometryAt(4, untouched), -1);
  EXPECT_EQ(float{untouched.elevation}, -1.0f);
}

TEST(GuyGeometry, CalculatedGeometryHasASlotOfItsOwn) {
  TableFolder f;
  f.guys(kGuys);
  {
    auto s = f.create();
    ASSERT_EQ(writeGuy(*s, {50.0f, 10.0f, "EHS", 0.5f}, true), 0);
    ASSERT_EQ(writeGuy(*s, {60.0f, 20.0f, "EHS", 0.25f}, true), 0);
  }
  const std::string bytes = readFile(f.path());
  // The plain guy slot stays 0, which stands for an empty chain; the calculated rows hang on the
  // slot in record 9.
  EXPECT_EQ(valueAt<int32_t>(bytes, 6, 72), 0);
  EXPECT_GT(valueAt<int32_t>(bytes, 9, 48), 0);
  auto s = f.open();
  ASSERT_EQ(s->ReadGuyGeometryCalc(), 0);
  ASSERT_EQ(s->GuyGeometryCalcSize(), 2);
  g_structures::Guy g{};
  ASSERT_EQ(s->GuyGeometryCalcAt(1, g), 0);
  EXPECT_EQ(float{g.elevation}, 60.0f);
  EXPECT_EQ(std::string(g.guytype, 7), "EHS    ");
  // Reading an empty chain succeeds and gives an empty list.
  ASSERT_EQ(s->ReadGuyGeometry(), 0);
  EXPECT_EQ(s->GuyGeometrySize(), 0);
}

TEST(GuyGeometry, SortedAtCloseByElevationThenAzimuth) {
  TableFolder f;
  {
    auto s = f.create({.sortOnClose = true});
    // The row with the largest azimuth has the lowest elevation, so sorting by azimuth first would
    // give another order than the one wanted below.
    for (const GuyRow& g : {GuyRow{200.0f, 240.0f, "EHS", 0.5f}, GuyRow{200.0f, 120.0f, "EHS", 0.5f},
                            GuyRow{100.0f, 300.0f, "EHS", 0.5f}})
      ASSERT_EQ(writeGuy(*s, g), 0);
  }
  auto s = f.open();
  ASSERT_EQ(s->ReadGuyGeometry(), 0);
  const float want[][2] = {{100.0f, 300.0f}, {200.0f, 120.0f}, {200.0f, 240.0f}};
  for (int i = 0; i < 3; ++i) {
    g_structures::Guy g{};
    ASSERT_EQ(s->GuyGeometryAt(i, g), 0);
    EXPECT_EQ(float{g.elevation}, want[i][0]);
    EXPECT_EQ(float{g.guyazimuth}, want[i][1]);
  }
}

TEST(GuyGeometry, RangeChecksAndDatabaseFailures) {
  // Field numbers are 1-based positions among the writer's arguments: 4 is the diameter and 9 the
  // initial tension.
  TableFolder f({{"GUY GEOMETRY", 9, "0", "10"}, {"GUY GEOMETRY", 4, "0", "2"}});
  f.guys(kGuys);
  auto s = f.create();
  const int32_t before = s->Get_NextAvilable_RecInPLM();
  // Initial tension (field 9) of 20 and diameter (field 4) of 3: the last failing field's code.
  EXPECT_EQ(s->WriteGuy(10, 0, "EHS", 3.0f, 1, 1, 1, 1, 20.0f, 0, 0, 0), -108);
  // A refused row takes no record, so the next accepted one lands at this same number.
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), before);
  char text[200];
  int32_t code = 0;
  s->GetLastError(*text, code);
  EXPECT_EQ(code, -108);

  // A guy database that no longer opens refuses the row while refusal is on.
  f.remove("GuyinfoI.db");
  EXPECT_EQ(writeGuy(*s, {10, 0, "EHS", 0.5f}), -3);
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), before);
  // Passing true turns refusal off: the row that got -108 above is now written, and the failed
  // look-up leaves its five database values at zero.
  s->SetDataValidate(true);
  EXPECT_EQ(s->WriteGuy(10, 0, "EHS", 3.0f, 1, 1, 1, 1, 20.0f, 0, 0, 0), 0);
  // Closes the store so that the file can be read in its final state.
  s.reset();
  const std::string bytes = readFile(f.path());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(valueAt<float>(bytes, before, 8 + 50 + 4 * i), 0.0f);
}

TEST(GuyGeometry, GatesOfAFailedConstruction) {
  struct Case {
    const char* missing;
    int32_t constructorCode;
    int32_t guy, cableSet;
  };
  // Only a guy database that did not open stops the guy writers; without a header file the range
  // check answers.
  const Case cases[] = {{"GuyinfoI.db", -3, -100, -100}, {"PelmousI.hed", -4, -48, -100}, {"TxLineI.db", -2, -48, -100}};
  // The plain and calculated guy writers must give the same answer. -100 means the writer refuses
  // because construction failed, whereas -48 shows that the guy writer went on to its range check.
  for (const Case& c : cases) {
    TableFolder f;
    f.remove(c.missing);
    auto s = f.create();
    ASSERT_EQ(s->GetConstructorReturnCode(), c.constructorCode) << c.missing;
    EXPECT_EQ(writeGuy(*s, {10, 0, "EHS", 0.5f}), c.guy) << c.missing;
    EXPECT_EQ(writeGuy(*s, {10, 0, "EHS", 0.5f}, true), c.guy) << c.missing;
    EXPECT_EQ(s->WriteMastAttCable(1, 2, 3, 4, 5, 6), c.cableSet) << c.missing;
    EXPECT_EQ(s->WriteLocOfMasts(1, 2, 3, 4), c.cableSet) << c.missing;
  }
}

TEST(CableSets, RoundTripAndChecks) {
  TableFolder f({{"LOCATION OF MASTS", 2, "0", "2"}});
  {
    auto s = f.create();
    // The cable set is three integers followed by three reals, 24 bytes in all, and negative
    // values pass the wide default limits.
    ASSERT_EQ(s->WriteMastAttCable(1, -2, 3, 4.5f, 5.5f, -6.5f), 0);
    ASSERT_EQ(s->WriteMastAttCable(7, 8, 9, 0, 0, 1), 0);
    // 2.0 equals the upper limit and is accepted, so limits are inclusive. The refusal of 2.5
    // below is -101, field 2 on the scale where field 9 gave -108.
    ASSERT_EQ(s->WriteLocOfMasts(4, 2.0f, 3.5f, 9.25f), 0);
    // A real compared with integer limits: 2.5 is above 2.
    EXPECT_EQ(s->WriteLocOfMasts(4, 2.5f, 3.5f, 9.25f), -101);
  }
  const std::string bytes = readFile(f.path());
  const int32_t firstCable = valueAt<int32_t>(bytes, 16, 60);
  EXPECT_EQ(bytes.substr(static_cast<size_t>(firstCable - 1) * 80 + 8, 24),
            Bytes().i32(1).i32(-2).i32(3).f32(4.5f).f32(5.5f).f32(-6.5f).str());
  auto s = f.open();
  ASSERT_EQ(s->ReadMastAttCable(), 0);
  ASSERT_EQ(s->ReadLocOfMasts(), 0);
  ASSERT_EQ(s->MastAttCableSize(), 2);
  // The refused row left nothing in the chain.
  ASSERT_EQ(s->LocofMastsSize(), 1);
  g_structures::MastAttCableSet c{};
  ASSERT_EQ(s->MastAttCableAt(1, c), 0);
  EXPECT_EQ(int32_t{c.value1}, 7);
  EXPECT_EQ(int32_t{c.value3}, 9);
  EXPECT_EQ(float{c.value6}, 1.0f);
  g_structures::LocOfMasts m{};
  ASSERT_EQ(s->LocofMastsAt(0, m), 0);
  EXPECT_EQ(int32_t{m.value1}, 4);
  EXPECT_EQ(float{m.value2}, 2.0f);
  EXPECT_EQ(float{m.value3}, 3.5f);
  EXPECT_EQ(float{m.value4}, 9.25f);
  EXPECT_EQ(s->LocofMastsAt(1, m), -1);
}

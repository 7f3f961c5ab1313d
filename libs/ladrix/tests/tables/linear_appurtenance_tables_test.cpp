// Projected areas, ladders, transmission lines and clusters: payloads as the file holds them and round trips.

#include <gtest/gtest.h>

#include <functional>

#include "guy_and_line_fixture.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::valueAt;
using line_test::TableFolder;
using line_test::kTxLines;
using line_test::LineStore;
using line_test::Narrow;

namespace {

// Records are 80 bytes long and numbered from 1, and the payload begins behind the first 8 bytes.
// Record 51 thus starts at byte 4000 and its payload at 4008. n must not exceed 72, or the text
// runs into the next record.
std::string payloadAt(const std::string& bytes, int32_t record, size_t n) {
  return bytes.substr(static_cast<size_t>(record - 1) * 80 + 8, n);
}

}  // namespace

// A linear row packs to 29 bytes: a 4-byte id, one byte for the flat or round code and six floats,
// the first of them at payload offset 5 with no padding. Two linear rows and one discrete row
// share the file, so the test also shows that the two tables are found separately.
TEST(ProjectedAreas, UnalignedPayloadAndRoundTrip) {
  TableFolder f;
  int32_t first = 0;
  {
    // The inner scope destroys the store before readFile, so the bytes compared are those of a
    // closed file.
    auto s = f.create();
    first = s->Get_NextAvilable_RecInPLM();
    ASSERT_EQ(s->WriteLinearAppCaAa(5, 'R', 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 0.0f), 0);
    ASSERT_EQ(s->WriteLinearAppCaAa(5, 'R', 1.7f, 2.7f, 3.7f, 4.7f, 5.7f, 1.0f), 0);
    ASSERT_EQ(s->WriteAntennaCaAa(9, 'F', 10.0f, 20.0f, 30.0f, 40.0f, 0.5f, 77.0f), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(payloadAt(bytes, first, 29),
            Bytes().i32(5).byte('R').f32(1.5f).f32(2.5f).f32(3.5f).f32(4.5f).f32(5.5f).f32(0.0f).str());
  // valueAt counts its offset from the start of the record, header included, unlike payloadAt.
  // Bytes 48 and 56 of record 14 hold the first records of the linear and the discrete table; the
  // discrete one is first + 2 because two linear rows were written before it.
  EXPECT_EQ(valueAt<int32_t>(bytes, 14, 48), first);
  EXPECT_EQ(valueAt<int32_t>(bytes, 14, 56), first + 2);

  auto s = f.open();
  ASSERT_EQ(s->ReadLinearAppCaAa(), 0);
  ASSERT_EQ(s->ReadAntennaCaAa(), 0);
  ASSERT_EQ(s->LinearAppCaAaSize(), 2);
  ASSERT_EQ(s->AntennaCaAaSize(), 1);
  g_structures::lappCaAa l{};
  ASSERT_EQ(s->LinearAppCaAaAt(1, l), 0);
  // Braces copy each packed member into a temporary, because EXPECT_EQ takes its arguments by
  // reference and a reference cannot bind to a packed member. They also rule out a narrowing
  // conversion if a member's type changes.
  EXPECT_EQ(int32_t{l.appid}, 5);
  EXPECT_EQ(std::string(l.flatround, 2), std::string("R\0", 2));
  EXPECT_EQ(float{l.widthfront}, 1.7f);
  EXPECT_EQ(float{l.widthside}, 2.7f);
  EXPECT_EQ(float{l.weight}, 3.7f);
  EXPECT_EQ(float{l.CaAaFront}, 4.7f);
  EXPECT_EQ(float{l.CaAaSide}, 5.7f);
  EXPECT_EQ(float{l.icethickness}, 1.0f);
  g_structures::antennaCaAa a{};
  ASSERT_EQ(s->AntennaCaAaAt(0, a), 0);
  EXPECT_EQ(int32_t{a.appid}, 9);
  EXPECT_EQ(std::string(a.flatround), "F");
  EXPECT_EQ(float{a.Length}, 10.0f);
  EXPECT_EQ(float{a.icethickness}, 0.5f);
  EXPECT_EQ(float{a.auxvalue}, 77.0f);
  EXPECT_EQ(s->AntennaCaAaAt(1, a), -1);
}

TEST(ProjectedAreas, TheDiscreteEighthColumnIsNotChecked) {
  TableFolder f({{"DISCRETE PROJECTED AREA", 7, "0", "1"}, {"DISCRETE PROJECTED AREA", 8, "0", "1"}});
  auto s = f.create();
  EXPECT_EQ(s->WriteAntennaCaAa(1, 'F', 1, 1, 1, 1, 0.5f, 99.0f), 0);
  // A failed check answers -(99 + column), so the 2.0 in column 7 gives -106. A failure in column
  // 8 would have been -107.
  EXPECT_EQ(s->WriteAntennaCaAa(1, 'F', 1, 1, 1, 1, 2.0f, 0.5f), -106);
}

// The writer takes the bottom elevation first but the payload stores the top first, so 10, 50
// becomes 50, 10. The materials change form as well: passed in as ids, stored as row positions,
// read back as ids.
TEST(Ladders, PolarRowsWithMaterialPositionsAndSlotValues) {
  TableFolder f;
  int32_t first = 0;
  {
    auto s = f.create({.standard = 7});
    // The order of these writes sets the positions: id 10 is row 1, 20 is row 2 and 30 is row 3.
    for (int16_t id : {10, 20, 30}) ASSERT_EQ(s->WriteMaterial(id, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
    first = s->Get_NextAvilable_RecInPLM();
    ASSERT_EQ(s->WriteLadder(10, 50, 0.4f, 0.3f, 1.5f, 45, 90, 30, 10, 99, 1.6f, 46), 0);
    const std::string afterFirst = s->fileBytes();
    // Bytes 68 and 72 of record 5 hold the table's two slot values, a bottom and a top elevation.
    // The file image is taken between the two writes, so that the effect of the second row's 60
    // and 80 can be told apart from what the first row left.
    EXPECT_EQ(valueAt<float>(afterFirst, 5, 68), 10.0f);
    EXPECT_EQ(valueAt<float>(afterFirst, 5, 72), 50.0f);
    ASSERT_EQ(s->WriteLadder(60, 80, 0.4f, 0.3f, 1.5f, 45, 90, 20, 20, 20, 1.5f, 45), 0);
  }
  const std::string bytes = readFile(f.path());
  // Only the latest row's top elevation changes.
  EXPECT_EQ(valueAt<float>(bytes, 5, 68), 10.0f);
  EXPECT_EQ(valueAt<float>(bytes, 5, 72), 80.0f);
  // Materials stored as row positions, an id no row has as its negative.
  EXPECT_EQ(payloadAt(bytes, first, 56), Bytes()
                                             .f32(50)
                                             .f32(10)
                                             .f32(0.4f)
                                             .f32(0.3f)
                                             .f32(1.5f)
                                             .f32(45)
                                             .f32(90)
                                             .i32(3)
                                             .i32(1)
                                             .i32(-99)
                                             .zeros(8)
                                             .f32(1.6f)
                                             .f32(46)
                                             .str());

  auto s = f.open();
  ASSERT_EQ(s->ReadLadders(), 0);
  ASSERT_EQ(s->LaddersSize(), 2);
  g_structures::LadderGeometry l{};
  ASSERT_EQ(s->LaddersAt(0, l), 0);
  EXPECT_EQ(float{l.botelev}, 10.0f);
  EXPECT_EQ(float{l.TopElev}, 50.0f);
  EXPECT_EQ(float{l.rugwidth}, 0.4f);
  EXPECT_EQ(float{l.stepdist}, 0.3f);
  EXPECT_EQ(float{l.botdist}, 1.5f);
  EXPECT_EQ(float{l.botazim}, 45.0f);
  EXPECT_EQ(float{l.orient}, 90.0f);
  // Position 3 turns back into id 30 through the material table, and the stored -99 loses its
  // sign, so a caller gets the ids it wrote whether or not the material exists.
  EXPECT_EQ(int32_t{l.matrail}, 30);
  EXPECT_EQ(int32_t{l.matrung}, 10);
  EXPECT_EQ(int32_t{l.matsafrail}, 99);
  EXPECT_EQ(float{l.topdist}, 1.6f);
  EXPECT_EQ(float{l.topazim}, 46.0f);
}

TEST(Ladders, TheRangeCheckSeesTheMaterialIds) {
  // Limit column 10 governs the rail material, the writer's eighth argument. Id 30 lies within 5
  // to 50 and passes, though its stored position 3 would fail; id 60 fails with -(99 + 10) = -109.
  // The check therefore has to see the ids, not the positions.
  TableFolder f({{"LADDER GEOMETRY", 10, "5", "50"}});
  auto s = f.create({.standard = 7});
  for (int16_t id : {10, 20, 30}) ASSERT_EQ(s->WriteMaterial(id, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
  EXPECT_EQ(s->WriteLadder(0, 10, 1, 1, 1, 0, 0, 30, 10, 20, 1, 0), 0);  // stored as positions 3, 1, 2
  EXPECT_EQ(s->WriteLadder(0, 10, 1, 1, 1, 0, 0, 60, 10, 20, 1, 0), -109);
}

TEST(Ladders, OffsetRowsRoundTrip) {
  TableFolder f;
  int32_t first = 0;
  {
    auto s = f.create({.standard = 7});
    ASSERT_EQ(s->WriteMaterial(5, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
    first = s->Get_NextAvilable_RecInPLM();
    // Id 5 is the one material, at position 1, and 6 matches no row, so the three material fields
    // are stored as 1, 1 and -6.
    ASSERT_EQ(s->WriteLadderOffset(1, 0, 0.4f, 0.3f, 10, 0.5f, 20, 0.25f, 90, 5, 5, 6), 0);
    ASSERT_EQ(s->WriteLadderOffset(1, 40, 0.4f, 0.3f, 10, 0.5f, 20, 0.25f, 90, 5, 5, 6), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(valueAt<int32_t>(bytes, 14, 8), first);
  EXPECT_EQ(payloadAt(bytes, first + 1, 48), Bytes()
                                                 .i32(1)
                                                 .f32(40)
                                                 .f32(0.4f)
                                                 .f32(0.3f)
                                                 .f32(10)
                                                 .f32(0.5f)
                                                 .f32(20)
                                                 .f32(0.25f)
                                                 .f32(90)
                                                 .i32(1)
                                                 .i32(1)
                                                 .i32(-6)
                                                 .str());
  auto s = f.open();
  ASSERT_EQ(s->ReadLaddersOff(), 0);
  ASSERT_EQ(s->LaddersOffSize(), 2);
  g_structures::LadderGeometryOffset l{};
  ASSERT_EQ(s->LaddersOffAt(1, l), 0);
  EXPECT_EQ(int32_t{l.laddernum}, 1);
  EXPECT_EQ(float{l.elevation}, 40.0f);
  EXPECT_EQ(float{l.faceazim}, 10.0f);
  EXPECT_EQ(float{l.faceoffset}, 0.5f);
  EXPECT_EQ(float{l.legazim}, 20.0f);
  EXPECT_EQ(float{l.legoffset}, 0.25f);
  EXPECT_EQ(float{l.orient}, 90.0f);
  EXPECT_EQ(int32_t{l.matrail}, 5);
  EXPECT_EQ(int32_t{l.matsafrail}, 6);
}

TEST(TxLines, PolarRowsKeepTheDatabaseValues) {
  TableFolder f;
  // The folder's line database is filled before the store is created, since WriteTxLine copies
  // values of the entry it finds into the row.
  f.txLines(kTxLines);
  int32_t first = 0;
  {
    auto s = f.create();
    first = s->Get_NextAvilable_RecInPLM();
    ASSERT_EQ(s->WriteTxLine("hj 1.26", 10, 90, 3, 1.5f, 30, 45, 0.25f, 2, 1.6f, 31), 0);
    // Longer than its field: stored and looked up as its first twelve characters.
    ASSERT_EQ(s->WriteTxLine("EW63        EXTRA", 20, 95, 1, 1, 0, 0, 0, 0, 1, 0), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(valueAt<int32_t>(bytes, 6, 0), first);
  // The slot keeps the first row's bottom elevation 10, not the second row's 20, and takes the
  // latest row's top, 95.
  EXPECT_EQ(valueAt<float>(bytes, 6, 8), 10.0f);
  EXPECT_EQ(valueAt<float>(bytes, 6, 12), 95.0f);
  // The expected values come from the same table the folder was filled with, so index 5 must stay
  // the entry that "hj 1.26" finds, as index 1 must for "EW63".
  const refdb::TxLineEntry& hj = kTxLines[5];
  // The payload fills all 72 bytes. Top precedes bottom, the line count and option sit side by
  // side as 16-bit values, and the entry's weight is stored in two floats, which the reader hands
  // out as dbfloat3 and dbfloat3Again.
  EXPECT_EQ(payloadAt(bytes, first, 72), Bytes()
                                             .f32(90)
                                             .f32(10)
                                             .text("hj 1.26", 12)
                                             .i16(3)
                                             .i16(2)
                                             .f32(1.5f)
                                             .f32(30)
                                             .f32(45)
                                             .f32(0.25f)
                                             .i16(1)  // shape + 1
                                             .i16(0)
                                             .f32(hj.dv)
                                             .f32(hj.dh)
                                             .f32(hj.weight)
                                             .f32(hj.weight)
                                             .f32(1.6f)
                                             .f32(31)
                                             .zeros(4)
                                             .str());

  auto s = f.open();
  ASSERT_EQ(s->ReadTxLines(), 0);
  ASSERT_EQ(s->TxLinesSize(), 2);
  g_structures::TxLine t{};
  ASSERT_EQ(s->TxLinesAt(0, t), 0);
  // The reader returns names padded with blanks to twelve characters, so a caller that compares
  // one with the text it wrote has to allow for them.
  EXPECT_EQ(std::string(t.txtype), "hj 1.26     ");
  EXPECT_EQ(float{t.topelevation}, 90.0f);
  EXPECT_EQ(float{t.bottomelevation}, 10.0f);
  EXPECT_EQ(int16_t{t.numoflines}, 3);
  EXPECT_EQ(int16_t{t.txoption}, 2);
  EXPECT_EQ(float{t.botdist}, 1.5f);
  EXPECT_EQ(float{t.botazim}, 30.0f);
  EXPECT_EQ(float{t.txorientation}, 45.0f);
  EXPECT_EQ(float{t.spacing}, 0.25f);
  EXPECT_EQ(int16_t{t.dbint1}, 1);
  EXPECT_EQ(float{t.dbfloat3}, hj.weight);
  EXPECT_EQ(float{t.dbfloat3Again}, hj.weight);
  EXPECT_EQ(float{t.topdist}, 1.6f);
  EXPECT_EQ(float{t.topazim}, 31.0f);
  ASSERT_EQ(s->TxLinesAt(1, t), 0);
  EXPECT_EQ(std::string(t.txtype), "EW63        ");
  EXPECT_EQ(int16_t{t.dbint1}, 2);
  EXPECT_EQ(float{t.dbfloat1}, kTxLines[1].dv);
}

TEST(TxLines, FailedLookUpRefusesUnlessValuesAreAccepted) {
  TableFolder f;
  f.txLines(kTxLines);
  auto s = f.create();
  const int32_t before = s->Get_NextAvilable_RecInPLM();
  EXPECT_EQ(s->WriteTxLine("EW70", 10, 20, 1, 0, 0, 0, 0, 0, 0, 0), -4);
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), before);
  // This turns refusal off: the look-up fails as before, but the same arguments now yield a row.
  s->SetDataValidate(true);
  ASSERT_EQ(s->WriteTxLine("EW70", 10, 20, 1, 0, 0, 0, 0, 0, 0, 0), 0);
  s.reset();
  // Written with what the look-up left: the shape of the EW run, zero dimensions.
  const std::string bytes = readFile(f.path());
  // The added 8 steps over the record header: payload byte 40 is the shape + 1, and byte 44 is the
  // first of the entry's dimensions.
  EXPECT_EQ(valueAt<int16_t>(bytes, before, 8 + 40), 2);
  EXPECT_EQ(valueAt<float>(bytes, before, 8 + 44), 0.0f);
}

TEST(TxLines, OffsetRowsRoundTrip) {
  TableFolder f;
  int32_t first = 0;
  {
    auto s = f.create();
    first = s->Get_NextAvilable_RecInPLM();
    ASSERT_EQ(s->WriteTxLineOffset("ldf4", 100, 0.2f, 2, 1, 15, 0.3f, 25, 0.35f, 60, 4), 0);
  }
  const std::string bytes = readFile(f.path());
  // An offset row takes 48 bytes and holds no database values. The name moves behind the elevation
  // and the spacing; the other fields keep the order of the writer's arguments.
  EXPECT_EQ(payloadAt(bytes, first, 48), Bytes()
                                             .f32(100)
                                             .f32(0.2f)
                                             .text("ldf4", 12)
                                             .i16(2)
                                             .i16(1)
                                             .f32(15)
                                             .f32(0.3f)
                                             .f32(25)
                                             .f32(0.35f)
                                             .f32(60)
                                             .i32(4)
                                             .str());
  auto s = f.open();
  ASSERT_EQ(s->ReadTxLinesOff(), 0);
  ASSERT_EQ(s->TxLinesOffSize(), 1);
  g_structures::TxLineOffset t{};
  ASSERT_EQ(s->TxLinesOffAt(0, t), 0);
  EXPECT_EQ(std::string(t.txtype), "ldf4        ");
  EXPECT_EQ(float{t.elevation}, 100.0f);
  EXPECT_EQ(float{t.spacing}, 0.2f);
  EXPECT_EQ(int16_t{t.numoflines}, 2);
  EXPECT_EQ(int16_t{t.txoption}, 1);
  EXPECT_EQ(float{t.legoffset}, 0.35f);
  EXPECT_EQ(float{t.txorientation}, 60.0f);
  EXPECT_EQ(int32_t{t.linenum}, 4);
  // No polar rows in this file.
  ASSERT_EQ(s->ReadTxLines(), 0);
  EXPECT_EQ(s->TxLinesSize(), 0);
}

TEST(TxLineClusters, IdsAndCountsReadBackAsTheirLow16Bits) {
  TableFolder f;
  int32_t first = 0;
  {
    auto s = f.create();
    first = s->Get_NextAvilable_RecInPLM();
    // Both 70000 and 65537 need more than 16 bits. The file keeps them whole, but the reader takes
    // the low 16 bits as a signed number: 70000 - 65536 = 4464, 65537 - 65536 = 1, and -3 stays
    // -3.
    ASSERT_EQ(s->WriteTxLineCluster(70000, "LDF4-50A", 65537, 0.5f, -3, 0.1f, 12, 0.2f), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(payloadAt(bytes, first, 44), Bytes()
                                             .i32(0)
                                             .i32(70000)
                                             .text("LDF4-50A", 12)
                                             .i32(65537)
                                             .f32(0.5f)
                                             .i32(-3)
                                             .f32(0.1f)
                                             .i32(12)
                                             .f32(0.2f)
                                             .str());
  auto s = f.open();
  ASSERT_EQ(s->ReadTxLinesCluster(), 0);
  ASSERT_EQ(s->TxLinesClusterSize(), 1);
  g_structures::TxLineCluster c{};
  ASSERT_EQ(s->TxLinesClusterAt(0, c), 0);
  EXPECT_EQ(int32_t{c.clustid}, 4464);
  EXPECT_EQ(int32_t{c.circnumoflines}, 1);
  EXPECT_EQ(int32_t{c.rectnormnumoflines}, -3);
  EXPECT_EQ(int32_t{c.recttangnumoflines}, 12);
  EXPECT_EQ(float{c.circradius}, 0.5f);
  EXPECT_EQ(float{c.recttangcc}, 0.2f);
  EXPECT_EQ(std::string(c.txtype), "LDF4-50A    ");
}

TEST(TxLineClusters, ChecksListIntegersBeforeReals) {
  // Both the radius (field 4) and the tangential count (field 7) fail: the reals are checked last.
  TableFolder f({{"TRANSMISSION LINE CLUSTERS", 4, "0", "1"}, {"TRANSMISSION LINE CLUSTERS", 7, "0", "1"}});
  auto s = f.create();
  // The count 9 fails in field 7 and the radius 5.0 in field 4, and the later check decides the
  // code: -(99 + 4) = -103. With the radius back within its limits, field 7's -106 comes through.
  EXPECT_EQ(s->WriteTxLineCluster(1, "A", 1, 5.0f, 1, 0, 9, 0), -103);
  EXPECT_EQ(s->WriteTxLineCluster(1, "A", 1, 0.5f, 1, 0, 9, 0), -106);
}

namespace {

// Every writer of the family with plain arguments, by name.
struct Writer {
  const char* name;
  std::function<int32_t(LineStore&)> write;
};
// A writer's place here is its column in the codes of the gate test below, so a new writer must go
// in at the same index in both.
const Writer kWriters[] = {
    {"WriteLinearAppCaAa", [](LineStore& s) { return s.WriteLinearAppCaAa(1, 'F', 1, 1, 1, 1, 1, 0); }},
    {"WriteAntennaCaAa", [](LineStore& s) { return s.WriteAntennaCaAa(1, 'F', 1, 1, 1, 1, 0, 0); }},
    {"WriteLadder", [](LineStore& s) { return s.WriteLadder(0, 10, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0); }},
    {"WriteLadderOffset", [](LineStore& s) { return s.WriteLadderOffset(1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1); }},
    {"WriteTxLine", [](LineStore& s) { return s.WriteTxLine("#PA1", 0, 10, 1, 1, 0, 0, 0, 0, 1, 0); }},
    {"WriteTxLineOffset", [](LineStore& s) { return s.WriteTxLineOffset("A", 0, 0, 1, 0, 0, 1, 0, 1, 0, 1); }},
    {"WriteTxLineCluster", [](LineStore& s) { return s.WriteTxLineCluster(1, "A", 1, 1, 1, 1, 1, 1); }},
};

}  // namespace

TEST(LinearAppurtenances, GatesOfTheWriters) {
  struct Case {
    const char* missing;
    int16_t standard;
    // The loop indexes codes by the length of kWriters, so a writer added there without a longer
    // array here reads past the end. 0 is a row that was written, -100 and -300 are closed gates,
    // -200 is the standard 2 gate and -48 a check without its table.
    int32_t codes[7];  // in the order of kWriters
  };
  const Case cases[] = {
      // No line database: the line and projected-area writers are refused, the ladders too, the cluster
      // writer with its own code.
      {"TxLineI.db", 1, {-100, -100, -100, -100, -100, -100, -300}},
      // No header file (nor, after a guy database that did not open, any file behind it): the writers
      // that check reach the check, which cannot find its table.
      {"GuyinfoI.db", 1, {-48, -48, -100, -100, -48, 0, -300}},
      {"PelmousI.hed", 1, {-48, -48, -100, -100, -48, 0, -300}},
      // Standard 2 without material types.
      {"", 2, {-200, -200, -200, -200, -200, -200, -200}},
  };
  for (const Case& c : cases) {
    TableFolder f;
    if (*c.missing) f.remove(c.missing);
    auto s = f.create({.standard = c.standard});
    for (size_t i = 0; i < std::size(kWriters); ++i)
      EXPECT_EQ(kWriters[i].write(*s), c.codes[i]) << kWriters[i].name << " without " << c.missing;
  }
}

TEST(LinearAppurtenances, WriterRefusalCodes) {
  using ladrix::Gate;
  struct Case {
    Gate gate;
    bool standard2Gate;
    int32_t constructorCode;
    bool oldMaterial, refuse;
    int32_t code;
  };
  // A gate looks at particular constructor codes: the line database gate stops -2 but lets -4
  // pass, the guy database gate stops -3 but lets -2 pass. The -200 needs three things together:
  // the standard 2 gate, no old material and refusal on. Each of the last three cases takes one of
  // them away and gets 0.
  const Case cases[] = {
      {Gate::Construction, false, -4, true, true, -100}, {Gate::TxDatabase, false, -4, true, true, 0},
      {Gate::TxDatabase, false, -2, true, true, -100},   {Gate::GuyDatabase, false, -2, true, true, 0},
      {Gate::GuyDatabase, false, -3, true, true, -100},  {Gate::Cluster, false, -1, true, true, -300},
      {Gate::Cluster, true, 0, false, true, -200},       {Gate::Construction, true, 0, false, false, 0},
      {Gate::Construction, true, 0, true, true, 0},      {Gate::Construction, false, 0, false, true, 0},
  };
  for (const Case& c : cases) {
    const ladrix::TableSpec spec{.title = "T", .slot = {5, 0}, .gate = c.gate, .standard2Gate = c.standard2Gate};
    EXPECT_EQ(ladrix::writerRefusal(spec, c.constructorCode, c.oldMaterial, c.refuse), c.code)
        << static_cast<int>(c.gate) << " " << c.constructorCode;
  }
}

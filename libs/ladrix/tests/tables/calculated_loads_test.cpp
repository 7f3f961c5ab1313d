// The calculated loads: loading files written as the loading program lays out its results, read per
// load case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ladrix_test/loading_output_builder.h"
#include "load_case_fixture.h"

using ladrix_test::Bytes;
using ladrix_test::LoadingOutput;
using ladrix_test::RecordFileBuilder;
using ladrix_test::setLoadingOutputSlot;
using ladrix_test::writeLoadingOutput;

namespace {

// Azimuths as the loading program writes them and as they read with a true tower azimuth of 350.
constexpr float kTowerAzimuth = 350;
// One angle twice: relative is the value put in the file, read the value expected from the store.
struct Azimuth {
  float relative, read;
};
// The tower azimuth is added to the size of the angle, 360 is taken off when the sum reaches it,
// and the sign is kept. So 10 gives 360 and reads 0, 20 gives 370 and reads 10, -30 gives 380 and
// reads -20, and -5 gives 355 and reads -355.
constexpr Azimuth kAzimuths[] = {{-30, -20}, {10, 0}, {20, 10}, {0, 350}, {-5, -355}};

Bytes floats(std::initializer_list<float> values) {
  Bytes b;
  for (float f : values) b.f32(f);
  return b;
}

// The views own no bytes, so the rows passed in must outlive the result.
std::vector<std::string_view> views(const std::vector<Bytes>& rows) { return {rows.begin(), rows.end()}; }

// A loading file of the given standard with count load cases and the true tower azimuth set.
struct LoadingFile {
  RecordFileBuilder b;
  // Holds the first record of each load case's block. Load case 1 is at index 0.
  std::vector<int32_t> blocks;
  explicit LoadingFile(int16_t standard = 1, int count = 2) {
    b.project(standard, 1, 'I', false);
    // The tower azimuth is kept once for the whole file, at record 9, byte 40. The expected angles
    // depend on it.
    b.set<float>(9, 40, kTowerAzimuth);
    for (int i = 0; i < count; ++i) blocks.push_back(b.addLoadCase("lc"));
  }
};

// Takes the count first and the starting byte second, the reverse of plainValues. The start is
// needed where a record does not begin with its floats.
template <class Rec> std::vector<float> valuesOf(const Rec& rec, size_t n, size_t at = 0) {
  return plainValues<float>(rec, at, n);
}
// The length is given because two characters are compared, blank included, with no reliance on a
// NUL behind them.
template <class Rec> std::string kindOf(const Rec& rec) { return std::string(rec.kind, 2); }

// The eight values of a distributed row read back: f2 and f3 as true azimuths.
std::vector<float> distributedRead(const std::vector<float>& f, float az2, float az3) {
  // Only the third and fourth values are angles; the other six pass through as written.
  return {f[0], f[1], az2, az3, f[4], f[5], f[6], f[7]};
}

}  // namespace

TEST(CalculatedLoads, SingleRangeTablesOfEightValues) {
  struct Case {
    const char* what;
    LoadingOutput output;
    // The four tables differ in their methods alone, so pointers to members let one loop test them
    // with the same record type.
    int32_t (CLadrix::*read)(int32_t);
    int32_t (CLadrix::*size)(int32_t);
    int32_t (CLadrix::*at)(int32_t, int32_t, g_structures::MastLoading&);
    const char* kind;
    int32_t records;  // holding the four rows
    int32_t slotByte;
  };
  const Case cases[] = {
      {"ladders", LoadingOutput::DueToLadders, &CLadrix::ReadDueToLadders, &CLadrix::DueToLaddersSize,
       &CLadrix::DueToLaddersAt, "D ", 2, 340},
      {"transmission lines", LoadingOutput::DueToTxLines, &CLadrix::ReadDueToTxLines, &CLadrix::DueToTxLinesSize,
       &CLadrix::DueToTxLinesAt, "D ", 2, 348},
      {"shrouds", LoadingOutput::DueToShrouds, &CLadrix::ReadDueToShrouds, &CLadrix::DueToShroudsSize,
       &CLadrix::DueToShroudsAt, "D ", 2, 528},
      {"panel loading", LoadingOutput::PanelLoading, &CLadrix::ReadPanelLoading, &CLadrix::PanelLoadingSize,
       &CLadrix::PanelLoadingAt, "C ", 4, 372},
  };
  for (const Case& c : cases) {
    LoadCaseFiles f;
    LoadingFile file;
    std::vector<std::vector<float>> written;
    std::vector<Bytes> rows;
    for (int i = 0; i < 4; ++i) {
      const float base = static_cast<float>(10 * i);
      // Row i uses angles i and i + 1, so four rows go through the five angles and each column
      // gets different ones.
      written.push_back({base, base + 1, kAzimuths[i].relative, kAzimuths[i + 1].relative, base + 4, base + 5,
                         base + 6, base + 7});
      rows.push_back(floats({written[i][0], written[i][1], written[i][2], written[i][3], written[i][4],
                             written[i][5], written[i][6], written[i][7]}));
    }
    // The rows go to the second load case, so a reader that ignored the load case number would
    // find nothing.
    const int32_t first = writeLoadingOutput(file.b, file.blocks[1], c.output, views(rows));
    EXPECT_EQ(file.b.nextFree(), first + c.records) << c.what;
    // The slot holds the range; the second row follows the first in its record, or opens the next one.
    const int32_t slotRecord = file.blocks[1] + c.slotByte / 80, slotOffset = c.slotByte % 80;
    EXPECT_EQ(file.b.get<int32_t>(slotRecord, slotOffset), first) << c.what;
    EXPECT_EQ(file.b.get<int32_t>(slotRecord, slotOffset + 4), first + c.records - 1) << c.what;
    // A row of eight floats is 32 bytes. In the tables with two rows to a record the second starts
    // at byte 32, and for panel loading it starts the next record. The value 10 is the first float
    // of row 1.
    const bool twoToARecord = c.records == 2;
    EXPECT_EQ(file.b.get<float>(twoToARecord ? first : first + 1, twoToARecord ? 32 : 0), 10.0f) << c.what;
    file.b.writeTo(f.path);

    auto store = f.open();
    // A unique_ptr has no operator for pointers to members, so the plain pointer is taken first.
    ASSERT_EQ((store.get()->*c.read)(2), 0) << c.what;
    ASSERT_EQ((store.get()->*c.size)(2), 4) << c.what;
    for (int32_t i = 0; i < 4; ++i) {
      g_structures::MastLoading rec{};
      ASSERT_EQ((store.get()->*c.at)(2, i, rec), 0);
      EXPECT_EQ(valuesOf(rec, 8), distributedRead(written[i], kAzimuths[i].read, kAzimuths[i + 1].read))
          << c.what << " " << i;
      EXPECT_EQ(kindOf(rec), c.kind) << c.what;
    }
  }
}

TEST(CalculatedLoads, MastLoadingTakesDistributedThenConcentratedRowsByStandard) {
  struct Case {
    int16_t standard;
    std::vector<float> concentratedTail;  // value5 to value8 of a row with f4..f7 = 4, 5, 6, 7
  };
  // For standards 1 and 3 the sixth float of the file moves to the end, so 4, 5, 6, 7 reads as 4,
  // 6, 7, 5. The other standards listed keep the order of the file.
  const Case cases[] = {{1, {4, 6, 7, 5}}, {3, {4, 6, 7, 5}}, {2, {4, 5, 6, 7}}, {6, {4, 5, 6, 7}},
                        {9, {4, 5, 6, 7}}};
  for (const Case& c : cases) {
    LoadCaseFiles f;
    LoadingFile file(c.standard);
    std::vector<Bytes> distributed;
    for (int i = 0; i < 6; ++i) distributed.push_back(floats({float(i), 1, 10, -30, 4, 5, 6, 7}));
    writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::MastDistributed, views(distributed));
    // Concentrated rows: floats 3 and 9 are azimuths, 1 and 2 are not shown.
    writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::MastConcentrated,
                       {floats({100, -1, -1, -30, 4, 5, 6, 7, 8, 10}), floats({200, -1, -1, 20, 4, 5, 6, 7, 9, -5})});
    file.b.writeTo(f.path);

    auto store = f.open();
    ASSERT_EQ(store->ReadMastLoading(1), 0);
    ASSERT_EQ(store->MastLoadingSize(1), 8) << c.standard;
    for (int32_t i = 0; i < 6; ++i) {
      g_structures::MastLoading rec{};
      ASSERT_EQ(store->MastLoadingAt(1, i, rec), 0);
      EXPECT_EQ(valuesOf(rec, 8), (std::vector<float>{float(i), 1, 0, -20, 4, 5, 6, 7})) << i;
      EXPECT_EQ(kindOf(rec), "D ");
    }
    // The second value comes from float 8 and the third from float 9, ahead of the angle in float
    // 3. For the first row these are 8, then 10 turned to 0, then -30 turned to -20.
    const std::vector<float> heads[] = {{100, 8, 0, -20}, {200, 9, -355, 10}};
    for (int32_t i = 0; i < 2; ++i) {
      g_structures::MastLoading rec{};
      // The index starts at 6 because one list holds both ranges, with the six distributed rows in
      // front.
      ASSERT_EQ(store->MastLoadingAt(1, 6 + i, rec), 0);
      std::vector<float> want = heads[i];
      want.insert(want.end(), c.concentratedTail.begin(), c.concentratedTail.end());
      EXPECT_EQ(valuesOf(rec, 8), want) << c.standard << " " << i;
      EXPECT_EQ(kindOf(rec), "C ");
    }
  }
}

TEST(CalculatedLoads, GuyedMastLoadingReadsItsThreeRangesInOrder) {
  LoadCaseFiles f;
  LoadingFile file;
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::TorvaleDistributed,
                     {floats({1, 2, 3, 4, 5, 6, 7}), floats({11, 12, 13, 14, 15, 16, 17})});
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::TorvaleConcentrated,
                     {floats({21, 22, 23, 24, 25, 26, 27, 28, 29})});
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::TorvaleConcentratedSecond,
                     {floats({31, 32, 33, 34, 35, 36, 37, 38}), floats({41, 42, 43, 44, 45, 46, 47, 48})});
  file.b.writeTo(f.path);

  auto store = f.open();
  ASSERT_EQ(store->ReadTorvaleLoading(1), 0);
  // Distributed rows have seven floats and their eighth value reads 0. The concentrated row of
  // nine loses its last, 29. The third and fourth values are not turned by the tower azimuth here.
  const std::vector<float> want[] = {{1, 2, 3, 4, 5, 6, 7, 0},         {11, 12, 13, 14, 15, 16, 17, 0},
                                     {21, 22, 23, 24, 25, 26, 27, 28}, {31, 32, 33, 34, 35, 36, 37, 38},
                                     {41, 42, 43, 44, 45, 46, 47, 48}};
  const char* kinds[] = {"D ", "D ", "C ", "C ", "C "};
  ASSERT_EQ(store->TorvaleLoadingSize(1), 5);
  for (int32_t i = 0; i < 5; ++i) {
    g_structures::TorvaleLoading rec{};
    ASSERT_EQ(store->TorvaleLoadingAt(1, i, rec), 0);
    EXPECT_EQ(valuesOf(rec, 8), want[i]) << i;
    EXPECT_EQ(kindOf(rec), kinds[i]) << i;
  }
}

TEST(CalculatedLoads, PanelPointsAndIndividualElements) {
  LoadCaseFiles f;
  LoadingFile file;
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::PanelPoints,
                     {floats({1, 2, 3, 4, 5, 6, 7}), floats({8, 9, 10, 11, 12, 13, 14})});
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::IndividualElements,
                     {Bytes().i32(-42).text("LEG A-12 TOP", 12).str() + floats({1.5f, 2.5f, 3.5f, 4.5f}).str()});
  file.b.writeTo(f.path);

  auto store = f.open();
  ASSERT_EQ(store->ReadLoadsPanelPoints(1), 0);
  ASSERT_EQ(store->LoadsPanelPointsSize(1), 2);
  g_structures::LoadsPanelPoint point{};
  ASSERT_EQ(store->LoadsPanelPointsAt(1, 1, point), 0);
  EXPECT_EQ(valuesOf(point, 7), (std::vector<float>{8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(kindOf(point), "C ");

  ASSERT_EQ(store->ReadIndivElemLoads(1), 0);
  ASSERT_EQ(store->IndivElemLoadsSize(1), 1);
  g_structures::IndivElemLoads element;
  // Filling the record with 'x' first shows that the reader writes the closing NUL itself behind
  // the full 12 characters.
  std::memset(&element, 'x', sizeof element);
  ASSERT_EQ(store->IndivElemLoadsAt(1, 0, element), 0);
  EXPECT_EQ(int32_t{element.elemnum}, -42);
  // The floats start at byte 4 of the record, right behind the element number, although in the
  // file the name stands between them.
  EXPECT_EQ(valuesOf(element, 4, 4), (std::vector<float>{1.5f, 2.5f, 3.5f, 4.5f}));
  EXPECT_EQ(std::string(element.elemname, sizeof element.elemname), std::string("LEG A-12 TOP") + '\0');
}

TEST(CalculatedLoads, DiscreteAppurtenanceAndAntennaLoadsReadFromTheLastRecordDown) {
  LoadCaseFiles f;
  LoadingFile file;
  // Moves the next free record to 200, so that the rows land in records 200 to 202 and each row's
  // first float equals its record number.
  file.b.reserve(200 - file.b.nextFree());
  std::vector<Bytes> mountings;
  for (int i = 0; i < 3; ++i)
    mountings.push_back(floats({200.0f + i, 1, 2, kAzimuths[i].relative, 4, 5, 6, 7, 8, kAzimuths[i + 1].relative}));
  ASSERT_EQ(writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::DueToOtherMountings, views(mountings)), 200);
  // Antenna rows: ten floats, a six-character name, four floats behind it at byte 46.
  std::vector<std::string> antennas;
  // The name ends at byte 46, so the last four floats do not lie on a multiple of four. The reader
  // has to copy them byte by byte or in an equal way.
  for (int i = 0; i < 2; ++i)
    antennas.push_back(floats({10.0f * i, 1, kAzimuths[i].relative, 3, 4, 5, 6, 7, 8, 9}).str() +
                       (i ? "DISH-2" : "PANEL1") + floats({100, 101, 102, kAzimuths[i + 2].relative}).str());
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::DueToAntennas, {antennas[0], antennas[1]});
  file.b.writeTo(f.path);

  auto store = f.open();
  ASSERT_EQ(store->ReadDueToOM(1), 0);
  ASSERT_EQ(store->DueToOMSize(1), 3);
  for (int32_t i = 0; i < 3; ++i) {
    // The list runs from the last record to the first, so list index 0 is the row written last.
    const int row = 2 - i;  // records 202, 201, 200
    g_structures::LoadsDueOtherMount rec{};
    ASSERT_EQ(store->DueToOMAt(1, i, rec), 0);
    // Floats 1 and 2 are dropped, floats 8 and 9 come forward, and float 5 goes to the end, the
    // same arrangement as for concentrated mast rows of standard 1.
    EXPECT_EQ(valuesOf(rec, 8), (std::vector<float>{200.0f + row, 8, kAzimuths[row + 1].read, kAzimuths[row].read, 4,
                                                    6, 7, 5}))
        << i;
    EXPECT_EQ(kindOf(rec), "C ");
  }

  ASSERT_EQ(store->ReadDueToAntenna(1), 0);
  ASSERT_EQ(store->DueToAntennaSize(1), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const int row = 1 - i;
    g_structures::DueToAntenna rec;
    std::memset(&rec, 'x', sizeof rec);
    ASSERT_EQ(store->DueToAntennaAt(1, i, rec), 0);
    // The first value is the float right behind the name, and the row's own first float comes
    // second. Both angles are turned: the last float of the row is third and float 2 is fifth.
    EXPECT_EQ(valuesOf(rec, 9), (std::vector<float>{100, 10.0f * row, kAzimuths[row + 2].read, 1,
                                                    kAzimuths[row].read, 101, 102, 6, 5}))
        << i;
    // The name field has 28 bytes. The 22 behind the six characters must be zero and not the 'x'
    // set above.
    EXPECT_EQ(std::string(rec.antennaname, sizeof rec.antennaname),
              std::string(row ? "DISH-2" : "PANEL1") + std::string(22, '\0'));
  }
}

TEST(CalculatedLoads, ReflectorLoadsReadAlongTheirChains) {
  LoadCaseFiles f;
  LoadingFile file;
  // Eleven floats are stored and nine are read, so 98 and 99 must not turn up. The third is an
  // angle, and -30 reads as -20.
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::OntoReflectors,
                     {floats({1, 2, 10, 4, 5, 6, 7, 8, 9, 98, 99}), floats({11, 12, -30, 14, 15, 16, 17, 18, 19, 98, 99})});
  Bytes due;
  // Eighteen floats are 72 bytes, the whole payload of a linked record. Ten of them are read, with
  // the 20 at index 2 turned to 10.
  for (int j = 0; j < 18; ++j) due.f32(j == 2 ? 20.0f : static_cast<float>(j));
  writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::DueToReflectors, {due});
  file.b.writeTo(f.path);

  auto store = f.open();
  ASSERT_EQ(store->ReadOntoReflector(1), 0);
  ASSERT_EQ(store->OntoReflectorSize(1), 2);
  g_structures::LoadsOntoReflect onto{};
  ASSERT_EQ(store->OntoReflectorAt(1, 1, onto), 0);
  EXPECT_EQ(valuesOf(onto, 9), (std::vector<float>{11, 12, -20, 14, 15, 16, 17, 18, 19}));
  ASSERT_EQ(store->ReadDueReflector(1), 0);
  ASSERT_EQ(store->DueReflectorSize(1), 1);
  g_structures::DueToReflect reflect{};
  ASSERT_EQ(store->DueReflectorAt(1, 0, reflect), 0);
  EXPECT_EQ(valuesOf(reflect, 10), (std::vector<float>{0, 1, 10, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(CalculatedLoads, EmptyReversedAndDamagedSlots) {
  struct Case {
    const char* what;
    int32_t first, last;  // written into the ladder slot; 0 for the four rows written
    int32_t code, size;
  };
  // A slot with a 0 in it, or with its first record after its last, counts as empty and succeeds.
  // A range that leaves the file at either end fails with -1 and leaves no rows.
  const Case cases[] = {
      {"four rows", 0, 0, 0, 4},          {"empty slot", -1, -1, 0, 0},      {"first after last", 210, 205, 0, 0},
      {"first 0", 0, 60, 0, 0},           {"last 0", 60, 0, 0, 0},           {"beyond the file", 60, 100000, -1, 0},
      {"negative first", -3, 60, -1, 0},
  };
  for (const Case& c : cases) {
    LoadCaseFiles f;
    LoadingFile file;
    // Both numbers 0 stand for real rows, and a first of -1 leaves the slot as the builder made
    // it. Other pairs go into the slot as they are, with no rows behind them.
    if (c.first == 0 && c.last == 0) {
      writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::DueToLadders,
                         {floats({1}), floats({2}), floats({3}), floats({4})});
    } else if (c.first != -1) {
      setLoadingOutputSlot(file.b, file.blocks[0], LoadingOutput::DueToLadders, c.first, c.last);
    }
    file.b.writeTo(f.path);
    auto store = f.open();
    EXPECT_EQ(store->ReadDueToLadders(1), c.code) << c.what;
    EXPECT_EQ(store->DueToLaddersSize(1), c.size) << c.what;
  }
  // A reflector chain that runs in a circle fails rather than loops.
  LoadCaseFiles f;
  LoadingFile file;
  const int32_t first = writeLoadingOutput(file.b, file.blocks[0], LoadingOutput::OntoReflectors, {floats({1}), floats({2})});
  // The second row stands in the record behind the first, and its link at byte 4 is set back to
  // the first.
  file.b.set<int32_t>(first + 1, 4, first);
  file.b.writeTo(f.path);
  auto store = f.open();
  EXPECT_EQ(store->ReadOntoReflector(1), -1);
  // The rows met before the circle was noticed are not kept: a failed read leaves an empty list.
  EXPECT_EQ(store->OntoReflectorSize(1), 0);
}

TEST(CalculatedLoads, ListsBelongToTheLoadCaseRead) {
  LoadCaseFiles f;
  LoadingFile file(1, 3);
  for (int lc = 1; lc <= 3; ++lc) {
    std::vector<Bytes> rows;
    // Load case n gets 2 * n rows that carry n and their own index, so a row shows which list it
    // came from.
    for (int i = 0; i < 2 * lc; ++i) rows.push_back(floats({float(lc), float(i)}));
    writeLoadingOutput(file.b, file.blocks[static_cast<size_t>(lc - 1)], LoadingOutput::DueToLadders, views(rows));
  }
  file.b.writeTo(f.path);
  auto store = f.open();
  g_structures::DueToLadders rec{};
  ASSERT_EQ(store->ReadDueToLadders(2), 0);
  // A load case that exists but was not read has size 0 and answers -1 for a row, while -2 is kept
  // for numbers outside 1 to 3.
  EXPECT_EQ(store->DueToLaddersSize(1), 0);  // not read
  EXPECT_EQ(store->DueToLaddersAt(1, 0, rec), -1);
  EXPECT_EQ(store->DueToLaddersSize(3), 0);
  EXPECT_EQ(store->DueToLaddersSize(2), 4);
  ASSERT_EQ(store->ReadDueToLadders(1), 0);
  ASSERT_EQ(store->ReadDueToLadders(3), 0);
  ASSERT_EQ(store->ReadDueToLadders(2), 0);  // again: the same list, not a second one
  for (int32_t lc = 1; lc <= 3; ++lc) {
    ASSERT_EQ(store->DueToLaddersSize(lc), 2 * lc);
    // The last row is checked: for load case 3 that is index 5, holding 3 and 5.
    ASSERT_EQ(store->DueToLaddersAt(lc, 2 * lc - 1, rec), 0);
    EXPECT_EQ(float{rec.value1}, static_cast<float>(lc));
    EXPECT_EQ(float{rec.value2}, static_cast<float>(2 * lc - 1));
  }
  EXPECT_EQ(store->ReadDueToLadders(4), -2);
  EXPECT_EQ(store->DueToLaddersSize(0), -2);
  EXPECT_EQ(store->DueToLaddersAt(4, 0, rec), -2);
}

TEST(CalculatedLoads, PanelAntennaLoadsJoinTheirAntennaByGroup) {
  LoadCaseFiles f;
  LoadingFile file;
  // Panel antennas (record 16, offset 0): six floats, the group id at 24, the name at 44.
  auto antenna = [](float base, int32_t group, const char* name) {
    // Six floats fill bytes 0 to 23, the group 24 to 27, zeros 28 to 43, and the name starts at
    // 44. With its 27 characters and the blank the row comes to 72 bytes.
    return floats({base, base + 1, 10, -30, base + 4, base + 5}).i32(group).zeros(16).text(name, 27).byte(' ').str();
  };
  file.b.appendToChain(16, 0, antenna(1, 5, "FIRST OF GROUP FIVE"));
  file.b.appendToChain(16, 0, antenna(50, 7, "GROUP SEVEN"));
  // Shares group 5 with the first antenna, so the join has to choose between two; the earlier one
  // in the chain wins.
  file.b.appendToChain(16, 0, antenna(90, 5, "SECOND OF GROUP FIVE"));
  // Loads of the discrete appurtenances: kind at byte 40, group id at 44, two floats behind.
  auto load = [](float f20, float f24, int32_t kind, int32_t group) {
    // The arguments carry the byte positions of their floats, 20 and 24. The pair at bytes 48 and
    // 52 is 100 larger, which tells the two apart in the result.
    return floats({0, 0, 0, 0, 0, f20, f24, 0, 0, 0}).i32(kind).i32(group).f32(f20 + 100).f32(f24 + 100).str();
  };
  // Two of the four rows join. The second names group 9, which no antenna has, and the third is of
  // kind 1 instead of 88.
  writeLoadingOutput(file.b, file.blocks[1], LoadingOutput::DueToOtherMountings,
                     {load(1, 2, 88, 5), load(3, 4, 88, 9), load(5, 6, 1, 5), load(7, 8, 88, 7)});
  file.b.writeTo(f.path);

  auto store = f.open();
  std::vector<g_structures::DueToAntenna> list(1);
  list[0].value1 = -1;  // the caller's rows stay
  ASSERT_EQ(store->ReadDueToPanelAntenna(2, list), 0);
  // One row from the caller and two joined rows: the reader appends to the list and does not clear
  // it.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(float{list[0].value1}, -1);
  // From the last row down: group 7, then group 5 (its first antenna in chain order).
  const std::vector<float> want[] = {{0, 50, -20, 51, 0, 107, 108, 8, 7}, {0, 1, -20, 2, 0, 101, 102, 2, 1}};
  const char* names[] = {"GROUP SEVEN", "FIRST OF GROUP FIVE"};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(valuesOf(list[i + 1], 9), want[i]) << i;
    // The name is 27 characters, padded with blanks, and a NUL takes the 28th byte, where the file
    // has a blank.
    EXPECT_EQ(std::string(list[i + 1].antennaname, sizeof list[i + 1].antennaname),
              (std::string(names[i]) + std::string(27, ' ')).substr(0, 27) + '\0')
        << i;
  }
  EXPECT_EQ(store->ReadDueToPanelAntenna(3, list), -2);
  std::vector<g_structures::DueToAntenna> none;
  EXPECT_EQ(store->ReadDueToPanelAntenna(1, none), 0);  // load case 1 has no loads
  EXPECT_TRUE(none.empty());
}

/*
 * Tests the module that saves a workbook as the shapes database and reads it back. SavedDb saves
 * into a temporary folder and reads one type's chain again; the saved bytes are compared with
 * those MaterialDbBytes lays out on its own, so an error made alike in writing and reading still
 * shows. Other tests take single numbers from the file, or damage it first and look at the
 * reader's return codes. A save goes through a new file beside the old one, which is why the
 * failure tests block that name and then check that the old bytes are unchanged.
 */
#include "material_db.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "shape_workbook.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace modMaterialDB;
using namespace shapes_test;

namespace {

// The folder starts without a database, so a test that reads first sees a missing file.
struct SavedDb {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  const ShapeArrays tables = shapes_test::Tables();

  std::int16_t save(Workbook& book) {
    return SaveMaterialDB(prompter, platform::FromPath(dir.path()), book, tables.ShapeSheetNames, tables.ShapeSheetOffsets);
  }
  std::int16_t save(const ShapesByType& types) {
    Workbook book;
    shapes_test::FillShapeWorkbook(book, types);
    return save(book);
  }
  std::string bytes() const { return ladrix_test::readFile(dir.file("MaterialI.db")); }
  std::int16_t read(std::string_view type, std::vector<MaterialDBRecord>& shapes) {
    MaterialDBFile file;
    // A file that does not open gives -10 here, a code of this helper's own, so that it is not
    // taken for a result of ReadTypeShapes.
    if (OpenMaterialDB(platform::FromPath(dir.path()), file, 0) != 0) return -10;
    const std::int16_t r = ReadTypeShapes(tables.ShapeSheetNames, tables.ShapeSheetOffsets, file, type, shapes);
    CloseMaterialDB(file);
    return r;
  }
};

}  // namespace

// The saved bytes are the layout's, byte for byte, for the shapes of each case.
TEST(MaterialDbFile, WritesTheLayoutByteForByte) {
  struct Case {
    const char* what;
    ShapesByType types;
    std::size_t length;
  };
  // With no shapes the file ends after the type table, 320 + 8 x 8 = 384. The first record is slot
  // 8 at byte 7 x 80 = 560 and takes 64 bytes, so one angle ends at 624. Five shapes end with slot
  // 12, at 11 x 80 + 64 = 944.
  const Case cases[] = {
      {"every sheet one blank row", {}, 384},
      {"one angle", {{{kL2}}}, 624},
      {"two angles, three wide flanges", {{{kL2, kL3}, {kW8, kW8, kW8}}}, 11 * 80 + 64},
  };
  for (const Case& c : cases) {
    SavedDb db;
    ASSERT_EQ(db.save(c.types), 0) << c.what;
    const std::string bytes = db.bytes();
    EXPECT_EQ(bytes.size(), c.length) << c.what;
    EXPECT_EQ(bytes, MaterialDbBytes(c.types)) << c.what;
    EXPECT_TRUE(db.prompter.prompts().empty()) << c.what;
  }
}

TEST(MaterialDbFile, ChainsAndPairsOfTwoTypes) {
  SavedDb db;
  ASSERT_EQ(db.save(ShapesByType{{{kL2, kL3}, {kW8, kW8, kW8}}}), 0);
  const std::string b = db.bytes();
  EXPECT_EQ(b.substr(0, 28), "AISC steel shapes dimensions");
  // Five records fill slots 8 to 12, so the next free one is 13. The pairs below give each type's
  // first and last slot: angles 8 and 9, wide flanges 10 to 12, and 0 for T, which has none.
  EXPECT_EQ(Get<std::int32_t>(b, 80), 13);
  EXPECT_EQ(Get<std::int32_t>(b, 320), 8);
  EXPECT_EQ(Get<std::int32_t>(b, 324), 9);
  EXPECT_EQ(Get<std::int32_t>(b, 328), 10);
  EXPECT_EQ(Get<std::int32_t>(b, 332), 12);
  EXPECT_EQ(Get<std::int32_t>(b, 336), 0);
  // A record opens with the slot before it and then the slot after it; 0 marks either end of the
  // chain.
  EXPECT_EQ(Get<std::int32_t>(b, 10 * 80), 10);  // slot 11
  EXPECT_EQ(Get<std::int32_t>(b, 10 * 80 + 4), 12);
  EXPECT_EQ(Get<std::int32_t>(b, 9 * 80), 0);  // slot 10 opens its chain
  EXPECT_EQ(Get<std::int32_t>(b, 11 * 80 + 4), 0);
}

TEST(MaterialDbFile, BlankRowsAreSkippedAndTheChainEndsAtTheRecordsWritten) {
  SavedDb db;
  Workbook book;
  shapes_test::FillShapeWorkbook(book, {});
  book.SetSheet(1);
  // Five rows with shapes in 2 and 4. The records must still be slots 8 and 9 with no gap, and the
  // last link must be 0 though more rows follow.
  book.SetMaxRow(5);
  shapes_test::PutShape(book, 2, kL2);
  shapes_test::PutShape(book, 4, kL3);
  book.SetTextRC(5, 3, "   ");  // blanks only: no shape
  ASSERT_EQ(db.save(book), 0);
  EXPECT_EQ(db.bytes(), MaterialDbBytes(ShapesByType{{{kL2, kL3}}}));
  std::vector<MaterialDBRecord> shapes;
  ASSERT_EQ(db.read("ANGLE", shapes), 0);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(DesignationOf(shapes[1].USName), "L3x3x1/4");
}

TEST(MaterialDbFile, DesignationsAreCutPaddedAndReadBackTrimmed) {
  SavedDb db;
  // 25 letters for a field of 20: the last five are cut, while the 8 characters of the other name
  // are filled up with blanks.
  const Shape longName{"ABCDEFGHIJKLMNOPQRSTUVWXY", "SR6.35", 0.1f, 0, 0, 0};
  const Shape shortName{"SR1/4x12", "SR6.35", 0.25f, 0.25f, 0, 0};
  ASSERT_EQ(db.save(ShapesByType{{{}, {}, {}, {}, {}, {}, {longName, shortName}}}), 0);
  const std::string b = db.bytes();
  // Slot 8 starts at 560 and slot 9 at 640; the US name follows the two links, 8 bytes in.
  EXPECT_EQ(b.substr(560 + 8, 20), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(b.substr(640 + 8, 20), "SR1/4x12            ");
  EXPECT_EQ(Get<float>(b, 560 + 48), 0.1f);  // the single nearest 0.1
  std::vector<MaterialDBRecord> shapes;
  ASSERT_EQ(db.read("SROUND", shapes), 0);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(DesignationOf(shapes[0].USName), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(DesignationOf(shapes[1].USName), "SR1/4x12");
  EXPECT_EQ(DesignationOf(shapes[1].SIName), "SR6.35");
}

TEST(MaterialDbFile, ASaveReplacesTheOldFileWhole) {
  SavedDb db;
  ASSERT_EQ(db.save(ShapesByType{{{kL2, kL3}, {kW8}}}), 0);
  // The second database is shorter, 624 bytes against 784, so writing over the old file in place
  // would leave the old records at its end.
  ASSERT_EQ(db.save(ShapesByType{{{}, {kW8}}}), 0);
  EXPECT_EQ(db.bytes(), MaterialDbBytes(ShapesByType{{{}, {kW8}}}));
  EXPECT_FALSE(std::filesystem::exists(db.dir.file("MaterialI.db.new")));
}

// A save that cannot finish leaves the old database as it was and says so.
TEST(MaterialDbFile, AFailedSaveKeepsTheOldFile) {
  SavedDb db;
  ASSERT_EQ(db.save(ShapesByType{{{kL2}}}), 0);
  const std::string before = db.bytes();

  Workbook foreign;
  shapes_test::FillShapeWorkbook(foreign, {{{kL3}}});
  // The workbook fails part way, at the type table and after a sheet with a shape, so the
  // unchanged bytes show that nothing had gone into the old file by then.
  foreign.SetSheetName(2, "ZED");  // no place in the type table
  EXPECT_EQ(db.save(foreign), -1);
  EXPECT_EQ(db.bytes(), before);
  ASSERT_EQ(db.prompter.prompts().size(), 1u);
  EXPECT_NE(db.prompter.prompts()[0].text.find("in procedure WritePtrsToTabl of Module modMaterialDB"),
            std::string::npos);

  // Nowhere to write beside the database.
  std::filesystem::create_directory(db.dir.file("MaterialI.db.new"));
  EXPECT_EQ(db.save(ShapesByType{{{kL3}}}), -1);
  EXPECT_EQ(db.bytes(), before);
  EXPECT_EQ(db.prompter.prompts().size(), 2u);
}

TEST(MaterialDbFile, ReadersRefuseWhatTheFileCannotAnswer) {
  SavedDb db;
  MaterialDBFile file;
  EXPECT_EQ(OpenMaterialDB(platform::FromPath(db.dir.path()), file, 0), -1);  // missing
  // The open failed, so the handle has no file behind it; the reader has to answer -1 instead of a
  // slot number.
  EXPECT_EQ(GetNextFreeRec(file), -1);

  db.dir.write("MaterialI.db", MaterialDbBytes(ShapesByType{{{kL2}}}));
  ASSERT_EQ(OpenMaterialDB(platform::FromPath(db.dir.path()), file, 0), 0);
  std::int32_t first = -1, last = -1;
  // A name of no type would fall on byte 319, inside the ANGLE pair.
  EXPECT_EQ(ReadPtrsFromTabl(db.tables.ShapeSheetNames, db.tables.ShapeSheetOffsets, file, "angle", first, last), -1);
  // A refused name leaves the caller's variables as they were.
  EXPECT_EQ(first, -1);
  EXPECT_EQ(ReadPtrsFromTabl(db.tables.ShapeSheetNames, db.tables.ShapeSheetOffsets, file, "ANGLE", first, last), 0);
  EXPECT_EQ(first, 8);
  MaterialDBRecord rec;
  // Slot 9 would start at byte 640 and the file ends at 624. Slot 5 lies within the file, at byte
  // 320, but the type table is there, so its bytes may not be taken for a shape.
  EXPECT_EQ(ReadRecordFromDB(file, 9, rec), -1);  // beyond the end
  EXPECT_EQ(ReadRecordFromDB(file, 5, rec), -1);  // the type table is no record
  EXPECT_EQ(ReadRecordFromDB(file, 8, rec), 0);
  EXPECT_EQ(rec.Height, 2.0f);
  EXPECT_EQ(IncNextFreeRec(file), -1);  // read-only
  CloseMaterialDB(file);
}

// A damaged chain ends the read instead of looping.
TEST(MaterialDbFile, ADamagedChainStopsTheRead) {
  struct Case {
    const char* what;
    std::int32_t slot9Next;
  };
  // The three angles are slots 8, 9 and 10, and the middle one's next link is changed. 8 makes a
  // circle of two records and 9 a circle of one; slot 40 would start at byte 3120, past the end at
  // 784.
  const Case cases[] = {{"back to its first", 8}, {"onto itself", 9}, {"beyond the file", 40}};
  for (const Case& c : cases) {
    SavedDb db;
    std::string bytes = MaterialDbBytes(ShapesByType{{{kL2, kL3, kL2}}});
    shapes_test::Put<std::int32_t>(bytes, shapes_test::SlotAt(9) + 4, c.slot9Next);
    db.dir.write("MaterialI.db", bytes);
    std::vector<MaterialDBRecord> shapes;
    EXPECT_EQ(db.read("ANGLE", shapes), -20) << c.what;
    // The first record could still be read, but a broken chain hands back no shapes at all, so a
    // caller cannot mistake a part for the whole type.
    EXPECT_TRUE(shapes.empty()) << c.what;
  }
}

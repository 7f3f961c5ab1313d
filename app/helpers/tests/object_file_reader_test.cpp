/*
 * Reads object files built in memory and checks the names, values, formulas and connections that
 * come back. An object number leads through the directory to a name record, which points to two
 * chains of linked records, one for formulas and one for connections. One sample file with two
 * objects serves the ordinary cases; the others cover empty and damaged files.
 */
#include "object_file_reader.h"

#include "object_file_builder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectFile, BuilderPutsFieldsWhereTheLayoutSays) {
  ObjectFileBuilder b(3);
  b.count(2);
  b.directory(1, 10);
  // Record 2 starts at byte 80, and the count sits 4 bytes in. The explicit length is needed
  // because the text contains NULs.
  EXPECT_EQ(b.bytes().substr(84, 4), std::string("\x02\0\0\0", 4));
  EXPECT_EQ(b.bytes().substr(160, 4), std::string("\x0A\0\0\0", 4));
}

ObjectFileBuilder twoObjects() {
  ObjectFileBuilder b(12);
  b.count(2);
  b.directory(1, 4);
  b.directory(2, 9);
  // Object 1: name padded with NULs, two formula records (6, 8), one connection record (7).
  b.object(4, "Dish Mount", 6, 7);
  // The values fill the record right after the name record, 20 singles of 4 bytes.
  for (int i = 0; i < 20; ++i) b.singleAt(5, 4 * i, 1.5f * i);
  b.textAt(6, 8, "W/2");
  b.textAt(6, 32, "H  +  1");
  b.textAt(6, 56, "0");
  // The formula chain jumps over record 7, which belongs to the connections, so a reader that
  // simply took the next record would fail.
  b.link(6, 8);
  b.textAt(8, 8, "a\tb");
  b.textAt(8, 32, "");
  b.textAt(8, 56, "c");
  // 36 two-byte numbers fill bytes 8 to 79 after the link, with values from -5 to 30.
  for (int i = 0; i < 36; ++i) b.int16At(7, 8 + 2 * i, static_cast<int16_t>(i - 5));
  // Object 2: name padded with blanks, no chains.
  b.object(9, "BRACKET             ", 0, -1);
  return b;
}

TEST(ObjectFile, CountsAndNames) {
  auto b = twoObjects();
  auto file = b.stream();
  ObjProps props;
  EXPECT_EQ(BinFileModule::GetObjCount(file), 2);
  EXPECT_EQ(BinFileModule::GetObjRecord(file, 2), 9);
  EXPECT_EQ(props.getObjName(file, 1), "Dish Mount");
  EXPECT_EQ(props.getObjName(file, 2), "BRACKET");
  // The search ignores case but needs the whole name; "Dish" alone gives 0, meaning not found.
  EXPECT_EQ(props.getobjNumber(file, "dish MOUNT"), 1);
  EXPECT_EQ(props.getobjNumber(file, "bracket"), 2);
  EXPECT_EQ(props.getobjNumber(file, "Dish"), 0);
}

TEST(ObjectFile, ValuesFormulasAndConnections) {
  auto b = twoObjects();
  auto file = b.stream();
  ObjProps props;
  const auto values = props.getObjValues(file, 1);
  // 20 values and one trailing 0.
  ASSERT_EQ(values.size(), 21u);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[19], 28.5f);
  EXPECT_EQ(values[20], 0);
  // The position counts bytes from 1: 5 is offset 4, the second single.
  EXPECT_EQ(BinFileModule::GetRecordSingle(file, 5, 5), 1.5f);

  EXPECT_EQ(BinFileModule::CountChainRecords(file, 6, 0), 2);
  // Each record becomes one text with its three fields joined by commas, and an empty field keeps
  // its place. Runs of blanks shrink to one, a tab becomes a blank, and an empty text ends the
  // list.
  EXPECT_EQ(props.getObjFormulas(file, 1), (std::vector<std::string>{"W/2,H + 1,0", "a b,,c", ""}));
  const auto connections = props.getObjConnections(file, 1);
  ASSERT_EQ(connections.size(), 37u);
  EXPECT_EQ(connections[0], -5);
  EXPECT_EQ(connections[35], 30);
  EXPECT_EQ(connections[36], 0);

  // A link of 0 or -1 means no chain, and only the closing element remains. An object number below
  // 1 gives a list without even that.
  EXPECT_EQ(props.getObjFormulas(file, 2), (std::vector<std::string>{""}));
  EXPECT_EQ(props.getObjConnections(file, 2), (std::vector<int16_t>{0}));
  EXPECT_TRUE(props.getObjFormulas(file, -1).empty());
  EXPECT_TRUE(props.getObjConnections(file, 0).empty());
}

TEST(ObjectFile, EmptyFileAndEmptyDirectoryEntries) {
  ObjectFileBuilder b(4);
  b.count(0);
  auto file = b.stream();
  ObjProps props;
  EXPECT_EQ(props.getobjNumber(file, "anything"), 0);
  EXPECT_EQ(props.getobjNumber(file, ""), 0);
  // A directory entry of 0 gives an empty name and empty arrays.
  EXPECT_EQ(props.getObjName(file, 1), "");
  EXPECT_TRUE(props.getObjFormulas(file, 1).empty());
  EXPECT_TRUE(props.getObjConnections(file, 1).empty());
  EXPECT_EQ(props.getObjValues(file, 1), std::vector<float>(21, 0.0f));
  EXPECT_EQ(BinFileModule::CountChainRecords(file, 0, 0), 0);
}

TEST(ObjectFile, DamagedFilesAreErrors) {
  ObjectFileBuilder b(6);
  b.count(1);
  b.directory(1, 4);
  b.object(4, "LOOP", 6, 0);
  b.link(6, 6);  // a chain onto itself
  auto file = b.stream();
  ObjProps props;
  // The loop must end in an error, since following the links would never reach an end.
  EXPECT_THROW(props.getObjFormulas(file, 1), VB::Error);
  EXPECT_THROW(BinFileModule::CountChainRecords(file, 40, 0), VB::Error);  // beyond the end
  b.directory(1, 70000);
  // A stream holds a copy of the bytes, so a change to the builder needs a new one.
  auto big = b.stream();
  EXPECT_THROW(BinFileModule::GetObjRecord(big, 1), VB::Error);  // beyond 16 bits
  // 50 bytes end before the count at byte 84.
  std::istringstream truncated(std::string(50, '\0'));
  EXPECT_THROW(BinFileModule::GetObjCount(truncated), VB::Error);
}

}  // namespace

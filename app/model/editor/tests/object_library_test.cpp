/*
 * Writes small object files record by record and checks that they are read back, by number, by
 * name and through a library searched with material descriptions. Each object's numbers are
 * derived from its position in the file, so a result shows which object it came from. The tests
 * share one three-object file in a temporary folder, and add shorter, empty, missing and damaged
 * files to cover reloading and failure.
 */
#include "object_library.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "object_file_builder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

// Value k of object n: distinct for every object and value.
float ValueOf(int object, int k) { return float(object) * 100 + float(k); }

// Objects named by shape type, each with its values, one formula record and one connection record.
std::string Library(const std::vector<std::string>& names) {
  const int n = int(names.size());
  // Three leading records and four per object: name, values, formulas and connections. Object 1
  // starts at record 4 and object 3 at 12, so three objects end at record 15 = 3 + 4 x 3.
  ObjectFileBuilder b(3 + 4 * n);
  b.count(n);
  for (int object = 1; object <= n; ++object) {
    const int name = 4 + 4 * (object - 1);
    b.directory(object, name);
    b.object(name, names[size_t(object - 1)], name + 2, name + 3);
    // Values are four bytes apart, as singles; the connection numbers further down are two bytes
    // apart and start at byte 8.
    for (int k = 0; k < 20; ++k) b.singleAt(name + 1, 4 * k, ValueOf(object, k));
    b.textAt(name + 2, 8, "H");
    b.textAt(name + 2, 32, "V*" + std::to_string(object));
    b.textAt(name + 2, 56, "L");
    for (int k = 0; k < 36; ++k) b.int16At(name + 3, 8 + 2 * k, int16_t(object * 10 + k));
  }
  return b.bytes();
}

std::vector<float> ValuesOf(int object) {
  // The reader returns 21 values though the file holds 20, so the last one is expected to be 0.
  std::vector<float> values(21, 0.0f);
  for (int k = 0; k < 20; ++k) values[size_t(k)] = ValueOf(object, k);
  return values;
}

class ObjectLibrary : public ::testing::Test {
protected:
  // Has to be declared before the file member below, whose initialiser already writes into this
  // folder.
  ladrix_test::TempDir folder;
  // A file of the folder as the program names it, written with the bytes first.
  std::string named(std::string_view name) const { return platform::FromPath(folder.path() / name); }
  std::string written(std::string_view name, std::string_view bytes) const {
    folder.write(name, bytes);
    return named(name);
  }
  std::string three = written("three.obj", Library({"Angle", "Channel", "Solid Round"}));
};

TEST_F(ObjectLibrary, EveryObjectIsReadWithItsNumberAndFoundByADescriptionOfItsShapeType) {
  for (int32_t number : {1, 2, 3}) {
    readObjects object;
    object.readObjFileObjNum(three, number);
    EXPECT_EQ(object.objNum, number);
    EXPECT_EQ(object.getValues(), ValuesOf(number));
    // The three texts of the formula record come back joined by commas as one string, followed by
    // an empty one.
    EXPECT_EQ(object.getFormulas(), (std::vector<std::string>{"H,V*" + std::to_string(number) + ",L", ""}));
    ASSERT_EQ(object.getConnection().size(), 37u);
    // Object 2 gives 21 here. Index 0 holds the first number from the file, so the extra 37th
    // entry is at the end.
    EXPECT_EQ(object.getConnection()[1], number * 10 + 1);
  }
  allObjects library;
  library.loadAllobjects(three);
  EXPECT_EQ(library.count(), 3);
  // A channel of any size reaches the second object; angles the first.
  EXPECT_EQ(library.getValues("C6X8.2"), ValuesOf(2));
  EXPECT_EQ(library.getValues("2C4X5.4"), std::vector<float>{});  // "2Channel": none of that name
  EXPECT_EQ(library.getFormulas("L3X3X1/4").front(), "H,V*1,L");
  EXPECT_EQ(library.getConnection("  l2x2 ").front(), 10);
}

TEST_F(ObjectLibrary, SizesGoToTheObjectOfTheDescriptionAndAnUnknownOneIsASolidRound) {
  allObjects library;
  library.loadAllobjects(three);
  library.setObjectSize("QQ1", 1.5f, 2.5f, 3.5f, 4.5f, 5.5f);
  std::vector<float> sized = ValuesOf(3);
  // Gives 1.5, 2.5, 3.5, 4.5 and 5.5: the five sizes replace the first five values, and the rest
  // stay as loaded.
  for (size_t k = 0; k < 5; ++k) sized[k] = 1.5f + float(k);
  EXPECT_EQ(library.getValues("SR1"), sized);
  EXPECT_EQ(library.getValues("C6X8.2"), ValuesOf(2));
  EXPECT_EQ(library.getValues("L3X3X1/4"), ValuesOf(1));

  readObjects never;
  EXPECT_THROW(never.setObjectSizeH(1), VB::Error);  // no values were ever loaded
}

TEST_F(ObjectLibrary, AnObjectIsFoundByItsNameInAnyCaseAndTheStoredNameComesBack) {
  readObjects object;
  // A marker number, to show that a search by name does not overwrite it.
  object.setObjNum(7);
  std::string name = "angle";
  object.readObjFileObjName(three, name);
  EXPECT_EQ(name, "Angle");
  EXPECT_EQ(object.getValues(), ValuesOf(1));
  EXPECT_EQ(object.objNum, 7);  // number and name are not the found object's
  EXPECT_EQ(object.objName, "");

  readObjects none;
  std::string other = "Tube";
  none.readObjFileObjName(three, other);
  // A name that is not found is cleared in the caller's variable, whereas a missing file leaves it
  // as it was.
  EXPECT_EQ(other, "");
  EXPECT_TRUE(none.getValues().empty());
  std::string kept = "Angle";
  none.readObjFileObjName(named("missing.obj"), kept);
  EXPECT_EQ(kept, "Angle");  // no file: nothing happens
}

TEST_F(ObjectLibrary, ASecondFileReplacesAllAndAMissingOrEmptyFileLeavesNoneToFind) {
  allObjects library;
  library.loadAllobjects(three);
  library.loadAllobjects(written("one.obj", Library({"Tube"})));
  EXPECT_EQ(library.count(), 1);
  EXPECT_EQ(library.getValues("PIPE 2 STD"), ValuesOf(1));
  EXPECT_TRUE(library.getValues("L3X3X1/4").empty());

  ObjectFileBuilder empty(3);
  empty.count(0);
  for (const std::string& file : {named("missing.obj"), written("empty.obj", empty.bytes())}) {
    allObjects reloaded;
    // Loaded first so that the library has objects to lose; otherwise a load that did nothing
    // would pass as well.
    reloaded.loadAllobjects(three);
    reloaded.loadAllobjects(file);
    EXPECT_EQ(reloaded.count(), 0) << file;
    EXPECT_TRUE(reloaded.getValues("C6X8.2").empty()) << file;
    EXPECT_TRUE(reloaded.getFormulas("C6X8.2").empty()) << file;
    EXPECT_TRUE(reloaded.getConnection("C6X8.2").empty()) << file;
    reloaded.setObjectSize("C6X8.2", 1, 2, 3, 4, 5);  // nothing to set
  }
}

TEST_F(ObjectLibrary, ADamagedFileIsAnErrorToTheCaller) {
  ObjectFileBuilder cut(3);
  cut.count(2);
  // The file has three records and the directory points to record 40, so following it must raise
  // an error and not read past the end.
  cut.directory(1, 40);  // beyond the end
  allObjects library;
  EXPECT_THROW(library.loadAllobjects(written("cut.obj", cut.bytes())), VB::Error);
}

}  // namespace

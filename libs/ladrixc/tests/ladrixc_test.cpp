// One process-wide store behind the flat functions.

#include "ladrixc/ladrixc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ladrix_test/reference_folder.h"

using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;

namespace {

// Every test starts and ends without a store object.
class Flat : public ::testing::Test {
protected:
  void TearDown() override {
    // DeleteObj gives 0 while it removes an object and -1000 once the store is empty, which ends
    // the loop. An object left behind would make the next test's create return 1 and go on with
    // the old file. TearDown runs before the fixture's members are destroyed, so refs and dir
    // still exist here.
    while (DeleteObj() == 0) {
    }
  }
  int32_t create(const std::string& path, bool openExisting = false, int16_t standard = 1) {
    const std::string folder = refs.text();
    return createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", openExisting, standard, 1, 1, "I", 0);
  }
  ReferenceFolder refs;
  TempDir dir;
};

}  // namespace

TEST_F(Flat, NoObjectGivesMinus1000) {
  EXPECT_EQ(DeleteObj(), -1000);
  EXPECT_EQ(GetConstructorReturnCode(), -1000);
  EXPECT_EQ(SetDataValidate(1), -1000);
  char text[8];
  int32_t code = 0;
  EXPECT_EQ(LastError(text, &code), -1000);
  float zs = 0;
  EXPECT_EQ(ReadZs(&zs), -1000);
  EXPECT_EQ(WriteZs(1), -1000);
  g_structures::SuppressPatLoad flag{};
  EXPECT_EQ(ReadSuppressPatLoadFlag(&flag), int16_t{-1000});
}

TEST_F(Flat, DeleteTwiceGivesZeroThenMinus1000) {
  ASSERT_EQ(create(dir.file("a.plm")), 0);
  EXPECT_EQ(DeleteObj(), 0);
  EXPECT_EQ(DeleteObj(), -1000);
  EXPECT_EQ(GetConstructorReturnCode(), -1000);
}

// The refused create returns 1, and the 321 written after it must land in first.plm. Reopening
// that file and reading 321 back proves which object took the write.
TEST_F(Flat, SecondCreateKeepsTheFirstObjectAndItsFile) {
  ASSERT_EQ(create(dir.file("first.plm")), 0);
  EXPECT_EQ(create(dir.file("second.plm")), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("second.plm")));
  ASSERT_EQ(WriteZs(321), 0);
  ASSERT_EQ(DeleteObj(), 0);
  ASSERT_EQ(create(dir.file("first.plm"), true), 0);
  float zs = 0;
  EXPECT_EQ(ReadZs(&zs), 0);
  EXPECT_FLOAT_EQ(zs, 321);
}

// Code -4 still leaves an object in the store: the write answers -100 rather than the -1000 of an
// empty store, and DeleteObj finds something to delete.
TEST_F(Flat, FailedConstructionKeepsTheObject) {
  ReferenceFolder noHeaders(true, false);
  const std::string folder = noHeaders.text();
  const std::string path = dir.file("f.plm");
  EXPECT_EQ(createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", 0, 1, 1, 0, "I", 0), -4);
  EXPECT_EQ(GetConstructorReturnCode(), -4);
  EXPECT_EQ(WriteProjectTitle("refused"), -100);
  EXPECT_EQ(DeleteObj(), 0);
}

TEST_F(Flat, ArgumentsArriveAsTheMethodsTakeThem) {
  const std::string path = dir.file("v.plm");
  ASSERT_EQ(create(path), 0);
  EXPECT_EQ(WriteExposureCategory(""), 0);  // an empty text passes the character zero
  // 70000 is 65536 + 4464, so the count read back below is 4464.
  EXPECT_EQ(WriteLargeDisplacement("Yes", 70000), 0);  // first character; the low 16 bits
  EXPECT_EQ(WriteSuppressPatLoadFlag(-1), 0);
  EXPECT_EQ(WriteTopoParam222H(3, 1.5f, 2.5f, 1), 0);
  ASSERT_EQ(DeleteObj(), 0);

  ASSERT_EQ(create(path, true), 0);
  // Filled with '?' so that the '\0' expected below can only have come from ReadExposureCategory.
  g_structures::ExpCategory exposure{'?', '?'};
  EXPECT_EQ(ReadExposureCategory(&exposure), 0);
  EXPECT_EQ(exposure.letter, '\0');
  g_structures::LargeDisplacement large{};
  EXPECT_EQ(ReadLargeDisplacement(&large), 0);
  EXPECT_EQ(large.letter, 'Y');
  EXPECT_EQ(int16_t{large.iterations}, static_cast<int16_t>(70000));
  g_structures::SuppressPatLoad flag{};
  EXPECT_EQ(ReadSuppressPatLoadFlag(&flag), 0);
  EXPECT_EQ(int16_t{flag.flag}, -1);
  int32_t method = 0, direction = 0;
  float l = 0, x = 0;
  EXPECT_EQ(ReadTopoParam222H(&method, &l, &x, &direction), 0);
  EXPECT_EQ(method, 3);
  EXPECT_FLOAT_EQ(x, 2.5f);
  int16_t standard = 0, type = 0;
  EXPECT_EQ(ReadStdTT(&standard, &type), 0);
  EXPECT_EQ(standard, 1);
}

TEST_F(Flat, LastErrorCopiesTheStoresLastMessage) {
  ASSERT_EQ(create(dir.file("e.plm")), 0);
  // Both outputs start with values that differ from the expected ones, so an empty text and a code
  // of 0 show that LastError wrote them even with no error to report.
  char text[200] = "unchanged";
  int32_t code = 7;
  EXPECT_EQ(LastError(text, &code), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(SetDataValidate(1), 0);
}

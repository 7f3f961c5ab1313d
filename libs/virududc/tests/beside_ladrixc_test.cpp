// VirududC in one program with LadrixC: calls of the same name reach their own library.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ladrix_test/temp_dir.h"
#include "ladrixc/ladrixc.h"
#include "virududc/virududc.h"

namespace {

// LadrixC and TorvixC have calls of the same names in the same program; each library keeps its own.
TEST(VirududCBesideLadrixC, CallsOfTheSameNameReachTheirOwnLibrary) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("both.QRV");
  ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", 0, 1, 0, -1, "I", 0), 0);
  EXPECT_EQ(::DeleteObj(), -1000);  // the loading-file store has no object
  EXPECT_EQ(::WriteProjectTitle("x"), -1000);
  EXPECT_EQ(VirududC::WriteProjectTitle("network"), 0);
  EXPECT_EQ(VirududC::DeleteObj(), 0);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace

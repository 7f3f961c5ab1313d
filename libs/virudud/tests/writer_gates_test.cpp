// What a writer refuses, and that a file being written replaces its target only when it is complete.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ladrix_test/temp_dir.h"
#include "virudud/virudud.h"

namespace {

// Reads in binary mode so that bytes come back unchanged. A file that cannot be opened gives an
// empty string.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts the direct entries of the folder, subfolders included, so a temporary file left beside
// the target would raise the number.
size_t filesIn(const std::filesystem::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

struct VirududWriter : ::testing::Test {
  ladrix_test::TempDir dir;
  std::string path = dir.file("net.BCA");
  CVirudud make() { return CVirudud(path.c_str(), "", "", 'I', false, 1, 0, true, 'I', false); }
};

TEST_F(VirududWriter, LoadCaseRowsGoToTheLoadCaseOpenedLast) {
  CVirudud f = make();
  // Load case rows need a title first, because WriteLoadingTitle is what opens a load case.
  EXPECT_EQ(f.WriteExtNodalLoads(1, 1, 0, 0, 0), virudud::kNoLoadCaseOpen);
  EXPECT_EQ(f.WriteWindLoading(0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), virudud::kNoLoadCaseOpen);
  EXPECT_EQ(f.WriteComment("x"), virudud::kNoRowWritten);
  EXPECT_EQ(f.WriteRecordComment(), virudud::kNoRowWritten);
  ASSERT_EQ(f.WriteLoadingTitle("one"), 0);
  ASSERT_EQ(f.WriteLoadingTitle("two"), 0);
  // The first argument names the load case. Once "two" is open, load case 1 takes no more rows.
  EXPECT_EQ(f.WriteExtNodalLoads(1, 1, 0, 0, 0), virudud::kOtherLoadCase);
  EXPECT_EQ(f.WriteExtNodalLoads(2, 1, 0, 0, 0), 0);
  EXPECT_EQ(f.WriteWindLoading(0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  // The wind call has no load case argument and goes to the open one, which accepts a single wind
  // record.
  EXPECT_EQ(f.WriteWindLoading(0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), virudud::kWindWritten);
  // A new title ends the rows of the load case before: no comment lands on them.
  ASSERT_EQ(f.WriteLoadingTitle("three"), 0);
  EXPECT_EQ(f.WriteComment("late"), virudud::kNoRowWritten);
  // Sizes can be asked while writing. The count is 1 because the refused rows were not stored.
  EXPECT_EQ(f.ExtNodalLoadsSize(2), 1);
  EXPECT_EQ(f.ReadQuarvent(), virudud::kWrongMode);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(f.WriteLoadingTitle("after"), virudud::kWrongMode);
}

TEST_F(VirududWriter, DataChecksRefuseOrPassRows) {
  struct Case {
    const char* what;
    std::function<int32_t(CVirudud&)> write;
  };
  const float nan = std::nanf("");
  // Each entry breaks one data rule and is run twice, first with the checks on and then with them
  // off.
  const Case cases[] = {
      {"node 0", [](CVirudud& f) { return f.WriteNetworkNodes(0, 1, 1, 1, 0, 0, 0); }},
      {"infinite value", [](CVirudud& f) { return f.WriteNodesRestrainMast(2, INFINITY, 0, 0, 1); }},
      {"element 0", [](CVirudud& f) { return f.WriteCableElements(0, 1, 2, 1, 1, 1, "A"); }},
      {"NaN load", [nan](CVirudud& f) { return f.WriteExtNodalLoads(1, 4, nan, 0, 0); }},
      {"kind 2", [](CVirudud& f) { return f.WriteExtElementLoads(1, 4, 0, 0, 0, 0, 0, 0, 2); }},
      {"NaN wind", [nan](CVirudud& f) { return f.WriteWindLoading(nan, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written again for each case, because the accepting writer of the case before has replaced
    // the file.
    std::ofstream(path, std::ios::binary) << "previous file";
    {
      CVirudud refusing = make();
      // Opens load case 1, so that the load and wind rows reach the data checks instead of failing
      // with kNoLoadCaseOpen.
      refusing.WriteLoadingTitle("lc");
      EXPECT_EQ(c.write(refusing), virudud::kRowRefused);
      // One refused row spoils the whole file: Close repeats the code and leaves the target as it
      // was.
      EXPECT_EQ(refusing.Close(), virudud::kRowRefused);
    }
    EXPECT_EQ(contents(path), "previous file");
    EXPECT_EQ(filesIn(dir.path()), 1u);  // no temporary file left behind

    CVirudud accepting = make();
    // Passing true makes the writer accept such rows, so the same call now returns 0 and Close
    // replaces the target.
    accepting.SetDataValidate(true);
    accepting.WriteLoadingTitle("lc");
    EXPECT_EQ(c.write(accepting), 0);
    EXPECT_EQ(accepting.Close(), 0);
    EXPECT_NE(contents(path), "previous file");
  }
}

TEST_F(VirududWriter, TargetIsReplacedOnlyAtClose) {
  std::ofstream(path, std::ios::binary) << "previous file";
  namespace fs = std::filesystem;
  // Read and write for the owner and read for the group, a mode that a newly created file would
  // not normally get, so finding it afterwards shows that it was carried over.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    CVirudud f = make();
    ASSERT_EQ(f.GetConstructorReturnCode(), 0);
    f.WriteProjectTitle("new");
    f.WriteNetworkNodes(1, 0, 0, 0, 0, 0, 0);
    // The rows written so far must not be visible under the target's name before the object
    // closes.
    EXPECT_EQ(contents(path), "previous file");
  }  // destruction closes
  EXPECT_EQ(filesIn(dir.path()), 1u);
  // The new file keeps the permissions of the one it replaced.
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  CVirudud back(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  EXPECT_EQ(back.GetConstructorReturnCode(), 0);
  virudud::g_structures::Comment title{};
  back.ReadProjectTitle(title);
  EXPECT_STREQ(title.text, "new");
}

TEST_F(VirududWriter, UnusableTargetsFailAtCreation) {
  const std::string folder = dir.file("sub");
  std::filesystem::create_directory(folder);
  // An empty path, a path that is a folder, and a file in a folder that does not exist.
  for (const std::string& target : {std::string(), folder, dir.file("missing/x.BCA")}) {
    SCOPED_TRACE(target);
    CVirudud f(target.c_str(), "", "", 'I', false, 1, 0, true, 'I', false);
    EXPECT_EQ(f.GetConstructorReturnCode(), virudud::kCannotOpen);
    // Later writes repeat the construction code, while Close returns 0 because there is no file to
    // put in place.
    EXPECT_EQ(f.WriteProjectTitle("x"), virudud::kCannotOpen);
    EXPECT_EQ(f.Close(), 0);
  }
  // The one entry is the folder "sub" itself.
  EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST_F(VirududWriter, ReadingObjectRefusesWrites) {
  CVirudud w = make();
  // A file closed without any rows is still complete and can be opened for reading.
  ASSERT_EQ(w.Close(), 0);
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.GetConstructorReturnCode(), 0);
  EXPECT_EQ(f.WriteNetworkNodes(1, 0, 0, 0, 0, 0, 0), virudud::kWrongMode);
  EXPECT_EQ(f.WriteLoadingTitle("x"), virudud::kWrongMode);
  EXPECT_EQ(f.WriteMetaData("", "", "", "", "", "", "", "", "", ""), virudud::kWrongMode);
}

}  // namespace

// A whole project written through the flat functions reads back, through ReadPlm and the Size and At
// functions, as it was written: every table the project holds, its comments, its values and its load
// cases with the static case behind them.

#include <gtest/gtest.h>

#include <cstring>

#include "flat_project.h"
#include "ladrix_test/temp_dir.h"
#include "ladrixc/ladrixc.h"

using flat_project::Project;

namespace flat_project {
void PrintTo(const Project& p, std::ostream* os) { *os << p.name; }
}  // namespace flat_project

namespace {

std::string joined(const flat_project::Faults& faults) {
  std::string s;
  for (const auto& f : faults) s += f + "\n";
  return s;
}

class WholeProject : public ::testing::TestWithParam<Project> {
protected:
  void SetUp() override { flat_project::writeDatabases(refs); }
  void TearDown() override {
    while (DeleteObj() == 0) {
    }
  }
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
};

}  // namespace

TEST_P(WholeProject, ReadsBackAsWritten) {
  const Project& p = GetParam();
  const std::string path = dir.file("project.krx");
  const auto written = flat_project::writeProject(p, path, refs.text());
  ASSERT_TRUE(written.faults.empty()) << joined(written.faults);
  ASSERT_GT(written.rows, 0);

  const std::string folder = refs.text();
  ASSERT_EQ(createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  int16_t standard = 0, structureType = 0;
  ASSERT_EQ(ReadStdTT(&standard, &structureType), 0);
  EXPECT_EQ(standard, p.standard);
  EXPECT_EQ(structureType, p.structureType);
  ASSERT_EQ(ReadPlm(), 0);
  const auto faults = flat_project::checkProject(p);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_P(WholeProject, ClosingHidesTheStaticCaseOfAGuyedMastProject) {
  const Project& p = GetParam();
  const std::string path = dir.file("project.krx");
  ASSERT_TRUE(flat_project::writeProject(p, path, refs.text()).faults.empty());
  // The count the file keeps: the static case is out of it only in a project of type 0.
  const std::string bytes = ladrix_test::readFile(path);
  int32_t kept = 0;
  std::memcpy(&kept, bytes.data() + 80 + 12, sizeof kept);
  EXPECT_EQ(kept, p.projectType == 0 ? p.loadCases : p.loadCases + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, WholeProject,
    ::testing::Values(Project{"GuyedMastG", 7, 1, 0, 700}, Project{"SelfSupportingU", 1, 2, 0, 600},
                      Project{"SelfSupportingA", 4, 2, 0, 600},
                      Project{"GuyedMastU301", 1, 1, 0, 301},
                      Project{"PoleG", 7, 3, 0, 700}, Project{"InspectionG", 2, 1, 1, 211}),
    [](const auto& info) { return std::string(info.param.name); });

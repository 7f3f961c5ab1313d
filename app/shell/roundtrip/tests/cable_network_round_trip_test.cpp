// Cable-network projects filled in every table, saved, closed and opened again: they come back as
// they were (picture notes included), a second save gives the same bytes, and the solver's input
// file opens in the cable-network library with every load case and without the ignored rows.
#include "build_paths.h"
#include "round_trip_project.h"

#include "ladrix_test/temp_dir.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace round_trip {
namespace {

struct CableNetworkRoundTrip : ::testing::TestWithParam<ProjectKind> {
  void SetUp() override { VirududC::DeleteObj(); }
  void TearDown() override { VirududC::DeleteObj(); }
  ladrix_test::TempDir dir;
};

std::string Said(ScriptedPrompter& p) {
  std::string all;
  for (const std::string& t : p.texts()) all += t + "\n";
  return all;
}

TEST_P(CableNetworkRoundTrip, OpensAsSavedAndSavesTheSameBytes) {
  RoundTripProject project(GetParam(), dir.path(), PROGRAM_DATA_DIR);
  project.MakeNew(3);
  EXPECT_EQ(project.Fill(), std::vector<std::string>{}) << "cells no candidate passed the input checks for";
  const std::vector<std::string> entered = Snapshot(project.win());
  // The network tables, the Default Loading tables and each load case's tables hold rows.
  for (const char* table : {"/NETWORK NODES row", "/CABLE ELEMENTS row", "project/EXTRA LOADS ON NODES row",
                            "project/PRESCRIBED DISPLACEMENT OF ANCHORS row", "load case 3/LOAD FACTORS row"})
    EXPECT_TRUE(std::any_of(entered.begin(), entered.end(), [&](const std::string& l) { return l.find(table) != l.npos; }))
        << table;

  const auto first = project.File(".QRV");
  ASSERT_EQ(project.Save(first), 0) << Said(project.prompter());
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "") << "the save changed the project";
  const std::string bytes = ReadBytes(first);

  ASSERT_TRUE(project.Reopen(first)) << Said(project.prompter());
  EXPECT_EQ(FirstDifference(entered, Snapshot(project.win())), "");
  EXPECT_EQ(ReadBytes(first), bytes);  // opening only reads

  const auto second = project.File("_again.QRV");
  ASSERT_EQ(project.Save(second), 0) << Said(project.prompter());
  EXPECT_TRUE(ReadBytes(second) == bytes) << "the second save wrote other bytes";

  // The solver's input: imperial, the ignored rows left out, the workbooks as they were.
  const auto input = project.File(".BCA");
  const std::vector<std::string> reopened = Snapshot(project.win());
  ASSERT_EQ(project.WriteLoadingFile(input), 0) << Said(project.prompter());
  EXPECT_EQ(FirstDifference(reopened, Snapshot(project.win())), "") << "the solver input changed the project";
  EXPECT_EQ(Said(project.prompter()), "");
  ASSERT_EQ(VirududC::createCVirudud(input.string().c_str(), "", "", "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(VirududC::ReadQuarvent(), 0);
  std::int32_t loadCases = 0;
  VirududC::ReadNumberOfLoadingC(&loadCases);
  EXPECT_EQ(loadCases, project.win().PrjNOfLC);
  EXPECT_EQ(VirududC::NetworkNodesSize(), 1);  // row 2 of the table is an ignored copy
  VirududC::DeleteObj();

  // Neither the solver input nor the copy touched the project's pictures index.
  ASSERT_TRUE(project.Reopen(first)) << Said(project.prompter());
  EXPECT_EQ(FirstDifference(reopened, Snapshot(project.win())), "");
}

INSTANTIATE_TEST_SUITE_P(Projects, CableNetworkRoundTrip, ::testing::ValuesIn(CableNetworkKinds()),
                         [](const ::testing::TestParamInfo<ProjectKind>& info) { return info.param.Name(); });

}  // namespace
}  // namespace round_trip

// The result readers on results files written here through the library: the entries in place, a
// missing file left silent, and results that do not fit told with the reader's messages.
#include "result_readers.h"

#include "hand_over_files.h"
#include "run_fixture.h"

#include "virudud/virudud.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace virudud::g_structures;

struct Readers : RunFixture {
  Readers() { VirududC::DeleteObj(); }
  // A results file of n load cases at the path the readers use; fill(file) adds the results.
  void results(const std::vector<std::string>& titles, const std::function<void(CVirudud&)>& fill) {
    const std::string path = ProjectRunFile(win, ".BCA");
    {
      CVirudud input(platform::SystemText(path).c_str(), "", "", 'I', false, 0, 0, false, 'I', false);
      for (const std::string& t : titles) input.WriteLoadingTitle(t.c_str());
      ASSERT_EQ(input.Close(), 0);
    }
    CVirudud solver(platform::SystemText(path).c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    ASSERT_EQ(solver.ReadQuarvent(), 0);
    fill(solver);
    ASSERT_EQ(solver.WriteOutputQuarvent(), 0);
  }
};

NetworkNodeFinal finalNode(std::int32_t node, float x) {
  NetworkNodeFinal n{};
  n.node = node;
  n.x = x;
  n.y = -x;
  n.z = 2 * x;
  return n;
}

TEST_F(Readers, EntriesFollowLoadConditionOne) {
  results({"  Dead   load ", "Wind"}, [](CVirudud& f) {
    f.WriteNetworkNodesFinal(1, finalNode(4, 1.5f));
    f.WriteNetworkNodesFinal(1, finalNode(9, 2.5f));
    f.WriteNetworkNodesFinal(2, finalNode(4, 3.5f));  // fewer records: entry (2, 2) stays zero
    ElementForce e{{7, 4, 9}, 1, 12.25f, 2, 3, 8, 9};
    f.WriteElementForces(1, e);
    f.WriteActionOntoSupport(2, SupportAction{9, {1, 2, 3}});
  });
  std::vector<std::string> titles;
  modDataToColeection::collectLoadingTitles(win, titles);
  EXPECT_EQ(titles, (std::vector<std::string>{"", "Dead load", "Wind"}));

  cable_network::Array2<cable_network::NodePos> nodes;
  modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
  ASSERT_EQ(nodes.UBound1(), 2);
  ASSERT_EQ(nodes.UBound2(), 2);
  EXPECT_EQ(nodes(1, 2).node, 9);
  EXPECT_FLOAT_EQ(nodes(1, 2).Y, -2.5f);
  EXPECT_FLOAT_EQ(nodes(2, 1).Z, 7.f);
  EXPECT_EQ(nodes(2, 2).node, 0);

  cable_network::Array2<cable_network::ElementForce> forces;
  modDataToColeection::collectElementForcesLC(win, forces);
  ASSERT_EQ(forces.UBound2(), 1);
  EXPECT_EQ(forces(1, 1).value1to3[0], 7);
  EXPECT_FLOAT_EQ(forces(1, 1).unstressedLength, 12.25f);
  EXPECT_FLOAT_EQ(forces(1, 1).value7, 3.f);
  EXPECT_EQ(forces(1, 1).value8, 0.f);  // not taken from the library
  EXPECT_EQ(forces(1, 1).value9, 0.f);

  // Loading condition 1 without support actions sizes the array to none; the later one's do not fit.
  cable_network::Array2<cable_network::SupportAction> actions;
  modDataToColeection::collectNetworkActioSupportLC(win, actions);
  EXPECT_EQ(actions.UBound1(), 2);
  EXPECT_EQ(actions.UBound2(), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Error 9 (Subscript out of range) in procedure collectNetworkActioSupportLC of Form "
                         "modDataToColeection",
                         "Can't read data from output results."}));
  EXPECT_EQ(VirududC::DeleteObj(), -1000);  // the library object is gone
}

TEST_F(Readers, NodesOfALaterConditionOnlyEndOnTheErrorPath) {
  results({"a", "b"}, [](CVirudud& f) { f.WriteNetworkNodesFinal(2, finalNode(1, 1)); });
  cable_network::Array2<cable_network::NodePos> nodes;
  modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
  EXPECT_EQ(nodes.UBound2(), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Error 9 (Subscript out of range) in procedure collectNetworkNodesFinalLC of Form "
                         "modDataToColeection",
                         "Can't read data from output results."}));
}

TEST_F(Readers, MissingFileIsSilentAndDamagedFileIsTold) {
  cable_network::Array2<cable_network::NodePos> nodes;
  nodes.ReDim(1, 3);
  nodes(1, 3).node = 5;
  std::vector<std::string> titles{"", "kept"};
  modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
  modDataToColeection::collectLoadingTitles(win, titles);
  EXPECT_EQ(nodes(1, 3).node, 5);
  EXPECT_EQ(titles.size(), 2u);
  EXPECT_TRUE(Texts().empty());

  WriteBytes(platform::ToPath(ProjectRunFile(win, ".BCA")), "not a network file");
  modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
  EXPECT_EQ(nodes.UBound1(), 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Can't read data from output results."});
}

// The readers find the file under the name the run gives it, blanks and all.
TEST_F(Readers, ANameWithBlanksFindsTheRunsFile) {
  win.prjName = "  Mast  7 ";
  results({"x"}, [](CVirudud& f) { f.WriteNetworkNodesFinal(1, finalNode(3, 1)); });
  cable_network::Array2<cable_network::NodePos> nodes;
  modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
  EXPECT_EQ(nodes(1, 1).node, 3);
}

}  // namespace

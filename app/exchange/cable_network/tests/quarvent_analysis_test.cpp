// The extended cable-network analysis: the whole driver with the stand-in solver, its failures with
// solver runs of the test's own, and the node directions and imposed displacements on their own.
#include "quarvent_analysis.h"

#include "cable_network_run.h"
#include "file_test.h"
#include "find_tables.h"
#include "hand_over_files.h"
#include "network_table_writers.h"
#include "result_readers.h"
#include "run_fixture.h"

#include "ladrix/file_calls.h"
#include "virudud/virudud.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <cstring>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>

namespace {

using namespace virudud::g_structures;
namespace qa = modQuarventAnalysis;

struct Place {
  double x, y, z;
};

// Three network nodes, two cables, node 1 on the mast at anchor 7, node 2 at anchor 8 (no row in
// any load case) and node 3 at an anchor; one load case whose anchor 7 does not move.
struct Analysis : RunFixture {
  explicit Analysis(const Rows& mast = {{"1", "3", "4", "10", "7"}, {"2", "-6", "0", "5", "8"}},
                    const Rows& anchors = {{"3", "0", "-2", "0", "1"}}) {
    VirududC::DeleteObj();
    fs::copy_file(STAND_IN_SOLVER, programs / "Tensavilo.EXE");
    win.Flags.HadDataCheck = win.Flags.DataIsOk = true;
    Workbook& lc = win.bvLCTbls.emplace_back();
    table(lc, "LOAD_C1*ENVIRONMENTAL LOADS", {{"45", "90", "0.5", "56", "1.25", "33"}});
    table(lc, "LOAD_C1*LOAD FACTORS", {{"1.5", "1", "1", "1", "0.01"}});
    displacements = table(lc, "LOAD_C1*PRESCRIBED DISPLACEMENT OF MAST ANCHORS", {{"7", "0", "0", "0", "0", "0", "0"}});
    win.LCTitles = {"storm"};
    win.LCOverrideLoads = {0};
    win.LCGustOption = {0};
    win.PrjNOfLC = 1;
    nodes = table("NETWORK NODES", {{"1", "3", "4", "10"}, {"2", "-6", "0", "5"}, {"3", "0", "-2", "0"}});
    elements = table("CABLE ELEMENTS", {{"1", "1", "2", "SP", "100", "9", "0"}, {"2", "2", "3", "SP", "100", "9", "0"}});
    table("NODES ON MAST", mast);
    table("NODES AT ANCHORS", anchors);
  }
  ~Analysis() override { VirududC::DeleteObj(); }
  bool standIn(frmPelmora& w) { return General::RunQuarventAnalysis(w, run, false, true); }
  void analyze() {
    qa::QuarventAnalyze(win, [this](frmPelmora& w) { return standIn(w); });
  }
  std::string analysisFile(const char* name) { return ReadBytes(platform::ToPath(ProjectRunFile(win, "")) / name); }
  std::vector<double> col(std::int32_t sheet, std::int32_t c) { return column(win.bvGenTbls, sheet, c); }
  std::int32_t displacements = 0, nodes = 0, elements = 0;
};

// The stand-in's final place of an entered node in load case c.
Place standInFinal(Place p, int c) { return {p.x + 0.125 * c, p.y - 0.25 * c, p.z + 0.0625 * c}; }

TEST_F(Analysis, TheStandInRunsAndTheTablesKeepOnlyTheLengths) {
  const std::vector<double> x = col(nodes, 2), y = col(nodes, 3), z = col(nodes, 4);
  analyze();
  EXPECT_TRUE(Texts().empty()) << Texts().front();  // ends silently
  // Chords of the entered geometry, to 3 decimals.
  auto chord = [&](int a, int b) {
    return VB::Round(static_cast<float>(std::hypot(x[b] - x[a], y[b] - y[a], z[b] - z[a])), 3);
  };
  EXPECT_EQ(col(elements, 6), (std::vector<double>{chord(0, 1), chord(1, 2)}));
  EXPECT_EQ(col(elements, 7), (std::vector<double>{0, 0}));
  EXPECT_EQ(col(nodes, 2), x);
  EXPECT_EQ(col(nodes, 3), y);
  EXPECT_EQ(col(nodes, 4), z);

  std::ostringstream rq;
  rq << "Loading Condition #1\r\n";
  for (int j = 0; j < 3; ++j) {
    const Place f = standInFinal({x[j], y[j], z[j]}, 1);
    const double q = std::atan2(f.y, f.x) * 180 / std::numbers::pi;
    rq << j + 1 << "," << VB::CStr(static_cast<float>(VB::Round(std::hypot(f.x, f.y), 3))) << ","
       << VB::CStr(static_cast<float>(VB::Round(q < 0 ? q + 360 : q, 3))) << "\r\n";
  }
  EXPECT_EQ(analysisFile("RQ_values.txt"), rq.str());
  // No displacement: every node stays at its final place.
  std::ostringstream mod;
  for (int k = 0; k < 3; ++k) {
    const Place f = standInFinal({x[k], y[k], z[k]}, 1);
    mod << k + 1 << "," << VB::CStr(static_cast<float>(VB::Round(f.x, 3))) << ","
        << VB::CStr(static_cast<float>(VB::Round(f.y, 3))) << "," << VB::CStr(static_cast<float>(VB::Round(f.z, 3)))
        << "\r\n";
  }
  EXPECT_EQ(analysisFile("ModNodes_values.txt"), mod.str());

  // The second run solved the moved network: the file holds its results.
  CVirudud bca(platform::SystemText(ProjectRunFile(win, ".BCA")).c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(bca.ReadOutputQuarvent(), 0);
  EXPECT_EQ(bca.NetworkNodesFinalSize(1), 3);
}

// Results of the test's own in the run's file: n final nodes and e elements in loading condition 1.
void writeResults(frmPelmora& win, const std::vector<Place>& finals, int elementCount, int loadCases = 1,
                  const std::vector<SupportAction>& supports = {}) {
  const std::string path = ProjectRunFile(win, ".BCA");
  {
    CVirudud input(platform::SystemText(path).c_str(), "", "", 'I', false, 0, 0, false, 'I', false);
    for (int c = 0; c < loadCases; ++c) input.WriteLoadingTitle("lc");
    ASSERT_EQ(input.Close(), 0);
  }
  CVirudud f(platform::SystemText(path).c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  for (int c = 1; c <= loadCases; ++c) {
    for (std::size_t k = 0; k < finals.size(); ++k) {
      NetworkNodeFinal n{};
      n.node = static_cast<std::int32_t>(k + 1);
      n.x = static_cast<float>(finals[k].x * c);
      n.y = static_cast<float>(finals[k].y * c);
      n.z = static_cast<float>(finals[k].z);
      f.WriteNetworkNodesFinal(c, n);
    }
    for (int e = 1; e <= elementCount; ++e) f.WriteElementForces(c, ElementForce{{e, 1, 2}, 0, 2.0625f * e, 0, 0, 0, 0});
    for (const SupportAction& a : supports) f.WriteActionOntoSupport(c, a);
  }
  ASSERT_EQ(f.WriteOutputQuarvent(), 0);
}

// A typed initial tension would go for good: the run asks first, and No leaves every table and
// file as it was.
TEST_F(Analysis, ATypedInitialTensionIsReplacedOnlyWhenTheUserAgrees) {
  win.bvGenTbls.SetNumberSRC(elements, win.bvGenTbls.FixedRows() + 1, 7, 2);
  const std::vector<double> lengths = col(elements, 6), tensions = col(elements, 7);
  int runs = 0;
  prompter.answerQuestion(PromptAnswer::No);
  qa::QuarventAnalyze(win, [&](frmPelmora& w) { return ++runs && standIn(w); });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(col(elements, 6), lengths);
  EXPECT_EQ(col(elements, 7), tensions);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NE(Texts()[0].find("sets its initial tension to 0"), std::string::npos) << Texts()[0];

  prompter.answerQuestion(PromptAnswer::Yes);
  qa::QuarventAnalyze(win, [&](frmPelmora& w) { return ++runs && standIn(w); });
  EXPECT_GT(runs, 0);
  EXPECT_EQ(col(elements, 7), (std::vector<double>{0, 0}));
  EXPECT_EQ(Texts().size(), 2u) << "asked again, then silent";
}

TEST_F(Analysis, ResultsThatDoNotCoverTheElementsStopTheDriver) {
  win.bvGenTbls.SetNumberSRC(elements, win.bvGenTbls.FixedRows() + 2, 7, 9);
  prompter.answerQuestion(PromptAnswer::Yes);
  int runs = 0;
  qa::QuarventAnalyze(win, [&](frmPelmora& w) {
    ++runs;
    writeResults(w, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 1);
    return true;
  });
  EXPECT_EQ(runs, 1);
  const std::vector<std::string> told = Texts();
  EXPECT_EQ(std::vector<std::string>(told.begin() + 1, told.end()),
            (std::vector<std::string>{
                "Error 9 (Subscript out of range) in procedure setUnstressLen of Module modQuarventAnalysis",
                "Process is interrupted due to error in setUnstressLen!"}));
  // The row before the first missing element has its new values; halves go to the even neighbour.
  const std::vector<double> lengths = col(elements, 6);
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_DOUBLE_EQ(lengths[0], 2.062);  // 2.0625 exactly
  EXPECT_EQ(lengths[1], 9);
  EXPECT_EQ(col(elements, 7), (std::vector<double>{0, 9}));
}

TEST_F(Analysis, UnreadableResultsStopTheDriverAtTheLengths) {
  qa::QuarventAnalyze(win, [](frmPelmora& w) {
    WriteBytes(platform::ToPath(ProjectRunFile(w, ".BCA")), "garbage");
    return true;
  });
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Can't read data from output results.",
                         "Error 9 (Subscript out of range) in procedure setUnstressLen of Module modQuarventAnalysis",
                         "Process is interrupted due to error in setUnstressLen!"}));
}

TEST_F(Analysis, AFailedSecondRunPutsTheEnteredNodesBack) {
  const std::vector<double> x = col(nodes, 2);
  int runs = 0;
  qa::QuarventAnalyze(win, [&](frmPelmora& w) {
    if (++runs == 2) return false;
    writeResults(w, {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}}, 2);
    return true;
  });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Error in Quarventilos module!!!"});
  EXPECT_EQ(col(nodes, 2), x);
}

TEST_F(Analysis, AFirstRunThatFailsStopsAtOnce) {
  qa::QuarventAnalyze(win, [](frmPelmora&) { return false; });
  EXPECT_EQ(Texts(), std::vector<std::string>{"Error in Quarventilos module!!!"});
  EXPECT_TRUE(fs::is_directory(platform::ToPath(ProjectRunFile(win, ""))));  // the analysis folder was made before
}

TEST_F(Analysis, DirectionsOfTheFinalNodes) {
  struct Case {
    double x, y, r, q;
  };
  const double d = std::sqrt(2.0);
  const Case cases[] = {{0, 0, 0, 0},    {-1, 0, 1, 180},  {0, -1, 1, 270}, {1, 1, d, 45},
                        {-1, -1, d, 225}, {-1, 1, d, 135}, {1, -1, d, 315}, {0, 2, 2, 90}};
  std::vector<Place> finals;
  for (const Case& c : cases) finals.push_back({c.x, c.y, 0});
  writeResults(win, finals, 0);
  qa::State().analysisDir = workspace.str();
  EXPECT_EQ(qa::calcRQ(win), 0);
  for (std::size_t j = 0; j < std::size(cases); ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(qa::State().nodeR[j + 1], cases[j].r, 1e-6);
    EXPECT_NEAR(qa::State().nodeQ[j + 1], cases[j].q, 1e-4);
  }
  const std::string text = ReadBytes(workspace.path() / "RQ_values.txt");
  EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2), "Loading Condition #1\r\n1,0,0\r\n");
  EXPECT_NE(text.find("\r\n4,1.414,45\r\n"), std::string::npos) << text;
}

// Each file call of a step's write made to fail in turn, as a full disk fails it: the step is refused
// naming its file and the cause, and the file of the last run stays whole beside no part of the new
// one. A call whose failure leaves the file complete (the folder's sync after the rename) is no fault.
TEST_F(Analysis, AFailedWriteIsToldAndKeepsTheLastRunsFile) {
  writeResults(win, {{3, 4, 10}, {-6, 0, 5}, {0, -2, 0}}, 0, 1, {{1, {1, 2, 3}}});
  qa::State().analysisDir = workspace.str();
  qa::GroupTotals totals;
  struct Step {
    const char* file;
    const char* procedure;
    std::function<std::int32_t()> run;
  };
  const Step steps[] = {
      {"RQ_values.txt", "calcRQ", [&] { return qa::calcRQ(win); }},
      {"ModNodes_values.txt", "addImposedDisp", [&] { return qa::addImposedDisp(win); }},
      {"origTotActionPerGroup.txt", "supportActions",
       [&] { return qa::supportActions(win, "origTotActionPerGroup.txt", totals); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.procedure);
    const fs::path file = workspace.path() / step.file;
    ladrix::file_calls::FailCall(0, 0);
    ASSERT_EQ(step.run(), 0);
    const std::int64_t calls = ladrix::file_calls::Calls();
    const std::string whole = ReadBytes(file);
    ASSERT_FALSE(whole.empty());
    const std::string told = "Error 75 (" + platform::FromPath(file) +
                             " could not be written: the disk is full (No space left on device)) in procedure " +
                             step.procedure + " of Module modQuarventAnalysis";
    int refused = 0;
    for (std::int64_t n = 1; n <= calls; ++n) {
      WriteBytes(file, "the last run's");
      const std::size_t before = prompter.prompts().size();
      ladrix::file_calls::FailCall(n, ENOSPC);
      const std::int32_t result = step.run();
      ladrix::file_calls::FailCall(0, 0);
      if (result == 0) {
        EXPECT_EQ(ReadBytes(file), whole) << "call " << n;
        continue;
      }
      ++refused;
      EXPECT_EQ(result, -1);
      EXPECT_EQ(ReadBytes(file), "the last run's") << "call " << n;
      ASSERT_EQ(prompter.prompts().size(), before + 1);
      EXPECT_EQ(Texts().back(), told);
    }
    // The write, the close, the sync with its own close, and the rename.
    EXPECT_EQ(refused, 5);
    for (const auto& entry : fs::directory_iterator(workspace.path()))
      EXPECT_EQ(entry.path().extension() == ".part", false) << entry.path();
  }
}

TEST_F(Analysis, NoLoadingConditionAndNoNodeAreTold) {
  writeResults(win, {{1, 1, 1}}, 0, 0);
  qa::State().analysisDir = workspace.str();
  // Without a loading condition there is no final node either: both are told, the last result stays.
  EXPECT_EQ(qa::calcRQ(win), -2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Number of Loading Conditions = 0. Create Loading Conditions and re-run again.",
                         "Number of Final Nodes = 0. Check Data/Report!"}));
  EXPECT_EQ(ReadBytes(workspace.path() / "RQ_values.txt"), "");
}

TEST_F(Analysis, MastNodesMoveByTheirAnchorsDisplacement) {
  // Two loading conditions: node 1 on the mast at (3, 4) and then (6, 8); R and Q of the last.
  Workbook& lc2 = win.bvLCTbls.emplace_back();
  table(lc2, "LOAD_C2*PRESCRIBED DISPLACEMENT OF MAST ANCHORS",
        {{"5", "9", "9", "9", "0", "0", "0"}, {"7", "0.5", "-1", "2", "0", "0", "0.25"}});
  win.PrjNOfLC = 2;
  // A comment row of the displacement table counts all the same.
  Workbook& lc1 = win.bvLCTbls[0];
  lc1.SetSheet(displacements);
  lc1.SetSelection(lc1.FixedRows() + 1, 1, lc1.FixedRows() + 1, 1);
  lc1.SetFont({.Color = 0xFF0000});
  lc1.SetNumberSRC(displacements, lc1.FixedRows() + 1, 2, 1.5);
  // Node 2 hangs on anchor 8, which has no row in either load case; node 3 is on no anchor.
  writeResults(win, {{3, 4, 10}, {-6, 0, 5}, {1, 2, 3}}, 0, 2);
  qa::State().analysisDir = workspace.str();
  ASSERT_EQ(qa::calcRQ(win), 0);
  ASSERT_EQ(qa::addImposedDisp(win), 0);
  const auto& m = qa::State().modNodes;
  const double R = 10, Q = std::atan2(8.0, 6.0);
  EXPECT_NEAR(m(1, 1).X, 1.5 + R * std::cos(Q), 1e-5);
  EXPECT_NEAR(m(1, 1).Y, R * std::sin(Q), 1e-5);
  EXPECT_NEAR(m(1, 1).Z, 10, 1e-6);
  EXPECT_NEAR(m(2, 1).X, 0.5 + R * std::cos(Q - 0.25), 1e-5);
  EXPECT_NEAR(m(2, 1).Y, -1 + R * std::sin(Q - 0.25), 1e-5);
  EXPECT_NEAR(m(2, 1).Z, 12, 1e-6);
  // Nodes 2 and 3 keep their final places in both loading conditions.
  for (int c = 1; c <= 2; ++c)
    for (int k = 2; k <= 3; ++k) {
      SCOPED_TRACE(c * 10 + k);
      EXPECT_FLOAT_EQ(m(c, k).X, qa::State().nodesFinalPos(c, k).X);
      EXPECT_FLOAT_EQ(m(c, k).Y, qa::State().nodesFinalPos(c, k).Y);
      EXPECT_FLOAT_EQ(m(c, k).Z, qa::State().nodesFinalPos(c, k).Z);
    }
  EXPECT_FLOAT_EQ(m(2, 2).X, -12);
  const std::string text = ReadBytes(workspace.path() / "ModNodes_values.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
  EXPECT_EQ(text.substr(text.find("2,-12,0,5")), "2,-12,0,5\r\n3,2,4,3\r\n");
}

// The walk of the network tables: comment rows in or out with the file's comments, the refused row.
TEST_F(Analysis, TheWritersLeaveOutOrMarkCommentRows) {
  Workbook& book = win.bvGenTbls;
  book.SetSheet(nodes);
  const std::int32_t first = book.FixedRows() + 1;
  book.SetSelection(first + 1, 1, first + 1, 1);
  book.SetFont({.Color = 0xFF0000});
  EXPECT_EQ(cable_network::HandedOnRows(book, nodes, false), (std::vector<std::int32_t>{first, first + 2}));
  EXPECT_EQ(cable_network::HandedOnRows(book, nodes, true), (std::vector<std::int32_t>{first, first + 1, first + 2}));

  const std::string path = (workspace.path() / "w.BCA").string();
  for (const bool comments : {false, true}) {
    SCOPED_TRACE(comments);
    ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", 0, 0, 0, comments, "I", 0), 0);
    EXPECT_EQ(modCreateQuarventFile::CreateQuarventF_NetNodes(win, book, false, comments), 0);
    VirududC::DeleteObj();
    CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    ASSERT_EQ(f.ReadQuarvent(), 0);
    ASSERT_EQ(f.NetworkNodesSize(), comments ? 3 : 2);
    NodeRecord r{};
    f.NetworkNodesAt(1, r);
    EXPECT_EQ(r.node, comments ? 2 : 3);
    EXPECT_EQ(r.comment.isComment[0], comments ? 'Y' : 'N');
  }

  // An empty row is left out whether comments are kept or not.
  book.SetSheet(nodes);
  book.ClearRange(first + 2, 1, first + 2, book.MaxCol(), ClearWhat::Values);
  EXPECT_EQ(cable_network::HandedOnRows(book, nodes, true), (std::vector<std::int32_t>{first, first + 1}));
  // A cable without a type in column 4 passes an empty text.
  book.SetSheet(elements);
  book.ClearRange(first, 4, first, 4, ClearWhat::Values);
  ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", 0, 0, 0, 0, "I", 0), 0);
  EXPECT_EQ(modCreateQuarventFile::CreateQuarventF_CableElements(win, book, false, false), 0);
  VirududC::DeleteObj();
  {
    CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    ASSERT_EQ(f.ReadQuarvent(), 0);
    ASSERT_EQ(f.CableElementsSize(), 2);
    CableElementRecord e{};
    f.CableElementsAt(0, e);
    EXPECT_EQ(std::string(e.value4, strnlen(e.value4, sizeof e.value4)), "");
    f.CableElementsAt(1, e);
    EXPECT_EQ(std::string(e.value4, strnlen(e.value4, sizeof e.value4)), "SP");
  }

  // Without go-on the first refused row (node 0) ends the table with the message of number 0.
  book.SetNumberSRC(nodes, first, 1, 0);
  ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", 0, 0, 0, 0, "I", 0), 0);
  EXPECT_EQ(modCreateQuarventFile::CreateQuarventF_NetNodes(win, book, false, false), -1);
  EXPECT_EQ(VirududC::NetworkNodesSize(), 0);
  VirududC::DeleteObj();
  EXPECT_EQ(Texts().back(), "Error 0 () in procedure CreateQuarventF_NetNodes of Module modCreateQuarventFile");
}

// ---- Support actions per mast-anchor group and the stiffness at the mast nodes ----

// Nodes 1 and 2 on anchor 7, node 3 on anchor 0 (node 3 also at an anchor), as the driver meets them.
struct Groups : Analysis {
  Groups() : Analysis({{"1", "3", "4", "10", "7"}, {"2", "-6", "0", "5", "7"}, {"3", "0", "-2", "0", "0"}}) {}
  // The numbers of a line "a,b,...".
  static std::vector<double> numbers(const std::string& line) {
    std::vector<double> out;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) out.push_back(VB::Val(field));
    return out;
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      out.push_back(text.substr(at, end - at));
    return out;
  }
};

TEST_F(Groups, SumsPerGroupWithTheirMomentsInTheSignedNumberForm) {
  // Nodes moved to (2, 1), (-1, 3), (0.5, -2) and node 4 (group 5) without a support of its own; a
  // support of node 9, on no anchor, counts nowhere.
  win.bvGenTbls.SetSheet(FindTblInWBook(win.bvGenTbls, "NODES ON MAST"));
  const std::int32_t mastSheet = FindTblInWBook(win.bvGenTbls, "NODES ON MAST");
  const std::int32_t row4 = win.bvGenTbls.MaxRow() + 1;
  win.bvGenTbls.SetMaxRow(row4);
  win.bvGenTbls.SetNumberSRC(mastSheet, row4, 1, 4);
  win.bvGenTbls.SetNumberSRC(mastSheet, row4, 5, 5);
  writeResults(win, {{2, 1, 0}, {-1, 3, 0}, {0.5, -2, 0}, {7, 7, 7}}, 0, 1,
               {{1, {1, 2, 3}}, {2, {-4, 0.5f, 1}}, {3, {2, 2, 2}}, {9, {100, 100, 100}}});
  qa::State().analysisDir = workspace.str();
  qa::State().modNodes.ReDim(1, 4);
  const Place moved[] = {{2, 1, 0}, {-1, 3, 0}, {0.5, -2, 0}, {7, 7, 7}};
  for (int k = 1; k <= 4; ++k) {
    qa::State().modNodes(1, k).X = static_cast<float>(moved[k - 1].x);
    qa::State().modNodes(1, k).Y = static_cast<float>(moved[k - 1].y);
  }
  qa::GroupTotals totals;
  totals[5].F1 = 99;  // emptied first
  ASSERT_EQ(qa::supportActions(win, "sums.txt", totals), 0);
  // Group 7: F = (1 - 4, 2 + 0.5, 3 + 1), M1 = 2*3 - 1*1, M2 = 1*3 + 3*1, M3 = (1*1 - 2*2) + (3*-4 - -1*0.5).
  EXPECT_EQ(ReadBytes(workspace.path() / "sums.txt"),
            "Group #0\r\n 2 , 2 , 2 , 1 ,-4 ,-5 \r\n"
            "Group #7\r\n-3 , 2.5 , 4 , 5 , 6 ,-14.5 \r\n");
  EXPECT_EQ(totals[5].F1, 0);
  EXPECT_EQ(qa::State().groupNodeFlags,
            (std::set<std::pair<std::int16_t, std::int16_t>>{{0, 3}, {5, 4}, {7, 1}, {7, 2}}));
  EXPECT_TRUE(Texts().empty());

  // A group number beyond 999 is the step's error.
  win.bvGenTbls.SetNumberSRC(mastSheet, row4, 5, 1000);
  EXPECT_EQ(qa::supportActions(win, "sums.txt", totals), -1);
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "Error 9 (Subscript out of range) in procedure supportActions of Module modQuarventAnalysis"});
}

TEST_F(Groups, EachNodeOfAGroupGetsItsStiffnessFromTheGroupsFirstComponent) {
  const std::vector<double> x = col(nodes, 2), y = col(nodes, 3), z = col(nodes, 4);
  int runs = 0;
  qa::QuarventAnalyze(win, [&](frmPelmora& w) {
    ++runs;
    return standIn(w);
  });
  EXPECT_TRUE(Texts().empty()) << Texts().front();
  // Two nodes of group 7 with three runs each; group 0 has sums but no stiffness.
  EXPECT_EQ(runs, 2 + 3 * 2);
  const qa::AnalysisState& s = qa::State();
  const std::vector<std::string> orig = lines(analysisFile("origTotActionPerGroup.txt"));
  ASSERT_EQ(orig.size(), 4u);
  EXPECT_EQ(orig[0], "Group #0");
  EXPECT_EQ(orig[2], "Group #7");
  // The stand-in's action along x is 10 times the final x (the run's x + 0.125).
  const double f1 = 10 * (s.modNodes(1, 1).X + 0.125) + 10 * (s.modNodes(1, 2).X + 0.125);
  EXPECT_NEAR(s.origTotAction[7].F1, f1, 1e-4);
  EXPECT_NEAR(numbers(orig[3])[0], f1, 1e-4);

  const std::vector<std::string> kq = lines(analysisFile("final_Kn_Qn"));
  ASSERT_EQ(kq.size(), 8u);
  for (int block = 0; block < 2; ++block) {
    SCOPED_TRACE(block);
    EXPECT_EQ(kq[block * 4], "Group #7");
    // Moving along x changes F1 by 10 per unit; along y and z not at all.
    const double k[] = {10, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
      const std::vector<double> kAndQ = numbers(kq[block * 4 + 1 + axis]);
      ASSERT_EQ(kAndQ.size(), 2u);
      EXPECT_NEAR(kAndQ[0], k[axis], 0.01) << axis;
      EXPECT_NEAR(kAndQ[1], s.origTotAction[7].F1 - kAndQ[0], 1e-3) << axis;
    }
  }
  // The last run moved node 2 along z: the stand-in's third component grew by 30 * 0.01.
  const std::vector<std::string> last = lines(analysisFile("modeTotActionPerGroup.txt"));
  ASSERT_EQ(last.size(), 4u);
  EXPECT_NEAR(numbers(last[3])[2], s.origTotAction[7].F3 + 0.3, 1e-3);
  EXPECT_NEAR(numbers(last[3])[0], s.origTotAction[7].F1, 1e-3);
  EXPECT_EQ(col(nodes, 2), x);
  EXPECT_EQ(col(nodes, 3), y);
  EXPECT_EQ(col(nodes, 4), z);
  // The run's file holds the analysis of the moved network again, not the last probe's.
  cable_network::Array2<cable_network::NodePos> finals;
  modDataToColeection::collectNetworkNodesFinalLC(win, finals);
  ASSERT_EQ(finals.UBound2(), 3);
  for (int k = 1; k <= 3; ++k) {
    const Place f = standInFinal({s.modNodes(1, k).X, s.modNodes(1, k).Y, s.modNodes(1, k).Z}, 1);
    EXPECT_NEAR(finals(1, k).X, f.x, 1e-4) << k;
    EXPECT_NEAR(finals(1, k).Y, f.y, 1e-4) << k;
    EXPECT_NEAR(finals(1, k).Z, f.z, 1e-4) << k;
  }
  EXPECT_FALSE(fs::exists(platform::ToPath(ProjectRunFile(win, ".BCA") + ".analysis")));
}

// Without any support nothing is flagged: two runs, empty files, the table as entered.
struct NoSupports : Analysis {
  NoSupports() : Analysis({}, {}) {}
};

TEST_F(NoSupports, TheFilesStayEmptyAndTheTableIsRestored) {
  const std::vector<double> x = col(nodes, 2);
  int runs = 0;
  qa::QuarventAnalyze(win, [&](frmPelmora& w) {
    ++runs;
    return standIn(w);
  });
  EXPECT_TRUE(Texts().empty()) << Texts().front();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(analysisFile("origTotActionPerGroup.txt"), "");
  EXPECT_EQ(analysisFile("final_Kn_Qn"), "");
  EXPECT_EQ(col(nodes, 2), x);
}

TEST_F(Groups, AFailedRunOfTheStiffnessFailsTheStepAndPutsTheNodesBack) {
  const std::vector<double> x = col(nodes, 2), z = col(nodes, 4);
  int runs = 0;
  qa::QuarventAnalyze(win, [&](frmPelmora& w) { return ++runs < 3 && standIn(w); });
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Error in Quarventilos module!!!",
                                               "Process is interrupted due to error in applyNodeDisplacement!"}));
  EXPECT_EQ(col(nodes, 2), x);
  EXPECT_EQ(col(nodes, 4), z);
  EXPECT_EQ(analysisFile("final_Kn_Qn"), "Group #7\r\n");
}

}  // namespace

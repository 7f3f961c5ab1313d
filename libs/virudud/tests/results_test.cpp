// The solver's result sections: records at their documented offsets in a file built here byte by byte,
// Size/At bounds, damaged sections, and a solver's results written back beside the input.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "virudud/virudud.h"
#include "virudud_test/sample_project.h"

using ladrix_test::Bytes;
using namespace virudud::g_structures;

namespace {

// One load case titled "LC", then the given sections, laid out as virudud.h describes: section
// chains from record 2, the directory chain, the header.
std::string fileWith(const std::vector<std::pair<int32_t, std::string>>& results, int32_t resultLc = 1) {
  // Record 1 is a placeholder of 80 zero bytes, so that record numbers come out right while chains
  // are added. The header needs the directory's record number and the final record count, so it is
  // built last and takes the placeholder's place.
  std::string records(80, '\0');
  auto chain = [&](const std::string& bytes) {
    // The length goes in front because the last record is padded with zeros, and a reader could
    // not tell that padding from data.
    const std::string stream = Bytes().i32(static_cast<int32_t>(bytes.size())).str() + bytes;
    const auto first = static_cast<int32_t>(records.size() / 80) + 1;
    // Rounds up to whole 72-byte payloads. Two final-node rows make 4 + 2 * 112 = 228 section
    // bytes, 232 with the length, and (232 + 71) / 72 gives 4 records.
    const auto n = static_cast<int32_t>((stream.size() + 71) / 72);
    for (int32_t i = 0; i < n; ++i) {
      std::string payload = stream.substr(static_cast<size_t>(i) * 72, 72);
      payload.resize(72, '\0');
      // Two links, previous then next, bring the payload to 80 bytes, with 0 at either end of the
      // chain. Four records starting at record 3 carry 0/4, 3/5, 4/6 and 5/0.
      records += Bytes().i32(i == 0 ? 0 : first + i - 1).i32(i + 1 == n ? 0 : first + i + 1).str() + payload;
    }
    return first;
  };
  Bytes directory;
  // A directory row is kind, load case and first record of the chain. chain() appends when called,
  // so the title takes record 2 and the results follow in the order given.
  directory.i32(32).i32(1).i32(chain("LC"));
  for (const auto& [kind, bytes] : results) directory.i32(kind).i32(resultLc).i32(chain(bytes));
  const int32_t dir = chain(directory.str());
  return Bytes().text("VIRUDUD", 8, '\0').i32(1).i32(0).i16(0).i16(0).byte('I').byte('I').byte('N').byte('N')
             .i32(1).i32(dir).i32(static_cast<int32_t>(records.size() / 80)).zeros(44).str() +
         records.substr(80);
}

// The record size stands first and the rows follow without gaps. Row lengths are not compared with
// it, which lets the damaged cases pass a wrong size or a short row.
std::string section(int32_t size, const std::vector<std::string>& rows) {
  std::string s = Bytes().i32(size).str();
  for (const std::string& r : rows) s += r;
  return s;
}

// 4 + 3 * 4 + 3 * 4 + 81 + 3 = 112 bytes, the size passed to section() for kind 256. The last
// three zeros bring the 81-byte text to a multiple of four.
const std::string kFinalNode = Bytes().i32(-7).f32(1.5f).f32(-2.25f).f32(30.f).i32(1).i32(2).i32(3)
                                   .text("top", 81, '\0').zeros(3).str();
const std::string kElement = Bytes().i32(4).i32(3).i32(7).f32(12.5f).f32(9.75f).f32(6).f32(7).f32(8).f32(9).str();
const std::string kSupport = Bytes().i32(3).f32(-1.f).f32(2.f).f32(-3.5f).str();

TEST(VirududResults, RecordsReadAtTheirOffsets) {
  ladrix_test::TempDir dir;
  const std::string path = dir.write("r.BCA", fileWith({{256, section(112, {kFinalNode, kFinalNode})},
                                                          {257, section(36, {kElement})},
                                                          {258, section(16, {kSupport})}}));
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.GetConstructorReturnCode(), 0);
  NetworkNodeFinal n{};
  // Opening the file does not load the results: both calls give a code until ReadOutputQuarvent
  // has run.
  EXPECT_EQ(f.NetworkNodesFinalSize(1), virudud::kResultsNotRead);
  EXPECT_EQ(f.NetworkNodesFinalAt(1, 0, n), virudud::kResultsNotRead);
  ASSERT_EQ(f.ReadOutputQuarvent(), 0);

  EXPECT_EQ(f.NetworkNodesFinalSize(1), 2);
  ASSERT_EQ(f.NetworkNodesFinalAt(1, 1, n), 0);
  // Comparing the whole struct as bytes ties its layout to the file: a member that moves or
  // changes size fails here even where the single field checks would pass.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&n), sizeof n), kFinalNode);
  EXPECT_EQ(n.node, -7);
  EXPECT_FLOAT_EQ(n.y, -2.25f);
  EXPECT_STREQ(n.text, "top");
  ElementForce e{};
  ASSERT_EQ(f.ElementForcesAt(1, 0, e), 0);
  EXPECT_EQ(e.value1to3[2], 7);
  EXPECT_FLOAT_EQ(e.unstressedLength, 9.75f);
  EXPECT_FLOAT_EQ(e.value9, 9.f);
  SupportAction s{};
  ASSERT_EQ(f.ActionOntoSupportAt(1, 0, s), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s), sizeof s), kSupport);

  struct Bound {
    int32_t lc, row, code;
  };
  // Rows count from 0 and load cases from 1, so row 2 is one past the two final nodes and load
  // case 2 is one past the only one.
  for (const Bound b : {Bound{1, 2, virudud::kNoSuchRow}, Bound{1, -1, virudud::kNoSuchRow},
                        Bound{0, 0, virudud::kNoSuchLoadCase}, Bound{2, 0, virudud::kNoSuchLoadCase}}) {
    SCOPED_TRACE(testing::Message() << b.lc << "/" << b.row);
    EXPECT_EQ(f.NetworkNodesFinalAt(b.lc, b.row, n), b.code);
    EXPECT_EQ(f.ActionOntoSupportAt(b.lc, b.row, s), b.code);
  }
  EXPECT_EQ(f.ElementForcesSize(2), virudud::kNoSuchLoadCase);
}

TEST(VirududResults, DamagedResultSectionsGiveCodes) {
  ladrix_test::TempDir dir;
  struct Case {
    const char* what;
    std::string bytes;
    // The codes expected from the constructor and from ReadOutputQuarvent, kept apart because some
    // damage shows only when the results are read.
    int32_t open, output;
  };
  const int32_t damaged = virudud::kDamagedFile;
  // A load case above the count already fails the opening. The text "ab" has 2 bytes where the
  // record size needs 4, and 10 of a support row's 16 bytes make a partial record.
  const Case cases[] = {
      {"record size of another result", fileWith({{256, section(36, {kElement})}}), 0, damaged},
      {"partial record", fileWith({{258, section(16, {kSupport.substr(0, 10)})}}), 0, damaged},
      {"no record size", fileWith({{257, "ab"}}), 0, damaged},
      {"load case beyond the count", fileWith({{256, section(112, {kFinalNode})}}, 2), damaged, damaged},
      {"later kind skipped", fileWith({{259, "anything"}}), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.write("d.BCA", c.bytes);
    CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    EXPECT_EQ(f.GetConstructorReturnCode(), c.open);
    EXPECT_EQ(f.ReadOutputQuarvent(), c.output);
  }
}

// The bytes of every input row of the sample project.
std::string inputRows(const CVirudud& f) {
  std::string rows;
  auto add = [&](const auto& rec) { rows.append(reinterpret_cast<const char*>(&rec), sizeof rec); };
  // Before a successful ReadQuarvent the size is a negative code, so the loop adds nothing.
  for (int32_t i = 0; i < f.NetworkNodesSize(); ++i) {
    NodeRecord r{};
    f.NetworkNodesAt(i, r);
    add(r);
  }
  CableElementRecord e{};
  if (f.CableElementsAt(0, e) == 0) add(e);
  NodeRecord m{};
  if (f.SupportDisplacentMastAt(2, 0, m) == 0) add(m);
  WindLoading w{};
  if (f.WindLoadingAt(2, w) == 0) add(w);
  return rows;
}

TEST(VirududResults, SolverResultsAreWrittenBesideTheInput) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("net.BCA");
  ASSERT_EQ(virudud_test::writeSampleProject(path, true), 0);
  // The reading object lives inside the lambda, so it is gone before solve() rewrites the same
  // file.
  const std::string before = [&] {
    CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    f.ReadQuarvent();
    return inputRows(f);
  }();
  // Two empty strings would compare equal at the end, so a failed first read has to stop the test
  // here.
  ASSERT_FALSE(before.empty());
  auto solve = [&](float x) {
    CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    NetworkNodeFinal n{};
    n.node = 3;
    n.x = x;
    SupportAction s{3, {x, 0, 0}};
    EXPECT_EQ(f.WriteNetworkNodesFinal(1, n), virudud::kResultsNotRead);  // input not read yet
    EXPECT_EQ(f.ReadQuarvent(), 0);
    EXPECT_EQ(f.WriteNetworkNodesFinal(3, n), virudud::kNoSuchLoadCase);
    // Both load cases get a node row but only load case 2 gets a support row, and no element force
    // is written.
    for (int32_t lc : {1, 2}) EXPECT_EQ(f.WriteNetworkNodesFinal(lc, n), 0);
    EXPECT_EQ(f.WriteActionOntoSupport(2, s), 0);
    EXPECT_EQ(f.WriteOutputQuarvent(), 0);
  };
  solve(1.f);
  solve(2.f);  // a second run replaces the first run's results

  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  ASSERT_EQ(f.ReadOutputQuarvent(), 0);
  // One row per load case, although solve() ran twice: appended results would give 2 here.
  EXPECT_EQ(f.NetworkNodesFinalSize(1), 1);
  EXPECT_EQ(f.NetworkNodesFinalSize(2), 1);
  EXPECT_EQ(f.ElementForcesSize(1), 0);
  NetworkNodeFinal n{};
  ASSERT_EQ(f.NetworkNodesFinalAt(2, 0, n), 0);
  EXPECT_FLOAT_EQ(n.x, 2.f);
  SupportAction s{};
  ASSERT_EQ(f.ActionOntoSupportAt(2, 0, s), 0);
  EXPECT_FLOAT_EQ(s.action[0], 2.f);
  // The input comes back as it was written, rows in their order with their comments.
  EXPECT_EQ(inputRows(f), before);

  // Results belong to an existing file opened for reading, so an object that creates a new file
  // refuses them.
  CVirudud writer(dir.file("new.BCA").c_str(), "", "", 'I', false, 0, 0, false, 'I', false);
  EXPECT_EQ(writer.WriteNetworkNodesFinal(1, n), virudud::kWrongMode);
  EXPECT_EQ(writer.WriteOutputQuarvent(), virudud::kWrongMode);
}

}  // namespace

// A project written and read back: every table row with its comment text and flag, titles, metadata,
// header values, the fixed-width texts and sorting on close.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ladrix_test/temp_dir.h"
#include "virudud/virudud.h"
#include "virudud_test/sample_project.h"

using namespace virudud::g_structures;

namespace {

// SetUp writes a fresh sample project before each test. dir is declared before path because path's
// initialiser uses it.
struct VirududReadBack : ::testing::Test {
  ladrix_test::TempDir dir;
  std::string path = dir.file("crossing.QRV");
  void SetUp() override { ASSERT_EQ(virudud_test::writeSampleProject(path), 0); }
  // The object is built directly in the caller's variable (C++17 guarantees this for a returned
  // temporary), so no copy or move of CVirudud is involved.
  CVirudud open() { return CVirudud(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false); }
};

// Returning std::string makes EXPECT_EQ compare characters; on the bare arrays it would compare
// addresses.
std::string text(const Comment& c) { return c.text; }
std::string flag(const Comment& c) { return c.isComment; }

TEST_F(VirududReadBack, HeaderTitleAndMetaData) {
  CVirudud f = open();
  ASSERT_EQ(f.GetConstructorReturnCode(), 0);
  Units units{};
  // The results start at values other than the expected ones, so a call that returned 0 without
  // storing anything would still fail the checks below.
  int16_t standard = 0;
  int32_t version = 0, cases = 0;
  Comment title{};
  MetaData meta{};
  EXPECT_EQ(f.ReadUnits(units), 0);
  EXPECT_EQ(f.ReadStandard(standard), 0);
  EXPECT_EQ(f.ReadFileVersion(version), 0);
  EXPECT_EQ(f.ReadProjectTitle(title), 0);
  EXPECT_EQ(f.ReadMetaData(meta), 0);
  EXPECT_EQ(f.ReadNumberOfLoadingC(cases), 0);
  // The file's own values win over the constructor arguments: open() passes 'I' and standard 0,
  // yet 'M' and 2 come back.
  EXPECT_EQ(units.letter, 'M');
  EXPECT_EQ(standard, 2);
  EXPECT_EQ(version, 214);
  EXPECT_EQ(text(title), "Harbour crossing");
  EXPECT_EQ(cases, 2);
  EXPECT_STREQ(meta.location, "Quay 4");
  EXPECT_STREQ(meta.location_id, "Q4");
  EXPECT_STREQ(meta.country, "NL");
  EXPECT_STREQ(meta.date_built, "2020-01-02");
  EXPECT_STREQ(meta.date_mod, "2021-03-04");
  EXPECT_STREQ(meta.comment, "two spans");
  Comment lc{};
  ASSERT_EQ(f.ReadLoadingTitle(2, lc), 0);
  EXPECT_EQ(text(lc), "Wind 45");
  // Load cases count from 1 and this project has two, so 3 and 0 are the nearest numbers outside
  // the range.
  EXPECT_EQ(f.ReadLoadingTitle(3, lc), virudud::kNoSuchLoadCase);
  EXPECT_EQ(f.ReadLoadingTitle(0, lc), virudud::kNoSuchLoadCase);
}

TEST_F(VirududReadBack, ProjectWideRows) {
  CVirudud f = open();
  // The header calls work straight after opening, but table rows need ReadQuarvent first.
  EXPECT_EQ(f.NetworkNodesSize(), virudud::kNotRead);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  ASSERT_EQ(f.NetworkNodesSize(), 2);
  NodeRecord n{};
  ASSERT_EQ(f.NetworkNodesAt(0, n), 0);
  // Node 7 comes before node 3 because rows keep the order in which they were written unless
  // sorting was asked for.
  EXPECT_EQ(n.node, 7);
  EXPECT_FLOAT_EQ(n.values[1], -2.25f);
  EXPECT_EQ(flag(n.comment), "N");
  ASSERT_EQ(f.NetworkNodesAt(1, n), 0);
  EXPECT_EQ(n.node, 3);
  EXPECT_EQ(text(n.comment), "lower node");

  NodeRestraintRecord r{};
  ASSERT_EQ(f.NodesRestraintsMastSize(), 1);
  ASSERT_EQ(f.NodesRestraintsMastAt(0, r), 0);
  EXPECT_EQ(r.value4, 111);
  EXPECT_FLOAT_EQ(r.values[2], 0.3f);
  ASSERT_EQ(f.NodesRestraintsAnchorAt(0, r), 0);
  EXPECT_EQ(r.node, 7);
  // The flag and the text are stored separately: here "Y" marks the row itself as switched off,
  // while node 3 above has a text on an ordinary row.
  EXPECT_EQ(flag(r.comment), "Y");
  EXPECT_EQ(text(r.comment), "anchor switched off");

  CableElementRecord c{};
  ASSERT_EQ(f.CableElementsAt(0, c), 0);
  EXPECT_EQ(c.value1to3[1], 3);
  EXPECT_EQ(c.value1to3[2], 7);
  EXPECT_FLOAT_EQ(c.value5to7[0], 12.5f);
  // The seven characters fill the field and leave no room for a terminating zero, so the length
  // must be passed; reading it as a C string would run on into the next member.
  EXPECT_EQ(std::string(c.value4, sizeof c.value4), "SPIRAL1");  // cut to its 7 characters
}

TEST_F(VirududReadBack, LoadCaseRowsAndWindRecord) {
  CVirudud f = open();
  ASSERT_EQ(f.ReadQuarvent(), 0);
  WindLoading w{};
  // A load case has at most one wind record, so its absence has a code of its own, whereas an
  // empty table such as the nodal loads simply has size 0.
  EXPECT_EQ(f.WindLoadingAt(1, w), virudud::kNoWindRecord);
  EXPECT_EQ(f.ExtNodalLoadsSize(1), 0);
  ASSERT_EQ(f.WindLoadingAt(2, w), 0);
  EXPECT_FLOAT_EQ(w.value1, 30);
  EXPECT_FLOAT_EQ(w.value5, 45);
  EXPECT_FLOAT_EQ(w.value13, 1.3f);
  EXPECT_FLOAT_EQ(w.value14, 0.85f);
  EXPECT_FLOAT_EQ(w.value15, 0.02f);
  EXPECT_EQ(text(w.comment), "storm");
  EXPECT_EQ(flag(w.comment), "N");

  NodalLoadRecord nl{};
  // The first argument is the load case, counted from 1, and the second the row, counted from 0.
  ASSERT_EQ(f.ExtNodalLoadsAt(2, 0, nl), 0);
  EXPECT_EQ(nl.node, 7);
  EXPECT_FLOAT_EQ(nl.values[2], -5.5f);
  ElementLoadRecord el{};
  ASSERT_EQ(f.ExtElementLoadsAt(2, 0, el), 0);
  EXPECT_EQ(el.kind, 1);
  EXPECT_FLOAT_EQ(el.values[5], 6);
  EXPECT_EQ(flag(el.comment), "Y");
  NodeRecord d{};
  ASSERT_EQ(f.SupportDisplacentMastAt(2, 0, d), 0);
  EXPECT_FLOAT_EQ(d.values[5], 0.5f);
  ASSERT_EQ(f.SupportDisplacentAnchorAt(2, 0, d), 0);
  EXPECT_EQ(d.node, 7);
  EXPECT_FLOAT_EQ(d.values[1], 0.02f);
}

TEST_F(VirududReadBack, SizeAndAtBounds) {
  CVirudud f = open();
  ASSERT_EQ(f.ReadQuarvent(), 0);
  NodeRecord n{};
  NodalLoadRecord nl{};
  EXPECT_EQ(f.NetworkNodesAt(-1, n), virudud::kNoSuchRow);
  // With two rows the valid numbers are 0 and 1, so 2 is the first one refused.
  EXPECT_EQ(f.NetworkNodesAt(2, n), virudud::kNoSuchRow);
  EXPECT_EQ(f.ExtNodalLoadsAt(2, 1, nl), virudud::kNoSuchRow);
  EXPECT_EQ(f.ExtNodalLoadsSize(0), virudud::kNoSuchLoadCase);
  EXPECT_EQ(f.ExtNodalLoadsSize(3), virudud::kNoSuchLoadCase);
  // Row 0 exists in load case 2, so the code here can only come from the load case number.
  EXPECT_EQ(f.ExtNodalLoadsAt(3, 0, nl), virudud::kNoSuchLoadCase);
  // Reading twice gives the same rows, not twice as many.
  ASSERT_EQ(f.ReadQuarvent(), 0);
  EXPECT_EQ(f.NetworkNodesSize(), 2);
}

TEST(VirududSortOnClose, ProjectTablesByTheirFirstNumber) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("sorted.BCA");
  // Sorting is asked of the writer. The object below reads with sorting off and still finds 3
  // before 7, so the order is in the file itself.
  ASSERT_EQ(virudud_test::writeSampleProject(path, true), 0);
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  NodeRecord first{}, second{};
  ASSERT_EQ(f.NetworkNodesAt(0, first), 0);
  ASSERT_EQ(f.NetworkNodesAt(1, second), 0);
  EXPECT_EQ(first.node, 3);
  EXPECT_EQ(std::string(first.comment.text), "lower node");  // the comment travels with its row
  EXPECT_EQ(second.node, 7);
}

TEST(VirududComments, FileWithoutCommentsKeepsFlagsButNoTexts) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("plain.BCA");
  {
    // The eighth argument turns comment texts off. Reading objects in the other tests pass false
    // there too and still get their texts, so the empty text below comes from the writing side.
    CVirudud f(path.c_str(), "", "", 'I', false, 1, 0, false, 'I', false);
    ASSERT_EQ(f.WriteNetworkNodes(1, 0, 0, 0, 0, 0, 0), 0);
    // A dropped text still counts as success, so a caller can write comments without asking
    // whether the file keeps them.
    EXPECT_EQ(f.WriteComment("dropped"), 0);
    ASSERT_EQ(f.Close(), 0);
  }
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  NodeRecord n{};
  ASSERT_EQ(f.NetworkNodesAt(0, n), 0);
  EXPECT_STREQ(n.comment.text, "");
  EXPECT_STREQ(n.comment.isComment, "N");
}

TEST(VirududTitles, LongTextsAreCutToTheirFields) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("long.QRV");
  const std::string longText(120, 'x');
  {
    CVirudud f(path.c_str(), "", "", 'I', false, 1, 0, true, 'I', false);
    f.WriteProjectTitle(longText.c_str());
    f.WriteLoadingTitle(longText.c_str());
    // The long text goes into the first, eighth and tenth arguments, which come back as location,
    // date_built and comment.
    f.WriteMetaData(longText.c_str(), "", "", "", "", "", "", longText.c_str(), "", longText.c_str());
    f.WriteNetworkNodes(1, 0, 0, 0, 0, 0, 0);
    // The comment attaches to the row written just before it, so this call has to follow
    // WriteNetworkNodes.
    f.WriteComment(longText.c_str());
    ASSERT_EQ(f.Close(), 0);
  }
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  Comment title{};
  MetaData meta{};
  NodeRecord n{};
  f.ReadProjectTitle(title);
  f.ReadMetaData(meta);
  f.NetworkNodesAt(0, n);
  // strlen counts up to the terminating zero, so a cut text must keep its terminator. The 120
  // characters become 80 or 11 by field, while the metadata comment holds them all.
  EXPECT_EQ(std::strlen(title.text), 80u);
  EXPECT_EQ(std::strlen(meta.location), 80u);
  EXPECT_EQ(std::strlen(meta.date_built), 11u);
  EXPECT_EQ(std::strlen(meta.comment), 120u);
  EXPECT_EQ(std::strlen(n.comment.text), 80u);
  ASSERT_EQ(f.ReadLoadingTitle(1, title), 0);
  EXPECT_EQ(std::strlen(title.text), 80u);
}

}  // namespace

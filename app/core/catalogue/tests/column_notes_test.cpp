#include "column_notes.h"

#include "catalogue_fixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::line80;
using Lines = std::vector<std::string>;

// Four data columns of five characters: column k spans positions 5(k-1) to 5k.
TblInfo notesRecord(Lines headings, Lines notes) {
  TblInfo t;
  t.ColWidths = {5, 5, 5, 5};
  for (auto& h : headings) t.HeadLines.push_back(line80(h));
  for (auto& n : notes) t.NoteLines.push_back(line80(n));
  t.NumHeadLines = static_cast<int16_t>(t.HeadLines.size());
  t.NumNoteLines = static_cast<int16_t>(t.NoteLines.size());
  return t;
}

Lines block(Lines lines) {
  for (auto& l : lines) l = line80(l);
  lines.emplace_back();
  return lines;
}

TEST(ColNotes, BlocksRunToTheLastNoteLine) {
  // Lines 1 and 3 are markers in column 1; the others are indented past them.
  TblInfo t = notesRecord({"TITLE", "", "   a         b"},
                     {"a first", "  more on a", "b second", "  more on b", "  last on b"});
  General::BuildColNotes(t);
  ASSERT_EQ(t.ColNotes.size(), 2u);
  EXPECT_EQ(t.ColNotes[0].CoveredCol, 1);
  EXPECT_EQ(t.ColNotes[0].Lines, block({"a first", "  more on a"}));
  EXPECT_EQ(t.ColNotes[1].CoveredCol, 3);
  // The last note line reaches its column with the block it belongs to.
  EXPECT_EQ(t.ColNotes[1].Lines, block({"b second", "  more on b", "  last on b"}));
}

TEST(ColNotes, MarkerOnTheLastLineIsABlockOfItsOwn) {
  TblInfo t = notesRecord({"TITLE", " x     y"}, {" x one", "", " y two"});
  General::BuildColNotes(t);
  ASSERT_EQ(t.ColNotes.size(), 2u);
  EXPECT_EQ(t.ColNotes[0].CoveredCol, 1);
  EXPECT_EQ(t.ColNotes[0].Lines, block({" x one", ""}));
  EXPECT_EQ(t.ColNotes[1].CoveredCol, 2);
  EXPECT_EQ(t.ColNotes[1].Lines, block({" y two"}));
}

TEST(ColNotes, MarkerInARunOfDotsCoversTheColumnsUnderTheRun) {
  TblInfo t = notesRecord({"TITLE", " ...(a).......  c"}, {"a spans", "c alone"});
  General::BuildColNotes(t);
  ASSERT_EQ(t.ColNotes.size(), 4u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(t.ColNotes[k].CoveredCol, k + 1);
    EXPECT_EQ(t.ColNotes[k].Lines, block({"a spans"}));
  }
  EXPECT_EQ(t.ColNotes[3].CoveredCol, 4);
}

TEST(ColNotes, FirstBlockStartsAnewAndNoNotesLeaveNone) {
  TblInfo t = notesRecord({"TITLE", "  q"}, {"q note"});
  t.ColNotes = {ColNote{9, {"old"}}};
  General::BuildColNotes(t);
  ASSERT_EQ(t.ColNotes.size(), 1u);
  EXPECT_EQ(t.ColNotes[0].CoveredCol, 1);

  TblInfo none = notesRecord({"TITLE"}, {});
  General::BuildColNotes(none);
  EXPECT_TRUE(none.ColNotes.empty());
}

TEST(ColNotes, MarkerAtTheStartOfAHeadingEndsItsBlockOnly) {
  TblInfo t = notesRecord({"q TITLE", "       r"}, {"q first", "r second"});
  General::BuildColNotes(t);
  ASSERT_EQ(t.ColNotes.size(), 1u);
  EXPECT_EQ(t.ColNotes[0].CoveredCol, 2);
  EXPECT_EQ(t.ColNotes[0].Lines, block({"r second"}));
}

TEST(ColumnsInSpan, WalksTheColumnsOfTheSpan) {
  const TblInfo t = notesRecord({"T"}, {});
  struct Case { long left, right; std::vector<int16_t> want; };
  const Case cases[] = {{3, 3, {1}}, {5, 5, {1}}, {6, 6, {2}}, {2, 12, {1, 2, 3}},
                        {1, 40, {1, 2, 3, 4}}, {21, 30, {}}, {0, 0, {}}};
  for (const Case& c : cases)
    EXPECT_EQ(General::ColumnsInSpan(c.left, c.right, t), c.want) << c.left << ".." << c.right;
}

}  // namespace

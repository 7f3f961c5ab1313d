/*
 * Reads feed line records and checks the transmission line runs, clusters, material types and area
 * records made from them. Each test composes a text from lineRecord, passes it through read, and
 * then looks at the model and import state inherited from LatticeSectionTest. The 6 ft tower face
 * and the weight factor of 1000 set there enter many of the expected numbers. A record follows one
 * of three paths: individual lines in rows, grouped lines in clusters, or lines given by area.
 */
#include "feed_lines_section.h"

#include "lattice_section_test.h"
#include "material_types.h"
#include "tx_line_catalogue.h"
#include "tx_lines.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

// The accessors take positions counted from 1, in the order the records of the text produce them.
class FeedLinesTest : public risa_test::LatticeSectionTest {
protected:
  void read(const std::string &text) { readWith(ReadFeedLinesSection, text); }
  const clsTxLines &run(int32_t i) const { return *model.colTxLines.item(i); }
  const clsTxLinesCluster &cluster(int32_t i) const {
    return *model.colTxLinesCluster.item(i);
  }
  // Works for names of the form "#3", where the digits are the position in the material types. A
  // name such as "#C1" or "AH0.5" would make std::stoi throw.
  const clsMaterialTypes &type(const std::string &txtype) const {
    return *model.colMaterialTypes.item(
        static_cast<int16_t>(std::stoi(txtype.substr(1))));
  }
};

// Lines 1.5 in wide, 0.5 in apart, rows 1 in apart, 3 in off face 1, from 10 to
// 90 ft.
std::string lineRecord(int n, const std::string &extra) {
  // The extra lines come last, so a key repeated there replaces the value given here; the tests
  // use this to change a width or an end height.
  return "FeedLineRec=" + std::to_string(n) + "\nFeedLineDescription=line " +
         std::to_string(n) +
         "\nFeedLineNote=n\nFeedLineFace=1\nFeedLineFaceOffset="
         "3\nFeedLineWidth=1.5\nFeedLineOffsetFrac=0.25\n"
         "FeedLineStartHt=10\nFeedLineEndHt=90\nFeedLineClearSpacing=0."
         "5\nFeedLineRowClearSpacing=1\n" +
         extra;
}

TEST_F(FeedLinesTest, IndividualLinesInRunsOfARow) {
  read("NumFeedLineRecs=1\n" +
       lineRecord(1, "FeedLineNum=10\nFeedLineNumPerRow=4\n") + "\n[Next]\n");
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colTxLines.Count(), 3);
  // Ten lines at four to a row fill two rows and leave two for the third.
  const int16_t lines[] = {4, 4, 2};
  for (int32_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const clsTxLines &r = run(k);
    EXPECT_EQ(r.numoflines, lines[k - 1]);
    EXPECT_FLOAT_EQ(r.bottomelevation, 10);
    EXPECT_FLOAT_EQ(r.topelevation, 90);
    // Centre to centre: the width of 1.5 plus the clear space of 0.5.
    EXPECT_FLOAT_EQ(r.spacing, 2);
    // Inches become feet: the first row stands 3 / 12 = 0.25 off the face. The rows behind it
    // stand at (3 + 1.5 + 1) / 12 = 0.458, and the third is not moved further out than the second.
    EXPECT_FLOAT_EQ(r.botfaceoffset, k == 1 ? 0.25f : (3 + 1.5f + 1) / 12);
    EXPECT_FLOAT_EQ(r.topfaceoffset, r.botfaceoffset);
    // The offset fraction of 0.25 times the 6 ft face, with its sign turned.
    EXPECT_FLOAT_EQ(r.botlegoffset, -1.5f);
    EXPECT_EQ(r.COMMENT, "line 1 ;n");
    // Without a catalogue name each run has a round tube of the line's width of
    // its own.
    EXPECT_EQ(r.txtype, "#" + std::to_string(k));
    EXPECT_EQ(type(r.txtype).materialname, "RHS");
    EXPECT_FLOAT_EQ(type(r.txtype).vertical, 1.5f);
    EXPECT_FLOAT_EQ(type(r.txtype).horizontal, 1.5f);
  }
  EXPECT_GT(run(2).botdist, run(1).botdist);
  EXPECT_FLOAT_EQ(run(3).botdist, run(2).botdist);
  EXPECT_EQ(model.colTxLinesCluster.Count(), 0);
}

TEST_F(FeedLinesTest, GroupedLinesInClusters) {
  // The second record names neither a row length nor a group treatment, yet it is expected as a
  // cluster of 4 by 2, with the row length and grouping of the record before it.
  read("NumFeedLineRecs=3\n" +
       lineRecord(1, "FeedLineNum=10\nFeedLineNumPerRow="
                     "4\nFeedLineGroupTreatmentType=Block\n") +
       lineRecord(2, "FeedLineNum=8\nFeedLineDatabase=heliax-"
                     "hj\nFeedLineDescription=1/2\n") +
       lineRecord(3, "FeedLineNum=3\nFeedLineNumPerRow="
                     "3\nFeedLineGroupTreatmentType=Round Appurt\n"
                     "FeedLineRoundClusterDia=5\n"));
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colTxLines.Count(), 4);
  ASSERT_EQ(model.colTxLinesCluster.Count(), 4);
  // The first record's ten lines give a full block of 4 by 2 and a remainder of 2 by 1; the third
  // entry is the second record's eight lines.
  const struct { int16_t perRow, rows; } shapes[] = {{4, 2}, {2, 1}, {4, 2}};
  for (int32_t c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(run(c).txtype, "#C" + std::to_string(c));
    EXPECT_EQ(cluster(c).clustid, c);
    EXPECT_EQ(cluster(c).rectnormnumoflines, shapes[c - 1].perRow);
    EXPECT_EQ(cluster(c).recttangnumoflines, shapes[c - 1].rows);
    // Along the row 1.5 + 0.5 = 2, and from row to row 1.5 + 1 = 2.5, both in inches.
    EXPECT_FLOAT_EQ(cluster(c).rectnormcc, 2);
    EXPECT_FLOAT_EQ(cluster(c).recttangcc, 2.5f);
    EXPECT_EQ(cluster(c).circnumoflines, 0);
    // Clusters keep a new run's line count and spacing.
    EXPECT_EQ(run(c).numoflines, 1);
    EXPECT_EQ(run(c).spacing, 0);
  }
  // The left-over lines stand the first cluster's depth (two rows and the space
  // between) further out.
  EXPECT_FLOAT_EQ(run(1).botfaceoffset, 0.25f);
  // The added depth is (1 + 2 * 1.5) / 12 = 0.333 ft, which puts the remainder at 0.583.
  EXPECT_FLOAT_EQ(run(2).botfaceoffset, 0.25f + (1 + 2 * 1.5f) / 12);
  // Half the width of a row of four moves the cluster along the face.
  EXPECT_FLOAT_EQ(run(1).botlegoffset, -(1.5f + 4 * 2.0f / 12 / 2));
  // The remainder keeps the shift of the full row of four, -(1.5 + 0.333) = -1.833, although it
  // holds just two lines.
  EXPECT_FLOAT_EQ(run(2).botlegoffset, run(1).botlegoffset);
  EXPECT_EQ(type(cluster(1).txtype).materialname, "SR");
  EXPECT_NE(cluster(1).txtype, cluster(2).txtype);
  // With a catalogue name found for "1/2", that name stands in place of a "#" type.
  EXPECT_EQ(cluster(3).txtype, "AH0.5");
  // A round cluster uses the circular fields and leaves the rectangular counts at 0, the reverse
  // of the clusters above. Its radius is half the diameter of 5.
  EXPECT_EQ(cluster(4).circnumoflines, 3);
  EXPECT_FLOAT_EQ(cluster(4).circradius, 2.5f);
  EXPECT_EQ(cluster(4).rectnormnumoflines, 0);
  EXPECT_FLOAT_EQ(run(4).txorientation, run(1).txorientation);
}

TEST_F(FeedLinesTest, LinesGivenByAreaGetFiveRecordsEachRun) {
  // Two lines at one to a row make two runs and the second record a third. Five ice cases for each
  // run give the 15 area records expected below.
  read("NumFeedLineRecs=2\n" +
       lineRecord(1, "FeedLineNum=2\nFeedLineNumPerRow="
                     "1\nFeedLineComponentType=Truss-Leg\nFeedLineWidth=0\n"
                     "FeedLineCaAaNoIce=0.5\nFeedLineCaAaIce=0."
                     "6\nFeedLineCaAaIce_1=0.7\nFeedLineCaAaIce_2=0.8\n"
                     "FeedLineCaAaIce_4=0.9\nFeedLineWtNoIce=0."
                     "001\nFeedLineWtIce=0.002\nFeedLineWtIce_1=0.003\n"
                     "FeedLineWtIce_2=0.004\nFeedLineWtIce_4=0.005\n") +
       lineRecord(2, "FeedLineNum=1\nFeedLineComponentType=CaAa (Out Of "
                     "Face)\nFeedLineWidth=2\n"));
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colTxLines.Count(), 3);
  EXPECT_EQ(run(1).txtype, "#PA1");
  EXPECT_EQ(run(2).txtype, "#PA2");
  EXPECT_EQ(run(3).txtype, "#PA3");
  EXPECT_EQ(run(2).spacing, 0);
  // The second run stays at the first run's face offset; individual lines would have stepped
  // outward here.
  EXPECT_FLOAT_EQ(run(2).botfaceoffset, 0.25f);
  ASSERT_EQ(state.colRisaLinearByCaAa.Count(), 15);
  const float ice[] = {0, 0.5f, 1, 2, 4};
  for (int32_t k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const clsRisaLinearByCaAa &a = *state.colRisaLinearByCaAa.item(k);
    EXPECT_EQ(a.appid, 1);
    EXPECT_EQ(a.flatround, "R");
    // A width of 0 is expected as 6 on both sides, whereas the second record's width of 2 is kept.
    EXPECT_FLOAT_EQ(a.widthfront, 6);
    EXPECT_FLOAT_EQ(a.widthside, 6);
    EXPECT_FLOAT_EQ(a.CaAaFront, 0.4f + 0.1f * k);
    EXPECT_FLOAT_EQ(a.CaAaSide, a.CaAaFront);
    // The fixture's linear weight factor of 1000 turns 0.001 into 1, and so on up to 0.005 into 5.
    EXPECT_FLOAT_EQ(a.weight, 1.0f * k);
    EXPECT_FLOAT_EQ(a.icethickness, ice[k - 1]);
    EXPECT_EQ(a.COMMENT, "line 1 ;n");
    // Records 11 to 15 belong to the third run, the one made from the second feed line record.
    EXPECT_FLOAT_EQ(state.colRisaLinearByCaAa.item(10 + k)->widthfront, 2);
  }
}

TEST_F(FeedLinesTest, CountsSkipsAndTheEndOfTheLastRecord) {
  // No line count and no lines per row: one line; a record ending at 0 or
  // starred makes nothing; the last record ends at the first line of another
  // kind.
  std::string bare = lineRecord(1, "");
  // The FeedLineNum=9 under [Tower Loads] would give the fourth record nine lines if reading ran
  // on past the section's end.
  read("NumFeedLineRecs=4\n" + bare + lineRecord(2, "FeedLineEndHt=0\n") +
       lineRecord(3, "FeedLineEndHt=50\nFeedLineDescription=*spare\n") +
       lineRecord(4, "FeedLineNum=3\nFeedLineNumPerRow=0\n") +
       "\n[Tower Loads]\nFeedLineNum=9\n");
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colTxLines.Count(), 2);
  EXPECT_EQ(run(1).numoflines, 1);
  // With 0 lines per row the whole count of three goes into one run.
  EXPECT_EQ(run(2).numoflines, 3);
  EXPECT_EQ(run(2).COMMENT, "line 4 ;n");
  for (const char *count : {"0", "none"}) {
    SCOPED_TRACE(count);
    // Without the restart the two runs made above would still be counted.
    Restart();
    read(std::string("NumFeedLineRecs=") + count + "\n" + bare);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(model.colTxLines.Count(), 0);
  }
}

TEST_F(FeedLinesTest, FailuresEndTheSectionWithTheirLine) {
  // The number in each case counts the runs standing when the section fails, so records finished
  // earlier are kept. A missing count line is a failure, unlike the count "none" above, which
  // reads as no records. When the count exceeds the records, both existing ones are made before
  // the message.
  expectFailures([this](const std::string &text) { read(text); },
                 "Error : can't parse data from the FeedLines section: ",
                 {
                     {"text width",
                      "NumFeedLineRecs=2\n" + lineRecord(1, "") +
                          lineRecord(2, "FeedLineWidth=wide\n"),
                      1, "FeedLineWidth=wide"},
                     {"no count line", "[Feed Lines]\nFeedLineRec=1\n", 0,
                      "FeedLineRec=1"},
                     {"count beyond the records",
                      "NumFeedLineRecs=3\n" + lineRecord(1, "") +
                          lineRecord(2, "") + "[Next]\n",
                      2, "[Next]"},
                 },
                 [this] { return model.colTxLines.Count(); });
}

} // namespace

// The project title, the metadata and the input tables as the report reads them.

#include "array_rows.h"
#include "fake_store.h"
#include "project_data.h"
#include "recorded_messages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace g_structures;

namespace {

using Builder = std::function<bool(InspectionStore&, int16_t, ReportArray&, std::string&)>;

// One row with different values for each kind of reading, so a builder that takes the wrong pair
// of fields shows it in the compared texts.
GuyTension guyTension(std::string_view id, float elevation) {
  GuyTension r{};
  PutText(r.ID1, id);
  r.ID2 = elevation;
  r.ID3 = 3, r.ID4 = 2.25f;   // swing
  r.ID5 = 4, r.ID6 = 1.5f;    // pulse
  r.ID7 = 5, r.ID8 = 0.75f;   // tangent intercept
  r.ID9 = 1234.567f;          // direct reading
  r.ID10 = -99999.0f;         // temperature not given
  return r;
}

class ProjectData : public RecordedMessages {
protected:
  FakeStore store;
  ReportArray A;
  std::string footnote;
};

TEST_F(ProjectData, EmptyListsGiveFalseAndLeaveTheArray) {
  const Builder builders[] = {GetGuyTensionTbl, GetGuyAssembliesTbl, GetTransitReadingsTbl, GetTransitLocationTbl};
  for (const Builder& build : builders) {
    // Set again for each builder, so that a change made by one cannot be mistaken for the work of
    // the next.
    A = ColumnOf({"kept"});
    footnote = "as passed";
    EXPECT_FALSE(build(store, 6, A, footnote));
    EXPECT_EQ(ShownRows(A), (Rows{{"kept"}}));
    EXPECT_EQ(footnote, "as passed");
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProjectData, GuyTensionColumnsFollowTheReadingKind) {
  struct Case {
    int16_t kind;
    Rows want;
  };
  // Kinds 0 to 2 show two values and kind 3 just one, so its row is a column shorter. The last
  // text is the temperature, empty for -99999.
  const Case cases[] = {
      {0, {{"G1", "120.456", "3", "2.25", ""}}},
      {1, {{"G1", "120.456", "4", "1.5", ""}}},
      {2, {{"G1", "120.456", "5", "0.75", ""}}},
      {3, {{"G1", "120.456", "1234.567", ""}}},
  };
  for (const Case& c : cases) {
    // A fresh store leaves rows in the list of this kind alone; a builder that looked in another
    // list would find none and return false.
    store = FakeStore{};
    store.kind = c.kind;
    store.guyTensions[size_t(c.kind)] = {guyTension("  G1 ", 120.456f)};
    A = ReportArray{};
    EXPECT_TRUE(GetGuyTensionTbl(store, 9, A, footnote)) << c.kind;
    EXPECT_EQ(ShownRows(A), c.want) << c.kind;
  }
  // The row of kind 3 is still in the store, so the false comes from the kind and not from an
  // empty store.
  store.kind = 7;  // no such kind: no rows
  EXPECT_FALSE(GetGuyTensionTbl(store, 9, A, footnote));
}

TEST_F(ProjectData, UnreadableRowStaysEmpty) {
  store.transitLocations.resize(3);
  for (int k = 0; k < 3; ++k) {
    PutText(store.transitLocations[size_t(k)].ID, "T" + std::to_string(k));
    // Decides the word in the last column: 0 gives Corner, 7 gives Face.
    store.transitLocations[size_t(k)].value5 = k == 0 ? 0 : 7;
  }
  // The middle row fails, which shows that the builder keeps its place as empty texts and goes on
  // to the row after it.
  store.unreadableRow = 1;
  ASSERT_TRUE(GetTransitLocationTbl(store, 6, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"T0", "0", "0", "0", "0", "Corner"},
                                {"", "", "", "", "", ""},
                                {"T2", "0", "0", "0", "0", "Face"}}));
}

TEST_F(ProjectData, InputTablesRoundToTwoDecimalsHalfToEven) {
  GuyAssemblies g{};
  PutText(g.ID, " G2 ");
  PutText(g.TR, "L");
  PutText(g.construct, " 1x 7  ");
  // 0.125, 0.375 and 36.125 are exact in binary and so true ties: they go to the even digit, 0.12,
  // 0.38 and 36.12. The float nearest 1.005 lies just below it and gives 1.00, shown as 1 without
  // its zeros.
  g.guyazim = 0.125f, g.guyelev = 80.0f, g.value1 = -99999.0f, g.thimble = 0.375f;
  g.shacklesize = 1.005f, g.turnsize = 2.5f, g.turnlength = 36.125f, g.turngap = 12.345678f;
  store.guyAssemblies = {g};
  ASSERT_TRUE(GetGuyAssembliesTbl(store, 11, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G2", "0.12", "80", "L", "", "1x 7", "0.38", "1", "2.5", "36.12", "12.35"}}));

  TransitReadings t{};
  PutText(t.ID, "R1");
  // The tie rule holds below zero as well: -0.125 becomes -0.12.
  t.value1 = 1.0f / 3, t.value2 = 2.5f, t.value3 = -99999.0f, t.value4 = 100, t.value5 = -0.125f;
  store.transitReadings = {t};
  ASSERT_TRUE(GetTransitReadingsTbl(store, 6, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"R1", "0.33", "2.5", "", "100", "-0.12"}}));
  EXPECT_EQ(footnote, "");
}

TEST_F(ProjectData, MetaDataTextsComeBackCleanedAndPadded) {
  PutText(store.metaData.location, "  North   Ridge");
  PutText(store.metaData.location_id, "  ID 7");
  PutText(store.metaData.comment, "\tguyed\t mast ");
  PutText(store.metaData.date_built, "2001-05-03");
  MetaData m{};
  ASSERT_TRUE(GetMetaData(store, m));
  // Compared by length, since blanks and not a NUL follow the text: 11 characters and 70 blanks
  // make 81.
  EXPECT_EQ(std::string(m.location, 81), "North Ridge" + std::string(70, ' '));
  EXPECT_EQ(std::string(m.comment, 2001), "guyed mast" + std::string(1991, ' '));
  EXPECT_EQ(std::string(m.date_built, 12), "2001-05-03  ");
  // A field that was never filled comes back as blanks, not as NULs.
  EXPECT_EQ(std::string(m.owner, 81), std::string(81, ' '));
  // This field is the exception: it keeps its leading blanks and its NULs, byte for byte.
  EXPECT_EQ(std::string(m.location_id, 81), std::string(store.metaData.location_id, 81));
}

TEST_F(ProjectData, ProjectTitleFollowsTheReadCode) {
  PutText(store.title.title, "Mast 12");
  ProjectTitleRecord t{};
  EXPECT_TRUE(GetProjectTitle(store, t));
  EXPECT_STREQ(t.title, "Mast 12");
  // The title is still there to be copied; the code alone turns the result to false.
  store.titleCode = -1;
  EXPECT_FALSE(GetProjectTitle(store, t));
}

}  // namespace

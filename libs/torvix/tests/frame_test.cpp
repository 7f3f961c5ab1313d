#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "opened_reader.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;

TEST(TorvixFrame, ConstructionOpensTheFileAndTruncatesTheLog) {
  TvqWriter w(20);
  ladrix_test::TempDir dir;
  dir.write("TorvixError.log", "old run\n");
  w.writeTo(dir.file("a.TVQ"));
  {
    CTorvix t(dir.file("a.TVQ").c_str(), "", dir.text().c_str(), true, 1, 'I', false);
    EXPECT_EQ(t.GetConstructorReturnCode(), 0);
    float azim = 0;
    EXPECT_EQ(t.ReadTrueTowerAzim(azim), 0);
    EXPECT_EQ(azim, 20.0f);
  }
  const std::string log = ladrix_test::readFile(dir.file("TorvixError.log"));
  EXPECT_EQ(log.find("old run"), std::string::npos);
  EXPECT_NE(log.find("IsMonopole = 0=0"), std::string::npos);
  EXPECT_NE(log.find("ForRead = 1"), std::string::npos);

  CTorvix missing(dir.file("none.TVQ").c_str(), "", dir.text().c_str(), true, 1, 'I', false);
  EXPECT_EQ(missing.GetConstructorReturnCode(), -1);
  CTorvix noLogFolder(dir.file("a.TVQ").c_str(), "", dir.file("no/such/").c_str(), true, 1, 'I', false);
  EXPECT_EQ(noLogFolder.GetConstructorReturnCode(), -1);
}

TEST(TorvixFrame, LoadCaseDirectoryRunsOnThroughContinuationRecords) {
  TvqWriter w;
  std::vector<int32_t> blocks;
  for (int lc = 1; lc <= 50; ++lc) blocks.push_back(w.addLoadCase("CASE " + std::to_string(lc), static_cast<int8_t>(lc)));
  // Where the file's description puts cases 26, 27 and 46.
  const int32_t first = w.wordAt(264), second = w.wordAt(TvqWriter::recordStart(first) + 76);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_EQ(w.wordAt(260), blocks[25]);
  EXPECT_EQ(w.wordAt(TvqWriter::recordStart(first)), blocks[26]);
  EXPECT_EQ(w.wordAt(TvqWriter::recordStart(second)), blocks[45]);

  OpenedReader t(w);
  int32_t n = 0;
  EXPECT_EQ(t->ReadNumberOfLoadingC(n), 0);
  EXPECT_EQ(n, 50);
  for (int lc : {1, 26, 27, 45, 46, 50}) {
    EXPECT_EQ(t->Get_LoadCondition_Ptr(lc), blocks[lc - 1]) << lc;
    char title[81];
    std::memset(title, 'x', sizeof title);
    EXPECT_EQ(t->ReadLoadingTitle(lc, title), 0);
    EXPECT_STREQ(title, ("CASE " + std::to_string(lc)).c_str());
    int32_t iterations = 0;
    EXPECT_EQ(t->ReadNumberOfIterations(lc, iterations), 0);
    EXPECT_EQ(iterations, lc);
  }
  for (int lc : {0, -1, 51}) {
    char title[81] = "keep";
    int32_t iterations = 7;
    EXPECT_EQ(t->CheckLC(lc), -2) << lc;
    EXPECT_EQ(t->ReadLoadingTitle(lc, title), -2) << lc;
    EXPECT_EQ(t->ReadNumberOfIterations(lc, iterations), -2) << lc;
    EXPECT_STREQ(title, "keep");
    EXPECT_EQ(iterations, 7);
  }
}

TEST(TorvixFrame, DamagedDirectoryLinksEndTheLookup) {
  TvqWriter w;
  for (int lc = 1; lc <= 50; ++lc) w.addLoadCase();
  const int32_t first = w.wordAt(264), second = w.wordAt(TvqWriter::recordStart(first) + 76);

  TvqWriter unlinked = w;
  unlinked.word(TvqWriter::recordStart(first) + 76, 0);
  OpenedReader a(unlinked);
  EXPECT_GT(a->Get_LoadCondition_Ptr(45), 0);
  EXPECT_EQ(a->Get_LoadCondition_Ptr(46), 0);

  TvqWriter cyclic = w;
  cyclic.word(TvqWriter::recordStart(second) + 76, first);  // the second links back to the first
  OpenedReader b(cyclic);
  EXPECT_EQ(b->Get_LoadCondition_Ptr(200), -1);

  TvqWriter outside = w;
  outside.word(264, 1 << 30);
  OpenedReader c(outside);
  EXPECT_EQ(c->Get_LoadCondition_Ptr(27), -1);
}

// The count is the stored one, which the per-case operations accept; an entry past it is no case.
TEST(TorvixFrame, LoadCaseCountIsTheStoredCount) {
  TvqWriter w;
  w.addLoadCase("ONE");
  const int32_t extra = w.addLoadCase("TWO");
  w.word(92, 1);
  OpenedReader t(w);
  EXPECT_EQ(t->Get_LoadCondition_Ptr(2), extra);
  int32_t n = 0;
  EXPECT_EQ(t->ReadNumberOfLoadingC(n), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(t->CheckLC(2), -2);
}

TEST(TorvixFrame, TitleOfSeventyNineCharactersEndsWithNul) {
  TvqWriter w;
  const int32_t block = w.addLoadCase();
  w.file().put(block, 0, std::string(80, 'T'));
  OpenedReader t(w);
  char title[81];
  std::memset(title, 'x', sizeof title);
  EXPECT_EQ(t->ReadLoadingTitle(1, title), 0);
  EXPECT_EQ(std::string(title), std::string(79, 'T'));
}

TEST(TorvixFrame, CaseWithoutBlockFailsAndTheFailureSticks) {
  TvqWriter w;
  w.addLoadCase("ONE");
  w.word(160, 0);
  OpenedReader t(w);
  char title[81];
  EXPECT_EQ(t->ReadLoadingTitle(1, title), -1);
  int32_t n = 0;
  EXPECT_EQ(t->ReadNumberOfLoadingC(n), -1);
  EXPECT_EQ(t->CheckLC(1), -1);
  EXPECT_NE(t.log().find("Error in reading Loading Title"), std::string::npos);
}

TEST(TorvixFrame, FileTooShortForTheAzimuthBuildsAFailedReader) {
  TvqWriter w;
  w.file().truncate(300);
  OpenedReader t(w);
  EXPECT_EQ(t->GetConstructorReturnCode(), 0);
  int32_t n = 0;
  EXPECT_EQ(t->ReadNumberOfLoadingC(n), -1);
  EXPECT_EQ(t->ReadMastData(), -1);
  EXPECT_EQ(t->ReadReportTbls(), -1);
}

TEST(TorvixFrame, TrueAzimuthConversion) {
  struct Case {
    float truazim, in, want;
  };
  for (const Case c : {Case{20, 350, 10}, Case{20, 340, 0}, Case{20, -30, -50}, Case{20, 0, 20}, Case{10, 355, 5},
                       Case{0, 360, 0}}) {
    TvqWriter w(c.truazim);
    OpenedReader t(w);
    EXPECT_FLOAT_EQ(t->ConvertToTrueAzim(c.in), c.want) << c.truazim << " " << c.in;
  }
}

TEST(TorvixFrame, AzimuthFromComponents) {
  struct Case {
    float a, b, c, want;
  };
  for (const Case c : {Case{1, 1, 1, 90}, Case{-1, 1, 1, 270}, Case{1, -1, 1, 270}, Case{-1, 0, 1, 0}, Case{5, 3, 0, 0},
                       Case{1, 1.0000001f, 1, 90}}) {
    const float got = CTorvix::XYtoAzim(c.a, c.b, c.c);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_NEAR(got, c.want, 1e-3) << c.a << " " << c.b << " " << c.c;
  }
}

TEST(TorvixFrame, GuyElevationWithinOneHundredth) {
  TvqWriter w;
  w.guyElevations({50, 100, 150});
  OpenedReader t(w);
  EXPECT_TRUE(t->isGuyElev(100.005f));
  EXPECT_TRUE(t->isGuyElev(150));
  EXPECT_FALSE(t->isGuyElev(100.01f));
  EXPECT_FALSE(t->isGuyElev(75));

  TvqWriter noGuyRecord;
  noGuyRecord.word(88, 0);
  OpenedReader u(noGuyRecord);
  EXPECT_FALSE(u->isGuyElev(0));
  EXPECT_NE(u.log().find("error isGuyElev"), std::string::npos);
}

TEST(TorvixFrame, MaximumHeaderWords) {
  TvqWriter w;
  w.word(128, 70);
  w.word(132, 0);
  w.word(136, -4);
  OpenedReader t(w);
  EXPECT_EQ(t->GetPtrToMaxFoundLoads(), 70);
  EXPECT_EQ(t->GetPtrToMaxForces(), -1);
  EXPECT_EQ(t->GetNumOfMaxForces(), -2);
}

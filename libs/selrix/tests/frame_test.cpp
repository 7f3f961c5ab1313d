#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "mast_fixture.h"

using namespace selrix_test;

TEST(SelrixConstruction, MissingFileFailsAndWritesNoLog) {
  ladrix_test::TempDir dir;
  CSelrix reader(dir.file("NONE.MST").c_str(), "/program/", dir.text().c_str(), true, 0, 'I', false);
  EXPECT_EQ(reader.GetConstructorReturnCode(), -1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("SelrixError.log")));
  CSelrix nothing(nullptr, nullptr, nullptr, false, 0, 'I', false);
  EXPECT_EQ(nothing.GetConstructorReturnCode(), -1);
}

TEST(SelrixConstruction, MissingLogFolderFailsConstruction) {
  MastOutputBuilder b;
  ladrix_test::TempDir dir;
  const std::string path = dir.write("T.MST", b.file().bytes());
  CSelrix reader(path.c_str(), "/program/", dir.file("no such folder").c_str(), true, 0, 'I', false);
  EXPECT_EQ(reader.GetConstructorReturnCode(), -1);
}

TEST(SelrixConstruction, TruncatesTheLogAndReadsTheTrueAzimuth) {
  MastOutputBuilder b(20);
  ladrix_test::TempDir dir;
  dir.write("SelrixError.log", "left from an earlier run\n");
  const std::string path = dir.write("T.MST", b.file().bytes());
  {
    CSelrix reader(path.c_str(), "/program/", dir.text().c_str(), true, 0, 'I', false);
    EXPECT_EQ(reader.GetConstructorReturnCode(), 0);
    float azim = 0;
    EXPECT_EQ(reader.ReadTrueTowerAzim(azim), 0);
    EXPECT_EQ(azim, 20.0f);
  }
  const std::string log = ladrix_test::readFile(dir.file("SelrixError.log"));
  EXPECT_EQ(log.find("earlier run"), std::string::npos);
  EXPECT_EQ(log.rfind("trueazim = 20\n", 0), 0u) << log;
}

TEST(SelrixConstruction, FileTooShortForTheAzimuthLeavesEveryLaterReadFailed) {
  MastOutputBuilder b;
  b.addLoadCase();
  b.file().truncate(300);
  OpenedMast mast(b);
  EXPECT_EQ(mast->GetConstructorReturnCode(), 0);
  int n = 7;
  EXPECT_EQ(mast->ReadNumberOfLoadingC(n), -1);
  EXPECT_EQ(mast->ReadReportTbls(), -1);
  EXPECT_EQ(mast->ConvertToTrueAzim(10), 10.0f);  // the azimuth stays 0
}

TEST(SelrixLoadCases, DirectoryRunsOnIntoContinuationRecords) {
  MastOutputBuilder b;
  auto& f = b.file();
  f.set<int32_t>(4, 72, 3939);  // byte 312: case 39
  const int32_t first = f.reserve(1), second = f.reserve(1);
  f.set<int32_t>(4, 76, first);  // byte 316
  f.set<int32_t>(first, 0, 4040);
  f.set<int32_t>(first, 72, 5858);
  f.set<int32_t>(first, 76, second);
  f.set<int32_t>(second, 0, 5959);
  f.set<int32_t>(2, 12, 80);
  OpenedMast mast(b);
  const struct {
    int lc;
    int want;
  } cases[] = {{39, 3939}, {40, 4040}, {58, 5858}, {59, 5959}, {60, 0}, {78, 0}, {0, 0}, {-3, 0}};
  for (auto c : cases) EXPECT_EQ(mast->Get_LoadCondition_Ptr(c.lc), c.want) << c.lc;
}

TEST(SelrixLoadCases, CyclicOrOutsideContinuationLinksEndTheLookup) {
  MastOutputBuilder b;
  auto& f = b.file();
  const int32_t first = f.reserve(1);
  f.set<int32_t>(4, 76, first);
  f.set<int32_t>(first, 76, first);  // links to itself
  OpenedMast mast(b);
  EXPECT_EQ(mast->Get_LoadCondition_Ptr(500), 0);

  MastOutputBuilder outside;
  outside.file().set<int32_t>(4, 76, 1 << 30);
  OpenedMast far(outside);
  EXPECT_EQ(far->Get_LoadCondition_Ptr(40), 0);
}

TEST(SelrixLoadCases, CountTakesOneEnteredCaseBeyondTheStoredCount) {
  MastOutputBuilder b;
  b.addLoadCase("ONE");
  b.addLoadCase("TWO");
  {
    OpenedMast mast(b);
    int n = 0;
    EXPECT_EQ(mast->ReadNumberOfLoadingC(n), 0);
    EXPECT_EQ(n, 2);
  }
  b.addLoadCase("THREE");
  b.file().set<int32_t>(2, 12, 2);  // the third case is entered but not counted
  OpenedMast mast(b);
  int n = 0;
  EXPECT_EQ(mast->ReadNumberOfLoadingC(n), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(mast->CheckLC(2), 0);
  EXPECT_EQ(mast->CheckLC(3), -2);
  char title[81] = "x";
  EXPECT_EQ(mast->ReadLoadingTitle(3, title[0]), -2);
  EXPECT_EQ(mast->ReadLoadingTitle(2, title[0]), 0);
  EXPECT_STREQ(title, "TWO");
}

TEST(SelrixLoadCases, TitleOfEightyCharactersGetsItsNul) {
  const std::string full(80, 'T');
  MastOutputBuilder b;
  b.addLoadCase(full);
  OpenedMast mast(b);
  char title[81];
  std::memset(title, 'z', sizeof title);
  EXPECT_EQ(mast->ReadLoadingTitle(1, title[0]), 0);
  EXPECT_EQ(std::string(title, 80), full);
  EXPECT_EQ(title[80], '\0');
  for (int lc : {0, -1, 2}) {
    std::memset(title, 'z', sizeof title);
    EXPECT_EQ(mast->ReadLoadingTitle(lc, title[0]), -2) << lc;
    EXPECT_EQ(title[0], 'z');
  }
}

TEST(SelrixLoadCases, CaseWithoutBlockFailsTheTitleAndEveryLaterRead) {
  MastOutputBuilder b;
  b.addLoadCase("ONE");
  b.file().set<int32_t>(3, 0, 0);  // its directory entry
  b.file().set<int32_t>(2, 12, 1);
  OpenedMast mast(b);
  char title[81] = {};
  EXPECT_EQ(mast->ReadLoadingTitle(1, title[0]), -1);
  float azim = 0;
  EXPECT_EQ(mast->ReadTrueTowerAzim(azim), -1);
  EXPECT_EQ(mast->CheckLC(1), -2);
  EXPECT_EQ(mast->MastDisplacementSize(1), -2);
}

TEST(SelrixAzimuths, TrueAzimuthFromRelative) {
  const struct {
    float tower, relative, want;
  } cases[] = {{20, 350, 10}, {20, 340, 0}, {20, -30, -50}, {20, 0, 20}, {10, 355, 5}, {20, 30, 50}};
  for (auto c : cases) {
    MastOutputBuilder b(c.tower);
    OpenedMast mast(b);
    EXPECT_FLOAT_EQ(mast->ConvertToTrueAzim(c.relative), c.want) << c.tower << " " << c.relative;
  }
}

TEST(SelrixAzimuths, AzimuthFromComponents) {
  MastOutputBuilder b;
  OpenedMast mast(b);
  const float root50 = std::sqrt(50.0f);
  const struct {
    float a, b, c, want;
  } cases[] = {{1, 1, 1, 90},  {-1, 1, 1, 270}, {1, -1, 1, 270}, {-1, 0, 1, 0},
               {5, 3, 0, 0},   {0, 10, 10, 90}, {-5, 5, root50, 315},
               {0, 1.0000001f, 1, 90}};  // a ratio just past 1 from rounding
  for (auto c : cases) EXPECT_NEAR(mast->XYtoAzim(c.a, c.b, c.c), c.want, 1e-3) << c.a << " " << c.b << " " << c.c;
}

TEST(SelrixAntennaAxes, AxsrotTurnsTheAntennaAxisOntoY) {
  MastOutputBuilder b;
  OpenedMast mast(b);
  const double a1 = 0.7, a2 = 0.3;
  double x, y, z;
  mast->axsrot(std::cos(a2) * std::sin(a1), std::cos(a2) * std::cos(a1), std::sin(a2), a1, a2, x, y, z);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_NEAR(z, 0, 1e-12);
  mast->axsrot(0, 0, 1, 0, M_PI / 2, x, y, z);  // straight up, seen from an antenna pointing up
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_NEAR(z, 0, 1e-12);
}

TEST(SelrixAntennaAxes, DeviationUnderNodeRotations) {
  MastOutputBuilder b;
  OpenedMast mast(b);
  const struct {
    float elevAngle, azimuth, rot2, rot1, rot3;
    float pitch, yaw, roll, deviation;
  } cases[] = {
      {0, 37, 0, 0, 30, 0, 30, 0, 30},
      {0, 200, 0, 0, -30, 0, 30, 0, 30},  // the sign of the twist is not kept
      {0, 90, 0, 20, 0, -20, 0, 0, 20},
      {0, 0, 0, 0, 0, 0, 0, 0, 0},  // no rotation: cosines of exactly 1 stay finite
      {25, 140, 0, 0, 0, 0, 0, 0, 0},
  };
  for (auto c : cases) {
    float pitch = -1, yaw = -1, roll = -1, deviation = -1;
    mast->antdev(c.elevAngle, c.azimuth, c.rot2, c.rot1, c.rot3, pitch, yaw, roll, deviation);
    EXPECT_NEAR(pitch, c.pitch, 1e-3) << c.azimuth;
    EXPECT_NEAR(yaw, c.yaw, 1e-3) << c.azimuth;
    EXPECT_NEAR(roll, c.roll, 1e-3) << c.azimuth;
    EXPECT_NEAR(deviation, c.deviation, 2e-2) << c.azimuth;
  }
}

// A stored count the file has no room for (or below zero) is damage: an error, never a count that
// a caller's loop would run to or past the largest int.
TEST(SelrixLoadCases, CountsTheFileCannotHoldAreErrors) {
  for (const int32_t stored : {INT32_MAX, INT32_MAX - 1, 100000, -1}) {
    MastOutputBuilder b;
    b.addLoadCase("ONE");
    b.file().set<int32_t>(2, 12, stored);
    OpenedMast mast(b);
    int n = 7;
    EXPECT_EQ(mast->ReadNumberOfLoadingC(n), -1) << stored;
    EXPECT_EQ(n, 7) << stored;
    EXPECT_EQ(mast->ReadReportTbls(), -1) << stored;
  }
}

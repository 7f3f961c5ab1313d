#include <gtest/gtest.h>

#include "opened_reader.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

Bytes counting(float from, int n) {
  Bytes b;
  for (int k = 0; k < n; ++k) b.f32(from + static_cast<float>(k));
  return b;
}

}  // namespace

// One case with 3 distributed records (two rows each) and 2 concentrated ones; the other case empty.
TEST(TorvixLoading, MastLoadingRowsDistributedBeforeConcentrated) {
  TvqWriter w;
  const int32_t block = w.addLoadCase("LOADED");
  for (int r = 0; r < 3; ++r) w.chain(TvqWriter::caseWord(block, 16), counting(100.0f * static_cast<float>(r + 1), 14));
  for (int r = 0; r < 2; ++r) w.chain(TvqWriter::caseWord(block, 0), counting(1000.0f * static_cast<float>(r + 1), 9));
  w.addLoadCase("EMPTY");
  OpenedReader t(w);
  ASSERT_EQ(t->ReadMastLoading(1), 0);
  ASSERT_EQ(t->ReadMastLoading(2), 0);
  ASSERT_EQ(t->MastLoadingSize(1), 8);
  EXPECT_EQ(t->MastLoadingSize(2), 0);
  gs::MastLoading row{};
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(t->MastLoadingAt(1, i, row), 0);
    EXPECT_EQ(std::string(row.loadType, 2), i < 6 ? "D " : "C ") << i;
    if (i < 6) {
      EXPECT_EQ(float{row.val8}, 0.0f) << i;
    }
  }
  // The chains are entered at their last records; a distributed record gives values 1-7, then 8-14.
  ASSERT_EQ(t->MastLoadingAt(1, 0, row), 0);
  EXPECT_EQ(float{row.val1}, 300.0f);
  EXPECT_EQ(float{row.val7}, 306.0f);
  ASSERT_EQ(t->MastLoadingAt(1, 1, row), 0);
  EXPECT_EQ(float{row.val1}, 307.0f);
  EXPECT_EQ(float{row.val7}, 313.0f);
  ASSERT_EQ(t->MastLoadingAt(1, 7, row), 0);
  EXPECT_EQ(float{row.val1}, 1000.0f);
  EXPECT_EQ(float{row.val8}, 1007.0f);
  EXPECT_EQ(t->MastLoadingAt(1, 8, row), -1);
}

TEST(TorvixLoading, GuyLoadingSpecialAndExposureFactors) {
  TvqWriter w(20);
  const int32_t block = w.addLoadCase();
  w.file().put(block + 2, 32, counting(350, 7).i16(-1).i16(4));
  w.file().put(block + 3, 32, counting(70, 3));
  w.chain(TvqWriter::caseWord(block, 48), Bytes().f32(1).f32(350).f32(-30).f32(4).f32(5).f32(6).f32(7).f32(8));
  w.chain(TvqWriter::caseWord(block, 204), counting(1, 11));
  OpenedReader t(w);
  ASSERT_EQ(t->ReadGuyLoading(1), 0);
  ASSERT_EQ(t->ReadSpecialFactors(1), 0);
  ASSERT_EQ(t->ReadExposureFactors(1), 0);

  EXPECT_EQ(t->GuyLoadingSize(1), 1);
  gs::GuyLoading guy{};
  ASSERT_EQ(t->GuyLoadingAt(1, 0, guy), 0);
  EXPECT_FLOAT_EQ(float{guy.azim}, 10);
  EXPECT_EQ(float{guy.val1}, 351.0f);
  EXPECT_EQ(float{guy.val6}, 356.0f);
  EXPECT_EQ(int32_t{guy.int1}, -1);
  EXPECT_EQ(int32_t{guy.int2}, 4);
  EXPECT_EQ(float{guy.val7}, 70.0f);
  EXPECT_EQ(float{guy.val9}, 72.0f);
  EXPECT_EQ(t->GuyLoadingAt(1, 1, guy), -1);

  gs::SpecialFactors special{};
  ASSERT_EQ(t->SpecialFactorsAt(1, 0, special), 0);
  EXPECT_FLOAT_EQ(float{special.val2}, 10);
  EXPECT_FLOAT_EQ(float{special.val3}, -50);
  EXPECT_EQ(float{special.val8}, 8.0f);

  gs::ExposureFactor exposure{};
  ASSERT_EQ(t->ExposureFactorsAt(1, 0, exposure), 0);
  EXPECT_EQ(float{exposure.val1}, 1.0f);
  EXPECT_EQ(float{exposure.val11}, 11.0f);
}

TEST(TorvixLoading, CasesOutsideTheCountGiveMinusTwo) {
  TvqWriter w;
  w.addLoadCase();
  OpenedReader t(w);
  gs::MastLoading row{};
  for (int32_t lc : {0, -1, 2}) {
    EXPECT_EQ(t->ReadMastLoading(lc), -2) << lc;
    EXPECT_EQ(t->ReadGuyLoading(lc), -2) << lc;
    EXPECT_EQ(t->ReadSpecialFactors(lc), -2) << lc;
    EXPECT_EQ(t->ReadExposureFactors(lc), -2) << lc;
    EXPECT_EQ(t->MastLoadingSize(lc), -2) << lc;
    EXPECT_EQ(t->MastLoadingAt(lc, 0, row), -2) << lc;
  }
  // A case in range but never read holds no rows.
  EXPECT_EQ(t->GuyLoadingSize(1), 0);
  gs::GuyLoading guy{};
  EXPECT_EQ(t->GuyLoadingAt(1, 0, guy), -1);
}

TEST(TorvixLoading, FailedCaseAppendsNothing) {
  TvqWriter w;
  const int32_t block = w.addLoadCase();
  w.chain(TvqWriter::caseWord(block, 48), counting(1, 8));
  w.word(TvqWriter::caseWord(block, 52), 99999);
  OpenedReader t(w);
  EXPECT_EQ(t->ReadSpecialFactors(1), -1);
  EXPECT_EQ(t->SpecialFactorsSize(1), -1);  // the failed file fails every later call
}

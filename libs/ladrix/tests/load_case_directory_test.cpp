#include "ladrix/load_case_directory.h"

#include <gtest/gtest.h>

#include <vector>

#include "ladrix/output_file.h"
#include "ladrix_test/record_file_builder.h"
#include "opened_file.h"

using ladrix::LoadCaseDirectory;
using ladrix::RecordFileError;
using ladrix_test::RecordFileBuilder;

namespace {

// The loading files' layout and the guyed-mast output files' one.
constexpr LoadCaseDirectory kThirtyNine{160, 39, 316};
constexpr LoadCaseDirectory kTwentySix{160, 26, 264};

struct Directory {
  RecordFileBuilder builder;
  std::vector<int32_t> blocks;
  Directory(const LoadCaseDirectory& layout, int cases) {
    builder.loadCaseDirectory(layout.baseEntries);
    for (int lc = 1; lc <= cases; ++lc) blocks.push_back(builder.addLoadCase());
  }
  int32_t wordAt(int64_t byte) const {
    return builder.get<int32_t>(static_cast<int32_t>(byte / 80 + 1), static_cast<int32_t>(byte % 80));
  }
};

using Opened = OpenedFile<ladrix::RecordFile>;

}  // namespace

TEST(LoadCaseDirectoryWalk, FindsEveryCaseThroughTheContinuationRecords) {
  for (const LoadCaseDirectory& layout : {kThirtyNine, kTwentySix}) {
    const int cases = layout.baseEntries + 2 * ladrix::kContinuationEntries + 3;
    const Directory d(layout, cases);
    Opened o(d.builder);
    // Out of order too: the index keeps what an earlier look-up found.
    ladrix::LoadCaseIndex index(layout);
    for (int lc = cases; lc >= 1; --lc)
      EXPECT_EQ(index.block(o.file, lc), d.blocks[static_cast<size_t>(lc - 1)]) << lc;
    for (int lc = 1; lc <= cases; ++lc)
      EXPECT_EQ(ladrix::LoadCaseIndex(layout).block(o.file, lc), d.blocks[static_cast<size_t>(lc - 1)]) << lc;
    EXPECT_EQ(index.block(o.file, cases + 1), 0);  // a free entry of the last record
    EXPECT_EQ(index.block(o.file, layout.baseEntries + 3 * 19 + 1), 0);  // past the last
    EXPECT_EQ(index.block(o.file, 0), 0);
    EXPECT_EQ(index.block(o.file, -1), 0);
    // The third continuation record ends the chain and holds the last three cases.
    const int32_t last = index.lastContinuation(o.file);
    EXPECT_EQ(o.file.get<int32_t>(last, ladrix::kContinuationLink), 0);
    EXPECT_EQ(o.file.get<int32_t>(last, 8), d.blocks.back());
  }
}

TEST(LoadCaseDirectoryWalk, ThousandsOfCasesAreFoundWithoutWalkingFromTheStart) {
  const int cases = 12000;
  const Directory d(kThirtyNine, cases);
  Opened o(d.builder);
  ladrix::LoadCaseIndex index(kThirtyNine);
  for (int lc = 1; lc <= cases; ++lc) ASSERT_EQ(index.block(o.file, lc), d.blocks[static_cast<size_t>(lc - 1)]);
}

TEST(LoadCaseDirectoryWalk, LoopingContinuationRecordsAreRefused) {
  for (const LoadCaseDirectory& layout : {kThirtyNine, kTwentySix}) {
    Directory d(layout, layout.baseEntries + 2 * ladrix::kContinuationEntries);
    const int32_t first = d.wordAt(layout.continuationByte);
    const int32_t second = d.builder.get<int32_t>(first, ladrix::kContinuationLink);
    for (int32_t target : {first, second}) {  // links to itself, and back to the one before
      d.builder.set<int32_t>(target, ladrix::kContinuationLink, first);
      Opened o(d.builder);
      ladrix::LoadCaseIndex index(layout);
      EXPECT_EQ(index.block(o.file, layout.baseEntries), d.blocks[static_cast<size_t>(layout.baseEntries - 1)]);
      EXPECT_THROW(index.block(o.file, layout.baseEntries + 2 * ladrix::kContinuationEntries), RecordFileError);
      EXPECT_THROW(index.block(o.file, 2000000000), RecordFileError);
      EXPECT_THROW(index.lastContinuation(o.file), RecordFileError);
      d.builder.set<int32_t>(first, ladrix::kContinuationLink, second);
    }
  }
}

TEST(LoadCaseDirectoryWalk, ContinuationLinkOutsideTheFileThrows) {
  Directory d(kTwentySix, 30);
  d.builder.set<int32_t>(4, 24, 1 << 30);  // the link at byte 264
  Opened o(d.builder);
  ladrix::LoadCaseIndex index(kTwentySix);
  EXPECT_EQ(index.block(o.file, 26), d.blocks[25]);
  EXPECT_THROW(index.block(o.file, 27), RecordFileError);
}

TEST(LoadCaseDirectoryWalk, OutputFileStaysFailedAfterAFailedWalk) {
  Directory d(kTwentySix, 30);
  d.builder.set<int32_t>(4, 24, 1 << 30);
  OpenedFile<ladrix::OutputFile> o(d.builder);
  const ladrix::OutputFile& file = o.file;
  EXPECT_EQ(file.loadCaseBlock(kTwentySix, 1), d.blocks[0]);
  EXPECT_THROW(file.loadCaseBlock(kTwentySix, 27), RecordFileError);
  EXPECT_TRUE(file.failed());
  EXPECT_THROW(file.loadCaseBlock(kTwentySix, 1), RecordFileError);
  EXPECT_EQ(file.loadCaseBlock(kTwentySix, 0), 0);  // names no case, failed or not
}

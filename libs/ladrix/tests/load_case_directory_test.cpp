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
constexpr LoadCaseDirectory kTwentySix{160, 26, 264, true};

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
    for (int lc = 1; lc <= cases; ++lc)
      EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, lc), d.blocks[static_cast<size_t>(lc - 1)]) << lc;
    EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, cases + 1), 0);  // a free entry of the last record
    EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, layout.baseEntries + 3 * 19 + 1), 0);  // past the last
    EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, 0), 0);
    EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, -1), 0);
  }
}

TEST(LoadCaseDirectoryWalk, LoopingContinuationRecords) {
  for (bool failOnRevisit : {false, true}) {
    LoadCaseDirectory layout = kThirtyNine;
    layout.failOnRevisit = failOnRevisit;
    Directory d(layout, 45);
    const int32_t continuation = d.wordAt(layout.continuationByte);
    d.builder.set<int32_t>(continuation, ladrix::kContinuationLink, continuation);  // links to itself
    Opened o(d.builder);
    EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, 45), d.blocks[44]);
    EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, 46), 0);
    // Case 59 would be the first entry of the next record, which is the same record again.
    if (failOnRevisit)
      EXPECT_THROW(ladrix::loadCaseBlock(o.file, layout, 59), RecordFileError);
    else
      EXPECT_EQ(ladrix::loadCaseBlock(o.file, layout, 59), d.blocks[39]);
    EXPECT_THROW(ladrix::loadCaseBlock(o.file, layout, 2000000000), RecordFileError) << failOnRevisit;
  }
}

TEST(LoadCaseDirectoryWalk, ContinuationLinkOutsideTheFileThrows) {
  Directory d(kTwentySix, 30);
  d.builder.set<int32_t>(4, 24, 1 << 30);  // the link at byte 264
  Opened o(d.builder);
  EXPECT_EQ(ladrix::loadCaseBlock(o.file, kTwentySix, 26), d.blocks[25]);
  EXPECT_THROW(ladrix::loadCaseBlock(o.file, kTwentySix, 27), RecordFileError);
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

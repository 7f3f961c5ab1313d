// Files whose load cases would make the full read grow with their number times the file: many small
// cases under maxima that name every record of the file (each case's pass traces the maxima again),
// and cases sharing one node block or antenna chain. The read ends with its error within a second,
// and its memory and log stay within multiples of the file's size.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <optional>

#include "mast_fixture.h"
#include "peak_bytes.h"

using namespace selrix_test;

namespace {

constexpr int64_t kMastPeakPerFileByte = 16;
constexpr int64_t kMastLogPerFileByte = 32;

// cases load cases with empty node blocks, then maxima of members records, the first of them
// named as the file's first record so that the maxima span it whole.
MastOutputBuilder casesUnderWideMaxima(int cases, int members) {
  MastOutputBuilder b;
  for (int lc = 0; lc < cases; ++lc) b.addLoadCase("SMALL");
  b.setMaxFoundation(MastOutputBuilder::maxFoundationRecord({}, {}));
  const int32_t last = b.setMaxMembers(std::vector<std::string>(members, MastOutputBuilder::maxMemberRecord({1}, {}))) +
                       members - 1;
  b.file().set<int32_t>(2, MastOutputBuilder::kMaxForcesFirstByte - 80, 1);
  b.file().set<int32_t>(2, MastOutputBuilder::kMaxForcesLastByte - 80, last);
  return b;
}

struct MastRun {
  int code = 0;
  int64_t fileBytes = 0, logBytes = 0, peak = 0;
  double seconds = 0;
};

MastRun readWhole(const MastOutputBuilder& b) {
  MastRun run;
  run.fileBytes = static_cast<int64_t>(b.file().bytes().size());
  std::optional<OpenedMast> mast;
  const auto start = std::chrono::steady_clock::now();
  run.peak = peak::peakBytesOf([&] {
    mast.emplace(b);
    run.code = (*mast)->ReadReportTbls();
    mast->reader.reset();
  });
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.logBytes = static_cast<int64_t>(mast->closeAndReadLog().size());
  return run;
}

void expectErrorWithinBounds(const MastRun& run, int code) {
  std::cout << "file " << run.fileBytes << " B, log " << run.logBytes << " B, peak " << run.peak << " B, "
            << run.seconds << " s\n";
  EXPECT_EQ(run.code, code);
  // Bounded, not fast: an endless or growing walk takes minutes, while a second may go to a
  // loaded machine's other tests.
  EXPECT_LT(run.seconds, 30.0);
  EXPECT_LE(run.logBytes, kMastLogPerFileByte * run.fileBytes);
  if (run.peak >= 0) {
    EXPECT_LE(run.peak, kMastPeakPerFileByte * run.fileBytes);
  }
}

TEST(SelrixBoundedRead, MaximaRetracedPastTheFileEndWithTheErrorWithinBounds) {
  expectErrorWithinBounds(readWhole(casesUnderWideMaxima(120, 60)), -10);
}

// Sixty load cases under small maxima; shared gives the cases' blocks what they share.
MastOutputBuilder sixtyCases(const std::function<void(MastOutputBuilder&, const std::vector<int32_t>&)>& shared) {
  MastOutputBuilder b;
  std::vector<int32_t> blocks;
  for (int lc = 0; lc < 60; ++lc) blocks.push_back(b.addLoadCase("SHARED"));
  shared(b, blocks);
  b.setMaxFoundation(MastOutputBuilder::maxFoundationRecord({}, {}));
  b.setMaxMembers(std::vector<std::string>(3, MastOutputBuilder::maxMemberRecord({1}, {})));
  return b;
}

// Load cases all naming the first case's node block of a thousand rows, or its chain of a thousand
// antennas: each case's pass would read and trace the whole of it again.
TEST(SelrixBoundedRead, CasesSharingANodeBlockOrAntennasEndWithTheErrorWithinBounds) {
  expectErrorWithinBounds(readWhole(sixtyCases([](MastOutputBuilder& b, const std::vector<int32_t>& blocks) {
                            const int32_t first = b.setNodeBlock(blocks[0], std::vector<NodeRowBytes>(1000, nodeAt(5)));
                            for (int32_t block : blocks) b.setNodeBlockPointers(block, first, first + 2 * 1000 - 1);
                          })),
                          -1);
  expectErrorWithinBounds(readWhole(sixtyCases([](MastOutputBuilder& b, const std::vector<int32_t>& blocks) {
                            for (int a = 0; a < 1000; ++a) b.addAntenna(blocks[0], 10, 0, "ANT");
                            // The antennas' slot: record R+1, bytes 32 to 39.
                            const auto slot = b.file().get<int64_t>(blocks[0] + 1, 32);
                            for (int32_t block : blocks) b.file().set<int64_t>(block + 1, 32, slot);
                          })),
                          -1);
}

// Maxima that the cases' own records outweigh are traced in every pass, as before.
TEST(SelrixBoundedRead, MaximaSmallerThanTheCasesReadInEveryPass) {
  MastOutputBuilder b;
  std::vector<int32_t> blocks;
  for (int lc = 0; lc < 3; ++lc) blocks.push_back(b.addLoadCase("CASE"));
  for (int32_t block : blocks) b.setNodeBlock(block, {nodeAt(20), nodeAt(10), nodeAt(0)});
  b.setMaxFoundation(MastOutputBuilder::maxFoundationRecord({}, {}));
  b.setMaxMembers(std::vector<std::string>(3, MastOutputBuilder::maxMemberRecord({1}, {})));
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadReportTbls(), 0);
  const std::string log = mast.closeAndReadLog();
  size_t passes = 0;
  for (size_t at = log.find("Start - ReadMaxMastDisplacement"); at != std::string::npos;
       at = log.find("Start - ReadMaxMastDisplacement", at + 1))
    ++passes;
  EXPECT_EQ(passes, 3u);
}

}  // namespace

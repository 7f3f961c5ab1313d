// The whole-file readers on files whose directory and slots point many owners at the same records:
// each read ends, with the damaged-file code or the sound file's lists, in time and memory of the
// order of the file's bytes.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/record_file_builder.h"
#include "peak_bytes.h"
#include "test_store.h"

using ladrix_test::Bytes;
using ladrix_test::LoadingOutput;
using ladrix_test::RecordFileBuilder;

namespace {

// The chain slots of a load-case block that the whole-file read walks, by block record and offset.
struct BlockSlot {
  int32_t record, offset;
};
constexpr BlockSlot kCaseChainSlots[] = {{1, 0},  {1, 16}, {2, 24}, {2, 32}, {5, 0},  {5, 8},  {5, 16},
                                         {5, 24}, {5, 32}, {5, 40}, {5, 52}, {5, 60}, {5, 68}};

// A chain of rows in the concentrated loads of the case at block; returns its first and last records.
std::pair<int32_t, int32_t> concentratedLoads(RecordFileBuilder& b, int32_t block, int rows) {
  int32_t first = 0, last = 0;
  for (int r = 0; r < rows; ++r) {
    last = b.appendToChain(block + 1, 0, Bytes().f32(static_cast<float>(r)).f32(2).f32(3).str());
    if (first == 0) first = last;
  }
  return {first, last};
}

void pointSlot(RecordFileBuilder& b, int32_t block, BlockSlot slot, std::pair<int32_t, int32_t> chain) {
  b.set<int32_t>(block + slot.record, slot.offset, chain.first);
  b.set<int32_t>(block + slot.record, slot.offset + 4, chain.second);
}

// One block for every case, its concentrated loads (or each of its tables) at the one chain of rows:
// with every table, the shape that once had a 134 KB file read for 53 s into 5 GB.
RecordFileBuilder oneBlockForEveryCase(int cases, int rows, bool everyTable) {
  RecordFileBuilder b;
  const int32_t block = b.addLoadCase("ONE");
  const auto chain = concentratedLoads(b, block, rows);
  if (everyTable)
    for (const BlockSlot& slot : kCaseChainSlots) pointSlot(b, block, slot, chain);
  while (b.loadCaseCount() < cases) b.addLoadCaseAt(block);
  return b;
}

// Blocks of their own, but every case's concentrated loads at the first case's chain.
RecordFileBuilder oneChainForEveryCase(int cases, int rows) {
  RecordFileBuilder b;
  std::vector<int32_t> blocks;
  for (int lc = 1; lc <= cases; ++lc) blocks.push_back(b.addLoadCase("LC " + std::to_string(lc)));
  const auto chain = concentratedLoads(b, blocks[0], rows);
  for (const int32_t block : blocks) pointSlot(b, block, {1, 0}, chain);
  return b;
}

// Cases with blocks and rows of their own.
RecordFileBuilder soundCases(int cases, int rowsEach) {
  RecordFileBuilder b;
  for (int lc = 1; lc <= cases; ++lc) concentratedLoads(b, b.addLoadCase("LC " + std::to_string(lc)), rowsEach);
  return b;
}

// Every case's calculated concentrated loads at the first case's range of records; first and last
// set with a last record of their own, as a range the file cannot hold.
RecordFileBuilder oneRangeForEveryCase(int cases, int rows, int32_t lastPastTheRange = 0) {
  RecordFileBuilder b;
  std::vector<int32_t> blocks;
  for (int lc = 1; lc <= cases; ++lc) blocks.push_back(b.addLoadCase("LC " + std::to_string(lc)));
  std::vector<std::string> texts(static_cast<size_t>(rows), Bytes().f32(1).f32(2).f32(3).f32(4).str());
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  const int32_t first = ladrix_test::writeLoadingOutput(b, blocks[0], LoadingOutput::MastConcentrated, views);
  const int32_t last = first + rows - 1 + lastPastTheRange;
  for (const int32_t block : blocks)
    ladrix_test::setLoadingOutputSlot(b, block, LoadingOutput::MastConcentrated, first, last);
  return b;
}

enum class Reader { WholeFile, CalculatedLoads };

struct Shape {
  const char* what;
  std::function<RecordFileBuilder()> build;
  Reader reader;
  int32_t code;         // what the read returns
  int32_t rowsOfCase1;  // the concentrated loads of case 1 after the read (-1: not looked at)
};

// Of the file's bytes; the log's buffer and the process's small change are beside it.
constexpr int64_t kPeakPerInputByte = 16;

}  // namespace

TEST(WholeFileBounds, SharedOrOversizedShapesEndInTimeAndMemoryOfTheFile) {
  const Shape shapes[] = {
      {"799 cases at one block, more than the file has room for", [] { return oneBlockForEveryCase(799, 1500, true); },
       Reader::WholeFile, -1, -1},
      {"150 cases at one block", [] { return oneBlockForEveryCase(150, 1500, false); }, Reader::WholeFile, -1, 1500},
      {"the tables of a case at one chain", [] { return oneBlockForEveryCase(1, 1500, true); }, Reader::WholeFile, -1,
       -1},
      {"100 cases at one chain", [] { return oneChainForEveryCase(100, 1500); }, Reader::WholeFile, -1, 1500},
      {"a count of INT32_MAX",
       [] {
         RecordFileBuilder b = oneChainForEveryCase(1, 1500);
         b.set<int32_t>(2, 12, INT32_MAX);
         return b;
       },
       Reader::WholeFile, -1, -1},
      {"802 cases, beyond the 800 and the static case", [] { return soundCases(802, 1); }, Reader::WholeFile, -1, -1},
      {"801 cases, the 800 and the static case", [] { return soundCases(801, 1); }, Reader::WholeFile, 0, 1},
      {"100 sound cases", [] { return soundCases(100, 15); }, Reader::WholeFile, 0, 15},
      {"100 cases' calculated loads at one range", [] { return oneRangeForEveryCase(100, 1500); },
       Reader::CalculatedLoads, -1, -1},
      {"a range running past the end of the file", [] { return oneRangeForEveryCase(2, 1500, 1'000'000); },
       Reader::CalculatedLoads, -1, -1},
  };
  const ladrix_test::ReferenceFolder refs;
  const ladrix_test::TempDir dir;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    const std::string path = dir.file("shape.plm");
    const RecordFileBuilder b = s.build();
    b.writeTo(path);
    const auto input = static_cast<int64_t>(b.bytes().size());

    int32_t code = 1, rows = -1;
    const auto start = std::chrono::steady_clock::now();
    const int64_t peak = peak::peakBytesOf([&] {
      const auto store = openStore(path, refs);
      ASSERT_EQ(store->GetConstructorReturnCode(), 0);
      code = s.reader == Reader::WholeFile ? store->ReadPlm() : store->ReadPlmOutputTbl();
      if (s.rowsOfCase1 >= 0) rows = store->ExtraLoadingCSize(1);
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(code, s.code);
    if (s.rowsOfCase1 >= 0) {
      EXPECT_EQ(rows, s.rowsOfCase1);
    }
    // Bounded, not fast: an endless or growing walk takes minutes, while a second may go to a
    // loaded machine's other tests.
    EXPECT_LT(seconds, 30.0);
    if (peak >= 0) {
      EXPECT_LT(peak, kPeakPerInputByte * input) << peak << " bytes at the peak for " << input;
    }
  }
}

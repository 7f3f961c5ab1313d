// Files whose load cases (or their torsion-resistor levels) point at one another's records, or count
// more cases than the file holds: the full read ends with its error within a second, and its memory
// and log stay within multiples of the file's size.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "opened_reader.h"
#include "peak_bytes.h"

using ladrix_test::Bytes;
using torvix_test::TvqWriter;

namespace {

constexpr int64_t kPeakPerFileByte = 16;
constexpr int64_t kLogPerFileByte = 32;
constexpr int kSharingCases = 30;
constexpr int kSharedRecords = 4000;

// Cases whose blocks all name one run of records reaching from the file's first record to its last,
// in every table whose words allow it.
TvqWriter casesSharingRuns() {
  TvqWriter w;
  std::vector<int32_t> blocks;
  for (int c = 0; c < kSharingCases; ++c) blocks.push_back(w.addLoadCase("SHARED"));
  const int32_t last = w.run(torvix_test::Records(kSharedRecords, Bytes().f32(1).str())) + kSharedRecords - 1;
  for (int32_t b : blocks) {
    const auto at = [&](int64_t offset, int32_t v) { w.word(TvqWriter::caseWord(b, offset), v); };
    at(168, 1), at(172, 0), at(176, last + 1);  // deformations, through the fallback bound
    at(180, 1), at(184, last + 1);              // guy forces at the mast and at the anchor
    for (int64_t pair : {696, 704, 712}) at(pair, 1), at(pair + 4, last);  // face shears, leg loads, guy displacements
  }
  return w;
}

// Cases whose distributed-loading slots all name case 1's chain of every record after the blocks.
TvqWriter casesSharingAChain() {
  TvqWriter w;
  std::vector<int32_t> blocks;
  for (int c = 0; c < kSharingCases; ++c) blocks.push_back(w.addLoadCase("SHARED"));
  const int64_t slot = TvqWriter::caseWord(blocks[0], 16);
  for (int r = 0; r < kSharedRecords; ++r) w.chain(slot, Bytes().f32(static_cast<float>(r)).str());
  for (int32_t b : blocks) {
    w.word(TvqWriter::caseWord(b, 16), w.wordAt(slot));
    w.word(TvqWriter::caseWord(b, 20), w.wordAt(slot + 4));
  }
  return w;
}

// Every torsion-resistor level of every case naming one effect directory, whose six runs reach from
// the file's first record to its last.
TvqWriter levelsSharingEffects() {
  constexpr int kLevels = 8;
  TvqWriter w;
  std::vector<int32_t> blocks;
  for (int c = 0; c < kSharingCases; ++c) blocks.push_back(w.addLoadCase("SHARED"));
  for (int level = 1; level <= kLevels; ++level) w.addTorsionResistor(10.0f * static_cast<float>(level));
  w.run(torvix_test::Records(kSharedRecords, Bytes().i32(1).i32(1).i32(1).str()));
  const int32_t directory = w.effectDirectory({});
  for (int64_t kind = 0; kind < 6; ++kind) {
    w.word(TvqWriter::recordStart(directory) + 8 * kind, 1);
    w.word(TvqWriter::recordStart(directory) + 8 * kind + 4, directory);
  }
  for (int32_t b : blocks)
    for (int level = 1; level <= kLevels; ++level) w.caseEffects(b, level, directory);
  return w;
}

// A count of cases far above the records, the directory naming one block for every entry it has.
TvqWriter countAboveTheRecords() {
  TvqWriter w;
  const int32_t block = w.addLoadCase("ONE");
  for (int lc = 2; lc <= 26; ++lc) w.word(156 + 4 * lc, block);
  w.word(264, w.file().appendRaw(Bytes().i32(block).str()));  // a continuation record ending the directory
  w.word(92, 1'000'000);
  return w;
}

struct Shape {
  const char* what;
  std::function<TvqWriter()> build;
};

TEST(TorvixBoundedRead, DamagedSharingEndsWithTheErrorWithinBounds) {
  const Shape shapes[] = {{"cases sharing runs", casesSharingRuns},
                          {"cases sharing a chain", casesSharingAChain},
                          {"levels sharing an effect directory", levelsSharingEffects},
                          {"count above the records", countAboveTheRecords}};
  for (const Shape& shape : shapes) {
    const TvqWriter w = shape.build();
    const int64_t fileBytes = static_cast<int64_t>(w.bytes().size());
    int32_t code = 0;
    std::optional<OpenedReader> t;
    const auto start = std::chrono::steady_clock::now();
    const int64_t peak = peak::peakBytesOf([&] {
      t.emplace(w);
      code = (*t)->ReadReportTbls();
      t->reader.reset();
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string log = t->log();
    std::cout << shape.what << ": file " << fileBytes << " B, log " << log.size() << " B, peak " << peak << " B, "
              << seconds << " s\n";
    EXPECT_EQ(code, -1) << shape.what;
    EXPECT_NE(log.find("ReadReportTbls - Catch ERROR"), std::string::npos) << shape.what;
    // Bounded, not fast: an endless or growing walk takes minutes, while a second may go to a
    // loaded machine's other tests.
    EXPECT_LT(seconds, 30.0) << shape.what;
    EXPECT_LE(static_cast<int64_t>(log.size()), kLogPerFileByte * fileBytes) << shape.what;
    if (peak >= 0) {
      EXPECT_LE(peak, kPeakPerFileByte * fileBytes) << shape.what;
    }
  }
}

// The same file with the cases' runs of their own reads whole.
TEST(TorvixBoundedRead, CasesWithRunsOfTheirOwnRead) {
  TvqWriter w;
  std::vector<int32_t> blocks;
  for (int c = 0; c < 3; ++c) blocks.push_back(w.addLoadCase("OWN"));
  for (int32_t b : blocks) {
    w.closedRun(TvqWriter::caseWord(b, 704), torvix_test::Records(5, Bytes().f32(2).str()));
    w.chain(TvqWriter::caseWord(b, 16), Bytes().f32(1).str());
  }
  OpenedReader t(w);
  ASSERT_EQ(t->ReadReportTbls(), 0);
  ASSERT_EQ(t->ReadLegLoads(2), 0);  // a case read again claims the same records
  for (int lc = 1; lc <= 3; ++lc) {
    EXPECT_EQ(t->LegLoadsSize(lc), 5);
    EXPECT_EQ(t->MastLoadingSize(lc), 2);
  }
  // Another case's records are damage even for a single reader's call.
  w.word(TvqWriter::caseWord(blocks[2], 704), w.wordAt(TvqWriter::caseWord(blocks[0], 704)));
  OpenedReader damaged(w);
  EXPECT_EQ(damaged->ReadLegLoads(1), 0);
  EXPECT_EQ(damaged->ReadLegLoads(3), -1);
  EXPECT_EQ(damaged->ReadLegLoads(2), -1);  // the file stays failed
}

}  // namespace

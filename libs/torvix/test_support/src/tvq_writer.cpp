/*
 * Builds test files by appending records at the end and then writing their numbers into the words
 * that name them, in the header, a case's block or a directory record. Closed runs name their last
 * record, while open runs end where the next begins, so their order in the file matters. Effect
 * runs go in before their directory record, whose number is then entered for a level.
 */
#include "torvix_test/tvq_writer.h"

namespace torvix_test {

TvqWriter::TvqWriter(float trueAzimuth, int16_t standard) : standard_(standard) {
  b_.loadCaseDirectory(26);
  b_.set<float>(1, 385, trueAzimuth);
  mast_ = b_.reserve(1);
  guy_ = b_.reserve(1);
  word(84, mast_);
  word(88, guy_);
}

void TvqWriter::guyElevations(const std::vector<float>& elevs) {
  Bytes values;
  for (float e : elevs) values.f32(e);
  // From byte 16 only 64 bytes are left in the record, so elevations after the sixteenth are
  // dropped.
  b_.put(guy_, 16, values.str().substr(0, 64));
}

int32_t TvqWriter::run(const Records& records) {
  const int32_t first = b_.nextFree();
  for (const std::string& r : records) b_.appendRaw(r);
  return first;
}

void TvqWriter::closedRun(int64_t position, const Records& records) {
  if (records.empty()) return word(position, 0), word(position + 4, 0);
  const int32_t first = run(records);
  word(position, first);
  // The last record is included: three records from 40 on give 40 and 42.
  word(position + 4, first + static_cast<int32_t>(records.size()) - 1);
}

int32_t TvqWriter::addLoadCase(std::string_view title, int8_t iterations) {
  const int32_t block = b_.addLoadCase(title);
  b_.set<int8_t>(1, static_cast<int32_t>(caseWord(block, 64)), iterations);
  return block;
}

void TvqWriter::caseRuns(int32_t block, const OpenRuns& runs) {
  word(caseWord(block, 168), run(runs.deformations));
  word(caseWord(block, 172), run(runs.antennaRotations));
  word(caseWord(block, 176), run(runs.internalForces));
  const int32_t guyForces = run(runs.guyForces);
  // The guy forces' start is stored twice; the word at 180 also bounds the internal forces before
  // it.
  word(caseWord(block, 160), guyForces);
  word(caseWord(block, 180), guyForces);
  word(caseWord(block, 184), run(runs.anchorLoads));
  // No run follows the anchor loads, so the next free record serves as their bound.
  word(caseWord(block, 188), b_.nextFree());
}

void TvqWriter::maxRuns(const MaxRuns& runs) {
  word(136, run(runs.deformations));
  word(140, run(runs.antennaRotations));
  word(144, run(runs.internalForces));
  word(128, run(runs.legLoadsFaceShears));
  word(148, run(runs.guyForces));
  word(152, run(runs.anchorLoads));
  word(156, b_.nextFree());
}

int32_t TvqWriter::effectDirectory(const std::array<Records, 6>& kinds) {
  std::array<int32_t, 12> blocks{};
  for (size_t k = 0; k < kinds.size(); ++k) {
    if (kinds[k].empty()) continue;
    blocks[2 * k] = run(kinds[k]);
    blocks[2 * k + 1] = blocks[2 * k] + static_cast<int32_t>(kinds[k].size()) - 1;
  }
  Bytes directory;
  for (int32_t w : blocks) directory.i32(w);
  return b_.appendRaw(directory);
}

void TvqWriter::caseEffects(int32_t block, int32_t level, int32_t directory) {
  const int32_t entries = block + (standard_ == 2 ? 7 : 6);
  word(int64_t{entries} * kRecordSize + 8 + 8 * int64_t{level}, directory);
}

}  // namespace torvix_test

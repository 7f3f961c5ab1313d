#pragma once
// Writes guyed-mast and pole analysis output files (.TVQ) for the reader's tests, laid out from the
// file's description and independent of the reader: header words, the load-case directory with its
// continuation records, load-case blocks, table chains, runs of consecutive records, the maximum
// blocks and the torsion-resistor chain with its effect directory records.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ladrix_test/record_file_builder.h"

namespace torvix_test {

using ladrix_test::Bytes;
using Records = std::vector<std::string>;  // data records, each up to 80 bytes from byte 0

class TvqWriter {
public:
  static constexpr int64_t kRecordSize = 80;

  // A file with its mast and guy records in place and the true tower azimuth at byte 385. standard 2
  // moves the torsion-resistor entries of a load case one record further.
  explicit TvqWriter(float trueAzimuth = 0, int16_t standard = 0);

  ladrix_test::RecordFileBuilder& file() { return b_; }
  const std::string& bytes() const { return b_.bytes(); }
  void writeTo(const std::string& path) const { b_.writeTo(path); }

  int32_t mastRecord() const { return mast_; }
  int32_t guyRecord() const { return guy_; }
  static int64_t recordStart(int32_t record) { return (int64_t{record} - 1) * kRecordSize; }

  // A 32-bit word at a file offset.
  void word(int64_t position, int32_t v) { b_.set<int32_t>(1, static_cast<int32_t>(position), v); }
  int32_t wordAt(int64_t position) const { return b_.get<int32_t>(1, static_cast<int32_t>(position)); }
  void guyElevations(const std::vector<float>& elevs);

  // A record appended to the table chain whose 8-byte slot sits at a file offset; returns it.
  int32_t chain(int64_t slot, std::string_view payload) {
    return b_.appendToChain(1, static_cast<int32_t>(slot), payload);
  }
  // Consecutive records at the end of the file; returns the first (the next free when empty).
  int32_t run(const Records& records);
  // A run whose first and last records are named by the words at position and position + 4.
  void closedRun(int64_t position, const Records& records);

  // --- load cases ---
  // A load-case block entered in the directory; returns its record R.
  int32_t addLoadCase(std::string_view title = {}, int8_t iterations = 0);
  static int64_t caseWord(int32_t block, int64_t offset) { return int64_t{block} * kRecordSize + offset; }
  // The five open runs of a case's block that follow one another: deformations, antenna rotations,
  // internal forces, guy forces, anchor loads.
  struct OpenRuns {
    Records deformations, antennaRotations, internalForces, guyForces, anchorLoads;
  };
  void caseRuns(int32_t block, const OpenRuns& runs);

  // --- maxima ---
  struct MaxRuns {
    Records deformations, antennaRotations, internalForces, legLoadsFaceShears, guyForces, anchorLoads;
  };
  void maxRuns(const MaxRuns& runs);

  // --- torsion resistors ---
  int32_t addTorsionResistor(float elevation) { return chain(400, Bytes().f32(elevation)); }
  // An effect directory record naming a closed run per effect kind (empty: no run); returns it.
  int32_t effectDirectory(const std::array<Records, 6>& kinds);
  void caseEffects(int32_t block, int32_t level, int32_t directory);
  void maxEffects(int32_t level, int32_t directory) { word(408 + 8 * int64_t{level}, directory); }

private:
  ladrix_test::RecordFileBuilder b_;
  int16_t standard_;
  int32_t mast_ = 0, guy_ = 0;
};

}  // namespace torvix_test

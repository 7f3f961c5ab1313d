#pragma once
// Builds .MST mast analysis output files for the reader's tests, from the file's description and
// independently of the reader: header fields, the fixed chains, load-case blocks with their node
// blocks and antenna chains, and the plain records of the maximum tables.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ladrix_test/record_file_builder.h"

namespace selrix_test {

using ladrix_test::Bytes;

// One node row of a node block: four signed codes and 39 values.
struct NodeRowBytes {
  std::array<int8_t, 4> codes{};
  std::array<float, 39> values{};
  std::string bytes() const;
};

class MastOutputBuilder {
public:
  // Header byte offsets.
  static constexpr int32_t kMaxFoundLoadsByte = 128, kMaxForcesFirstByte = 132, kMaxForcesLastByte = 136;
  static constexpr int32_t kMaxAntennaFirstByte = 140, kMaxAntennaLastByte = 144;
  static constexpr int32_t kTrueAzimuthByte = 320, kRatioBlocksByte = 340, kMemberPropertyEntriesByte = 600;

  // A file with its header records, the mast geometry record and a true tower azimuth.
  explicit MastOutputBuilder(float trueAzimuth = 0);

  // --- fixed tables (payloads of at most 72 bytes) ---
  int32_t mastGeometryRecord() const { return mastGeometryRecord_; }
  int32_t addMastGeometry(std::string_view payload);
  int32_t addFactoredResistance(std::string_view payload);
  // A record at the head of member property chain k (0 to 9), linked back to the previous head.
  int32_t addMemberProperty(int k, std::string_view payload);

  // --- load cases ---
  // A load-case block entered in the directory (80-byte title, no NUL when it fills them).
  int32_t addLoadCase(std::string_view title = {});
  // The case's node block, top node first; returns its first record.
  int32_t setNodeBlock(int32_t block, const std::vector<NodeRowBytes>& rows);
  // Writes first and last record of the case's node block as given.
  void setNodeBlockPointers(int32_t block, int32_t first, int32_t last);
  int32_t addAntenna(int32_t block, float elev, float azim, std::string_view id);

  // --- maxima: consecutive plain records, the header naming first and last ---
  int32_t setMaxMembers(const std::vector<std::string>& records);
  int32_t setMaxAntennas(const std::vector<std::string>& records);
  int32_t setMaxFoundation(std::string_view record);
  int32_t setRatioBlock(int kind, const std::vector<std::string>& records);

  // Record bytes of the maximum tables.
  static std::string maxMemberRecord(const std::array<float, 15>& values, const std::array<char, 14>& markers);
  static std::string maxAntennaRecord(std::string_view id, const std::array<float, 6>& values,
                                      const std::array<char, 4>& markers);
  static std::string maxFoundationRecord(const std::array<float, 16>& values, const std::array<char, 14>& markers);
  static std::string ratioRecord(int32_t flag, const std::array<float, 8>& values);

  ladrix_test::RecordFileBuilder& file() { return file_; }
  const ladrix_test::RecordFileBuilder& file() const { return file_; }
  void writeTo(const std::string& path) const { file_.writeTo(path); }

private:
  int32_t block(const std::vector<std::string>& records);

  ladrix_test::RecordFileBuilder file_;
  int32_t mastGeometryRecord_ = 0;
};

}  // namespace selrix_test

#include "selrix_test/mast_output_builder.h"

#include <stdexcept>

namespace selrix_test {

namespace {

constexpr int32_t kFactoredResSlotRecord = 2, kFactoredResSlotOffset = 72;  // byte 152
// The case's antenna chain slot at file byte 80 x R + 32 (record R+1, byte 32), its node block's first and
// last record at 80 x R + 134 (record R+2, byte 54), R being the title record.
constexpr int32_t kAntennaSlotRecord = 1, kAntennaSlotOffset = 32;
constexpr int32_t kNodeBlockRecord = 2, kNodeBlockOffset = 54;

}  // namespace

std::string NodeRowBytes::bytes() const {
  Bytes b;
  for (int8_t c : codes) b.byte(static_cast<char>(c));
  for (float v : values) b.f32(v);
  return b.str();
}

MastOutputBuilder::MastOutputBuilder(float trueAzimuth) {
  file_.set<float>(kTrueAzimuthByte / 80 + 1, kTrueAzimuthByte % 80, trueAzimuth);
  mastGeometryRecord_ = file_.reserve(1);
  file_.set<int32_t>(2, 4, mastGeometryRecord_);
}

int32_t MastOutputBuilder::addMastGeometry(std::string_view payload) {
  return file_.appendToChain(mastGeometryRecord_, 0, payload);
}

int32_t MastOutputBuilder::addFactoredResistance(std::string_view payload) {
  return file_.appendToChain(kFactoredResSlotRecord, kFactoredResSlotOffset, payload);
}

int32_t MastOutputBuilder::addMemberProperty(int k, std::string_view payload) {
  const int32_t entryRecord = kMemberPropertyEntriesByte / 80 + 1, entryOffset = kMemberPropertyEntriesByte % 80 + 4 * k;
  const int32_t head = file_.get<int32_t>(entryRecord, entryOffset);
  const int32_t n = file_.appendRaw(Bytes().i32(head).i32(0).raw(payload.data(), payload.size()));
  if (head != 0) file_.set<int32_t>(head, 4, n);
  file_.set<int32_t>(entryRecord, entryOffset, n);
  return n;
}

int32_t MastOutputBuilder::addLoadCase(std::string_view title) {
  const int32_t block = file_.addLoadCase();
  file_.put(block, 0, Bytes().text(title, 80, '\0'));
  return block;
}

int32_t MastOutputBuilder::setNodeBlock(int32_t block, const std::vector<NodeRowBytes>& rows) {
  if (rows.empty()) throw std::invalid_argument("a node block holds rows");
  const int32_t first = file_.reserve(2 * static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) file_.put(first + 2 * static_cast<int32_t>(i), 0, rows[i].bytes());
  setNodeBlockPointers(block, first, first + 2 * static_cast<int32_t>(rows.size()) - 1);
  return first;
}

void MastOutputBuilder::setNodeBlockPointers(int32_t block, int32_t first, int32_t last) {
  file_.put(block + kNodeBlockRecord, kNodeBlockOffset, Bytes().i32(first).i32(last));
}

int32_t MastOutputBuilder::addAntenna(int32_t block, float elev, float azim, std::string_view id) {
  return file_.appendToChain(block + kAntennaSlotRecord, kAntennaSlotOffset, Bytes().f32(elev).f32(azim).zeros(46).text(id, 18));
}

int32_t MastOutputBuilder::block(const std::vector<std::string>& records) {
  if (records.empty()) throw std::invalid_argument("a block holds records");
  const int32_t first = file_.reserve(static_cast<int32_t>(records.size()));
  for (size_t i = 0; i < records.size(); ++i) file_.put(first + static_cast<int32_t>(i), 0, records[i]);
  return first;
}

int32_t MastOutputBuilder::setMaxMembers(const std::vector<std::string>& records) {
  const int32_t first = block(records);
  file_.put(2, kMaxForcesFirstByte - 80, Bytes().i32(first).i32(first + static_cast<int32_t>(records.size()) - 1));
  return first;
}

int32_t MastOutputBuilder::setMaxAntennas(const std::vector<std::string>& records) {
  const int32_t first = block(records);
  file_.put(2, kMaxAntennaFirstByte - 80, Bytes().i32(first).i32(first + static_cast<int32_t>(records.size()) - 1));
  return first;
}

int32_t MastOutputBuilder::setMaxFoundation(std::string_view record) {
  const int32_t n = file_.appendRaw(record);
  file_.set<int32_t>(2, kMaxFoundLoadsByte - 80, n);
  return n;
}

int32_t MastOutputBuilder::setRatioBlock(int kind, const std::vector<std::string>& records) {
  const int32_t first = block(records);
  const int32_t byte = kRatioBlocksByte + 8 * (kind - 1);
  file_.put(byte / 80 + 1, byte % 80, Bytes().i32(first).i32(first + static_cast<int32_t>(records.size()) - 1));
  return first;
}

std::string MastOutputBuilder::maxMemberRecord(const std::array<float, 15>& values,
                                               const std::array<char, 14>& markers) {
  Bytes b;
  b.zeros(4);
  for (float v : values) b.f32(v);
  return b.raw(markers.data(), markers.size()).zeros(2).str();
}

std::string MastOutputBuilder::maxAntennaRecord(std::string_view id, const std::array<float, 6>& values,
                                                const std::array<char, 4>& markers) {
  Bytes b;
  b.text(id, 18);
  for (float v : values) b.f32(v);
  return b.raw(markers.data(), markers.size()).zeros(34).str();
}

std::string MastOutputBuilder::maxFoundationRecord(const std::array<float, 16>& values,
                                                   const std::array<char, 14>& markers) {
  Bytes b;
  for (float v : values) b.f32(v);
  return b.raw(markers.data(), markers.size()).zeros(2).str();
}

std::string MastOutputBuilder::ratioRecord(int32_t flag, const std::array<float, 8>& values) {
  Bytes b;
  b.i32(flag);
  for (float v : values) b.f32(v);
  return b.zeros(44).str();
}

}  // namespace selrix_test

/*
 * Decodes fields of the object file by working out absolute byte offsets and reading little-endian
 * integers and floats there. An object number leads through the directory to its name record,
 * whose fields give the first records of the formula and connection chains; a chain is then
 * followed through the link stored in its records. Nothing is kept between calls except the
 * stream's own position and error flags, which readAt sets afresh for its reads.
 */
#include "object_file_reader.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <cstring>

namespace {

constexpr int32_t kRecordSize = 80;

// Reads bytes at a file offset; short of the end is error 62 (input past end of file).
void readAt(std::istream& file, int64_t offset, char* out, size_t count) {
  // A stream that has hit its end keeps its error flags, and a read on it would fail at once, so
  // the flags go before the seek. They are cleared again before the throw, which leaves the stream
  // usable for a caller that catches the error.
  file.clear();
  file.seekg(offset);
  file.read(out, static_cast<std::streamsize>(count));
  if (!file || file.gcount() != static_cast<std::streamsize>(count)) {
    file.clear();
    throw VB::Error(62);
  }
}

// Record 1 starts at byte 0 and record 3 at byte 160. The product is taken in 64 bits so that a
// large record number cannot overflow it.
int64_t recordOffset(int32_t record) { return (int64_t(record) - 1) * kRecordSize; }

int32_t readInt32(std::istream& file, int64_t offset) {
  unsigned char b[4];
  readAt(file, offset, reinterpret_cast<char*>(b), 4);
  // The lowest byte comes first whatever the host's byte order. The bytes are unsigned so that one
  // above 127 is not sign-extended over the others.
  return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                              uint32_t(b[3]) << 24);
}

int16_t readInt16(std::istream& file, int64_t offset) {
  unsigned char b[2];
  readAt(file, offset, reinterpret_cast<char*>(b), 2);
  return static_cast<int16_t>(uint16_t(b[0]) | uint16_t(b[1]) << 8);
}

float readSingle(std::istream& file, int64_t offset) {
  const auto bits = static_cast<uint32_t>(readInt32(file, offset));
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string readText(std::istream& file, int64_t offset, size_t width) {
  std::string text(width, '\0');
  readAt(file, offset, text.data(), width);
  return FileFunctions::CleanString(text, true);
}

// The link to the next record stands in bytes 4 to 7, ahead of the data that starts at byte 8; a
// link of 0 or less ends the chain.
int32_t forwardLink(std::istream& file, int32_t record) {
  return readInt32(file, recordOffset(record) + 4);
}

// The records of a chain, in order.
std::vector<int32_t> chainRecords(std::istream& file, int32_t first) {
  std::vector<int32_t> records;
  if (first <= 0) return records;
  file.clear();
  file.seekg(0, std::ios::end);
  // The division drops an incomplete record at the end, so 830 bytes count as 10 records.
  const int64_t recordCount = static_cast<int64_t>(file.tellg()) / kRecordSize;
  for (int32_t r = first; r > 0; r = forwardLink(file, r)) {
    // A chain longer than the file has records would visit one twice: a damaged file.
    if (static_cast<int64_t>(records.size()) >= recordCount) throw VB::Error(5);
    records.push_back(r);
  }
  return records;
}

struct NameRecord {
  int32_t record = 0;
  int32_t firstFormula = 0;
  int32_t firstConnection = 0;
};

NameRecord nameRecordOf(std::istream& file, int32_t object) {
  NameRecord n;
  n.record = BinFileModule::GetObjRecord(file, object);
  if (n.record > 0) {
    // The chain starts stand behind the 20-byte name. Without a name record both stay 0, which
    // chainRecords takes as an empty chain.
    n.firstFormula = readInt32(file, recordOffset(n.record) + 20);
    n.firstConnection = readInt32(file, recordOffset(n.record) + 28);
  }
  return n;
}

}  // namespace

namespace BinFileModule {

int32_t GetObjCount(std::istream& file) { return readInt32(file, 84); }

int16_t GetObjRecord(std::istream& file, int32_t object) {
  // The entries are four bytes each and run on across record borders: object 1 is at byte 160,
  // object 21 at byte 240, the start of record 4.
  return VB::CInt(static_cast<double>(readInt32(file, 160 + 4 * (int64_t(object) - 1))));
}

float GetRecordSingle(std::istream& file, int32_t record, int32_t bytePosition) {
  return readSingle(file, recordOffset(record) + bytePosition - 1);
}

int16_t CountChainRecords(std::istream& file, int32_t first, int32_t /*last*/) {
  return VB::CInt(static_cast<double>(chainRecords(file, first).size()));
}

}  // namespace BinFileModule

int32_t ObjProps::getobjNumber(std::istream& file, std::string_view name) const {
  const std::string wanted = VB::UCase(name);
  const int32_t count = BinFileModule::GetObjCount(file);
  // Each step reads a directory entry and a name from the file. An empty wanted name matches the
  // first object whose name comes back empty, which includes one without a name record.
  for (int32_t k = 1; k <= count; ++k)
    if (VB::UCase(getObjName(file, k)) == wanted) return k;
  return 0;
}

std::string ObjProps::getObjName(std::istream& file, int32_t object) const {
  const int16_t record = BinFileModule::GetObjRecord(file, object);
  return record > 0 ? readText(file, recordOffset(record), 20) : std::string();
}

std::vector<float> ObjProps::getObjValues(std::istream& file, int32_t object) const {
  const int16_t record = BinFileModule::GetObjRecord(file, object);
  std::vector<float> values(21, 0.0f);
  if (record <= 0) return values;
  // The values record is the one right after the name record. Its byte positions run 1, 5, up to
  // 77 and fill all 80 bytes; element 20 is not touched and stays 0.
  for (int i = 0; i < 20; ++i)
    values[i] = BinFileModule::GetRecordSingle(file, record + 1, 4 * i + 1);
  return values;
}

std::vector<std::string> ObjProps::getObjFormulas(std::istream& file, int32_t object) const {
  // Object 0 would address the four bytes ahead of the directory, so such numbers are turned away
  // before any read.
  if (object < 1) return {};
  const NameRecord n = nameRecordOf(file, object);
  if (n.record <= 0) return {};
  std::vector<std::string> formulas;
  for (int32_t r : chainRecords(file, n.firstFormula)) {
    // Three texts of 24 bytes start at 8, 32 and 56 and end exactly at the record's 80 bytes.
    const int64_t at = recordOffset(r);
    formulas.push_back(readText(file, at + 8, 24) + "," + readText(file, at + 32, 24) + "," +
                       readText(file, at + 56, 24));
  }
  formulas.emplace_back();
  return formulas;
}

std::vector<int16_t> ObjProps::getObjConnections(std::istream& file, int32_t object) const {
  if (object < 1) return {};
  const NameRecord n = nameRecordOf(file, object);
  if (n.record <= 0) return {};
  std::vector<int16_t> connections;
  // Thirty-six two-byte values fill bytes 8 to 79, so a chain of two records gives 73 elements
  // with the closing 0.
  for (int32_t r : chainRecords(file, n.firstConnection))
    for (int i = 0; i < 36; ++i) connections.push_back(readInt16(file, recordOffset(r) + 8 + 2 * i));
  connections.push_back(0);
  return connections;
}

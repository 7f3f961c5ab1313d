#include "refdb/database_builder.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace refdb {

namespace {

bool metric(char units) { return std::toupper(static_cast<unsigned char>(units)) == 'M'; }

// One slot under construction: fields written at their byte offsets.
class Slot {
public:
  Slot() : bytes_(kSlotSize, '\0') {}
  template <class T> Slot& put(size_t at, T value) {
    std::memcpy(bytes_.data() + at, &value, sizeof value);
    return *this;
  }
  Slot& text(size_t at, const std::string& s, size_t width, char pad, const char* what) {
    if (s.size() > width) throw std::invalid_argument(std::string(what) + " longer than " + std::to_string(width) + ": " + s);
    bytes_.replace(at, width, s + std::string(width - s.size(), pad));
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

private:
  std::string bytes_;
};

// The guy record's fields at their offsets in the slot, the six blanks last.
using g_structures::GuyDBRecord;
static_assert(offsetof(GuyDBRecord, Db_Guy_diam) == 6 && offsetof(GuyDBRecord, Db_Guy_strength) == 10 &&
              offsetof(GuyDBRecord, Db_Guy_weight) == 14 && offsetof(GuyDBRecord, Db_Guy_area) == 18 &&
              offsetof(GuyDBRecord, Db_Guy_emod) == 22 && offsetof(GuyDBRecord, Db_Guy_prestr_emod) == 26 &&
              offsetof(GuyDBRecord, Db_Guy_thexp) == 30 && offsetof(GuyDBRecord, blanks) == 34 &&
              sizeof(GuyDBRecord) == kSlotSize);

constexpr int32_t kGuySheetState = 0;  // the sheet as saved: no change since

void padded(char* field, size_t width, std::string_view text) {
  std::memset(field, ' ', width);
  std::memcpy(field, text.data(), std::min(width, text.size()));
}

}  // namespace

const char* txLineFileName(char units) { return metric(units) ? "TxLineM.db" : "TxLineI.db"; }
const char* guyFileName(char units) { return metric(units) ? "GuyinfoM.db" : "GuyinfoI.db"; }

g_structures::TxLineDBRecord txLineRecord(const TxLineEntry& e) {
  // The factory files end a one-letter kind code at a zero byte; readers stop there as at a blank.
  const std::string bytes = Slot()
                                .text(0, e.kind, 2, '\0', "kind code")
                                .put(2, e.size)
                                .put(6, e.dv)
                                .put(10, e.dh)
                                .put(14, e.weight)
                                .put(18, e.shape)
                                .text(22, e.name, 10, ' ', "line name")
                                .bytes();
  g_structures::TxLineDBRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  return r;
}

std::string encodeTxLineRecords(std::span<const g_structures::TxLineDBRecord> records) {
  if (records.empty()) return {};
  std::string file = Slot().put(0, kTxLineWrittenMark).bytes();
  file.reserve(kSlotSize * records.size() + kTxLineLastSlot);
  for (const g_structures::TxLineDBRecord& r : records) file.append(reinterpret_cast<const char*>(&r), sizeof r);
  file.resize(file.size() - (kSlotSize - kTxLineLastSlot));
  return file;
}

std::string encodeTxLineDatabase(std::span<const TxLineEntry> entries) {
  std::vector<g_structures::TxLineDBRecord> records;
  records.reserve(entries.size());
  for (const TxLineEntry& e : entries) records.push_back(txLineRecord(e));
  return encodeTxLineRecords(records);
}

TxLineFile decodeTxLineRecords(std::string_view bytes) {
  TxLineFile file;
  if (bytes.size() >= sizeof file.mark) std::memcpy(&file.mark, bytes.data(), sizeof file.mark);
  for (size_t at = kSlotSize; at + 1 < bytes.size(); at += kSlotSize) {
    g_structures::TxLineDBRecord r{};
    std::memcpy(&r, bytes.data() + at, std::min(sizeof r, bytes.size() - at));
    file.records.push_back(r);
  }
  return file;
}

g_structures::GuyDBRecord guyRecord(const GuyEntry& e) {
  g_structures::GuyDBRecord r{};
  padded(r.Db_Guy_type, sizeof r.Db_Guy_type, e.type);
  r.Db_Guy_diam = e.diameter;
  r.Db_Guy_strength = e.strength;
  r.Db_Guy_weight = e.weight;
  r.Db_Guy_area = e.area;
  r.Db_Guy_emod = e.modulus;
  r.Db_Guy_prestr_emod = e.prestretchedModulus;
  r.Db_Guy_thexp = e.thermal;
  std::memset(r.blanks, ' ', sizeof r.blanks);
  return r;
}

std::string encodeGuyRecords(std::span<const g_structures::GuyDBRecord> records) {
  if (records.empty()) return {};
  std::string file = Slot().put(0, kGuySheetState).bytes();
  file.reserve(kSlotSize * (records.size() + 1));
  for (g_structures::GuyDBRecord r : records) {
    std::memset(r.blanks, ' ', sizeof r.blanks);
    file.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return file;
}

std::string encodeGuyDatabase(std::span<const GuyEntry> entries) {
  std::vector<g_structures::GuyDBRecord> records;
  records.reserve(entries.size());
  for (const GuyEntry& e : entries) records.push_back(guyRecord(e));
  return encodeGuyRecords(records);
}

std::vector<g_structures::GuyDBRecord> decodeGuyRecords(std::string_view bytes) {
  std::vector<g_structures::GuyDBRecord> records;
  if (bytes.size() < 2 * kSlotSize) return records;  // no whole record after the header
  records.resize(bytes.size() / kSlotSize - 1);
  std::memcpy(records.data(), bytes.data() + kSlotSize, records.size() * sizeof(g_structures::GuyDBRecord));
  return records;
}

bool saveDatabase(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  const std::string partial = path + ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(partial, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(partial, path, ec);
  if (!ec) return true;
  fs::remove(partial, ec);
  return false;
}

}  // namespace refdb

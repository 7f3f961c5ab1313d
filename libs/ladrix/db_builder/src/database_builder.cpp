#include "refdb/database_builder.h"

#include <cctype>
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
  Slot& fill(size_t at, size_t n, char c) {
    bytes_.replace(at, n, std::string(n, c));
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

private:
  std::string bytes_;
};

template <class Entry, class Encode> std::string encode(std::span<const Entry> entries, Encode&& encodeOne) {
  std::string file = Slot().put<int32_t>(0, static_cast<int32_t>(entries.size())).bytes();
  for (const Entry& e : entries) file += encodeOne(e).bytes();
  return file;
}

}  // namespace

const char* txLineFileName(char units) { return metric(units) ? "TxLineM.db" : "TxLineI.db"; }
const char* guyFileName(char units) { return metric(units) ? "GuyinfoM.db" : "GuyinfoI.db"; }

std::string encodeTxLineDatabase(std::span<const TxLineEntry> entries) {
  return encode(entries, [](const TxLineEntry& e) {
    Slot s;
    s.text(0, e.kind, 2, '\0', "kind code");
    s.put(2, e.size).put(6, e.dv).put(10, e.dh).put(14, e.weight).put(18, e.shape);
    s.text(22, e.name, 10, ' ', "line name");
    return s;
  });
}

std::string encodeGuyDatabase(std::span<const GuyEntry> entries) {
  return encode(entries, [](const GuyEntry& e) {
    Slot s;
    s.text(0, e.type, 6, ' ', "guy type");
    s.put(6, e.diameter).put(10, e.strength).put(14, e.weight).put(18, e.area);
    s.put(22, e.modulus).put(26, e.prestretchedModulus).put(30, e.thermal);
    s.fill(34, 6, ' ');
    return s;
  });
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

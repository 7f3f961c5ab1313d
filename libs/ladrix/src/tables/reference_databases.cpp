// Look-ups in the transmission-line and guy databases, and the references a line type may hold
// instead of a database name (materials, projected areas, clusters of the file).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>

#include "table_pattern.h"

using g_structures::GuyDBRecord;
using g_structures::TxLineDBRecord;

namespace {

// The bytes of a slot that make it a record: a transmission-line file ends with its last name, before
// the slot's reserved bytes; a guy slot is whole.
template <class Rec> constexpr size_t recordBytes() { return sizeof(Rec); }
template <> constexpr size_t recordBytes<TxLineDBRecord>() { return offsetof(TxLineDBRecord, zeros); }

// Record k (from 1, behind the header slot) into rec: true when the file holds the record. A record the
// file ends inside keeps its bytes that were read; the others keep what rec held.
template <class Rec> bool readDbRecord(const ladrix::ReferenceDatabase& db, int32_t k, Rec& rec) {
  static_assert(sizeof(Rec) == 40);
  const size_t at = static_cast<size_t>(k) * sizeof rec;
  if (k < 0 || at >= db.bytes().size()) return false;
  const size_t n = std::min(sizeof rec, db.bytes().size() - at);
  std::memcpy(&rec, db.bytes().data() + at, n);
  return n >= recordBytes<Rec>();
}

// The line name runs from its field up to the first zero byte of the slot.
std::string lineName(const TxLineDBRecord& r) {
  const char* name = reinterpret_cast<const char*>(&r) + offsetof(TxLineDBRecord, name);
  return std::string(name, strnlen(name, sizeof r - offsetof(TxLineDBRecord, name)));
}

std::string kindCode(const TxLineDBRecord& r) { return std::string(r.kind, strnlen(r.kind, sizeof r.kind)); }

// A record's dimensions, either standing in for the other when it is 0.
void takeDimensions(const TxLineDBRecord& r, float& DV, float& DH, float& weight) {
  DV = r.DV;
  DH = r.DH;
  if (DV == 0) DV = DH;
  if (DH == 0) DH = DV;
  weight = r.weight;
}

bool isMaterialReference(const std::string& letters) { return letters == "#" || letters == "#MT"; }

}  // namespace

template <class T>
bool CLadrix::ParseNumber(T& out, const std::string& text, std::ios_base& (*manip)(std::ios_base&)) {
  std::istringstream in(text);
  T value{};
  in >> manip >> value;
  if (in.fail() || in.bad()) return false;
  out = value;
  return true;
}

int32_t CLadrix::MatRefNameParser(const char* text, std::string& letters, std::string& digits) {
  const std::string t = text ? text : "";
  for (const char c : t) {
    if ((c >= 'A' && c <= 'Z') || c == '#') letters += c;
    else if ((c >= '0' && c <= '9') || c == '.') digits += c;
  }
  return 0;
}

bool CLadrix::CompTypes(std::string a, std::string b) {
  a.resize(std::strlen(a.c_str()));
  b.resize(std::strlen(b.c_str()));
  const std::string reversed(a.rbegin(), a.rend());
  return b.compare(0, a.size(), a) == 0 || b.compare(0, a.size(), reversed) == 0;
}

int32_t CLadrix::ifind(const std::vector<float>& sizes, int32_t count, float x, float tol) {
  const float lo = 1 - tol, hi = 1 + tol;
  count = std::min(count, static_cast<int32_t>(sizes.size()));
  if (count <= 0 || lo * sizes[0] > x) return -1;
  for (int32_t i = 0; i < count; ++i) {
    const float size = sizes[static_cast<size_t>(i)];
    if (lo * size <= x && x < hi * size) return i;
    if (x < size) return -i;
  }
  return -1;
}

int32_t CLadrix::ReadTxDB(const char* name, int16_t& shape, int16_t& reference, float& DV, float& DH,
                          float& weight) {
  if (SetTxDBDir(m_dbDir.c_str()) < 0) return -2;
  // The name field holds 12 characters and a NUL: a longer name is cut, never copied past it.
  char copy[13] = {};
  if (name) std::memcpy(copy, name, strnlen(name, 12));
  for (char& c : copy) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string letters, digits;
  MatRefNameParser(copy, letters, digits);

  auto materialReference = [&] {
    if (!ParseNumber(reference, digits, std::dec)) return -1;
    int32_t position = 0;
    const int32_t code = MatTypeIndex(reference, position, true);
    if (code != 0) return -1;
    reference = static_cast<int16_t>(position);
    return 0;
  };

  if (isMaterialReference(letters)) return materialReference();
  // A projected area is given by the row itself: nothing to look up.
  if (letters == "#PA") return 0;
  if (letters != "#C") return lookUpTxLine(copy, letters, digits, shape, DV, DH, weight);

  ParseNumber(reference, digits, std::dec);
  const int32_t found =
      guarded("ReadTxDB", [&] { return FindClusterName(reference, Get_NextAvilable_RecInPLM(), copy); });
  // A cluster's type is looked up as a typed name is.
  for (char& c : copy) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  reference = 0;
  if (found != 2) return -3;
  letters.clear();
  digits.clear();
  MatRefNameParser(copy, letters, digits);
  return isMaterialReference(letters) ? materialReference()
                                      : lookUpTxLine(copy, letters, digits, shape, DV, DH, weight);
}

int32_t CLadrix::lookUpTxLine(const char* copy, const std::string& letters, const std::string& digits,
                              int16_t& shape, float& DV, float& DH, float& weight) {
  const char marker = letters.size() >= 3 ? letters[2] : '\0';
  auto ofKind = [&](const char* kind) { return CompTypes(letters, kind); };
  const bool ewOrWr = ofKind("EW") || ofKind("WR");
  float x = 0;
  ParseNumber(x, digits, std::dec);
  if (!ewOrWr && m_fileUnits[0] == 'M' && marker != 'I') x = static_cast<float>(x * 0.03937008);

  // By name: the first record whose name holds the text near its start.
  const std::string key = copy;
  TxLineDBRecord rec{};
  auto named = [&] {
    const std::string recordName = lineName(rec);
    const size_t pos = recordName.find(key);
    return pos != std::string::npos && pos < key.size();
  };
  bool complete = readDbRecord(m_txDb, 1, rec);
  bool found = named();
  for (int32_t k = 2; !found && complete; ++k) {
    complete = readDbRecord(m_txDb, k, rec);
    found = complete && named();
  }
  if (found) {
    takeDimensions(rec, DV, DH, weight);
    return 0;
  }

  // By kind and size: the run of records of the text's kind, in increasing size.
  int32_t k = 1;
  if (!readDbRecord(m_txDb, k, rec)) {
    shape = static_cast<int16_t>(rec.shape + 1);
    return -4;
  }
  while (!CompTypes(letters, kindCode(rec))) {
    if (!readDbRecord(m_txDb, ++k, rec)) return -1;
  }
  shape = static_cast<int16_t>(rec.shape + 1);
  if (!ewOrWr && m_dbUnits[0] != 'I' && marker == 'I') x = static_cast<float>(x * 25.4);
  std::vector<TxLineDBRecord> run{rec};
  while (readDbRecord(m_txDb, k + static_cast<int32_t>(run.size()), rec) && CompTypes(letters, kindCode(rec)))
    run.push_back(rec);
  std::vector<float> sizes;
  for (const auto& r : run) sizes.push_back(float{r.size});

  const int32_t index = ifind(sizes, static_cast<int32_t>(sizes.size()), x, ofKind("EW") ? 0.01f : 0.02f);
  if (index >= 0) {
    takeDimensions(run[static_cast<size_t>(index)], DV, DH, weight);
    return 0;
  }
  if (ewOrWr || index == -1) return -4;
  const TxLineDBRecord& below = run[static_cast<size_t>(-index - 1)];
  const TxLineDBRecord& above = run[static_cast<size_t>(-index)];
  const float t = (x - below.size) / (above.size - below.size);
  auto between = [t](float a, float b) { return a + (b - a) * t; };
  weight = between(below.weight, above.weight);
  if (ofKind("WC") || ofKind("RC")) {
    DV = DH = x;
  } else {
    DH = between(below.DH, above.DH);
    DV = between(below.DV, above.DV);
  }
  return 0;
}

int32_t CLadrix::ReadGuyDB(const char* type, float diameter, float& strength, float& weight, float& area,
                           float& modulus, float& thermal, bool& typeFound, bool& diameterMatched) {
  if (SetGuyDBDir(m_dbDir.c_str()) < 0) return -3;
  const std::string key = type ? type : "";
  typeFound = false;
  auto ofType = [&](const GuyDBRecord& r) {
    return key.size() <= sizeof r.Db_Guy_type && std::memcmp(r.Db_Guy_type, key.data(), key.size()) == 0;
  };
  GuyDBRecord current{};
  int32_t k = 1;
  bool complete = readDbRecord(m_guyDb, k, current);
  while (complete && !ofType(current)) complete = readDbRecord(m_guyDb, ++k, current);
  if (!complete) return 2;

  // Walk the type's diameters with the record before (previous) and the record at hand (current).
  GuyDBRecord previous = current;
  typeFound = true;
  diameterMatched = false;
  for (;;) {
    if (std::fabs(current.Db_Guy_diam - diameter) < 0.01f) {
      previous = current;
      break;
    }
    if (previous.Db_Guy_diam < diameter && diameter < current.Db_Guy_diam) {
      break;
    }
    previous = current;
    // The walk ends with the type: a diameter beyond its last one matches nothing.
    if (!readDbRecord(m_guyDb, ++k, current) || !ofType(current)) return 2;
  }
  diameterMatched = true;

  if (current.Db_Guy_diam > 0) {
    const float g = previous.Db_Guy_diam == current.Db_Guy_diam
                        ? 1.0f
                        : (diameter - previous.Db_Guy_diam) / (current.Db_Guy_diam - previous.Db_Guy_diam);
    auto between = [g](float a, float b) { return a + g * (b - a); };
    strength = between(previous.Db_Guy_strength, current.Db_Guy_strength);
    weight = between(previous.Db_Guy_weight, current.Db_Guy_weight);
    area = between(previous.Db_Guy_area, current.Db_Guy_area);
    modulus = static_cast<float>(previous.Db_Guy_prestr_emod) +
              g * static_cast<float>(int64_t{current.Db_Guy_prestr_emod} - previous.Db_Guy_prestr_emod);
    thermal = between(previous.Db_Guy_thexp, current.Db_Guy_thexp);
  }
  return 0;
}

int32_t CLadrix::FindGuyInDB(const char* type, float diameter) {
  float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
  bool typeFound = false, diameterMatched = false;
  ReadGuyDB(type, diameter, strength, weight, area, modulus, thermal, typeFound, diameterMatched);
  return typeFound && diameterMatched ? 0 : -1;
}

template <class LookUp> int32_t CLadrix::withDbUnits(char units, LookUp&& lookUp) {
  struct Restore {
    char& letter;
    char kept;
    ~Restore() { letter = kept; }
  } restore{m_dbUnits[0], m_dbUnits[0]};
  m_dbUnits[0] = std::toupper(static_cast<unsigned char>(units)) == 'M' ? 'M' : 'I';
  return lookUp();
}

int32_t CLadrix::ReadTxDBOfUnits(char units, const char* name, int16_t& shape, int16_t& reference, float& DV,
                                 float& DH, float& weight) {
  return withDbUnits(units, [&] { return ReadTxDB(name, shape, reference, DV, DH, weight); });
}

int32_t CLadrix::GetGuyInfoOfUnits(char units, const char* type, float diameter, float& strength, float& weight,
                                   float& area, float& modulus, float& thermal) {
  bool typeFound = false, diameterMatched = false;
  return withDbUnits(units, [&] {
    return ReadGuyDB(type, diameter, strength, weight, area, modulus, thermal, typeFound, diameterMatched);
  });
}

int32_t CLadrix::FindGuyInDBOfUnits(char units, const char* type, float diameter) {
  return withDbUnits(units, [&] { return FindGuyInDB(type, diameter); });
}

int32_t CLadrix::admitRow(const ladrix::TableSpec& spec, ladrix::Checks checks) {
  int32_t code = ladrix::writerRefusal(spec, m_constructorCode, m_oldMaterial, m_refuse);
  if (code != 0) {
    log("Return - ", code);
    return code;
  }
  return refusalByChecks(spec.title, checks);
}

int32_t CLadrix::lookUpRefusal(int32_t code) {
  if (code >= 0 || !m_refuse) return 0;
  log("Return - ", code);
  return code;
}

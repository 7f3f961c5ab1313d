// The table-header file as the range checks read it: find a table by its title, load its two limit
// lists, check a row's values against them. The file is held in memory and every read is bounded by it.

#include <algorithm>
#include <cstring>
#include <sstream>

#include "table_pattern.h"

namespace {

constexpr uint8_t kTextEnd = 0x20;
constexpr int32_t kSearchedEntries = 79;

struct HedEnd {};  // a read ran past the end of the header file

class HedCursor {
public:
  HedCursor(const std::string& bytes, int64_t pos) : bytes_(bytes), pos_(pos) {}
  uint8_t byte() {
    if (pos_ < 0 || pos_ >= static_cast<int64_t>(bytes_.size())) throw HedEnd{};
    return static_cast<uint8_t>(bytes_[static_cast<size_t>(pos_++)]);
  }
  std::string take(size_t n) {
    if (pos_ < 0 || pos_ + static_cast<int64_t>(n) > static_cast<int64_t>(bytes_.size())) throw HedEnd{};
    std::string s = bytes_.substr(static_cast<size_t>(pos_), n);
    pos_ += static_cast<int64_t>(n);
    return s;
  }
  void skip(size_t n) { take(n); }

private:
  const std::string& bytes_;
  int64_t pos_;
};

int16_t indexEntry(const std::string& bytes, int32_t table) {
  HedCursor c(bytes, 2 * static_cast<int64_t>(table - 1));
  const uint8_t lo = c.byte(), hi = c.byte();
  return static_cast<int16_t>(lo | (hi << 8));
}

// The entry of table t, positioned behind its column kinds; h1 and h2 are its two line counts.
HedCursor entryBody(const std::string& bytes, int16_t block, uint8_t& number, uint8_t& h1, uint8_t& h2) {
  HedCursor c(bytes, (static_cast<int64_t>(block) - 1) * 40);
  number = c.byte();
  h1 = c.byte();
  h2 = c.byte();
  c.skip(c.byte());
  return c;
}

template <class T> std::string numberText(T v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// A limit text read as a number of the limit's kind; false when it does not read as one.
template <class T> bool readLimit(const std::string& text, T& value) {
  // One reader serves every limit: making and imbuing a stream costs several times the read.
  thread_local std::istringstream in = [] {
    std::istringstream reader;
    reader.imbue(std::locale::classic());
    return reader;
  }();
  in.clear();
  in.str(text);
  value = 0;
  if (!(in >> value)) {
    value = 0;
    return false;
  }
  return true;
}

}  // namespace

CLadrix::HedSearch CLadrix::searchHed(std::string_view name) const {
  HedSearch s;
  try {
    for (int32_t t = 1; t <= kSearchedEntries; ++t) {
      const int16_t block = indexEntry(m_hedBytes, t);
      if (block <= 0) continue;
      uint8_t number = 0, h1 = 0, h2 = 0;
      HedCursor c = entryBody(m_hedBytes, block, number, h1, h2);
      // The title: the first line's runs joined by single spaces.
      std::string title;
      for (uint8_t skip = c.byte(); skip != kTextEnd; skip = c.byte()) {
        if (!title.empty()) title += ' ';
        title += c.take(c.byte());
      }
      s.numberSet = true;
      if (title.compare(0, name.size(), name) == 0 && title.size() >= name.size()) {
        s.outcome = HedSearch::Outcome::Found;
        s.number = number;
        s.title = std::move(title);
        return s;
      }
      s.number = -111;
    }
  } catch (const HedEnd&) {
    s.outcome = HedSearch::Outcome::FileEnds;
  }
  return s;
}

int32_t CLadrix::FindTableNumHed(std::string_view name, int32_t& tableNumber) {
  log("FindTableNumHed : ", name);
  if (!m_lastHedSearch || m_lastHedSearch->first != name) {
    auto found = m_hedSearches.find(name);
    if (found == m_hedSearches.end()) found = m_hedSearches.emplace(std::string(name), searchHed(name)).first;
    m_lastHedSearch = &*found;  // an unordered map's entries stay where they are as it grows
  }
  const HedSearch& s = m_lastHedSearch->second;
  if (s.numberSet) tableNumber = s.number;
  switch (s.outcome) {
    case HedSearch::Outcome::Found:
      log("CurrentTableName = ", s.title, ", TableNum = ", tableNumber);
      return 0;
    case HedSearch::Outcome::FileEnds:
      log("FindTableNumHed : header file ends inside an entry");
      return -2;
    case HedSearch::Outcome::NotFound:
      break;
  }
  log("FindTableNumHed : ", name, " not found, TableNum = ", tableNumber);
  return 0;
}

int32_t CLadrix::ReadHeadFile(int32_t tableNumber) {
  if (m_limits && tableNumber == m_currentHedTable) return 0;  // the next row of the same table
  m_currentHedTable = tableNumber;
  const auto [kept, fresh] = m_tableLimits.try_emplace(tableNumber);
  m_limits = &kept->second;  // an unordered map's entries stay where they are as it grows
  if (!fresh) return 0;
  try {
    if (tableNumber < 1 || tableNumber > 80) return 0;
    const int16_t block = indexEntry(m_hedBytes, tableNumber);
    uint8_t number = 0, h1 = 0, h2 = 0;
    HedCursor c = entryBody(m_hedBytes, block, number, h1, h2);
    for (int lines = h1 + h2; lines > 0;)
      if (c.byte() == kTextEnd) --lines;
    // The data format: space count, then character count and characters, until an end byte.
    c.byte();
    do c.skip(c.byte());
    while (c.byte() != kTextEnd);
    c.byte();
    const std::string largest = c.take(c.byte());
    c.skip(2);
    const std::string smallest = c.take(c.byte());
    TokenizeString(largest, ",", m_limits->largest);
    TokenizeString(smallest, ",", m_limits->smallest);
  } catch (const HedEnd&) {
    // A damaged entry leaves no limits: every check of the table then reports unreadable limits.
    log("ReadHeadFile : header file ends inside table ", tableNumber);
    m_limits->largest.clear();
    m_limits->smallest.clear();
  }
  return 0;
}

void CLadrix::TokenizeString(const std::string& source, const std::string& separators,
                             std::vector<std::string>& tokens) {
  tokens.clear();
  const std::string text = !source.empty() && source[0] == ',' ? " " + source : source;
  for (size_t start = text.find_first_not_of(separators); start != std::string::npos;) {
    const size_t end = text.find_first_of(separators, start);
    tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
  }
}

template <class T, class Table> auto& limitsOfKind(Table& table) {
  if constexpr (std::is_same_v<T, float>)
    return table.real;
  else
    return table.integer;
}

// Every check of a row looks its field's limits up: a field read before is found at its own slot
// (a field past the lists reads slot 0, which no such field reaches here), the rest out of line.
template <class T> const CLadrix::LimitPair<T>& CLadrix::limitsOf(int32_t field) {
  if (m_limits) {
    const auto& read = limitsOfKind<T>(*m_limits);
    const auto slot = static_cast<size_t>(field);
    if (field >= 1 && slot < read.size() && read[slot]) return *read[slot];
  }
  return limitsAtSlot<T>(field);
}

template <class T> const CLadrix::LimitPair<T>& CLadrix::limitsAtSlot(int32_t field) {
  TableLimits& table = m_limits ? *m_limits : m_tableLimits[0];
  // A field without an entry in the lists reads as no limit; they all share slot 0.
  const size_t slot = field >= 1 && static_cast<size_t>(field) <= std::max(table.largest.size(), table.smallest.size())
                          ? static_cast<size_t>(field)
                          : 0;
  const auto& read = limitsOfKind<T>(table);
  if (slot < read.size() && read[slot]) return *read[slot];
  return readLimits<T>(table, slot, field);
}

template <class T>
const CLadrix::LimitPair<T>& CLadrix::readLimits(TableLimits& table, size_t slot, int32_t field) {
  auto& read = limitsOfKind<T>(table);
  const auto entry = [field](const std::vector<std::string>& list) {
    return field >= 1 && static_cast<size_t>(field) <= list.size() ? list[static_cast<size_t>(field - 1)]
                                                                     : std::string();
  };
  if (read.size() <= slot) read.resize(slot + 1);
  LimitPair<T> l;
  const bool lowRead = readLimit(entry(table.smallest), l.lowest);
  const bool highRead = readLimit(entry(table.largest), l.highest);  // both, always
  l.readable = lowRead && highRead;
  read[slot] = l;
  return *read[slot];
}

template <class Value, class T> int32_t CLadrix::judgeRange(Value value, const LimitPair<T>& l, int32_t field) {
  int32_t code = 0;
  if (static_cast<double>(value) < static_cast<double>(l.lowest) ||
      static_cast<double>(value) > static_cast<double>(l.highest))
    code = -(99 + field);
  else if (!l.readable)
    code = -35;
  if (code < 0) [[unlikely]]
    refuseRange(code, value, l);
  return code;
}

template <class Value, class T> void CLadrix::refuseRange(int32_t code, Value value, const LimitPair<T>& l) {
  rangeRefused(code, numberText(+value), numberText(l.lowest), numberText(l.highest));
}

template <class Value> int32_t CLadrix::rangeCheck(Value value, int32_t limitKind, int32_t field) {
  int32_t code = 0;
  if (limitKind == 2)
    code = judgeRange(value, limitsOf<float>(field), field);
  else if (limitKind == 3)
    code = judgeRange(value, limitsOf<int32_t>(field), field);
  else
    rangeRefused(code = -35, numberText(+value), "", "");
  m_lastRangeCode = code;
  if (code == 0) m_lastErrorText.clear();
  return m_writeCode;
}

void CLadrix::rangeRefused(int32_t code, const std::string& value, const std::string& lower, const std::string& upper) {
  log("Rangecheck ErrorCode=", code);
  m_writeCode = code;
  m_lastErrorText =
      "The value = " + value + " is out of range, where Min. value = " + lower + " and Max. value = " + upper;
  log("error = ", m_lastErrorText);
  m_errors.emplace_back(m_lastErrorText, code);
}

int32_t CLadrix::RangeCheck(const float* value, int32_t limitKind, int32_t field) {
  return rangeCheck(*value, limitKind, field);
}
int32_t CLadrix::RangeCheck(const int32_t* value, int32_t limitKind, int32_t field) {
  return rangeCheck(*value, limitKind, field);
}
int32_t CLadrix::RangeCheck(const int16_t* value, int32_t limitKind, int32_t field) {
  return rangeCheck(*value, limitKind, field);
}

int32_t CLadrix::validateRow(const char* title, std::initializer_list<ladrix::Check> checks) {
  m_writeCode = 0;
  int32_t tableNumber = 0;
  if (FindTableNumHed(title, tableNumber) < 0 || tableNumber < 1) {
    m_writeCode = -48;
    return m_writeCode;
  }
  ReadHeadFile(tableNumber);
  for (const auto& c : checks) {
    // Most fields are reals inside limits read before: judged here as rangeCheck judges them.
    const float* real = std::get_if<float>(&c.value);
    if (real && c.limit == ladrix::Limit::Real && inReadLimits(*real, c.field)) {
      m_lastRangeCode = 0;
      m_lastErrorText.clear();
      continue;
    }
    std::visit([&](auto v) { rangeCheck(v, static_cast<int32_t>(c.limit), c.field); }, c.value);
  }
  return m_writeCode;
}

int32_t CLadrix::refusalByChecks(const char* title, ladrix::Checks checks) {
  if (checks.size() == 0 || validateRow(title, checks) >= 0 || !m_refuse) return 0;
  log("Return - ", m_writeCode);
  return m_writeCode;
}

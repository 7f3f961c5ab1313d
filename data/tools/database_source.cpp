#include "database_source.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <set>
#include <string_view>

#include "refdb/metric_units.h"

namespace database_source {

namespace {

constexpr std::string_view kBlanks = " \t";
// The editors count byte positions in 16 bits: 818 records after the header slot fill the file.
constexpr size_t kMostRecords = 818;

[[noreturn]] void fail(int line, const std::string& message) {
  throw std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message);
}

// The line's first `count` words and the rest of it, trimmed.
struct Words {
  std::vector<std::string> words;
  std::string rest;
};

Words split(std::string_view text, size_t count) {
  Words out;
  size_t at = text.find_first_not_of(kBlanks);
  while (at != std::string_view::npos && out.words.size() < count) {
    const size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    out.words.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(kBlanks, end);
  }
  if (at != std::string_view::npos) {
    const size_t last = text.find_last_not_of(kBlanks);
    out.rest = std::string(text.substr(at, last - at + 1));
  }
  return out;
}

template <class T> T number(int line, const std::string& word, const char* what) {
  T value{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size())
    fail(line, std::string(what) + " is no number: \"" + word + "\"");
  return value;
}

void capitals(int line, const std::string& text, const char* what) {
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::islower(c); }))
    fail(line, std::string(what) + " in capitals: \"" + text + "\"");
}

// Records of one key stand together, their values increasing.
class Order {
public:
  void next(int line, const std::string& key, float value, const char* what) {
    if (key == last_) {
      if (!(value > lastValue_)) fail(line, std::string(what) + " not above the one before it of " + key);
    } else if (!seen_.insert(key).second) {
      fail(line, "the records of " + key + " do not stand together");
    }
    last_ = key;
    lastValue_ = value;
  }
  const std::set<std::string>& keys() const { return seen_; }

private:
  std::set<std::string> seen_;
  std::string last_;
  float lastValue_ = 0;
};

// The encoder's refusal of a text too long for its field, as an error of the line.
template <class Entry, class Encode> void encodable(int line, const Entry& e, Encode encode) {
  try {
    encode(std::span(&e, 1));
  } catch (const std::invalid_argument& error) {
    fail(line, error.what());
  }
}

refdb::GuyEntry guyEntry(int line, const Words& w) {
  if (w.words.size() != 8 || !w.rest.empty())
    fail(line, "a guy has eight fields: type, diameter, strength, weight, area, modulus, prestretched "
               "modulus, thermal");
  refdb::GuyEntry e;
  e.type = w.words[0];
  e.diameter = number<float>(line, w.words[1], "the diameter");
  e.strength = number<float>(line, w.words[2], "the strength");
  e.weight = number<float>(line, w.words[3], "the weight");
  e.area = number<float>(line, w.words[4], "the area");
  e.modulus = number<int32_t>(line, w.words[5], "the modulus");
  e.prestretchedModulus = number<int32_t>(line, w.words[6], "the prestretched modulus");
  e.thermal = number<float>(line, w.words[7], "the thermal coefficient");
  capitals(line, e.type, "a guy type");
  // The program cuts a longer type; a factory file states its types in full.
  if (e.type.size() > refdb::kGuyTypeWidth)
    fail(line, "guy type longer than " + std::to_string(refdb::kGuyTypeWidth) + ": " + e.type);
  return e;
}

refdb::TxLineEntry lineEntry(int line, const Words& w) {
  if (w.words.size() != 6 || w.rest.empty())
    fail(line, "a line has seven fields: kind, size, DV, DH, weight, shape, name");
  refdb::TxLineEntry e;
  e.kind = w.words[0];
  e.size = number<float>(line, w.words[1], "the size");
  e.dv = number<float>(line, w.words[2], "DV");
  e.dh = number<float>(line, w.words[3], "DH");
  e.weight = number<float>(line, w.words[4], "the weight");
  e.shape = number<int16_t>(line, w.words[5], "the shape");
  e.name = w.rest;
  if (e.shape != 0 && e.shape != 1) fail(line, "the shape is 0 (round) or 1 (rectangular)");
  capitals(line, e.kind, "a kind");
  capitals(line, e.name, "a name");
  encodable(line, e, refdb::encodeTxLineDatabase);
  return e;
}

template <class Entry, class Convert>
std::vector<Entry> converted(const std::vector<Entry>& entries, Convert convert) {
  std::vector<Entry> out;
  for (const Entry& e : entries) out.push_back(convert(e));
  return out;
}

}  // namespace

Database readDatabase(std::istream& source) {
  Database db;
  bool kindGiven = false;
  Order order;
  std::set<std::string> names;
  std::string text;
  for (int line = 1; std::getline(source, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const Words w = split(text, 8);
    if (w.words.empty() || w.words[0].front() == '#') continue;
    if (!kindGiven) {
      if (w.words.size() != 1 || (w.words[0] != "guys" && w.words[0] != "lines"))
        fail(line, "the source begins with \"guys\" or \"lines\"");
      db.guys = w.words[0] == "guys";
      kindGiven = true;
      continue;
    }
    if (db.guys) {
      db.guyEntries.push_back(guyEntry(line, w));
      order.next(line, db.guyEntries.back().type, db.guyEntries.back().diameter, "a diameter");
    } else {
      db.lineEntries.push_back(lineEntry(line, split(text, 6)));
      const refdb::TxLineEntry& e = db.lineEntries.back();
      order.next(line, e.kind, e.size, "a size");
      if (!names.insert(e.name).second) fail(line, "the name " + e.name + " stands twice");
    }
  }
  if (!kindGiven) fail(0, "no \"guys\" or \"lines\" line");
  const size_t count = db.guys ? db.guyEntries.size() : db.lineEntries.size();
  if (count == 0) fail(0, "no records");
  if (count > kMostRecords) fail(0, "more than " + std::to_string(kMostRecords) + " records");
  // A look-up of a type takes every record whose type begins with it.
  if (db.guys)
    for (const std::string& a : order.keys())
      for (const std::string& b : order.keys())
        if (a != b && b.starts_with(a)) fail(0, "the guy type " + b + " begins with the type " + a);
  return db;
}

std::vector<File> databaseFiles(const Database& db) {
  if (db.guys) {
    const std::string imperial = refdb::encodeGuyDatabase(db.guyEntries);
    const std::string metric = refdb::encodeGuyDatabase(converted(db.guyEntries, refdb::metricGuy));
    return {{refdb::guyFileName('I'), imperial},
            {refdb::guyFileName('M'), metric},
            {"guyinfoI.def", imperial},
            {"guyinfoM.def", metric}};
  }
  const std::string imperial = refdb::encodeTxLineDatabase(db.lineEntries);
  const std::string metric = refdb::encodeTxLineDatabase(converted(db.lineEntries, refdb::metricTxLine));
  return {{refdb::txLineFileName('I'), imperial},
          {refdb::txLineFileName('M'), metric},
          {"TxlineI.def", imperial},
          {"TxlineM.def", metric}};
}

}  // namespace database_source

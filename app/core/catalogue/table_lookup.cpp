#include "table_lookup.h"

#include "data_line.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace {

// A title's words in upper case: each lookup compares them as text, and folding them once spares a
// copy of both words at every comparison of a search through the whole catalogue list.
std::vector<std::string> words(std::string_view title) {
  std::vector<std::string> out;
  General::SplitString(title, " ", out, true);
  for (auto& word : out) VB::UCaseInPlace(word);
  return out;
}

// Each record word holds the asked one, as text (InStr's rule: an empty record word holds nothing).
bool wordsMatch(const std::vector<std::string>& record, const std::vector<std::string>& asked) {
  if (record.size() != asked.size()) return false;
  for (size_t i = 0; i < record.size(); ++i)
    if (record[i].empty() || record[i].find(asked[i]) == std::string::npos) return false;
  return true;
}

size_t valueCount(std::string_view title) { return General::ParseDataLine(title).values.size(); }

// A catalogue title's words and value count, worked out once: every table of every opening looks
// its title up in the whole catalogue list.
struct ParsedTitle {
  std::vector<std::string> words;
  size_t values = 0;
};
struct TitleHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
const ParsedTitle& parsedTitle(const std::string& title) {
  thread_local std::unordered_map<std::string, ParsedTitle, TitleHash, std::equal_to<>> seen;
  if (const auto it = seen.find(std::string_view(title)); it != seen.end()) return it->second;
  return seen.emplace(title, ParsedTitle{words(title), valueCount(title)}).first->second;
}

// The index range actually held: callers pass the list's upper bound, never more.
int16_t lastHeld(const std::vector<TblInfo>& list, int16_t lastIndex) {
  return static_cast<int16_t>(std::min<long>(lastIndex, static_cast<long>(list.size()) - 1));
}

}  // namespace

namespace General {

bool TitlesMatch(std::string_view recordTitle, std::string_view askedTitle) {
  return wordsMatch(words(recordTitle), words(askedTitle));
}

int16_t FindTblIndex(std::string_view title, const std::vector<TblInfo>& list, int16_t lastIndex,
                     int16_t repType) {
  const std::string trimmed = VB::Trim(title);
  const size_t askedCount = valueCount(trimmed);
  const std::vector<std::string> asked = words(title);
  for (int16_t i = 0, last = lastHeld(list, lastIndex); i <= last; ++i) {
    const TblInfo& record = list[static_cast<size_t>(i)];
    const ParsedTitle& parsed = parsedTitle(record.Title);
    if (parsed.values != askedCount || !wordsMatch(parsed.words, asked)) continue;
    if (repType == -1 || record.RepType == repType) return i;
  }
  return -1;
}

int16_t FindTblIndexForLoad(std::string_view title, const std::vector<TblInfo>& list,
                            int16_t lastIndex) {
  const bool exposure = TitlesMatch("EXPOSURE FACTORS", VB::UCase(VB::Trim(title)));
  const std::vector<std::string> asked = words(title);
  for (int16_t i = 0, last = lastHeld(list, lastIndex); i <= last; ++i) {
    const std::string& recordTitle = list[static_cast<size_t>(i)].Title;
    if (exposure ? VB::InStr(recordTitle, "EXPOSURE FACTORS", VB::Compare::Text) > 0
                 : wordsMatch(words(recordTitle), asked))
      return i;
  }
  return -1;
}

int16_t FindTblIndexByNum(int16_t number, const std::vector<TblInfo>& list, int16_t count) {
  const size_t searched = std::min<size_t>(list.size(), count > 0 ? static_cast<size_t>(count) : 0);
  for (size_t i = 0; i < searched; ++i) {
    if (list[i].TblNum == 0) return -1;
    if (list[i].TblNum == number) return static_cast<int16_t>(i);
  }
  return -1;
}

}  // namespace General

namespace CommonFunctions {

bool TblHasComments(std::string_view title, const std::vector<TblInfo>& catalogue) {
  const auto last = static_cast<int16_t>(static_cast<long>(std::min<size_t>(catalogue.size(), 32767)) - 1);
  const int16_t i = General::FindTblIndex(title, catalogue, last);
  return i >= 0 && catalogue[static_cast<size_t>(i)].HasAttachCol;
}

}  // namespace CommonFunctions

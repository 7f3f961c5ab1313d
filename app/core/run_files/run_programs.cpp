/*
 * Turns a design standard and a tower type into the words and file names an outside run needs.
 * Both lookups keep no state; each settles standard "U" with tower type 3 by itself before it
 * searches its own table. A standard that is in neither table leaves the country empty, but the
 * program name is still filled in.
 */
#include "run_programs.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

bool OneOf(std::string_view value, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

struct Word {
  std::string_view Standard, Country, Tag;
};

// Tower type 3 under "U" has words of its own; those are taken before this table.
constexpr std::array kLoadsWords{
    Word{"I", "Indian", "ind"},   Word{"A", "Australia", "au"}, Word{"A1170", "Australia", ""},
    Word{"C", "Canadian", "ca"},  Word{"U", "USA", "us"},       Word{"C12", "Canadian", ""},
    Word{"C18", "Canadian", ""},  Word{"G", "USA", ""},         Word{"H", "USA", ""},
};

// The same standard can need another word here than for the loads programs: "C" is "CANADA" here
// and "Canadian" there. Tag is not read from this table.
constexpr std::array kAnalysisWords{
    Word{"I", "Indian", ""},         Word{"A", "Australia", ""},      Word{"A1170", "Australia 1170", ""},
    Word{"C", "CANADA", ""},         Word{"C12", "CANADAS37-13", ""}, Word{"C18", "CANADAS37-18", ""},
    Word{"U", "USA", ""},            Word{"G", "USA", ""},            Word{"H", "USA-H", ""},
};

template <std::size_t N>
const Word* Find(const std::array<Word, N>& table, std::string_view standard) {
  for (const Word& w : table)
    if (w.Standard == standard) return &w;
  return nullptr;
}

}  // namespace

LoadsProgram LoadsProgramFor(std::string_view standard, std::int16_t towerType) {
  const bool pole = towerType == 3;
  std::string country, tag;
  if (standard == "U" && pole) {
    country = "USA-222F";
  } else if (const Word* w = Find(kLoadsWords, standard)) {
    country = w->Country;
    tag = w->Tag;
  }
  // "U" with type 3 leaves the tag empty and gives "vandl"; "C" with type 3 gives "vandlca", and
  // "U" with type 1 gives "pelmous".
  return {country, std::string(pole ? "vandl" : "pelmo") + tag};
}

AnalysisProgram AnalysisProgramFor(std::string_view standard, std::int16_t towerType) {
  AnalysisProgram p;
  if (towerType == 2) {
    p = {"MAST", OneOf(standard, {"A1170", "H", "G"}) ? "Selvaq" : "mast", ".USM", ".MOU", {}, {}, false};
  } else if (towerType == 3) {
    p = {"VANDRELL", "VANDRELL", ".USP", ".POU", {}, {}, false};
  } else {
    p = {"TORVALE", OneOf(standard, {"H", "G"}) ? "Kavelinq" : "Torvale", ".USG", ".GOU", {}, {}, false};
  }
  if (standard == "U" && towerType == 3)
    p.Country = "USA-F";
  else if (const Word* w = Find(kAnalysisWords, standard))
    p.Country = w->Country;
  // The two lists differ only in A1170, which takes commas without forcing imperial input.
  const bool commaFields = towerType == 3 || OneOf(standard, {"C18", "A1170", "C12", "H", "G"});
  p.Separator = commaFields ? "," : " ";
  p.InputImperial = towerType == 3 || OneOf(standard, {"C18", "C12", "H", "G"});
  return p;
}


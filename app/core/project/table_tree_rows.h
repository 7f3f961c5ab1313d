// The rows of the project window's table trees: which nodes each tree adds, in order, under which
// parent and when. The tree builders read them; nothing else decides what a tree holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Design standards compared exactly: the listed ones, or with Except all but the listed ones.
struct StandardSet {
  bool Except = true;
  std::array<std::string_view, 6> Codes{};
  bool Holds(std::string_view standard) const;
};

constexpr StandardSet In(std::array<std::string_view, 6> codes) { return {false, codes}; }
// The codes of a list kept elsewhere (at most six).
constexpr StandardSet In(std::span<const std::string_view> codes) {
  StandardSet set{false, {}};
  for (std::size_t k = 0; k < codes.size() && k < set.Codes.size(); ++k) set.Codes[k] = codes[k];
  return set;
}
constexpr StandardSet NotIn(std::array<std::string_view, 6> codes) { return {true, codes}; }

// Tower types a row is for (1 guyed mast, 2 self-supporting tower, 3 and 4 poles).
enum class TowerTypes : std::uint8_t {
  Any,
  Guyed,              // 1
  SelfSupporting,     // 2
  NotSelfSupporting,  // anything but 2
  Lattice,            // below 3
  Pole,               // 3 and above: the catalogue's pole lists
  Pole3,              // 3
  NeitherSelfSupportingNorPole3,
};
bool TowerTypesHold(TowerTypes types, std::int16_t towerType);

// When a row of a structure, cable-network or inspection tree is added: all conditions hold.
struct RowShown {
  bool Never = false;
  bool InspectionOnly = false;
  TowerTypes Towers = TowerTypes::Any;
  StandardSet Polar{};   // the standards with the appurtenances in polar form
  StandardSet Offset{};  // the standards with the appurtenances in offset form
  bool VersionGated = false;     // the antenna tables, shown from a version of the edition on
  std::int16_t GuyTension = -1;  // only for this guy-tension method; -1 any
};

// The same standards in both appurtenance forms.
constexpr RowShown ForStandards(StandardSet standards) {
  return {.Polar = standards, .Offset = standards};
}

// One node. A heading carries its text as its key; a table node has no key. Every node gets the
// tag 0 (the project-wide workbook).
struct TreeRow {
  std::string_view Parent;       // the text of a node added before by the same tree; empty: top level
  std::string_view Text;         // the table title or heading, character for character
  std::string_view OffsetText{};  // the title in the offset form; empty: the same in both forms
  bool Heading = false;
  bool Grey = true;  // first image "grey", else none
  RowShown When{};
  std::optional<RowShown> WhenU{};  // the lattice tree of the standards U, C, A and I, where it differs
};

// The structure trees hang their main headings under this one in the inspection edition; in the
// other editions, where it is not added, they stand at the top level.
inline constexpr std::string_view kTowerMapping = "TOWER MAPPING";

// The lattice towers (both lattice trees; WhenU gives the second tree's differences).
std::span<const TreeRow> LatticeTreeRows();
// Poles.
std::span<const TreeRow> PoleTreeRows();
// The cable-network edition's input tables.
std::span<const TreeRow> CableNetworkTreeRows();
// The inspection edition's tables after the structure tree.
std::span<const TreeRow> InspectionTreeRows();

// A table of a load case, hung under the load case's node (load case 0: the default-loading
// heading) or, when Parent is given, under the table of that title added before.
struct LoadCaseRow {
  std::string_view Parent;
  std::string_view Text;  // empty: the wind-exposure table of the load case's formula type
  bool LoadCasesOnly = false;  // not in the default-loading group (load case 0)
  StandardSet Standards{};
  TowerTypes Towers = TowerTypes::Any;
  bool AlsoUPole3 = false;  // besides Standards and Towers, for standard "U" with tower type 3
};

std::span<const LoadCaseRow> LoadCaseTableRows();
std::span<const LoadCaseRow> CableNetworkLoadCaseRows();

// The wind-exposure tables by the exposure formula type 0 to 3; any other type takes the
// polynomial one.
inline constexpr std::array<std::string_view, 4> kWindFormulaTitles{
    "EXPOSURE FACTORS WIND (Qh FORMULA)", "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)",
    "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", "EXPOSURE FACTORS WIND (DIRECT)"};
std::string_view WindFormulaTitle(std::int16_t formulaType);

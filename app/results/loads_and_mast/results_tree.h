// The node scheme that the four results trees of the report view share (calculated loads, mast,
// guyed mast, pole) and the one builder that adds a tree's nodes from its row table.
//
// Roots "DATA INPUT" (tag 0: the report workbook bvRepTbls), "LOADING CONDITIONS" (tag -1) over
// one node per load case (text n-"letters", tag n: load case n's report workbook) and "MAXIMUM
// RESULTS" (tag: the maxima workbook's number). A table node's text is its sheet's title; its tag
// is that of its load case, or n + " @" + elevation for a table kept per torsion-resistor level.
// Every node starts unchecked, "grey" ("MAXIMUM RESULTS" "green"); the status pass recolours them.
#pragma once

#include "load_case_nodes.h"  // LoadCaseNodeText, the load-case nodes' text in every tree
#include "table_tree.h"
#include "table_tree_rows.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

// The roots, whose texts are their keys.
inline constexpr std::string_view kDataInputNode = "DATA INPUT";
inline constexpr std::string_view kLoadingConditionsNode = "LOADING CONDITIONS";
inline constexpr std::string_view kMaximumResultsNode = "MAXIMUM RESULTS";
inline constexpr std::int32_t kLoadingConditionsTag = -1;

// Which call of a report fill a row belongs to: the input tables, a load case, the maxima.
enum class ReportPart : std::uint8_t { Input, LoadCase, Maxima };

// Shorthands for the row tables.
namespace ReportParts {
inline constexpr ReportPart I = ReportPart::Input;
inline constexpr ReportPart L = ReportPart::LoadCase;
inline constexpr ReportPart M = ReportPart::Maxima;
}  // namespace ReportParts

// The part of a tree builder's call: the maxima with addMax, else the input tables for load case
// 0 and load case n's tables.
constexpr ReportPart ReportTreePart(std::int16_t LoadCaseN, bool addMax) {
  return addMax ? ReportPart::Maxima : LoadCaseN == 0 ? ReportPart::Input : ReportPart::LoadCase;
}

// A row's key: none, or its text after the load-case text ("1-"ATVQ MAST LOADINGS") or after the
// load-case number ("2TORSION RESISTORS").
enum class ReportRowKey : std::uint8_t { None, AfterLoadCaseText, AfterLoadCaseNumber };

enum class ReportRowKind : std::uint8_t {
  Table,
  // The torsion-resistor group, with a node per level of the open output under it; left out,
  // with its level tables, when the output has no level.
  TorsionResistors,
  // A table under each level node of the part's group, tagged with the level's elevation.
  LevelTable,
};

// One node of a results tree.
struct ReportTreeRow {
  ReportPart Part;
  std::string_view Text;             // the table title or group text, character for character
  std::string_view Parent{};         // a row of the same part added before; empty: the part's head
  ReportRowKey Key = ReportRowKey::None;
  ReportRowKind Kind = ReportRowKind::Table;
  bool ByRelationship = false;       // placed by the call's relationship code, not as a child
  bool OwnTreeOnly = false;          // left out when added to a mast report's tree
  StandardSet Standards{};
  TowerTypes Towers = TowerTypes::Any;
};

// A tree: its rows and how its heads look.
struct ReportTreeScheme {
  std::span<const ReportTreeRow> Rows;
  // The calculated-loads tree has only the "LOADING CONDITIONS" root and is emptied by its first
  // load case; the others are emptied by the input call.
  bool InputAndMaxima = true;
  bool KeyedLoadCases = false;       // a load-case node's key is its text
  std::string_view LoadCaseImage = "grey";
};

// One call of a tree builder.
struct ReportTreeCall {
  ReportPart Part = ReportPart::Input;
  std::int16_t LoadCaseN = 0;        // the tag of the nodes: 0 input, n load case, N + 1 maxima
  std::int16_t relSh = tvwChild;     // placing of the load-case node and the ByRelationship rows
  TreeNode* curNode = nullptr;       // the load-case node's parent, or none
  bool AddToMast = false;            // into the mast report's tree: its heads are found by key
  bool WithTables = true;            // false: the head only
  // The torsion-resistor elevations as the open output stores them; asked once per group.
  std::function<std::vector<float>()> TorsionResistorLevels = {};
};

// Adds the call's head and the rows of its part whose conditions hold for the window's standard
// and tower type, into tvLoadsRep. Any error (a key already taken, a head the mast report's tree
// lacks) ends it at once without a message; the nodes added so far stay.
void AddReportTreeNodes(frmPelmora& win, const ReportTreeScheme& scheme, const ReportTreeCall& call);
// The call of a tree without torsion resistors: the part of LoadCaseN and addMax.
void AddReportTreeNodes(frmPelmora& win, const ReportTreeScheme& scheme, std::int16_t LoadCaseN,
                        std::int16_t relSh, TreeNode* curNode, bool addMax);

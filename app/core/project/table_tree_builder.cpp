#include "table_tree_builder.h"

#include "editions.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The latest node of that text among those added, or null.
TreeNode* addedWithText(const std::vector<std::pair<std::string_view, TreeNode*>>& added,
                        std::string_view text) {
  for (auto it = added.rbegin(); it != added.rend(); ++it)
    if (it->first == text) return it->second;
  return nullptr;
}

}  // namespace

bool AntennaTablesShown(std::int16_t editionMode, std::int32_t versionNumber) {
  if (editionMode == kInspectionEdition) return versionNumber >= kAntennaTablesVersionInspection;
  if (editionMode == kGuyedMastEdition) return versionNumber >= kAntennaTablesVersionGuyedMast;
  return false;
}

bool RowIsShown(const TreeRow& row, const TreeFacts& facts) {
  const RowShown& when = facts.LatticeU && row.WhenU ? *row.WhenU : row.When;
  if (when.Never) return false;
  if (when.InspectionOnly && facts.EditionMode != kInspectionEdition) return false;
  if (!TowerTypesHold(when.Towers, facts.TowerType)) return false;
  if (!(facts.AppOffset ? when.Offset : when.Polar).Holds(facts.Standard)) return false;
  if (when.VersionGated && !AntennaTablesShown(facts.EditionMode, facts.Version)) return false;
  return when.GuyTension < 0 || when.GuyTension == facts.GuyTension;
}

void AddTreeRows(TableTree& tree, std::span<const TreeRow> rows, const TreeFacts& facts) {
  std::vector<std::pair<std::string_view, TreeNode*>> added;
  for (const TreeRow& row : rows) {
    if (!RowIsShown(row, facts)) continue;
    TreeNode* parent = nullptr;
    if (!row.Parent.empty()) {
      parent = addedWithText(added, row.Parent);
      if (!parent && row.Parent != kTowerMapping) continue;
    }
    const std::string_view text = facts.AppOffset && !row.OffsetText.empty() ? row.OffsetText : row.Text;
    TreeNode& node = tree.Add(parent, tvwChild, row.Heading ? text : std::string_view{}, text,
                              row.Grey ? "grey" : "");
    tree.Last()->SetTag(0);
    added.emplace_back(text, &node);
  }
}

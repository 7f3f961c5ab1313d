#include "results_tree.h"

#include "pelmora.h"
#include "vb_rules.h"

#include <exception>
#include <string>
#include <unordered_map>

namespace {

constexpr double kFeetToMetres = 0.3048;

// One call's nodes: each added with no selected image and tagged right after it is added.
class ReportTreeBuild {
public:
  ReportTreeBuild(frmPelmora& win, const ReportTreeScheme& scheme, const ReportTreeCall& call)
      : win_(win), tree_(win.tvLoadsRep), scheme_(scheme), call_(call), n_(call.LoadCaseN) {}

  void Run() {
    if (call_.Part == ReportPart::LoadCase && n_ < 1) throw VB::Error(9);
    if (!scheme_.InputAndMaxima && call_.Part != ReportPart::LoadCase) throw VB::Error(5);
    const bool first = scheme_.InputAndMaxima ? call_.Part == ReportPart::Input
                                              : call_.Part == ReportPart::LoadCase && n_ == 1;
    if (first && !call_.AddToMast) tree_.Clear();
    TreeNode& top = head();
    if (call_.WithTables) rows(top);
  }

private:
  TreeNode& add(TreeNode* relative, std::int16_t relationship, std::string_view key, std::string_view text,
                std::string_view image) {
    TreeNode& node = tree_.Add(relative, static_cast<TreeRelationship>(relationship), key, text, image);
    node.SetTag(n_);
    return node;
  }

  TreeNode& root(std::string_view text, std::string_view image, std::int32_t tag) {
    TreeNode& node = add(nullptr, tvwChild, text, text, image);
    node.SetTag(tag);
    return node;
  }

  // The node the part's rows hang under: a root, or the load case's node.
  TreeNode& head() {
    switch (call_.Part) {
      case ReportPart::Input:
        return call_.AddToMast ? tree_.Item(kDataInputNode) : root(kDataInputNode, "grey", 0);
      case ReportPart::Maxima:
        return call_.AddToMast ? tree_.Item(kMaximumResultsNode) : root(kMaximumResultsNode, "green", n_);
      case ReportPart::LoadCase: break;
    }
    TreeNode* parent = loadCaseParent();
    const std::string text = LoadCaseNodeText(n_);
    if (call_.AddToMast) return tree_.Item(text);
    return add(parent, call_.relSh, scheme_.KeyedLoadCases ? std::string_view(text) : std::string_view(), text,
               scheme_.LoadCaseImage);
  }

  // Load case 1 of a new tree starts the "LOADING CONDITIONS" root; a later one goes under the
  // given node, or under the root of the node added last.
  TreeNode* loadCaseParent() {
    if (n_ == 1 && call_.relSh == tvwChild)
      return call_.AddToMast ? &tree_.Item(kLoadingConditionsNode)
                             : &root(kLoadingConditionsNode, "grey", kLoadingConditionsTag);
    if (call_.curNode) return call_.curNode;
    TreeNode* last = tree_.Last();
    if (!last) throw VB::Error(91);
    return last->Root();
  }

  bool shown(const ReportTreeRow& row) const {
    return row.Part == call_.Part && !(row.OwnTreeOnly && call_.AddToMast) &&
           row.Standards.Holds(win_.prjStandard) && TowerTypesHold(row.Towers, win_.PrjTowerType);
  }

  std::string keyOf(const ReportTreeRow& row) const {
    switch (row.Key) {
      case ReportRowKey::None: break;
      case ReportRowKey::AfterLoadCaseText: return LoadCaseNodeText(n_) + std::string(row.Text);
      case ReportRowKey::AfterLoadCaseNumber: return std::to_string(n_) + std::string(row.Text);
    }
    return {};
  }

  void rows(TreeNode& top) {
    const auto rows = scheme_.Rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const ReportTreeRow& row = rows[k];
      if (!shown(row) || row.Kind == ReportRowKind::LevelTable) continue;
      TreeNode* parent = &top;
      if (!row.Parent.empty()) {
        const auto found = added_.find(row.Parent);
        if (found == added_.end()) continue;  // its parent row was left out
        parent = found->second;
      }
      if (row.Kind == ReportRowKind::TorsionResistors) {
        torsionResistors(row, *parent, rows.subspan(k + 1));
        continue;
      }
      added_[row.Text] = &add(parent, row.ByRelationship ? call_.relSh : std::int16_t{tvwChild}, keyOf(row),
                              row.Text, "grey");
    }
  }

  // The group, a node per level (its elevation shown in the project's units) and under each the
  // level tables that follow the group's row.
  void torsionResistors(const ReportTreeRow& group, TreeNode& parent, std::span<const ReportTreeRow> after) {
    const std::vector<float> levels = call_.TorsionResistorLevels ? call_.TorsionResistorLevels() : std::vector<float>{};
    if (levels.empty()) return;
    const std::string groupKey = keyOf(group);
    TreeNode& groupNode = add(&parent, tvwChild, groupKey, group.Text, "grey");
    const bool imperial = win_.prjUnits == "I";
    const double factor = imperial ? 1.0 : kFeetToMetres;
    const std::string unit = imperial ? "FT" : "M";
    for (std::size_t level = 0; level < levels.size(); ++level) {
      const float elevation = levels[level];
      const std::string stored = VB::CStr(elevation);
      const std::string shownElevation = VB::CStr(VB::Round(factor * elevation, 2));
      TreeNode& levelNode = add(&groupNode, tvwChild, levelKey(groupKey, shownElevation, stored, level),
                                " AT " + shownElevation + " " + unit, "grey");
      const std::string tag = std::to_string(n_) + " @" + stored;
      for (const ReportTreeRow& row : after) {
        if (row.Kind != ReportRowKind::LevelTable || !shown(row)) continue;
        add(&levelNode, tvwChild, {}, row.Text, "grey").Tag = tag;
      }
    }
  }

  // The group's key and the elevation as shown; two levels whose shown elevations round alike
  // take the elevation as stored, and two stored alike the level's number, so that no level and
  // none of the load case's later nodes is lost to a taken key.
  std::string levelKey(const std::string& groupKey, const std::string& shownElevation, const std::string& stored,
                       std::size_t level) const {
    std::string key = groupKey + " @" + shownElevation;
    if (!tree_.Find(key)) return key;
    key = groupKey + " @" + stored;
    if (!tree_.Find(key)) return key;
    return key + " #" + std::to_string(level + 1);
  }

  frmPelmora& win_;
  TableTree& tree_;
  const ReportTreeScheme& scheme_;
  const ReportTreeCall& call_;
  const std::int16_t n_;
  std::unordered_map<std::string_view, TreeNode*> added_;  // the latest node of each row text
};

}  // namespace

void AddReportTreeNodes(frmPelmora& win, const ReportTreeScheme& scheme, const ReportTreeCall& call) {
  try {
    ReportTreeBuild(win, scheme, call).Run();
  } catch (const std::exception&) {
    // The tree keeps the nodes added before the error.
  }
}

void AddReportTreeNodes(frmPelmora& win, const ReportTreeScheme& scheme, std::int16_t LoadCaseN,
                        std::int16_t relSh, TreeNode* curNode, bool addMax) {
  AddReportTreeNodes(win, scheme,
                     {.Part = ReportTreePart(LoadCaseN, addMax), .LoadCaseN = LoadCaseN, .relSh = relSh,
                      .curNode = curNode});
}

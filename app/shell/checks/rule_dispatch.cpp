// Which rule set checks which table, by the title exactly as the catalogue gives it.
#include "cell_rules.h"

#include <string_view>
#include <unordered_map>

namespace {

// Pairs a title with the address of its rule set. The set itself is read only when a table is
// looked up, so this array does not depend on the sets being initialised before it.
struct TableRules {
  std::string_view Title;
  const RuleSet* Rules;
};

// The match is on the whole text, so spacing, case and suffixes are part of a title: the [5_1]
// entry has two spaces after GUY, and the Type=3 entry has none before its bracket. Similar titles
// can lead to different sets. The [5_17] summary uses GuyFormulas, but its part 1 and part 2 use
// TurnbuckleSummary. ANTENNAS OFFSET shares the set of ANTENNAS, while TRANSMISSION LINES OFFSET
// has its own, because its line reference sits in another column. Check the columns before giving
// an offset table the set of its plain one.
const TableRules kDispatch[] = {
    {"LATTICE PANEL GEOMETRY", &CellRules::PanelGeometry},
    {"MAST GEOMETRY", &CellRules::PanelGeometry},
    {"PLAN BRACING", &CellRules::PlanBracing},
    {"MICROWAVE PARABOLIC ANTENNAS", &CellRules::MicrowaveAntennas},
    {"PASSIVE REFLECTORS", &CellRules::PassiveReflectors},
    {"POLE SECTIONS", &CellRules::PoleSections},
    {"POLE ASSEMBLY", &CellRules::PoleAssembly},
    {"POLE FLANGES", &CellRules::PoleFlanges},
    {"FLANGE GUSSETS", &CellRules::FlangeGussets},
    {"ACCESS HOLE IN SHELL", &CellRules::AccessHoles},
    {"ACCESS HOLE REINFORCING", &CellRules::HoleReinforcing},
    {"ANTENNA MOUNTS", &CellRules::AntennaMounts},
    {"ANTENNA MOUNTS OFFSET", &CellRules::AntennaMounts},
    {"ANTENNAS", &CellRules::Antennas},
    {"ANTENNAS OFFSET", &CellRules::Antennas},
    {"DISCRETE PROJECTED AREA", &CellRules::DiscreteCaAa},
    {"LINEAR PROJECTED AREA", &CellRules::LinearCaAa},
    {"LATTICE ELEMENTS", &CellRules::LatticeElements},
    {"MATERIAL TYPES", &CellRules::MaterialTypes},
    {"MATERIAL PROPERTIES", &CellRules::MaterialProperties},
    {"LATTICE MAST MATERIALS", &CellRules::LatticeMastMaterials},
    {"PANEL PROPERTIES", &CellRules::ElevationRange},
    {"BOLT GROUPS", &CellRules::BoltGroups},
    {"LAP SPLICE", &CellRules::LapSplice},
    {"BOLT LINES", &CellRules::BoltLines},
    {"WELD GROUPS", &CellRules::WeldGroups},
    {"WELD LINES", &CellRules::WeldLines},
    {"MEMBER CONNECTIONS IN PANEL", &CellRules::MemberConnections},
    {"TOWER COMPONENTS", &CellRules::TowerComponents},
    {"DESCRIPTION OF OUTRIGGER", &CellRules::Outriggers},
    {"SHROUDS", &CellRules::Shrouds},
    {"LADDER GEOMETRY", &CellRules::Ladders},
    {"TRANSMISSION LINES", &CellRules::TxLines},
    {"TRANSMISSION LINES OFFSET", &CellRules::TxLinesOffset},
    {"TRANSMISSION LINE CLUSTERS", &CellRules::TxLineClusters},
    {"GUY GEOMETRY", &CellRules::GuyGeometry},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", &CellRules::ElevationRange},
    {"FACTORED MEMBER RESISTANCES", &CellRules::ElevationRange},
    {"POLE RESISTANCES", &CellRules::PoleResistances},
    {"DISCRETE APPURTENANCES", &CellRules::DiscreteApps},
    {"DISCRETE APPURTENANCES OFFSET", &CellRules::DiscreteApps},
    {"LATTICED FRAME", &CellRules::LatticedFrame},
    {"MEMBER TEMPERATURE CHANGE", &CellRules::MemberRange},
    {"MEMBER FIT", &CellRules::MemberRange},
    {"WIND LOADING", &CellRules::WindLoading},
    {"EXPOSURE FACTORS(Type=3)", &CellRules::ExposureTypes},
    {"EXPOSURE FACTORS(Type=4)", &CellRules::ExposureTypes},
    {"EXPOSURE FACTORS(Type=7)", &CellRules::ExposureTypes},
    {"EXPOSURE FACTORS ICE (Kiz)", &CellRules::ExposureFormulas},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", &CellRules::ExposureFormulas},
    {"EXPOSURE FACTORS (Ce, Kiz)", &CellRules::ExposureFormulas},
    {"EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", &CellRules::ExposureFormulas},
    {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", &CellRules::ExposureFormulas},
    {"EXPOSURE FACTORS WIND (DIRECT)", &CellRules::ExposureFormulas},
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", &CellRules::GuyFormulas},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", &CellRules::GuyFormulas},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", &CellRules::GuyFormulas},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", &CellRules::GuyFormulas},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", &CellRules::GuyFormulas},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", &CellRules::GuyFormulas},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", &CellRules::GuyFormulas},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", &CellRules::GuyFormulas},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", &CellRules::GuyFormulas},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", &CellRules::AnchorByTransit},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", &CellRules::AnchorByTransit},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", &CellRules::TurnbuckleSummary},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", &CellRules::TurnbuckleSummary},
    {"TRANSIT LOCATION", &CellRules::TransitLocation},
    {"TRANSIT READINGS", &CellRules::TransitReadings},
    {"GUY ASSEMBLIES", &CellRules::GuyAssemblies},
    {"GUY TENSION(SWING)", &CellRules::GuyTensions},
    {"GUY TENSION(PULSE)", &CellRules::GuyTensions},
    {"GUY TENSION(TANGENT INTERCEPT)", &CellRules::GuyTensions},
    {"GUY TENSION(DIRECT READING)", &CellRules::GuyTensions},
    {"NETWORK NODES", &CellRules::NetworkNodes},
    {"CABLE ELEMENTS", &CellRules::CableElements},
};

}  // namespace

// Asked for every table a data check reads and every cell edited: looked up by hash, not by a
// walk over the titles.
RuleSet RulesOfTable(std::string_view title) {
  // Built once, at the first call, and only read afterwards; the language makes that first build
  // thread-safe. The keys are views and copy no text, which works because the titles in kDispatch
  // are string literals that last as long as the program. A title taken from a temporary string
  // would leave its key dangling.
  static const std::unordered_map<std::string_view, const RuleSet*> byTitle = [] {
    std::unordered_map<std::string_view, const RuleSet*> map;
    for (const auto& entry : kDispatch) map.emplace(entry.Title, entry.Rules);  // the first of a title
    return map;
  }();
  // A title without an entry is not an error: it gets an empty set, so a misspelt entry in
  // kDispatch shows up as a table whose cells are not checked, not as a failure. LADDER GEOMETRY
  // OFFSET, for one, has no entry here; its groups are the business of CheckOffsetGrouping. The
  // title passed in is used only during the call.
  const auto found = byTitle.find(title);
  return found == byTitle.end() ? RuleSet{} : *found->second;
}

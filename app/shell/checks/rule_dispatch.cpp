// Which rule set checks which table, by the title exactly as the catalogue gives it.
#include "cell_rules.h"

#include <string_view>
#include <unordered_map>

namespace {

struct TableRules {
  std::string_view Title;
  const RuleSet* Rules;
};

using namespace CellRules;

const TableRules kDispatch[] = {
    {"LATTICE PANEL GEOMETRY", &PanelGeometry},
    {"MAST GEOMETRY", &PanelGeometry},
    {"PLAN BRACING", &PlanBracing},
    {"MICROWAVE PARABOLIC ANTENNAS", &MicrowaveAntennas},
    {"PASSIVE REFLECTORS", &PassiveReflectors},
    {"POLE SECTIONS", &PoleSections},
    {"POLE ASSEMBLY", &PoleAssembly},
    {"POLE FLANGES", &PoleFlanges},
    {"FLANGE GUSSETS", &FlangeGussets},
    {"ACCESS HOLE IN SHELL", &AccessHoles},
    {"ACCESS HOLE REINFORCING", &HoleReinforcing},
    {"ANTENNA MOUNTS", &AntennaMounts},
    {"ANTENNA MOUNTS OFFSET", &AntennaMounts},
    {"ANTENNAS", &Antennas},
    {"ANTENNAS OFFSET", &Antennas},
    {"DISCRETE PROJECTED AREA", &DiscreteCaAa},
    {"LINEAR PROJECTED AREA", &LinearCaAa},
    {"LATTICE ELEMENTS", &LatticeElements},
    {"MATERIAL TYPES", &MaterialTypes},
    {"MATERIAL PROPERTIES", &MaterialProperties},
    {"LATTICE MAST MATERIALS", &LatticeMastMaterials},
    {"PANEL PROPERTIES", &ElevationRange},
    {"BOLT GROUPS", &BoltGroups},
    {"LAP SPLICE", &LapSplice},
    {"BOLT LINES", &BoltLines},
    {"WELD GROUPS", &WeldGroups},
    {"WELD LINES", &WeldLines},
    {"MEMBER CONNECTIONS IN PANEL", &MemberConnections},
    {"TOWER COMPONENTS", &TowerComponents},
    {"DESCRIPTION OF OUTRIGGER", &Outriggers},
    {"SHROUDS", &Shrouds},
    {"LADDER GEOMETRY", &Ladders},
    {"TRANSMISSION LINES", &TxLines},
    {"TRANSMISSION LINES OFFSET", &TxLinesOffset},
    {"TRANSMISSION LINE CLUSTERS", &TxLineClusters},
    {"GUY GEOMETRY", &GuyGeometry},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", &ElevationRange},
    {"FACTORED MEMBER RESISTANCES", &ElevationRange},
    {"POLE RESISTANCES", &PoleResistances},
    {"DISCRETE APPURTENANCES", &DiscreteApps},
    {"DISCRETE APPURTENANCES OFFSET", &DiscreteApps},
    {"LATTICED FRAME", &LatticedFrame},
    {"MEMBER TEMPERATURE CHANGE", &MemberRange},
    {"MEMBER FIT", &MemberRange},
    {"WIND LOADING", &WindLoading},
    {"EXPOSURE FACTORS(Type=3)", &ExposureTypes},
    {"EXPOSURE FACTORS(Type=4)", &ExposureTypes},
    {"EXPOSURE FACTORS(Type=7)", &ExposureTypes},
    {"EXPOSURE FACTORS ICE (Kiz)", &ExposureFormulas},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", &ExposureFormulas},
    {"EXPOSURE FACTORS (Ce, Kiz)", &ExposureFormulas},
    {"EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", &ExposureFormulas},
    {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", &ExposureFormulas},
    {"EXPOSURE FACTORS WIND (DIRECT)", &ExposureFormulas},
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", &GuyFormulas},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", &GuyFormulas},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", &GuyFormulas},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", &GuyFormulas},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", &GuyFormulas},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", &GuyFormulas},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", &GuyFormulas},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", &GuyFormulas},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", &GuyFormulas},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", &AnchorByTransit},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", &AnchorByTransit},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", &TurnbuckleSummary},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", &TurnbuckleSummary},
    {"TRANSIT LOCATION", &TransitLocation},
    {"TRANSIT READINGS", &TransitReadings},
    {"GUY ASSEMBLIES", &GuyAssemblies},
    {"GUY TENSION(SWING)", &GuyTensions},
    {"GUY TENSION(PULSE)", &GuyTensions},
    {"GUY TENSION(TANGENT INTERCEPT)", &GuyTensions},
    {"GUY TENSION(DIRECT READING)", &GuyTensions},
    {"NETWORK NODES", &NetworkNodes},
    {"CABLE ELEMENTS", &CableElements},
};

}  // namespace

// Asked for every table a data check reads and every cell edited: looked up by hash, not by a
// walk over the titles.
RuleSet RulesOfTable(std::string_view title) {
  static const std::unordered_map<std::string_view, const RuleSet*> byTitle = [] {
    std::unordered_map<std::string_view, const RuleSet*> map;
    for (const auto& entry : kDispatch) map.emplace(entry.Title, entry.Rules);  // the first of a title
    return map;
  }();
  const auto found = byTitle.find(title);
  return found == byTitle.end() ? RuleSet{} : *found->second;
}

#include "table_tree_rows.h"

#include "list_layouts.h"

#include <algorithm>

namespace {

// Shorthands for the rows below.
constexpr RowShown kInspection{.InspectionOnly = true};
constexpr RowShown kNever{.Never = true};
constexpr RowShown kGuyed{.Towers = TowerTypes::Guyed};
constexpr RowShown kSelfSupporting{.Towers = TowerTypes::SelfSupporting};
constexpr RowShown kNotSelfSupporting{.Towers = TowerTypes::NotSelfSupporting};
constexpr RowShown kAntennaGate{.VersionGated = true};
constexpr RowShown kHillG = ForStandards(In({"H", "A1170"}));
constexpr RowShown kHillU = ForStandards(In({"A", "A1170"}));

// Both lattice trees: the first for G, H, C12, C18 and A1170, the second (WhenU) for U, C, A, I.
constexpr TreeRow kLattice[] = {
    /*  1 */ {"", "TOWER MAPPING", {}, true, false, kInspection},
    /*  2 */ {kTowerMapping, "TOWER STRUCTURE", {}, true, false},
    /*  3 */ {"TOWER STRUCTURE", "LATTICE MAST GEOMETRY", {}, true, true},
    /*  4 */ {"LATTICE MAST GEOMETRY", "LATTICE PANEL GEOMETRY"},
    /*  5 */ {"LATTICE MAST GEOMETRY", "PLAN BRACING", {}, false, true, kInspection},
    /*  6 */ {"TOWER STRUCTURE", "LATTICE MAST MATERIALS"},
    /*  7 */ {"LATTICE MAST MATERIALS", "COMPONENTS & CONNECTIONS", {}, true, false},
    /*  8 */ {"COMPONENTS & CONNECTIONS", "TOWER COMPONENTS", {}, false, false},
    /*  9 */ {"COMPONENTS & CONNECTIONS", "MEMBERS CONNECTIONS", {}, true, false},
    /* 10 */ {"MEMBERS CONNECTIONS", "BOLTS", {}, true, false},
    /* 11 */ {"BOLTS", "BOLT GROUPS", {}, false, false},
    /* 12 */ {"BOLTS", "BOLT LINES", {}, false, false},
    /* 13 */ {"MEMBERS CONNECTIONS", "WELDS", {}, true, false},
    /* 14 */ {"WELDS", "WELD GROUPS", {}, false, false},
    /* 15 */ {"WELDS", "WELD LINES", {}, false, false},
    /* 16 */ {"MEMBERS CONNECTIONS", "LAP SPLICE", {}, false, false},
    /* 17 */ {"TOWER STRUCTURE", "MATERIAL TYPES"},
    /* 18 */ {"TOWER STRUCTURE", "MATERIAL PROPERTIES"},
    /* 19 */ {"TOWER STRUCTURE", "LATTICE ELEMENTS"},
    /* 20 */ {"TOWER STRUCTURE", "FACTORED LEG AND FACE SHEAR RESISTANCE", {}, false, true, kGuyed},
    /* 21 */ {"FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED",
              {}, false, true, kGuyed},
    /* 22 */ {"TOWER STRUCTURE", "FACTORED MEMBER RESISTANCES", {}, false, true, kSelfSupporting},
    /* 23 */ {"FACTORED MEMBER RESISTANCES", "FACTORED MEMBER RESISTANCES CALCULATED", {}, false, true,
              kSelfSupporting},
    /* 24 */ {kTowerMapping, "APPURTENANCES", {}, true, false},
    /* 25 */ {"APPURTENANCES", "LADDER GEOMETRY", "LADDER GEOMETRY OFFSET"},
    /* 26 */ {"APPURTENANCES", "TRANSMISSION LINE CLUSTERS", {}, false, true, {.Polar = NotIn({"A1170"})}, kNever},
    /* 27 */ {"APPURTENANCES", "TRANSMISSION LINES", "TRANSMISSION LINES OFFSET"},
    /* 28 */ {"APPURTENANCES", "LINEAR PROJECTED AREA"},
    /* 29 */ {"APPURTENANCES", "DISCRETE APPURTENANCES", "DISCRETE APPURTENANCES OFFSET"},
    /* 30 */ {"APPURTENANCES", "DISCRETE PROJECTED AREA"},
    /* 31 */ {"APPURTENANCES", "MICROWAVE PARABOLIC ANTENNAS", "MICROWAVE PARABOLIC ANTENNAS OFFSET"},
    /* 32 */ {"APPURTENANCES", "ANTENNAS", "ANTENNAS OFFSET", false, true, kAntennaGate, kNever},
    /* 33 */ {"APPURTENANCES", "ANTENNA MOUNTS", "ANTENNA MOUNTS OFFSET", false, true, kAntennaGate, kNever},
    /* 34 */ {"APPURTENANCES", "PASSIVE REFLECTORS", "PASSIVE REFLECTORS OFFSET"},
    /* 35 */ {"APPURTENANCES", "SHROUDS", {}, false, true, {}, kNever},
    /* 36 */ {"APPURTENANCES", "DESCRIPTION OF OUTRIGGER", {}, false, true, kNotSelfSupporting},
    /* 37 */ {kTowerMapping, "GUY INFORMATION", {}, true, false, {}, kNotSelfSupporting},
    /* 38 */ {"GUY INFORMATION", "GUY GEOMETRY", {}, false, true, {}, kNotSelfSupporting},
    /* 39 */ {"GUY INFORMATION", "GUY GEOMETRY CALCULATED", {}, false, true, kInspection,
              RowShown{.InspectionOnly = true, .Towers = TowerTypes::NotSelfSupporting}},
    /* 40 */ {"", "HILL INFORMATION", {}, true, false, kHillG, kHillU},
    /*    */ {"HILL INFORMATION", "TOWER LOCATION", {}, false, true, kNever, kHillU},
    /* 41 */ {"HILL INFORMATION", "HILL INFORMATION", {}, false, true, kHillG, kHillU},
};

constexpr StandardSet kPoleAreas = In({"G", "H", "C12", "C18", "U"});

constexpr TreeRow kPole[] = {
    /*  1 */ {"", "TOWER MAPPING", {}, true, false, kInspection},
    /*  2 */ {kTowerMapping, "TOWER STRUCTURE", {}, true, false},
    /*  3 */ {"TOWER STRUCTURE", "POLE ASSEMBLY"},
    /*  4 */ {"TOWER STRUCTURE", "POLE SECTIONS"},
    /*  5 */ {"TOWER STRUCTURE", "MATERIAL TYPES"},
    /*  6 */ {"TOWER STRUCTURE", "MATERIAL PROPERTIES"},
    /*  7 */ {"TOWER STRUCTURE", "POLE FLANGES"},
    /*  8 */ {"TOWER STRUCTURE", "FLANGE GUSSETS"},
    /*  9 */ {"TOWER STRUCTURE", "ACCESS HOLE IN SHELL"},
    /* 10 */ {"TOWER STRUCTURE", "ACCESS HOLE REINFORCING"},
    /* 11 */ {"TOWER STRUCTURE", "WELD LINES"},
    /* 12 */ {"TOWER STRUCTURE", "WELD GROUPS"},
    /* 13 */ {"TOWER STRUCTURE", "POLE RESISTANCES"},
    /* 14 */ {kTowerMapping, "APPURTENANCES", {}, true, false},
    /* 15 */ {"APPURTENANCES", "LADDER GEOMETRY", "LADDER GEOMETRY OFFSET"},
    /* 16 */ {"APPURTENANCES", "TRANSMISSION LINE CLUSTERS", {}, false, true,
              {.Polar = NotIn({"U", "C"}), .Offset = NotIn({"C"})}},
    /* 17 */ {"APPURTENANCES", "TRANSMISSION LINES", "TRANSMISSION LINES OFFSET"},
    /* 18 */ {"APPURTENANCES", "LINEAR PROJECTED AREA", {}, false, true, ForStandards(kPoleAreas)},
    /* 19 */ {"APPURTENANCES", "DISCRETE APPURTENANCES", "DISCRETE APPURTENANCES OFFSET"},
    /* 20 */ {"APPURTENANCES", "DISCRETE PROJECTED AREA", {}, false, true, ForStandards(kPoleAreas)},
    /* 21 */ {"APPURTENANCES", "MICROWAVE PARABOLIC ANTENNAS", "MICROWAVE PARABOLIC ANTENNAS OFFSET"},
    /* 22 */ {"APPURTENANCES", "ANTENNAS", "ANTENNAS OFFSET", false, true,
              {.Polar = kPoleAreas, .Offset = kPoleAreas, .VersionGated = true}},
    /* 23 */ {"APPURTENANCES", "ANTENNA MOUNTS", "ANTENNA MOUNTS OFFSET", false, true,
              {.Polar = kPoleAreas, .Offset = kPoleAreas, .VersionGated = true}},
    /* 24 */ {"APPURTENANCES", "PASSIVE REFLECTORS", "PASSIVE REFLECTORS OFFSET"},
    /* 25 */ {"APPURTENANCES", "SHROUDS", {}, false, true, ForStandards(In({"G", "H", "C12", "C18"}))},
    /* 26 */ {kTowerMapping, "GUY INFORMATION", {}, true, false},
    /* 27 */ {"GUY INFORMATION", "GUY GEOMETRY"},
    /* 28 */ {"GUY INFORMATION", "GUY GEOMETRY CALCULATED", {}, false, true, kInspection},
    /* 29 */ {"", "HILL INFORMATION", {}, true, false, kHillG},
    /* 30 */ {"HILL INFORMATION", "HILL INFORMATION", {}, false, true, kHillG},
};

constexpr TreeRow kCableNetwork[] = {
    {"", "NETWORK INPUT", {}, true, false},
    {"NETWORK INPUT", "NETWORK NODES"},
    {"NETWORK INPUT", "ANCHORING NODES", {}, true, false},
    {"ANCHORING NODES", "NODES ON MAST"},
    {"ANCHORING NODES", "NODES AT ANCHORS"},
    {"NETWORK INPUT", "CABLE ELEMENTS"},
};

constexpr TreeRow kInspectionTables[] = {
    {"", "INSPECTION INPUT", {}, true, false},
    {"INSPECTION INPUT", "FIELD MEASUREMENTS", {}, true, false},
    {"FIELD MEASUREMENTS", "TRANSIT LOCATION"},
    {"FIELD MEASUREMENTS", "TRANSIT READINGS"},
    {"FIELD MEASUREMENTS", "GUY ASSEMBLIES"},
    {"FIELD MEASUREMENTS", "GUY TENSION(SWING)", {}, false, true, {.GuyTension = 0}},
    {"FIELD MEASUREMENTS", "GUY TENSION(PULSE)", {}, false, true, {.GuyTension = 1}},
    {"FIELD MEASUREMENTS", "GUY TENSION(TANGENT INTERCEPT)", {}, false, true, {.GuyTension = 2}},
    {"FIELD MEASUREMENTS", "GUY TENSION(DIRECT READING)", {}, false, true, {.GuyTension = 3}},
    {"", "INSPECTION OUTPUT", {}, true, false},
    {"INSPECTION OUTPUT", "TOWER VERTICALITY AND STRAIGHTNESS"},
    {"INSPECTION OUTPUT", "TOWER TWIST"},
    {"INSPECTION OUTPUT", "MEASURED GUY TENSIONS"},
    {"INSPECTION OUTPUT", "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL"},
    {"INSPECTION OUTPUT", "MEASURED TURNBUCKLE GAP"},
    {"", "PULSE CHART", {}, true, false},
    {"PULSE CHART", "TENSION TEMPERATURE PULSE"},
    {"", "CALCULATOR", {}, true, false},
    {"CALCULATOR", "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION"},
    {"CALCULATOR", "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM"},
    {"CALCULATOR", "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION"},
    {"CALCULATOR", "[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE"},
    {"CALCULATOR", "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM"},
    {"CALCULATOR", "[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT"},
    {"CALCULATOR", "[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM"},
    {"CALCULATOR", "[5_8] TENSION DUE TO TEMPERATURE CHANGE"},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE", "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)"},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE", "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)"},
    {"CALCULATOR", "[5_9] ANCHOR LOCATION BY TRANSIT"},
    {"[5_9] ANCHOR LOCATION BY TRANSIT", "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)"},
    {"[5_9] ANCHOR LOCATION BY TRANSIT", "[5_9] ANCHOR LOCATION BY TRANSIT (part 2)"},
    {"CALCULATOR", "[5_10] GUY LENGTH BY TRANSIT"},
    {"CALCULATOR", "[5_11] PROPERTIES OF COMPOSITE GUYS"},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS", "[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)"},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS", "[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)"},
    {"CALCULATOR", "[5_12] MAST ALIGNMENT BY TRANSIT"},
    {"[5_12] MAST ALIGNMENT BY TRANSIT", "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)"},
    {"[5_12] MAST ALIGNMENT BY TRANSIT", "[5_12] MAST ALIGNMENT BY TRANSIT (part 2)"},
    {"CALCULATOR", "[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT"},
    {"CALCULATOR", "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION"},
    {"CALCULATOR", "[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION"},
    {"CALCULATOR", "[5_16] TEMPERATURE / TENSION / PULSE CHART"},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART", "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)"},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART", "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)"},
    {"CALCULATOR", "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY"},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)"},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)"},
};

constexpr StandardSet kLoadFactorStandards = In({"G", "H", "C12", "C18", "A1170", "I"});
constexpr StandardSet kWindFormulaStandards = In({"G", "H", "C12", "C18", "A1170"});

constexpr LoadCaseRow kLoadCaseTables[] = {
    /*  1 */ {"", "WIND LOADING", true},
    /*  2 */ {"", "LOAD FACTORS", true, kLoadFactorStandards, TowerTypes::Any, true},
    /*  3 */ {"", "EXTRA LOADINGS"},
    /*  4 */ {"", "EXPOSURE FACTORS(Type=4)", false, In({"U"}), TowerTypes::Lattice},
    /*  5 */ {"", "EXPOSURE FACTORS(Type=7)", false, In({"U"}), TowerTypes::Lattice},
    /*  6 */ {"", "EXPOSURE FACTORS(Type=3)", false, In({"A", "C"})},
    /*  7 */ {"", "EXPOSURE FACTORS(Type=4)", false, In({"A", "C"})},
    /*  8 */ {"", "EXPOSURE FACTORS(Type=6)", false, In({"I"})},
    /*  9 */ {"", "EXPOSURE FACTORS ICE (Kiz)", false, In({"G", "H", "C12", "C18"})},
    /* 10 */ {"", "", false, kWindFormulaStandards, TowerTypes::Any, true},
    /* 11 */ {"", "SUPPORT CONDITIONS", false, {}, TowerTypes::SelfSupporting},
    /* 12 */ {"", "SPRING CHARACTERISTICS", false, {}, TowerTypes::SelfSupporting},
    /* 13 */ {"", "MEMBER TEMPERATURE CHANGE", false, {}, TowerTypes::SelfSupporting},
    /* 14 */ {"", "SUPPORT MOVEMENT", false, {}, TowerTypes::SelfSupporting},
    /* 15 */ {"", "MEMBER FIT", false, {}, TowerTypes::SelfSupporting},
    /* 16 */ {"", "INITIAL DISPLACEMENTS", false, {}, TowerTypes::NotSelfSupporting},
    /* 17 */ {"", "MAST RESTRAINTS AT SUPPORT", false, {}, TowerTypes::NotSelfSupporting},
    /* 18 */ {"", "GUY DISPLACEMENT RESTRAINTS", false, {}, TowerTypes::NotSelfSupporting},
    /* 19 */ {"", "SPECIAL  FACTORS", false, {}, TowerTypes::NotSelfSupporting},
    /* 20 */ {"", "SUPPORTING BUILDING", false, In({"C18", "C12", "H"})},
    /* 21 */ {"", "SUPPRESS PRINTING - LOADING CALCULATIONS"},
    /* 22 */ {"", "SUPPRESS PRINTING - SELF SUPPORTING", false, {}, TowerTypes::SelfSupporting},
    /* 22 */ {"", "SUPPRESS PRINTING - ANALYSIS", false, {}, TowerTypes::Pole3},
    /* 22 */ {"", "SUPPRESS PRINTING - GUYED", false, {}, TowerTypes::NeitherSelfSupportingNorPole3},
};

constexpr LoadCaseRow kCableNetworkLoadCaseTables[] = {
    {"", "ENVIRONMENTAL LOADS", true},
    {"", "LOAD FACTORS", true},
    {"", "EXTRA LOADS ON NODES"},
    {"", "EXTRA LOADS ON ELEMENTS"},
    {"", "PRESCRIBED DISPLACEMENT"},
    {"PRESCRIBED DISPLACEMENT", "PRESCRIBED DISPLACEMENT OF MAST ANCHORS"},
    {"PRESCRIBED DISPLACEMENT", "PRESCRIBED DISPLACEMENT OF ANCHORS"},
};

}  // namespace

bool StandardSet::Holds(std::string_view standard) const {
  const bool listed = std::any_of(Codes.begin(), Codes.end(),
                                  [&](std::string_view code) { return !code.empty() && code == standard; });
  return Except ? !listed : listed;
}

bool TowerTypesHold(TowerTypes types, std::int16_t towerType) {
  switch (types) {
    case TowerTypes::Any: return true;
    case TowerTypes::Guyed: return towerType == 1;
    case TowerTypes::SelfSupporting: return towerType == 2;
    case TowerTypes::NotSelfSupporting: return towerType != 2;
    case TowerTypes::Lattice: return !ListLayouts::PoleList(towerType);
    case TowerTypes::Pole: return ListLayouts::PoleList(towerType);
    case TowerTypes::Pole3: return towerType == 3;
    case TowerTypes::NeitherSelfSupportingNorPole3: return towerType != 2 && towerType != 3;
  }
  return false;
}

std::span<const TreeRow> LatticeTreeRows() { return kLattice; }
std::span<const TreeRow> PoleTreeRows() { return kPole; }
std::span<const TreeRow> CableNetworkTreeRows() { return kCableNetwork; }
std::span<const TreeRow> InspectionTreeRows() { return kInspectionTables; }
std::span<const LoadCaseRow> LoadCaseTableRows() { return kLoadCaseTables; }
std::span<const LoadCaseRow> CableNetworkLoadCaseRows() { return kCableNetworkLoadCaseTables; }

std::string_view WindFormulaTitle(std::int16_t formulaType) {
  return formulaType >= 0 && formulaType < static_cast<std::int16_t>(kWindFormulaTitles.size())
             ? kWindFormulaTitles[static_cast<std::size_t>(formulaType)]
             : kWindFormulaTitles[2];
}

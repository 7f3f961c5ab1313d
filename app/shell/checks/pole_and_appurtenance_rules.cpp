// Rules of the pole, appurtenance, guy and cable-network tables.
#include "cell_rules.h"

#include "code_validators.h"

namespace {

using namespace LookupTables;

constexpr std::string_view kUndefinedWeldGroup = "Undefined Weld Group ID";
constexpr std::string_view kUndefinedSection = "Undefined Section Name";
constexpr std::string_view kAppIdDefined = "Antenna\\Mount ID already was defined in this table.";
constexpr std::string_view kUndefinedMount = "Undefined Antenna Mount ID";
constexpr std::string_view kSameIce = "Same ice thickness for this ID already defined.";
constexpr std::string_view kUndefinedTxLine = "Undefined TX-Line";
constexpr std::string_view kGuyNotInDB = "Guy is not defined in the Guy Database";

// On names the columns that a rule is about, counted from 1. The accepted codes are not listed
// here: IsAntennaType and, for the next table, IsReflectorType decide.
constexpr Rule kMicrowaveAntennas[] = {
    {.On = {1}, .What = Test::Code, .Message = "Wrong Antenna Type", .Validate = IsAntennaType,
     .Prep = Prepare::Trim},
};

constexpr Rule kPassiveReflectors[] = {
    {.On = {2}, .What = Test::Code, .Message = "Wrong Reflector Type", .Validate = IsReflectorType,
     .Prep = Prepare::Trim},
};

// Section names must be unique because POLE ASSEMBLY and ACCESS HOLE IN SHELL refer to sections by
// name. Columns 8 and 9 hold references of one kind, and so do 10 and 11, so one rule serves each
// pair.
constexpr Rule kPoleSections[] = {
    {.On = {1}, .What = Test::UniqueSection, .Message = "The Section Name already defined in this table.",
     .A = 1},
    {.On = {7}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {8, 9}, .What = Test::Defined, .Message = "Undefined Flange ID", .Table = &PoleFlanges},
    {.On = {10, 11}, .What = Test::Defined, .Message = kUndefinedWeldGroup, .Table = &WeldGroups},
};

constexpr Rule kPoleAssembly[] = {
    {.On = {1}, .What = Test::PoleSection, .Message = kUndefinedSection},
    {.On = {6}, .What = Test::BoltData, .Message = "Bolt Strength is not specified.", .FailOnly = true},
    {.On = {5}, .What = Test::BoltData, .Message = "Bolt Diameter is not specified.", .FailOnly = true},
};

// A and B are the columns compared, and ColLess wants A below B. The inside diameter stands in
// column 3 and the outside one in column 2, so A is 3 here, the reverse of the bottom and top
// rules. An outside diameter of 30 with an inside one of 24 passes.
constexpr Rule kPoleFlanges[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = "Pole Flange ID already was defined in this table.",
     .A = 1},
    {.On = {6}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {2, 3}, .What = Test::ColLess,
     .Message = "Inside Diameter Should Be Smaller Than Outside Diameter", .A = 3, .B = 2},
    {.On = {11}, .What = Test::Defined, .Message = "Undefined Flange Gusset ID", .Table = &FlangeGussets},
};

// POLE FLANGES points to these rows from its column 11, so a repeated ID would leave that
// reference with two candidates.
constexpr Rule kFlangeGussets[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = "Flange Gusset ID already defined in this table.",
     .A = 1},
    {.On = {8}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {6, 7}, .What = Test::Defined, .Message = kUndefinedWeldGroup, .Table = &WeldGroups},
};

constexpr Rule kAccessHoles[] = {
    {.On = {1}, .What = Test::PoleSection, .Message = kUndefinedSection},
    {.On = {8}, .What = Test::Defined, .Message = "Undefined Access Hole Reinforcing ID",
     .Table = &HoleReinforcing},
};

constexpr Rule kHoleReinforcing[] = {
    {.On = {1}, .What = Test::UniqueNum,
     .Message = "Access Hole Reinforcing ID already was defined in this table.", .A = 1},
    {.On = {6}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
};

constexpr Rule kPoleResistances[] = {
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

constexpr Rule kAntennaMounts[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = kAppIdDefined, .A = 1},
};

// Columns 9 and 10 belong to one mount, 11 and 12 to another; AppOffset, 0 or 1, tells a rule
// which of the two it serves, so the rules of a pair must keep the same value.
constexpr Rule kAntennas[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = kAppIdDefined, .A = 1},
    {.On = {9}, .What = Test::Defined, .Message = kUndefinedMount, .AppOffset = 0,
     .Table = &AntennaMounts, .By = Key::Whole32},
    {.On = {11}, .What = Test::Defined, .Message = kUndefinedMount, .AppOffset = 1,
     .Table = &AntennaMounts, .By = Key::Whole32},
    {.On = {10}, .What = Test::MountingPipe, .Message = kUndefinedMount, .AppOffset = 0},
    {.On = {12}, .What = Test::MountingPipe, .Message = kUndefinedMount, .AppOffset = 1},
};

constexpr Rule kDiscreteCaAa[] = {
    {.On = {2}, .What = Test::Code, .Message = "Wrong Shape Type (enter F or R)", .FailOnly = true,
     .Validate = IsFlatOrRoundShape},
    {.On = {7, 1}, .What = Test::UniqueIce, .Message = kSameIce, .A = 1, .B = 7},
};

constexpr Rule kLinearCaAa[] = {
    {.On = {2}, .What = Test::Code, .Message = "Wrong Shape Type (enter F or R)", .FailOnly = true,
     .Validate = IsFlatOrRoundShape},
    {.On = {8, 1}, .What = Test::UniqueIce, .Message = kSameIce, .A = 1, .B = 8},
};

// What may follow the # of a reference, with the table each form looks into. #PA12 asks for ID 12
// of the discrete projected areas and #MT12 for material 12; a plain 12 is taken as a material
// too, through MaterialIfNumeric.
constexpr RefForm kAreaForms[] = {
    {"MT", &MaterialTypes, RuleMessages::UndefinedMaterial},
    {"PA", &DiscreteCaAa, RuleMessages::UndefinedMaterial},
};
constexpr RefRule kAreaRef{.Marker = "#", .Upper = true, .RestNumeric = true, .Forms = kAreaForms,
                           .Wrong = "Wrong Reference Type (e.g., #PA, #MT or ID)",
                           .Bare = RefRule::BareText::MaterialIfNumeric};

constexpr Rule kDiscreteApps[] = {
    {.On = {2}, .What = Test::Reference, .Message = RuleMessages::UndefinedMaterial, .Ref = &kAreaRef},
};

constexpr Rule kOutriggers[] = {
    {.On = {1}, .What = Test::GuyElev, .Message = "Undefined Guy Elevation"},
    {.On = {4, 5}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {2, 3}, .What = Test::ColNotLess, .Message = RuleMessages::BottomTop, .A = 2, .B = 3},
};

constexpr Rule kShrouds[] = {
    {.On = {3}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

constexpr Rule kLadders[] = {
    {.On = {10, 11, 12}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

// PA leads to the linear projected areas here, not to the discrete ones. The form without letters
// lets #12 stand for material 12; keep it last, since an empty prefix fits every reference.
constexpr RefForm kLineForms[] = {
    {"C", &TxLineClusters, kUndefinedTxLine},
    {"PA", &LinearCaAa, kUndefinedTxLine},
    {"MT", &MaterialTypes, kUndefinedTxLine},
    {"", &MaterialTypes, kUndefinedTxLine},
};
constexpr RefRule kLineRef{.Marker = "#", .Upper = true, .RestNumeric = true, .Forms = kLineForms,
                           .Wrong = "Wrong Reference Type (e.g., #PA, #MT, #C or #)",
                           .Bare = RefRule::BareText::TxLineDatabase};

constexpr Rule kTxLines[] = {
    {.On = {1}, .What = Test::Reference, .Message = kUndefinedTxLine, .Ref = &kLineRef},
    {.On = {2, 3}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 2, .B = 3},
};

// Column 1 of this table is the group number, so the line reference moves to column 2. Bottom and
// top stand in two rows of column 3, which is why no ColLess rule appears: CheckOffsetGrouping
// compares them.
constexpr Rule kTxLinesOffset[] = {
    {.On = {2}, .What = Test::Reference, .Message = kUndefinedTxLine, .Ref = &kLineRef},
};

// There is no C form, so a cluster cannot name another cluster as one of its lines.
constexpr RefForm kClusterLineForms[] = {{"", &MaterialTypes, kUndefinedTxLine}};
constexpr RefRule kClusterLineRef{.Marker = "#", .MarkerAnywhere = true, .Forms = kClusterLineForms,
                                  .Bare = RefRule::BareText::TxLineDatabase};

constexpr Rule kTxLineClusters[] = {
    {.On = {2}, .What = Test::Reference, .Message = kUndefinedTxLine, .Ref = &kClusterLineRef},
    {.On = {1}, .What = Test::UniqueNum, .Message = "Cluster ID already was defined in this table.",
     .A = 1},
};

constexpr Rule kGuyGeometry[] = {
    {.On = {3, 4}, .What = Test::GuyInDB, .Message = kGuyNotInDB, .A = 3, .B = 4},
};

constexpr Rule kNetworkNodes[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = "Node ID already was defined in this table.", .A = 1},
};

// Columns 2 and 3 name the nodes at the two ends of a cable; the unique Node ID required above
// ties each end to one node.
constexpr Rule kCableElements[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = "Cable ID already was defined in this table.", .A = 1},
    {.On = {2, 3}, .What = Test::Defined, .Message = "Undefined Node ID.", .Table = &NetworkNodes},
};

}  // namespace

namespace CellRules {
// Some of these names, PoleFlanges and NetworkNodes for example, also exist in LookupTables. The
// rules above stand outside CellRules, so their Table pointers mean the lookup tables. A new set
// needs a declaration in cell_rules.h and an entry in kDispatch before a table is checked by it.
const RuleSet MicrowaveAntennas = kMicrowaveAntennas, PassiveReflectors = kPassiveReflectors,
              PoleSections = kPoleSections, PoleAssembly = kPoleAssembly,
              PoleFlanges = kPoleFlanges, FlangeGussets = kFlangeGussets,
              AccessHoles = kAccessHoles, HoleReinforcing = kHoleReinforcing,
              PoleResistances = kPoleResistances, AntennaMounts = kAntennaMounts,
              Antennas = kAntennas, DiscreteCaAa = kDiscreteCaAa, LinearCaAa = kLinearCaAa,
              DiscreteApps = kDiscreteApps, Outriggers = kOutriggers, Shrouds = kShrouds,
              Ladders = kLadders, TxLines = kTxLines, TxLinesOffset = kTxLinesOffset,
              TxLineClusters = kTxLineClusters, GuyGeometry = kGuyGeometry,
              NetworkNodes = kNetworkNodes, CableElements = kCableElements;
}  // namespace CellRules

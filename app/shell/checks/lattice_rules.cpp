// Rules of the lattice geometry, member, material and connection tables.
#include "cell_rules.h"

#include "code_validators.h"

namespace {

using namespace LookupTables;

constexpr std::string_view kIdDefined = "ID already defined.";
// Shared by two rules on the same cells of kTowerComponents: the zero test for numeric cells and
// the prefix test for the others. A bare 5 and an unlisted prefix such as X5 therefore give the
// user the same text.
constexpr std::string_view kGroupRefText = "Wrong Reference Type (e.g., B#, W#)";
constexpr std::string_view kSpliceRefText = "Wrong Reference Type (e.g., L# (lap), B# (butt))";

// The order rule hangs on both columns while A and B stay fixed at 4 and 5, so a check started
// from either cell compares the same pair.
constexpr Rule kPanelGeometry[] = {
    {.On = {1}, .What = Test::Code, .Message = "Wrong Panel Type",
     .Validate = General::isPanelTypeCode, .Prep = Prepare::TrimUpper},
    {.On = {4, 5}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 4, .B = 5},
};

// Columns 5 to 9 are looked up among the material types alone; a lattice element ID does not count
// here, unlike in kLatticeMastMaterials.
constexpr Rule kPlanBracing[] = {
    {.On = {1}, .What = Test::Code, .Message = "Wrong Plan Bracing Type",
     .Validate = General::isPlanBracingCode, .Prep = Prepare::TrimUpper},
    {.On = Cols::Range(5, 9), .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial,
     .Table = &MaterialTypes},
};

// Element IDs and material IDs must not overlap, because kLatticeMastMaterials looks a bare number
// up in both tables: if 12 stood in both, a cell holding 12 would not say which is meant. The
// mirror rule is in kMaterialTypes, so change the two together. Columns 7 to 9 resolve against
// materials only, so an element cannot be built from another element.
constexpr Rule kLatticeElements[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = kIdDefined, .A = 1},
    {.On = {1}, .What = Test::NotDefined, .Message = "This ID already defined in MATERIAL TYPES table.",
     .Run = When::Passing, .Table = &MaterialTypes, .By = Key::Whole},
    {.On = {2}, .What = Test::Code, .Message = "Wrong Panel Type",
     .Validate = General::isPanelTypeCode, .Prep = Prepare::TrimUpper},
    {.On = {7, 8, 9}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
};

// The ID sits in column 2 here, not in column 1 as for lattice elements. The limit applies only
// under the standards listed in its rule: there 200 passes and 201 is reported.
constexpr Rule kMaterialTypes[] = {
    {.On = {2}, .What = Test::UniqueNum, .Message = kIdDefined, .A = 2},
    {.On = {2}, .What = Test::NotDefined, .Message = "This ID already defined in LATTICE ELEMENTS table.",
     .Run = When::Passing, .Table = &LatticeElements, .By = Key::Whole},
    {.On = {2}, .What = Test::NotAbove, .Message = "Material Type ID Should Not Be Greater Than200",
     .Standards = "C U A I", .Limit = 200},
    {.On = {1}, .What = Test::MaterialShape, .Message = "Wrong Material Type"},
};

// A material has at most one property row, and its ID must come from the material types; a lattice
// element ID is not enough.
constexpr Rule kMaterialProperties[] = {
    {.On = {1}, .What = Test::UniqueNum, .Message = kIdDefined, .A = 1},
    {.On = {1}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Run = When::Passing,
     .Table = &MaterialTypes},
};

// The prefix selects both the table searched and the message for a missing ID: TC4 is sought among
// the tower components, LE4 among the lattice elements.
constexpr RefForm kMemberMaterialForms[] = {
    {"MT", &MaterialTypes, RuleMessages::UndefinedMaterial},
    {"TC", &TowerComponents, "Undefined Tower Component ID"},
    {"LE", &LatticeElements, "Undefined Lattice Element ID"},
};
constexpr RefRule kMemberMaterialRef{.Marker = "", .Upper = true, .Forms = kMemberMaterialForms,
                                     .Wrong = "Wrong Reference Type (e.g., MT#, TC# or #)"};

// Numeric and text cells take separate paths: 12 passes if either ID table has it, while MT12 goes
// through the prefix forms to one table. Only column 3 carries the not-zero rule.
constexpr Rule kLatticeMastMaterials[] = {
    {.On = Cols::Range(3, 10), .What = Test::DefinedEither, .Message = RuleMessages::UndefinedMaterial,
     .Run = When::Numeric, .Table = &MaterialTypes, .Table2 = &LatticeElements},
    {.On = {3}, .What = Test::NotZero, .Message = "Reference to Material Type is required",
     .Run = When::Numeric},
    {.On = Cols::Range(3, 10), .What = Test::Reference, .Run = When::NotNumeric,
     .Ref = &kMemberMaterialRef},
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

constexpr Rule kElevationRange[] = {
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

// The middle link of a chain: a tower component names a group (B5), and the group's column 2 names
// a line.
constexpr Rule kBoltGroups[] = {
    {.On = {2}, .What = Test::Defined, .Message = "Undefined Bolt Line ID", .Table = &BoltLines},
};

constexpr Rule kLapSplice[] = {
    {.On = {1}, .What = Test::UniqueLine, .Message = "Lap Splice ID is already defined in this table.",
     .A = 1},
};

constexpr Rule kBoltLines[] = {
    {.On = {1}, .What = Test::UniqueLine, .Message = "Line ID is already defined in this table.", .A = 1},
};

// Uniqueness is tested within this table, so a weld line and a bolt line may share an ID; each
// kind of group looks only in its own line table.
constexpr Rule kWeldLines[] = {
    {.On = {1}, .What = Test::UniqueLine, .Message = "Line ID is already defined in this table.", .A = 1},
    {.On = {2}, .What = Test::Code, .Message = "Wrong Weld Line Type",
     .Validate = General::isWeldLineType, .Prep = Prepare::TrimUpper},
};

constexpr Rule kWeldGroups[] = {
    {.On = {2}, .What = Test::Defined, .Message = "Undefined Weld Line ID", .Table = &WeldLines},
};

// The rule gives neither a table nor prefix forms, so choosing where to look is left to the
// ConnGroup test.
constexpr Rule kMemberConnections[] = {
    {.On = Cols::Range(3, 10), .What = Test::ConnGroup, .Message = "Undefined Group ID"},
};

constexpr RefForm kGroupForms[] = {
    {"W", &WeldGroups, "Undefined Group ID"},
    {"B", &BoltGroups, "Undefined Group ID"},
};
constexpr RefRule kGroupRef{.Marker = "", .RestNumeric = true, .SkipBlank = true,
                            .Forms = kGroupForms, .Wrong = kGroupRefText};
// B stands for a butt splice here but for a bolt group in kGroupForms, so the two lists cannot be
// merged.
constexpr RefForm kSpliceForms[] = {
    {"L", &LapSplices, "Undefined Splice ID"},
    {"B", nullptr, {}},  // a butt splice needs no lookup
};
constexpr RefRule kSpliceRef{.Marker = "", .RestNumeric = true, .SkipBlank = true,
                             .Forms = kSpliceForms, .Wrong = kSpliceRefText};

// A group needs its letter because weld and bolt groups are numbered in separate tables: in
// columns 6 to 8 a 0 means no group, 5 is refused, and W5 is sought among the weld groups. Columns
// 10 and 11 work the same way with the splice forms. A part is identified by columns 1 and 5
// together, so its rule hangs on both.
constexpr Rule kTowerComponents[] = {
    {.On = {6, 7, 8}, .What = Test::IsZero, .Message = kGroupRefText, .Run = When::Numeric},
    {.On = {6, 7, 8}, .What = Test::Reference, .Run = When::NotNumeric, .Ref = &kGroupRef},
    {.On = {10, 11}, .What = Test::IsZero, .Message = kSpliceRefText, .Run = When::Numeric},
    {.On = {10, 11}, .What = Test::Reference, .Run = When::NotNumeric, .Ref = &kSpliceRef},
    {.On = {2}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
    {.On = {5, 1}, .What = Test::UniquePart, .Message = "Part is already defined in this table.",
     .A = 1, .B = 5},
};

constexpr Rule kLatticedFrame[] = {
    {.On = {6, 7, 8}, .What = Test::Defined, .Message = RuleMessages::UndefinedMaterial, .Table = &MaterialTypes},
};

// The same comparison as kElevationRange, for tables whose range starts one column further right.
constexpr Rule kMemberRange[] = {
    {.On = {2, 3}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 2, .B = 3},
};

}  // namespace

namespace CellRules {
// The arrays above are local to this file and are reached from outside through these names. A
// namespace-level const is local too unless declared extern first, so a new set also needs its
// declaration in cell_rules.h.
const RuleSet PanelGeometry = kPanelGeometry, PlanBracing = kPlanBracing,
              LatticeElements = kLatticeElements, MaterialTypes = kMaterialTypes,
              MaterialProperties = kMaterialProperties,
              LatticeMastMaterials = kLatticeMastMaterials, ElevationRange = kElevationRange,
              BoltGroups = kBoltGroups, LapSplice = kLapSplice, BoltLines = kBoltLines,
              WeldLines = kWeldLines, WeldGroups = kWeldGroups,
              MemberConnections = kMemberConnections, TowerComponents = kTowerComponents,
              LatticedFrame = kLatticedFrame, MemberRange = kMemberRange;
}  // namespace CellRules

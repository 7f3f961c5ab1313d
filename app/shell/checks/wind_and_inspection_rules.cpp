// Rules of the wind loading, exposure-factor and inspection tables.
#include "cell_rules.h"

#include "code_validators.h"

namespace {

constexpr std::string_view kTorsionType = "Wrong Torsion Resistor Type";
// The IDs of the field tables name the transit on the guy's line: the user is told where to define it.
constexpr std::string_view kUndefinedId = "Undefined ID: define it in the TRANSIT LOCATION table";
constexpr std::string_view kIdAtElevation = "The ID at this Elevation already were defined in the table.";
constexpr std::string_view kGuyElevMissing = "The Guy Elevation is not defined in the Guy Geometry table.";

constexpr Rule kWindLoading[] = {
    {.On = {6}, .What = Test::WindExposure, .Standards = "U G H C C12 C18 A A1170"},
    {.On = {8}, .What = Test::WindExposure, .Standards = "I"},
};

// Columns 1 and 2 meet both rules in this order, and the second one's verdict stands even after
// the first has failed. A first-rule message can therefore remain on a value that passes. Other
// columns meet only the region limit.
constexpr Rule kExposureTypes[] = {
    {.On = Cols::All(), .What = Test::Regions,
     .Message = "Num. Of Defined Regions Should Not Be Greater Than 50", .Standards = "C U A",
     .Limit = 50},
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

// Set on both columns, so a change to either end is compared with the other.
constexpr Rule kExposureFormulas[] = {
    {.On = {1, 2}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 1, .B = 2},
};

// Equal values pass, since only a column 3 smaller than column 4 is refused.
constexpr Rule kGuyFormulas[] = {
    {.On = {3, 4}, .What = Test::ColNotLess, .Message = "Guy Radius Should Be Smaller Than Guy Length",
     .A = 3, .B = 4},
};

// A and B are reversed against the column order: column 6 must be less than column 5. Swapping
// them would refuse 40 in column 6 beside 50 in column 5.
constexpr Rule kAnchorByTransit[] = {
    {.On = {5, 6}, .What = Test::ColLess, .Message = RuleMessages::BottomTop, .A = 6, .B = 5},
    {.On = {9, 10}, .What = Test::ColNotEqual, .Message = "Bottom and Top Angles Should Not be Equal",
     .A = 9, .B = 10},
};

// The value is trimmed and put in upper case before it is validated, so " r " is judged as "R".
constexpr Rule kTurnbuckleSummary[] = {
    {.On = {3}, .What = Test::Code, .Message = kTorsionType,
     .Validate = General::isTorsionResistorType, .Prep = Prepare::TrimUpper},
};

constexpr Rule kTransitLocation[] = {
    {.On = {1}, .What = Test::InsUnique, .Message = "The ID already was defined in this table.", .A = 1},
};

// An ID must be defined before its combination with the elevation is tested. When::Passing holds
// the second test back after a failure, so the message about the undefined ID is kept. Column 2
// repeats the combination test because a new elevation can also create a duplicate.
constexpr Rule kTransitReadings[] = {
    {.On = {1}, .What = Test::InsDefined, .Message = kUndefinedId},
    {.On = {1}, .What = Test::InsElevComb, .Message = kIdAtElevation, .Run = When::Passing, .A = 1, .B = 2},
    {.On = {2}, .What = Test::InsElevComb, .Message = kIdAtElevation, .A = 1, .B = 2},
};

// ID, elevation and resistor type in columns 1, 3 and 4 form one key, so a change to any of them
// tests the whole combination again. The elevation rule has two messages: Message2 when the
// elevation is unknown, Message when it is known but the combination is taken.
constexpr Rule kGuyAssemblies[] = {
    {.On = {4}, .What = Test::Code, .Message = kTorsionType,
     .Validate = General::isTorsionResistorType, .Prep = Prepare::TrimUpper},
    {.On = {4}, .What = Test::InsElevTRComb, .Message = kIdAtElevation, .Run = When::Passing,
     .A = 1, .B = 3, .C = 4},
    {.On = {1}, .What = Test::InsDefined, .Message = kUndefinedId},
    {.On = {1}, .What = Test::InsElevTRComb, .Message = kIdAtElevation, .Run = When::Passing,
     .A = 1, .B = 3, .C = 4},
    {.On = {3}, .What = Test::InsGuyElev, .Message = kIdAtElevation, .A = 1, .B = 3, .C = 4,
     .Message2 = kGuyElevMissing},
    {.On = {2}, .What = Test::InsGuyAzim,
     .Message = "The Guy Azimuth is not defined in the Guy Geometry table."},
    {.On = {6, 5}, .What = Test::GuyInDB, .Message = "Guy is not defined in the Guy Database",
     .A = 6, .B = 5},
};

// Follows the same key as the guy assemblies, but with the elevation in column 2 and the resistor
// type in column 3. A, B and C have to match this layout.
constexpr Rule kGuyTensions[] = {
    {.On = {3}, .What = Test::Code, .Message = kTorsionType,
     .Validate = General::isTorsionResistorType, .Prep = Prepare::TrimUpper},
    {.On = {3}, .What = Test::InsElevTRComb, .Message = kIdAtElevation, .Run = When::Passing,
     .A = 1, .B = 2, .C = 3},
    {.On = {1}, .What = Test::InsDefined, .Message = kUndefinedId},
    {.On = {1}, .What = Test::InsElevTRComb, .Message = kIdAtElevation, .Run = When::Passing,
     .A = 1, .B = 2, .C = 3},
    {.On = {2}, .What = Test::InsGuyElev, .Message = kIdAtElevation, .A = 1, .B = 2, .C = 3,
     .Message2 = kGuyElevMissing},
};

}  // namespace

namespace CellRules {
// Constants at namespace scope are private to their file unless declared extern beforehand, so
// other code reaches these sets only through such a declaration.
const RuleSet WindLoading = kWindLoading, ExposureTypes = kExposureTypes,
              ExposureFormulas = kExposureFormulas, GuyFormulas = kGuyFormulas,
              AnchorByTransit = kAnchorByTransit, TurnbuckleSummary = kTurnbuckleSummary,
              TransitLocation = kTransitLocation, TransitReadings = kTransitReadings,
              GuyAssemblies = kGuyAssemblies, GuyTensions = kGuyTensions;
}  // namespace CellRules

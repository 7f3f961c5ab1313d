// The rules of the table cells as data: per table a list of rules, each naming the columns it
// applies to, the test it makes, the message that replaces the current one when it fails and the
// conditions under which it runs. One evaluator (cell_check.cpp) reads them.
#pragma once

#include "id_lookups.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// A set of columns 1 to 63.
class Cols {
public:
  constexpr Cols() = default;
  constexpr Cols(std::initializer_list<int> cols) {
    for (int c : cols) bits_ |= std::uint64_t{1} << c;
  }
  static constexpr Cols Range(int first, int last) {
    Cols set;
    for (int c = first; c <= last; ++c) set.bits_ |= std::uint64_t{1} << c;
    return set;
  }
  static constexpr Cols All() { return Range(1, 63); }
  constexpr bool Has(int col) const { return col >= 1 && col <= 63 && (bits_ >> col & 1) != 0; }
  // Bit c set for column c.
  constexpr std::uint64_t Bits() const { return bits_; }

private:
  std::uint64_t bits_ = 0;
};

// What a rule tests.
enum class Test : std::uint8_t {
  Code,           // Validate(Prepare(value's text))
  ColLess,        // IsColLessThanCol(A, B)
  ColNotLess,     // IsColNotLessThanCol(A, B)
  ColNotEqual,    // IsColNotEqualCol(A, B)
  Defined,        // Table holds the key (the value read as Key says)
  DefinedEither,  // Table or Table2 holds it
  NotDefined,     // Table must not hold it
  NotAbove,       // the value is not greater than Limit
  NotZero,        // the value is not 0
  IsZero,         // the value is 0
  UniqueNum,      // IsUniqueNumInCol, column A
  UniqueLine,     // IsUniqueLineID, column A
  UniqueSection,  // IsUniqueSectionName, column A
  UniqueIce,      // IsUniqueIDIceComb, ID column A, ice column B
  UniquePart,     // IsUniqueComponentPart, ID column A, part column B
  PoleSection,    // IsPoleSectionName
  GuyElev,        // IsGuyElev of the leading number
  ConnGroup,      // IsConnGroupID of the leading number
  BoltData,       // IsBoltDataGiven
  MountingPipe,   // IsMountingPipeID, the mount in the column before
  GuyInDB,        // IsGuyInDB, type column A, diameter column B
  MaterialShape,  // IsMaterialShapeName of the value's text
  Reference,      // a reference form, Ref
  Regions,        // the data-row number is not above Limit
  WindExposure,   // the exposure type of a wind loading row against the exposure tables
  // Inspection tables, through the inspection edition's lookups:
  InsUnique,        // IsUniqueInsID, column A
  InsDefined,       // INST_IDIsDefined in column 1 of "TRANSIT LOCATION"
  InsElevComb,      // IsUniqueInsIDElevComb, ID column A, elevation column B
  InsElevTRComb,    // IsUniqueInsIDElevTRComb, ID column A, elevation B, torsion resistor C
  InsGuyElev,       // InsElevTRComb and IsGuyElevDefinedInGuyGeom, with Message2 for the latter
  InsGuyAzim,       // IsGuyAzimDefinedInGuyGeom
};

// How the key of a lookup is read from the value.
enum class Key : std::uint8_t {
  Number,  // the leading number, 16-bit, halves to even
  Whole,   // the value itself as a 16-bit whole number
  Whole32  // the value itself as a 32-bit whole number
};

// How a code's text is prepared for its validator.
enum class Prepare : std::uint8_t { AsIs, Trim, TrimUpper };

// When a rule runs.
enum class When : std::uint8_t {
  Always,
  Passing,     // only while the verdict is true (the rule before passed)
  Numeric,     // only for a numeric value
  NotNumeric,  // only for a value that is not numeric
};

// One accepted form of a reference: the prefix after the marker and the table its number must be
// defined in (none: accepted without a lookup), with the message when the lookup fails.
struct RefForm {
  std::string_view Prefix;
  const LookupTable* Table;
  std::string_view Message;
};

// A reference written as an optional marker, a prefix and a number.
struct RefRule {
  // "" (every text is a reference) or "#": a text with the marker first is a reference, a text
  // without it goes to Bare; with MarkerAnywhere the first marker anywhere starts the reference.
  std::string_view Marker;
  bool MarkerAnywhere = false;
  bool Upper = false;        // prefixes compared upper-cased
  bool RestNumeric = false;  // a form matches only when the rest after its prefix is numeric
  bool SkipBlank = false;    // a text that cleans to empty is not tested
  std::span<const RefForm> Forms = {};
  std::string_view Wrong = {};  // the message when no form matches
  enum class BareText : std::uint8_t { Refused, MaterialIfNumeric, TxLineDatabase } Bare =
      BareText::Refused;
};

using Validator = bool (*)(std::string_view);

struct Rule {
  Cols On;
  Test What;
  std::string_view Message = {};
  When Run = When::Always;
  bool FailOnly = false;  // a pass leaves the verdict as it was
  // The standards it applies in, blank-separated ("C U A I"); empty: all.
  std::string_view Standards = {};
  std::int8_t AppOffset = -1;  // runs only when PrjIsAppOffset is 0 or 1 as given; -1 either way
  Validator Validate = nullptr;
  Prepare Prep = Prepare::AsIs;
  const LookupTable* Table = nullptr;
  const LookupTable* Table2 = nullptr;
  Key By = Key::Number;
  std::int16_t A = 0, B = 0, C = 0;
  double Limit = 0;
  const RefRule* Ref = nullptr;
  std::string_view Message2 = {};
};

using RuleSet = std::span<const Rule>;

// Messages that rules of several tables share.
namespace RuleMessages {
inline constexpr std::string_view BottomTop = "Bottom Elevation Should Be Smaller Than Top Elevation";
inline constexpr std::string_view UndefinedMaterial = "Undefined Material ID";
}  // namespace RuleMessages

// The rule set of a table title, compared exactly; empty when the title has none.
RuleSet RulesOfTable(std::string_view title);

// The rule sets, one per group of tables.
namespace CellRules {
extern const RuleSet PanelGeometry, PlanBracing, LatticeElements, MaterialTypes,
    MaterialProperties, LatticeMastMaterials, ElevationRange, BoltGroups, LapSplice, BoltLines,
    WeldLines, WeldGroups, MemberConnections, TowerComponents, LatticedFrame, MemberRange;
extern const RuleSet MicrowaveAntennas, PassiveReflectors, PoleSections, PoleAssembly, PoleFlanges,
    FlangeGussets, AccessHoles, HoleReinforcing, PoleResistances, AntennaMounts, Antennas,
    DiscreteCaAa, LinearCaAa, DiscreteApps, Outriggers, Shrouds, Ladders, TxLines, TxLinesOffset,
    TxLineClusters, GuyGeometry, NetworkNodes, CableElements;
extern const RuleSet WindLoading, ExposureTypes, ExposureFormulas, GuyFormulas, AnchorByTransit,
    TurnbuckleSummary, TransitLocation, TransitReadings, GuyAssemblies, GuyTensions;
}  // namespace CellRules

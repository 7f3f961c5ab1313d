/*
 * Describes the result tables as constant data and reads them through one function,
 * ReadBoundTable. A cell list gives, in column order, the byte offsets of the values in a record;
 * a table joins such a list with a record type, a title and a layout; a BoundTable adds the names
 * of the calls for the number of records and for a record. The functions at the end choose a
 * table, by a flag where there are two, and pass on the window and the load case number. To change
 * a column is therefore to change a list, not a function.
 */
#include "mast_result_readers.h"


#include "torvix/g_structures.h"

#include <cstddef>

namespace {

namespace gs = torvix::g_structures;
using guyed_report::CellOf;
using guyed_report::Layout;
using guyed_report::Letters;
using guyed_report::RatioOrZero;
using guyed_report::ResultTable;
using guyed_report::Single;
using guyed_report::BoundTable;
using guyed_report::TableOf;

// The offsets are plain numbers, not taken from the struct, so they must be changed by hand when
// MastLoading changes. The two-character text lies behind the eight values, at 32, but fills the
// first column.
constexpr CellOf kMastLoadingCells[] = {guyed_report::Text(32, 2), Single(0),  Single(4),  Single(8), Single(12),
                                        Single(16),                Single(20), Single(24), Single(28)};
// Columns 2 and 3 are integers, at 4 and 8; the other eight are singles. Read as a single, a small
// integer's bits would give a meaningless tiny number.
constexpr CellOf kMastDataCells[] = {Single(0),  guyed_report::Int(4), guyed_report::Int(8), Single(12), Single(16),
                                     Single(20), Single(24),           Single(28),           Single(32), Single(36)};
// Shares its record type with kGuyGeometryCells: both begin with the values at 0 and 4, then this
// list goes on at 32 while the other takes 8 to 28.
constexpr CellOf kGuyMaterialCells[] = {Single(0),  Single(4),  Single(32), Single(36),
                                        Single(40), Single(44), Single(48), Single(52)};
constexpr CellOf kGuyGeometryCells[] = {Single(0),  Single(4),  Single(8),  Single(12),
                                        Single(16), Single(20), Single(24), Single(28)};
// The values start at 8 here and in the lists that follow; the first eight bytes of these records
// get no column.
constexpr CellOf kDeformationCells[] = {Single(8),  Single(12), Single(16), Single(20), Single(24),
                                        Single(28), Single(32), Single(36), Single(40)};
// Same record type as the list above, without the values at 20 and 36: seven columns instead of
// nine.
constexpr CellOf kWindDeformationCells[] = {Single(8),  Single(12), Single(16), Single(24),
                                            Single(28), Single(32), Single(40)};
constexpr CellOf kGuyDisplacementCells[] = {Single(8),  Single(12), Single(16), Single(20),
                                            Single(24), Single(28), Single(32)};
// Used for both LegLoads and FaceShear records, so the two structs must keep the same offsets. The
// value at 28 is passed over.
constexpr CellOf kLegLoadCells[] = {Single(8),  Single(12), Single(16), Single(20),
                                    Single(24), Single(32), Single(36), Single(40)};
// Cell 2: the antenna's name where the definition has a text column, else its value.
constexpr CellOf kAntennaCell2{guyed_report::Field::TextOrSingle, 36, 19, 16};
constexpr CellOf kAntennaRotationCells[] = {Single(8),  Single(12), kAntennaCell2, Single(20),
                                            Single(24), Single(28), Single(32)};
constexpr CellOf kInternalForceCells[] = {Single(8),  Single(12), Single(16), Single(20),
                                          Single(24), Single(28), Single(32)};
constexpr CellOf kGuyForceMastCells[] = {Single(8),  Single(12), Single(20), Single(24), Single(28),
                                         Single(32), Single(36), Single(40), Single(44)};
constexpr CellOf kGuyForceAnchorCells[] = {Single(8),  Single(12), Single(16), Single(20),
                                           Single(24), Single(28), Single(32), Single(36)};
constexpr CellOf kAnchorLoadCells[] = {Single(8),  Single(12), Single(16), Single(20), Single(24), Single(28),
                                       Single(32), Single(36), Single(40), Single(44), Single(48)};

// The maxima: each value followed by the letters of the load case that governs it (marker
// character k of the record's marker text).
constexpr std::uint8_t kDeformationMarkers = offsetof(gs::MastDeformations, label);
// The markers do not run in column order: the values at 20 and 36 take 8 and 9, while the others
// go from 2 at 12 to 7 at 40. With the value at 8, which has no letters, nine values and eight
// letters cells make 17 columns.
constexpr CellOf kMaxDeformationCells[] = {
    Single(8),  Single(12), Letters(kDeformationMarkers, 2), Single(16), Letters(kDeformationMarkers, 3),
    Single(20), Letters(kDeformationMarkers, 8), Single(24), Letters(kDeformationMarkers, 4),
    Single(28), Letters(kDeformationMarkers, 5), Single(32), Letters(kDeformationMarkers, 6),
    Single(36), Letters(kDeformationMarkers, 9), Single(40), Letters(kDeformationMarkers, 7)};
// Markers count differently here although the record type is the same: the value at 12 has marker
// 1, not 2, and the one at 40 has 6, not 7. A letters cell copied from the list above would name
// the wrong load case.
constexpr CellOf kMaxWindDeformationCells[] = {
    Single(8),  Single(12), Letters(kDeformationMarkers, 1), Single(16), Letters(kDeformationMarkers, 2),
    Single(24), Letters(kDeformationMarkers, 3), Single(28), Letters(kDeformationMarkers, 4),
    Single(32), Letters(kDeformationMarkers, 5), Single(40), Letters(kDeformationMarkers, 6)};
// The marker text names no load case for the value at 32: its letters cell is left empty.
constexpr std::uint8_t kRotationMarkers = offsetof(gs::AntennaRotat, label);
// The text of offset 0 and length 0 is a placeholder that keeps its column: seven values and four
// letters cells, 11 in all. The letters start at marker 4.
constexpr CellOf kMaxAntennaRotationCells[] = {
    Single(8),  Single(12), kAntennaCell2, Single(20), Letters(kRotationMarkers, 4), Single(24),
    Letters(kRotationMarkers, 5), Single(28), Letters(kRotationMarkers, 6), Single(32), guyed_report::Text(0, 0)};
// This and the other marker offsets are kept in one byte, so a label must start within the first
// 256 bytes of its record; 256 would turn into 0. Taken with offsetof, they follow the struct,
// unlike the numbers of the value cells.
constexpr std::uint8_t kForceMarkers = offsetof(gs::InterMastForces, label);
constexpr CellOf kMaxInternalForceCells[] = {
    Single(8),  Single(12), Letters(kForceMarkers, 1), Single(16), Letters(kForceMarkers, 2),
    Single(20), Letters(kForceMarkers, 3), Single(24), Letters(kForceMarkers, 4),
    Single(28), Letters(kForceMarkers, 5), Single(32), Letters(kForceMarkers, 6)};
constexpr std::uint8_t kGuyMastMarkers = offsetof(gs::GuyForcesMast, label);
// The value at 12 has no letters and the one at 16 no column, so marker 1 belongs to the value at
// 20, and the numbers run on to 7 at 44.
constexpr CellOf kMaxGuyForceMastCells[] = {
    Single(8),  Single(12), Single(20), Letters(kGuyMastMarkers, 1), Single(24), Letters(kGuyMastMarkers, 2),
    Single(28), Letters(kGuyMastMarkers, 3), Single(32), Letters(kGuyMastMarkers, 4),
    Single(36), Letters(kGuyMastMarkers, 5), Single(40), Letters(kGuyMastMarkers, 6),
    Single(44), Letters(kGuyMastMarkers, 7)};
constexpr std::uint8_t kGuyAnchorMarkers = offsetof(gs::GuyForcesAnchor, label);
constexpr CellOf kMaxGuyForceAnchorCells[] = {
    Single(8),  Single(12), Single(16), Single(20), Letters(kGuyAnchorMarkers, 1), Single(24),
    Letters(kGuyAnchorMarkers, 2), Single(28), Letters(kGuyAnchorMarkers, 3), Single(32),
    Letters(kGuyAnchorMarkers, 4), Single(36), Letters(kGuyAnchorMarkers, 5)};
constexpr std::uint8_t kAnchorMarkers = offsetof(gs::AnchorLoads, label);
// Ten values against the eleven of kAnchorLoadCells: the one at 20 is left out, and the markers
// start with 2 at 24.
constexpr CellOf kMaxAnchorLoadCells[] = {
    Single(8),  Single(12), Single(16), Single(24), Letters(kAnchorMarkers, 2), Single(28),
    Letters(kAnchorMarkers, 3), Single(32), Letters(kAnchorMarkers, 4), Single(36), Letters(kAnchorMarkers, 5),
    Single(40), Letters(kAnchorMarkers, 6), Single(44), Letters(kAnchorMarkers, 7), Single(48),
    Letters(kAnchorMarkers, 8)};
constexpr std::uint8_t kLegLoadMarkers = offsetof(gs::MaxLegLoadsFaceShears, label);
constexpr CellOf kMaxLegLoadCells[] = {
    Single(8),  Single(12), Letters(kLegLoadMarkers, 1), Single(16), Letters(kLegLoadMarkers, 2),
    Single(20), Letters(kLegLoadMarkers, 3), Single(24), Letters(kLegLoadMarkers, 4),
    Single(28), Letters(kLegLoadMarkers, 5), Single(32), Letters(kLegLoadMarkers, 6),
    Single(36), Letters(kLegLoadMarkers, 7), Single(40), Letters(kLegLoadMarkers, 8)};
// After the first value come three groups of two values and a ratio: 12, 16 and 20, then 24, 28
// and 32, then 36, 40 and 44. Letters of governing load cases have no columns here.
constexpr CellOf kResistRatioCells[] = {Single(8),       Single(12), Single(16), RatioOrZero(20), Single(24),
                                        Single(28),      RatioOrZero(32), Single(36), Single(40),
                                        RatioOrZero(44)};

// The two calls are named by strings, so the compiler does not notice a name that the library
// lacks. The flag behind them is true for the tables read per load case and false for the
// project-wide tables and the maxima.
constexpr BoundTable kMastData{TableOf<gs::MastData>("MAST DATA", kMastDataCells, Layout::Plain), "MastDataSize",
                               "MastDataAt", false};
constexpr BoundTable kGuyMaterial{TableOf<gs::GuyData>("GUY MATERIAL PROPERTIES", kGuyMaterialCells, Layout::Plain),
                                  "GuyMaterialSize", "GuyMaterialAt", false};
// Reads the same records as kGuyMaterial through the same two calls; only the title and the cells
// differ.
constexpr BoundTable kGuyGeometry{TableOf<gs::GuyData>("TVQ GUY GEOMETRY", kGuyGeometryCells, Layout::Plain),
                                  "GuyMaterialSize", "GuyMaterialAt", false};

// [isWind]: the flag chooses the pair, the tower the title.
constexpr BoundTable kDeformations[] = {
    {TableOf<gs::MastDeformations>("MAST DEFORMATIONS CALCULATED", kDeformationCells, Layout::Marked),
     "MastDeformationsSize", "MastDeformationsAt", true,
     "POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {TableOf<gs::MastDeformations>("MAST DEFORMATIONS CALCULATED", kWindDeformationCells, Layout::Marked),
     "PoleDeformationsWindSize", "PoleDeformationsWindAt", true,
     "POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)"}};
// Both entries have the same cells and differ in the calls and in the title for a pole; the title
// for a mast is the same.
constexpr BoundTable kInternalForces[] = {
    {TableOf<gs::InterMastForces>("INTERNAL MAST FORCES CALCULATED", kInternalForceCells, Layout::ForceRuns),
     "InternalMastForcesSize", "InternalMastForcesAt", true,
     "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {TableOf<gs::InterMastForces>("INTERNAL MAST FORCES CALCULATED", kInternalForceCells, Layout::ForceRuns),
     "PoleForcesWindSize", "PoleForcesWindAt", true, "POLE FORCES CALCULATED(w.r.t. wind direction)"}};
constexpr BoundTable kGuyDisplacements{
    TableOf<gs::GuyDisplacements>("GUY DISPLACEMENTS USED", kGuyDisplacementCells, Layout::Banded),
    "GuyDisplacementsSize", "GuyDisplacementsAt", true};
constexpr BoundTable kLegLoads{TableOf<gs::LegLoads>("LEG  LOADS", kLegLoadCells, Layout::Elevations),
                               "LegLoadsSize", "LegLoadsAt", true};
constexpr BoundTable kFaceShears{TableOf<gs::FaceShear>("FACE SHEARS", kLegLoadCells, Layout::Elevations),
                                 "FaceShearsSize", "FaceShearsAt", true};
constexpr BoundTable kAntennaRotations{
    TableOf<gs::AntennaRotat>("ANTENNA ROTATIONS", kAntennaRotationCells, Layout::Banded), "AntennaRotationsSize",
    "AntennaRotationsAt", true};
constexpr BoundTable kGuyForcesMast{
    TableOf<gs::GuyForcesMast>("GUY FORCES AT MAST", kGuyForceMastCells, Layout::GuyLevels), "GuyForcesMastSize",
    "GuyForcesMastAt", true};
constexpr BoundTable kGuyForcesAnchor{
    TableOf<gs::GuyForcesAnchor>("GUY FORCES AT ANCHOR", kGuyForceAnchorCells, Layout::GuyLevels),
    "GuyForcesAnchorSize", "GuyForcesAnchorAt", true};
constexpr BoundTable kAnchorLoads{TableOf<gs::AnchorLoads>("ANCHOR LOADS", kAnchorLoadCells, Layout::AnchorKeys),
                                  "AnchorLoadsSize", "AnchorLoadsAt", true};

// [isPole]: the flag changes the title only.
constexpr BoundTable kMaxDeformations[] = {
    {TableOf<gs::MastDeformations>("MAXIMUM MAST DEFORMATIONS CALCULATED", kMaxDeformationCells, Layout::Marked),
     "MaxMastDeformationsSize", "MaxMastDeformationsAt", false},
    {TableOf<gs::MastDeformations>("MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
                                   kMaxDeformationCells, Layout::Marked),
     "MaxMastDeformationsSize", "MaxMastDeformationsAt", false}};
constexpr BoundTable kMaxWindDeformations{
    TableOf<gs::MastDeformations>("MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)",
                                  kMaxWindDeformationCells, Layout::Marked),
    "MaxPoleDeformationsWindSize", "MaxPoleDeformationsWindAt", false};
constexpr BoundTable kMaxAntennaRotations{
    TableOf<gs::AntennaRotat>("MAXIMUM ANTENNA ROTATIONS", kMaxAntennaRotationCells, Layout::Banded),
    "MaxAntennaRotationsSize", "MaxAntennaRotationsAt", false};
// [isWind]: the flag chooses the pair, the tower the title.
constexpr BoundTable kMaxInternalForces[] = {
    {TableOf<gs::InterMastForces>("MAXIMUM INTERNAL MAST FORCES", kMaxInternalForceCells, Layout::ForceRuns),
     "MaxInternalMastForcesSize", "MaxInternalMastForcesAt", false,
     "MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {TableOf<gs::InterMastForces>("MAXIMUM INTERNAL MAST FORCES", kMaxInternalForceCells, Layout::ForceRuns),
     "MaxPoleForcesWindSize", "MaxPoleForcesWindAt", false, "MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)"}};
constexpr BoundTable kMaxGuyForcesMast{
    TableOf<gs::GuyForcesMast>("MAXIMUM GUY FORCES AT MAST", kMaxGuyForceMastCells, Layout::GuyLevels),
    "MaxGuyForcesMastSize", "MaxGuyForcesMastAt", false};
constexpr BoundTable kMaxGuyForcesAnchor{
    TableOf<gs::GuyForcesAnchor>("MAXIMUM GUY FORCES AT ANCHOR", kMaxGuyForceAnchorCells, Layout::GuyLevels),
    "MaxGuyForcesAnchorSize", "MaxGuyForcesAnchorAt", false};
// The other maxima that have a load case table keep its layout; this one has AnchorKinds where
// kAnchorLoads has AnchorKeys.
constexpr BoundTable kMaxAnchorLoads{
    TableOf<gs::AnchorLoads>("MAXIMUM ANCHOR LOADS", kMaxAnchorLoadCells, Layout::AnchorKinds), "MaxAnchorLoadsSize",
    "MaxAnchorLoadsAt", false};
constexpr BoundTable kMaxLegLoads{
    TableOf<gs::MaxLegLoadsFaceShears>("MAXIMUM LEG LOADS AND FACE SHEARS", kMaxLegLoadCells, Layout::Elevations),
    "MaxLegLoadFaceShearSize", "MaxLegLoadFaceShearAt", false};
constexpr BoundTable kMaxResistRatios{
    TableOf<gs::MaxResistRatio>("FORCE/RESISTANCE RATIO", kResistRatioCells, Layout::RatioKinds), "MaxReistRatioSize",
    "MaxResistRatioAt", false};

}  // namespace

namespace guyed_report {

// One set of records feeds two tables, the concentrated and the distributed loadings, while
// messageTitle names both together. TableOf is not used, so the record size is given here and must
// belong to the struct whose offsets kMastLoadingCells counts.
const ResultTable kTvqMastLoadingTable{.title = "TVQ MAST LOADING CONCENTRATED",
                                       .recordSize = sizeof(gs::MastLoading),
                                       .cells = kMastLoadingCells,
                                       .layout = Layout::LoadCodes,
                                       .second = "TVQ MAST LOADING DISTRIBUTED",
                                       .messageTitle = "TVQ MAST LOADINGS",
                                       .spareCell = true};

// The BoundTable is put together here for the one call, since the table above is a bare
// ResultTable without call names.
bool ReadMastLoadingTVQTbl(frmPelmora& win, std::int32_t lc) {
  return guyed_report::ReadBoundTable(win, {kTvqMastLoadingTable, "MastLoadingSize", "MastLoadingAt", true}, lc);
}
bool ReadGuyDisplacementsTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kGuyDisplacements, lc); }
bool ReadLegLoadsTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kLegLoads, lc); }
bool ReadFaceShearsTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kFaceShears, lc); }
bool ReadAntennaRotationTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kAntennaRotations, lc); }
bool ReadGuyForcesAtMastTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kGuyForcesMast, lc); }
bool ReadGuyForcesAtAnchorTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kGuyForcesAnchor, lc); }
bool ReadAnchorLoadsTbl(frmPelmora& win, std::int32_t lc) { return ReadBoundTable(win, kAnchorLoads, lc); }
// False reads through MastDeformationsAt, true through PoleDeformationsWindAt with two columns
// fewer.
bool ReadMastDeformationsTbl(frmPelmora& win, std::int32_t lc, bool isWind) {
  return ReadBoundTable(win, kDeformations[isWind ? 1 : 0], lc);
}
bool ReadInternalMastForcesTbl(frmPelmora& win, std::int32_t lc, bool isWind) {
  return ReadBoundTable(win, kInternalForces[isWind ? 1 : 0], lc);
}

// There is no load case to choose, hence the 0.
bool ReadMastDataTbl(frmPelmora& win) { return ReadBoundTable(win, kMastData, 0); }
// One call fills both guy tables. When the material table fails, the geometry is not read and the
// result is false.
bool ReadGuyMaterialPropTbl(frmPelmora& win) {
  return ReadBoundTable(win, kGuyMaterial, 0) && ReadBoundTable(win, kGuyGeometry, 0);
}

// In the maxima readers maxLC takes the place of a load case number, the one the maxima are tagged
// with; it selects no single load case's results.
bool ReadMaxMastDeformationsTbl(frmPelmora& win, std::int32_t maxLC, bool isPole) {
  return ReadBoundTable(win, kMaxDeformations[isPole ? 1 : 0], maxLC);
}
bool ReadMaxPoleDeformationsWindTbl(frmPelmora& win, std::int32_t maxLC) {
  return ReadBoundTable(win, kMaxWindDeformations, maxLC);
}
bool ReadMaxAntennaRotationTbl(frmPelmora& win, std::int32_t maxLC) {
  return ReadBoundTable(win, kMaxAntennaRotations, maxLC);
}
// Unlike isPole above, isWind changes what is read: false takes MaxInternalMastForcesAt, true
// MaxPoleForcesWindAt.
bool ReadMaxInternalMastForcesTbl(frmPelmora& win, std::int32_t maxLC, bool isWind) {
  return ReadBoundTable(win, kMaxInternalForces[isWind ? 1 : 0], maxLC);
}
bool ReadMaxGuyForcesAtMastTbl(frmPelmora& win, std::int32_t maxLC) {
  return ReadBoundTable(win, kMaxGuyForcesMast, maxLC);
}
bool ReadMaxGuyForcesAtAnchorTbl(frmPelmora& win, std::int32_t maxLC) {
  return ReadBoundTable(win, kMaxGuyForcesAnchor, maxLC);
}
bool ReadMaxAnchorLoadsTbl(frmPelmora& win, std::int32_t maxLC) { return ReadBoundTable(win, kMaxAnchorLoads, maxLC); }
bool ReadMaxLegLoadsFaceShersTbl(frmPelmora& win, std::int32_t maxLC) {
  return ReadBoundTable(win, kMaxLegLoads, maxLC);
}
bool ReadMaxResistRatioTbl(frmPelmora& win, std::int32_t maxLC) { return ReadBoundTable(win, kMaxResistRatios, maxLC); }

}  // namespace guyed_report

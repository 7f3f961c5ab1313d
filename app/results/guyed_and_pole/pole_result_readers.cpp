#include "pole_result_readers.h"

#include "result_reader_frame.h"

#include "torvix/g_structures.h"

#include <cstddef>

namespace {

namespace gs = torvix::g_structures;
using guyed_report::CellOf;
using guyed_report::Layout;
using guyed_report::ResultTable;
using guyed_report::Single;
using guyed_report::TableOf;

// Value k (from 1) of a record of 4-byte values.
constexpr CellOf V(std::uint8_t k) { return Single(static_cast<std::uint8_t>(4 * (k - 1))); }
// Label k (from 1): two characters of the label text, as stored.
constexpr CellOf L(std::uint8_t labels, std::uint8_t k) {
  return guyed_report::Text(static_cast<std::uint8_t>(labels + 2 * (k - 1)), 2);
}

constexpr std::uint8_t kShellLabels = offsetof(gs::ShellStress, label);
constexpr CellOf kShellCells[] = {V(1), V(2), V(3), V(4), V(5), V(6), V(7), V(8), V(9)};
constexpr CellOf kMaxShellCells[] = {V(1), V(2), L(kShellLabels, 1), V(3), L(kShellLabels, 2), V(4),
                                     L(kShellLabels, 3), V(5), V(6), L(kShellLabels, 4), V(7),
                                     L(kShellLabels, 5), V(8), L(kShellLabels, 6), V(9)};
constexpr std::uint8_t kFoundationLabels = offsetof(gs::LoadsOntoFoundation, label);
constexpr CellOf kFoundationCells[] = {V(1), V(2), V(3), V(4), V(5), V(6)};
constexpr CellOf kMaxFoundationCells[] = {V(1), L(kFoundationLabels, 1), V(2), L(kFoundationLabels, 2),
                                          V(3), L(kFoundationLabels, 3), V(4), L(kFoundationLabels, 4),
                                          V(5), L(kFoundationLabels, 5), V(6), L(kFoundationLabels, 6)};
constexpr std::uint8_t kFlangeLabels = offsetof(gs::FlangeStress, label);
constexpr CellOf kFlangeCells[] = {V(1), V(2), V(3), V(4), V(5), V(6)};
constexpr CellOf kMaxFlangeCells[] = {V(1), V(2), L(kFlangeLabels, 1), V(3), V(4), L(kFlangeLabels, 2),
                                      V(5), L(kFlangeLabels, 3), V(6), L(kFlangeLabels, 4)};
constexpr std::uint8_t kWeldLabels = offsetof(gs::FlangeWeldStress, label);
constexpr CellOf kWeldCells[] = {V(1), V(2), V(3), V(4), V(5), V(6), V(7), V(8)};
constexpr CellOf kMaxWeldCells[] = {V(1), V(2), L(kWeldLabels, 1), V(3), V(4), L(kWeldLabels, 2), V(5),
                                    L(kWeldLabels, 3), V(6), L(kWeldLabels, 4), V(7), L(kWeldLabels, 5),
                                    V(8), L(kWeldLabels, 6)};
constexpr std::uint8_t kBoltLabels = offsetof(gs::FlangeBoltForces, label);
constexpr CellOf kBoltCells[] = {V(1), V(2), V(3), V(4), V(5), V(6), V(7)};
constexpr CellOf kMaxBoltCells[] = {V(1), V(2), L(kBoltLabels, 1), V(3), V(4), L(kBoltLabels, 2),
                                    V(5), L(kBoltLabels, 3), V(6), L(kBoltLabels, 4), V(7), L(kBoltLabels, 5)};
constexpr std::uint8_t kFibreLabels = offsetof(gs::ExtremeFibreStressInLapSplice, label);
constexpr CellOf kFibreCells[] = {V(1), V(2), V(3), V(4), V(5), V(6), V(7)};
constexpr CellOf kMaxFibreCells[] = {V(1), V(2), L(kFibreLabels, 1), V(3), V(4), L(kFibreLabels, 2),
                                     V(5), V(6), L(kFibreLabels, 3), V(7)};

// The side markers: value 7 of a flange record, value 9 of a weld record.
constexpr std::uint8_t kFlangeSide = 24, kWeldSide = 32;

// [flag]
constexpr guyed_report::BoundTable kShellStresses[] = {
    {TableOf<gs::ShellStress>("SHELL STRESSES", kShellCells, Layout::Pairs), "ShellStressesSize", "ShellStressesAt",
     true},
    {TableOf<gs::ShellStress>("SHELL STRESS RATIOS", kShellCells, Layout::Pairs), "ShellStressRatioSize",
     "ShellStressRatioAt", true}};
constexpr guyed_report::BoundTable kMaxShellStresses[] = {
    {TableOf<gs::ShellStress>("MAXIMUM SHELL STRESSES", kMaxShellCells, Layout::Pairs), "MaxShellStressesSize",
     "MaxShellStressesAt", false},
    {TableOf<gs::ShellStress>("MAXIMUM SHELL STRESS RATIOS", kMaxShellCells, Layout::Pairs),
     "MaxShellStressRatioSize", "MaxShellStressRatioAt", false}};
constexpr guyed_report::BoundTable kFoundations[] = {
    {TableOf<gs::LoadsOntoFoundation>("LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)", kFoundationCells,
                                    Layout::Plain),
     "FoundationNEDSize", "FoundationNEDAt", true},
    {TableOf<gs::LoadsOntoFoundation>("LOADS ONTO FOUNDATION(w.r.t. wind direction)", kFoundationCells,
                                    Layout::Plain),
     "FoundationWindSize", "FoundationWindAt", true}};
constexpr guyed_report::BoundTable kMaxFoundations[] = {
    {TableOf<gs::LoadsOntoFoundation>("MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)",
                                    kMaxFoundationCells, Layout::Plain),
     "MaxFoundationNEDSize", "MaxFoundationNEDAt", false},
    {TableOf<gs::LoadsOntoFoundation>("MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)", kMaxFoundationCells,
                                    Layout::Plain),
     "MaxFoundationWindSize", "MaxFoundationWindAt", false}};
constexpr guyed_report::BoundTable kFlanges[] = {
    {TableOf<gs::FlangeStress>("FLANGE STRESSES", kFlangeCells, Layout::FlangeGroups, kFlangeSide),
     "FlangeStressesSize", "FlangeStressesAt", true},
    {TableOf<gs::FlangeStress>("MAXIMUM FLANGE STRESSES", kMaxFlangeCells, Layout::FlangeGroups, kFlangeSide),
     "MaxFlangeStressesSize", "MaxFlangeStressesAt", false}};
constexpr guyed_report::BoundTable kWelds[] = {
    {TableOf<gs::FlangeWeldStress>("FLANGE WELD STRESSES", kWeldCells, Layout::FlangeGroups, kWeldSide),
     "FlangeWeldStressesSize", "FlangeWeldStressesAt", true},
    {TableOf<gs::FlangeWeldStress>("MAXIMUM FLANGE WELD STRESSES", kMaxWeldCells, Layout::FlangeGroups, kWeldSide),
     "MaxFlangeWeldStressesSize", "MaxFlangeWeldStressesAt", false}};
constexpr guyed_report::BoundTable kBolts[] = {
    {TableOf<gs::FlangeBoltForces>("FLANGE BOLT FORCES", kBoltCells, Layout::RowBanded), "FlangeBoltForceSize",
     "FlangeBoltForceAt", true},
    {TableOf<gs::FlangeBoltForces>("MAXIMUM FLANGE BOLT FORCES", kMaxBoltCells, Layout::RowBanded),
     "MaxFlangeBoltForceSize", "MaxFlangeBoltForceAt", false}};
constexpr guyed_report::BoundTable kFibres[] = {
    {TableOf<gs::ExtremeFibreStressInLapSplice>("EXTREME FIBRE STRESSES IN LAP SPLICE", kFibreCells, Layout::RowBanded),
     "ExtFibreStressSize", "ExtFibreStressAt", true},
    {TableOf<gs::ExtremeFibreStressInLapSplice>("MAX EXTREME FIBRE STRESSES IN LAP SPLICE", kMaxFibreCells,
                                              Layout::RowBanded),
     "MaxExtFibreStressSize", "MaxExtFibreStressAt", false}};

constexpr std::size_t pick(bool flag) { return flag ? 1 : 0; }

}  // namespace

namespace guyed_report {

bool ReadShellStressesTbl(frmPelmora& win, std::int32_t lc, bool isRatio) {
  return guyed_report::ReadBoundTable(win, kShellStresses[pick(isRatio)], lc);
}
bool ReadMaxShellStressTbl(frmPelmora& win, std::int32_t maxLC, bool isRatio) {
  return guyed_report::ReadBoundTable(win, kMaxShellStresses[pick(isRatio)], maxLC);
}
bool ReadPoleFoundationTbl(frmPelmora& win, std::int32_t lc, bool isWind) {
  return guyed_report::ReadBoundTable(win, kFoundations[pick(isWind)], lc);
}
bool ReadMaxPoleFoundationTbl(frmPelmora& win, std::int32_t maxLC, bool isWind) {
  return guyed_report::ReadBoundTable(win, kMaxFoundations[pick(isWind)], maxLC);
}
bool ReadFlangeStressTbl(frmPelmora& win, std::int32_t lc, bool isMaximum) {
  return guyed_report::ReadBoundTable(win, kFlanges[pick(isMaximum)], lc);
}
bool ReadFlangeWeldStressTbl(frmPelmora& win, std::int32_t lc, bool isMaximum) {
  return guyed_report::ReadBoundTable(win, kWelds[pick(isMaximum)], lc);
}
bool ReadFlangeBoltForcesTbl(frmPelmora& win, std::int32_t lc, bool isMaximum) {
  return guyed_report::ReadBoundTable(win, kBolts[pick(isMaximum)], lc);
}
bool ReadExtremeFibreStressTbl(frmPelmora& win, std::int32_t lc, bool isMaximum) {
  return guyed_report::ReadBoundTable(win, kFibres[pick(isMaximum)], lc);
}

}  // namespace guyed_report

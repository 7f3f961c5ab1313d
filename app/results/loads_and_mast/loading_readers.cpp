/*
 * Defines the loading file's report tables as data and provides one reader for each. A LoadsTable
 * names the sheet, the record size and the columns, and the readLoads templates join it at compile
 * time to the flat Size and At calls that deliver its rows; ReadLoadsTable does the copying. The
 * wind loading takes another path: its single record is fetched first and then offered as a row
 * source of its own, because the caller also wants a value from it.
 */
#include "loading_readers.h"

#include "load_case_rows.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

using namespace g_structures;
using loader::Cell;
using loader::Column;
using loader::LoadCaseRows;
using loads_report::LoadsTable;
using loads_report::RowShading;

// N consecutive 32-bit reals from offset into the columns from first on.
template <std::size_t N> constexpr std::array<Column, N> realColumns(std::int16_t first, std::size_t offset) {
  std::array<Column, N> columns{};
  // Columns and offsets advance together: realColumns<9>(1, 0) runs from column 1 at offset 0 to
  // column 9 at offset 32. The reals must therefore lie in the record without gaps.
  for (std::size_t k = 0; k < N; ++k)
    columns[k] = loader::RealText(static_cast<std::int16_t>(first + k), offset + k * sizeof(float));
  return columns;
}

// A text in column 1, then N reals from the record's start.
template <std::size_t N>
constexpr std::array<Column, N + 1> textThenReals(std::size_t textOffset, std::size_t textWidth) {
  // The text may lie anywhere in the record, but the reals must begin at offset 0. With N = 8 they
  // fill columns 2 to 9 from offsets 0 to 28.
  std::array<Column, N + 1> columns{};
  columns[0] = loader::Text(1, Cell::TextWhole, textOffset, textWidth);
  const auto values = realColumns<N>(2, 0);
  for (std::size_t k = 0; k < N; ++k) columns[k + 1] = values[k];
  return columns;
}

// Column lists live at namespace scope because the tables refer to them instead of holding their
// own copy.
constexpr auto kCodeAndEight = textThenReals<8>(offsetof(MastLoading, kind), sizeof(MastLoading::kind));
constexpr auto kCodeAndSeven = textThenReals<7>(offsetof(LoadsPanelPoint, kind), sizeof(LoadsPanelPoint::kind));
constexpr auto kNameAndNine = textThenReals<9>(offsetof(DueToAntenna, antennaname), sizeof(DueToAntenna::antennaname));
constexpr auto kOntoReflectorColumns = realColumns<9>(1, 0);
constexpr auto kDueToReflectorColumns = realColumns<10>(1, 0);
// These reals do not have to start the record, so their offset is taken from the structure.
constexpr auto kSpecialFactorColumns = realColumns<8>(1, offsetof(SpecialFactor, values));

// The element's number, its name (AddRecordToTbl trims it, keeping inner blanks), values 1 to 4.
constexpr Column kIndivElemColumns[] = {
    loader::Int32(1, offsetof(IndivElemLoads, elemnum)),
    loader::Text(2, Cell::TextWhole, offsetof(IndivElemLoads, elemname), sizeof(IndivElemLoads::elemname)),
    loader::RealText(3, offsetof(IndivElemLoads, value1)), loader::RealText(4, offsetof(IndivElemLoads, value2)),
    loader::RealText(5, offsetof(IndivElemLoads, value3)), loader::RealText(6, offsetof(IndivElemLoads, value4)),
};

// The caller's wind-loading record: the 78 bytes that WindLoadingAt fills, then a comment text and
// flag it leaves as they were.
struct WindLoadingRow {
  // Must stay the first member: the wind columns use offsets within WindLoading but are applied to
  // the whole row.
  WindLoading loading;
  Comment comment;
};
// 78 bytes of loading leave 83 for the comment, with no room for padding. A change of packing in
// either structure stops the build here instead of shifting the comment.
static_assert(sizeof(WindLoadingRow) == 161);

using Wind = WindLoading;
// Columns 1 to 6 and 9 to 11 are the same in both layouts, so the macros keep them in one place
// and the lists differ in columns 7 and 8 alone.
#define WIND_VALUES_1_TO_5_AND_SHORT_1                                                                       \
  loader::RealText(1, offsetof(Wind, wind_azimuth)), loader::RealText(2, offsetof(Wind, wind_speed)),              \
      loader::RealText(3, offsetof(Wind, wind_pressure)), loader::RealText(4, offsetof(Wind, ice_radius)),         \
      loader::RealText(5, offsetof(Wind, ice_density)), loader::Int16(6, offsetof(Wind, exp_type))
#define WIND_VALUES_6_TO_8                                                                                    \
  loader::RealText(9, offsetof(Wind, wind_load_factor)), loader::RealText(10, offsetof(Wind, dead_load_factor)),    \
      loader::RealText(11, offsetof(Wind, ice_load_factor))
// "A" and "A1170" put the long before the second short.
constexpr Column kWindColumnsA[] = {WIND_VALUES_1_TO_5_AND_SHORT_1, loader::Int32(7, offsetof(Wind, antenna_load)),
                                    loader::Int16(8, offsetof(Wind, standard_type)), WIND_VALUES_6_TO_8};
constexpr Column kWindColumns[] = {WIND_VALUES_1_TO_5_AND_SHORT_1, loader::Int16(7, offsetof(Wind, standard_type)),
                                   loader::Int32(8, offsetof(Wind, antenna_load)), WIND_VALUES_6_TO_8};
#undef WIND_VALUES_1_TO_5_AND_SHORT_1
#undef WIND_VALUES_6_TO_8

// One table of a code and eight values.
constexpr LoadsTable codeAndEight(std::string_view title, std::string_view messageTitle = {}) {
  // The message title is for tables whose errors are reported under another name than their
  // sheet's: SEGMENT LOADING reports as PANEL LOADING.
  return {.title = title, .recordSize = sizeof(MastLoading), .columns = kCodeAndEight, .messageTitle = messageTitle};
}

// The columns are computed from MastLoading while the record is a TorvaleLoading, so the kind text
// and the eight values must keep the same offsets in both structures.
constexpr LoadsTable kTorvaleLoading{.title = "TORVALE LOADING CONCENTRATED",
                                     .distributed = "TORVALE LOADING DISTRIBUTED", .recordSize = sizeof(TorvaleLoading),
                                     .columns = kCodeAndEight, .messageTitle = "TORVALE LOADING",
                                     .distributedShadedFirst = true, .surplusCell = true};
constexpr LoadsTable kTxLines = codeAndEight("LOADS DUE TO TRANSMISSION LINES");
constexpr LoadsTable kLadders = codeAndEight("LOADS DUE TO LADDER");
constexpr LoadsTable kShrouds = codeAndEight("LOADS DUE TO SHROUDS");
constexpr LoadsTable kPanelLoading = codeAndEight("PANEL LOADING");
constexpr LoadsTable kSegmentLoading = codeAndEight("SEGMENT LOADING", "PANEL LOADING");
constexpr LoadsTable kOtherMountings = codeAndEight("LOADS DUE TO DISCRETE APPURTENANCES");
constexpr LoadsTable kPanelPoints{.title = "LOADS AT PANEL POINTS", .recordSize = sizeof(LoadsPanelPoint),
                                  .columns = kCodeAndSeven};
constexpr LoadsTable kSegmentPoints{.title = "LOADS AT SEGMENT POINTS", .recordSize = sizeof(LoadsPanelPoint),
                                    .columns = kCodeAndSeven, .messageTitle = "LOADS AT PANEL POINTS"};
constexpr LoadsTable kAntennas{.title = "LOADS DUE TO ANTENNAS", .recordSize = sizeof(DueToAntenna),
                               .columns = kNameAndNine};
constexpr LoadsTable kOntoReflectors{.title = "LOADS ONTO REFLECTORS", .recordSize = sizeof(LoadsOntoReflect),
                                     .columns = kOntoReflectorColumns};
constexpr LoadsTable kDueToReflectors{.title = "LOADS DUE TO REFLECTORS", .recordSize = sizeof(DueToReflect),
                                      .columns = kDueToReflectorColumns};
constexpr LoadsTable kIndivElemLoads{.title = "INDIVIDUAL ELEMENT LOADS", .recordSize = sizeof(IndivElemLoads),
                                     .columns = kIndivElemColumns};
constexpr LoadsTable kSpecialFactors{.title = "SPECIAL  FACTORS", .recordSize = sizeof(SpecialFactor),
                                     .columns = kSpecialFactorColumns};
// The record size covers the comment as well as the loading, matching what WindRecord copies.
constexpr LoadsTable windLoading(std::span<const Column> columns) {
  return {.title = "WIND LOADING", .recordSize = sizeof(WindLoadingRow), .columns = columns,
          .shading = loads_report::SheetShading::Never, .hasComment = true};
}
constexpr LoadsTable kWindLoadingA = windLoading(kWindColumnsA);
constexpr LoadsTable kWindLoading = windLoading(kWindColumns);

// The wind-loading record as WindLoadingAt gave it: one row, or none when the copy failed.
class WindRecord final : public loader::RowSource {
public:
  // Keeps a reference to the row, so the row has to outlive this object; ReadOutWindLoadTbl holds
  // it in a local for the whole read.
  WindRecord(const WindLoadingRow& row, std::int32_t code) : row_(row), code_(code) {}
  // One row even when the copy failed: the failure comes out as the code that At returns.
  std::int32_t Size() const override { return 1; }
  std::int32_t At(std::int32_t index, void* record) const override {
    // The code of the failed copy goes first, so that the untouched row is not handed out as data.
    // An index other than 0 is refused with -1.
    if (code_ != 0) return code_;
    if (index != 0) return -1;
    // Writes 161 bytes, so the caller's buffer must have the table's recordSize.
    std::memcpy(record, &row_, sizeof row_);
    return 0;
  }

private:
  const WindLoadingRow& row_;
  std::int32_t code_;
};

// A table of the load case's rows through the flat Size and At pair.
template <auto Size, auto At, const LoadsTable& Table>
bool readLoads(frmPelmora& win, std::int32_t lc, const RowShading& shade) {
  // The table is a template argument by reference, which is why the tables are constants with
  // static storage. It also leaves the function with the plain LoadsReader signature.
  return loads_report::ReadLoadsTable(win, Table, LoadCaseRows<Size, At>(lc), lc, shade);
}

// The same with the table of the tower: poles (tower types 3 and 4) have segments for panels.
template <auto Size, auto At, const LoadsTable& Panels, const LoadsTable& Segments>
bool readLoadsOfTower(frmPelmora& win, std::int32_t lc, const RowShading& shade) {
  // The tower type is looked at on each call, so one reader serves both kinds of tower. The rows
  // come from the same calls either way; the table chosen decides the sheet.
  return loads_report::ReadLoadsTable(win, win.PrjTowerType >= 3 ? Segments : Panels, LoadCaseRows<Size, At>(lc), lc,
                                      shade);
}

}  // namespace

namespace loads_report {

const LoadsTable kMastLoadingTable{.title = "MAST LOADING CONCENTRATED", .distributed = "MAST LOADING DISTRIBUTED",
                                   .recordSize = sizeof(MastLoading), .columns = kCodeAndEight,
                                   .messageTitle = "MAST LOADING"};

// Pointers to template instances, all of one type, so that a report can keep them in a list and
// run them in order.
const LoadsReader ReadMastLoadingTbl = readLoads<MastLoadingSize, MastLoadingAt, kMastLoadingTable>;
const LoadsReader ReadTorvaleLoadingTbl = readLoads<TorvaleLoadingSize, TorvaleLoadingAt, kTorvaleLoading>;
const LoadsReader ReadDueToTxLinesTbl = readLoads<DueToTxLinesSize, DueToTxLinesAt, kTxLines>;
const LoadsReader ReadDueToLaddersTbl = readLoads<DueToLaddersSize, DueToLaddersAt, kLadders>;
const LoadsReader ReadDueToShroudsTbl = readLoads<DueToShroudsSize, DueToShroudsAt, kShrouds>;
const LoadsReader ReadLoadsPanelPointsTbl =
    readLoadsOfTower<LoadsPanelPointsSize, LoadsPanelPointsAt, kPanelPoints, kSegmentPoints>;
const LoadsReader ReadPanelLoadingTbl = readLoadsOfTower<PanelLoadingSize, PanelLoadingAt, kPanelLoading, kSegmentLoading>;
const LoadsReader ReadDueToOMTbl = readLoads<DueToOMSize, DueToOMAt, kOtherMountings>;
const LoadsReader ReadDueToAntenna = readLoads<DueToAntennaSize, DueToAntennaAt, kAntennas>;
const LoadsReader ReadOntoReflector = readLoads<OntoReflectorSize, OntoReflectorAt, kOntoReflectors>;
const LoadsReader ReadDueReflector = readLoads<DueReflectorSize, DueReflectorAt, kDueToReflectors>;
const LoadsReader ReadIndivElemLoadsTbl = readLoads<IndivElemLoadsSize, IndivElemLoadsAt, kIndivElemLoads>;
const LoadsReader ReadOutSpecialFactorTbl = readLoads<SpecialFactorSize, SpecialFactorAt, kSpecialFactors>;

bool ReadOutWindLoadTbl(frmPelmora& win, std::int32_t lc, std::int16_t& short1) {
  // Zeroed first, because WindLoadingAt fills the loading part alone and the comment would
  // otherwise hold stray bytes.
  WindLoadingRow row{};
  const std::int32_t code = WindLoadingAt(lc, &row.loading);
  // The project's standard decides which of columns 7 and 8 shows the long; the record itself is
  // the same.
  const bool a = loader::WindowContext(win).StandardIsOneOf({"A", "A1170"});
  if (!ReadLoadsTable(win, a ? kWindLoadingA : kWindLoading, WindRecord(row, code), lc, {})) return false;
  // short1 keeps the caller's value both when the table read fails and when the record could not
  // be copied, although the latter still returns true.
  if (code == 0) short1 = row.loading.exp_type;
  return true;
}

}  // namespace loads_report

// The elevation regions of a lattice tower: the rows of "LATTICE PANEL GEOMETRY" must follow one
// another without gap or overlap, and the tables that give values by elevation must cover each
// of them. Elevations are compared as 32-bit reals, exactly.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class frmPelmora;
class TableCommandHost;

// Sorts "LATTICE PANEL GEOMETRY" by bottom and top (it stays sorted) and compares each region's
// top with the next region's bottom; a sheet below 2 is replaced by the table's sheet. On a gap
// or overlap hands back the lower region's sheet row and column 4. A failing workbook call
// answers false with its description as the message.
bool CheckTowerGeom(frmPelmora& win, TableCommandHost& host, std::string& msg, std::int16_t& sheet, std::int32_t& row,
                    std::int16_t& col);

// The region check applies to the table in load case n (0: the project-wide workbook).
bool NeedsRegionCheck(frmPelmora& win, std::string_view title, std::int16_t loadCase);

// The table covers the region bottom..top; a table the check does not apply to, or one that is
// absent, passes. "LATTICE MAST MATERIALS" and "PANEL PROPERTIES" are sorted by bottom (they stay
// sorted) and must be contiguous first. Errors reach the caller.
bool IsRegionDefinedInTbl(frmPelmora& win, TableCommandHost& host, float bottom, float top, std::string_view title,
                          std::int16_t loadCase, std::string& msg);

// IsRegionDefinedInTbl over the panel rows of one check: each table is sorted, checked for gaps
// and read into its regions at its first use, and its tables are not changed in between.
class RegionTables {
public:
  bool IsRegionDefined(frmPelmora& win, TableCommandHost& host, float bottom, float top, std::string_view title,
                       std::int16_t loadCase, std::string& msg);

private:
  struct Region {
    std::int32_t Row;
    float Bottom, Top;
  };
  struct Table {
    bool checked = false;  // the check applies and the table is there
    std::string gap;       // the message of a gap in a sorted region table
    std::vector<Region> regions;
  };
  static Table read(frmPelmora& win, TableCommandHost& host, std::string_view title, std::int16_t loadCase);
  static std::vector<Region> regionsOf(Workbook& book, std::int32_t sheet);
  static std::int32_t coveringRow(const std::vector<Region>& regions, float from, float to);
  friend std::int32_t FindCoveringRow(Workbook& book, std::int32_t sheet, float from, float to);

  // The tables by load case and title, found without a title text made for each lookup.
  using Key = std::pair<std::int16_t, std::string>;
  struct KeyOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::int16_t, std::string_view>(a.first, a.second) <
             std::pair<std::int16_t, std::string_view>(b.first, b.second);
    }
  };
  std::map<Key, Table, KeyOrder> tables_;
};

// Each data row but the first starts where the row before it ended (ignored rows passed over); on
// the first mismatch the gap it leaves. The answer equals result.
bool AreRegionsContiguous(Workbook& book, std::int32_t sheet, float& gapStart, float& gapEnd, bool& result);

// The sheet row that completes a chain of regions from..to: the first row in sheet order that
// holds from decides each link, a row holding from..to ends it. -1 when the chain breaks, 0 when
// the table has no row that is neither ignored nor empty.
std::int32_t FindCoveringRow(Workbook& book, std::int32_t sheet, float from, float to);

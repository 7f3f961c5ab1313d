/*
 * Answers questions about the tower by walking the project tables row by row. A TableWalk finds a
 * table, makes its sheet active, hands the rows to a callback and puts the former sheet back when
 * it goes out of scope, unless told to keep its own active. Most queries run inside Trapped, which
 * shows a failure and lets the query return what it had so far, so results get their defaults
 * before the walk begins. Elevations are compared in single precision throughout.
 */
#include "table_queries.h"

#include "error_report.h"
#include "find_tables.h"
#include "numeric_helpers.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Column numbers count from 1 and match those collectMastGeometryData reads.
constexpr int32_t MG_NUM_LEGS_COL = 2, MG_ELEV_BOT_COL = 4, MG_ELEV_TOP_COL = 5,
                  MG_FW_BOT_COL = 6, MG_FW_TOP_COL = 7;

// One table of a workbook walked with its sheet active; the former active sheet comes back.
class TableWalk {
public:
  TableWalk(Workbook& book, std::string_view title)
      : book_(book), sheet_(FindTblInWBook(book, title)), former_(book.Sheet()) {
    // FixedRows and MaxRow take no sheet number, so the table has to be the active sheet for first
    // and last to describe it.
    if (present()) book_.SetSheet(sheet_);
  }
  ~TableWalk() {
    // Runs during an exception too, so a failed query also gives the former sheet back.
    if (restore_ && present()) book_.SetSheet(former_);
  }
  TableWalk(const TableWalk&) = delete;
  TableWalk& operator=(const TableWalk&) = delete;

  bool present() const { return sheet_ >= 2; }
  void keepActive() { restore_ = false; }
  int32_t first() const { return book_.FixedRows() + 1; }
  int32_t last() const { return book_.MaxRow(); }
  // Narrowed to float so that a cell and a float elevation holding the same decimal compare equal,
  // which the boundary tests in GetPHByElev need.
  float number(int32_t row, int32_t col) const { return float(book_.NumberSRC(sheet_, row, col)); }
  std::string text(int32_t row, int32_t col) const { return book_.TextSRC(sheet_, row, col); }
  bool usable(int32_t row) const {
    return !EmptyLineBV(book_, sheet_, row) && !mWorkspace::IsCommentedRow(book_, sheet_, row, false);
  }
  // Every data row, or only the usable ones.
  void rows(bool usableOnly, const std::function<bool(int32_t)>& visit) const {
    // The visitor returns false to stop the walk and true to go on.
    for (int32_t r = first(); r <= last(); ++r)
      if ((!usableOnly || usable(r)) && !visit(r)) return;
  }

private:
  Workbook& book_;
  int32_t sheet_;
  int32_t former_;
  bool restore_ = true;
};

Workbook& BookOf(frmPelmora& win, Workbook* book) { return book ? *book : win.bvGenTbls; }

// Shows the failure under the given procedure name and goes no further. The caller then returns
// normally, so its results must already hold a usable default.
template <class Query>
void Trapped(frmPelmora& win, std::string_view procedure, Query query) {
  try {
    query();
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, procedure, CodeUnit::Form, "frmPelmora");
  }
}

float Interpolated(float x, float x1, float x2, float y1, float y2) {
  float y = 0;
  modFunctions::Interpolate(x1, x2, y1, y2, x, y);
  return y;
}

}  // namespace

// The elevation is left unnamed because it plays no part. A failure while the number is read still
// gives true, with 0 legs, since the table was found.
bool GetNumLegByElev(frmPelmora& win, float, int16_t& nLegs, Workbook* BookV) {
  nLegs = 0;
  bool present = false;
  Trapped(win, "GetNumLegByElev", [&] {
    TableWalk t(BookOf(win, BookV), "LATTICE PANEL GEOMETRY");
    if (!t.present()) return;
    present = true;
    nLegs = VB::CInt(double(t.number(t.first(), MG_NUM_LEGS_COL)));
  });
  return present;
}

FaceWidthTable::FaceWidthTable(std::vector<Row> rows) : rows_(std::move(rows)) {
  // Rows 0 to 20 and 20 to 40 are in order; listed the other way round, or overlapping, they are
  // not, and At falls back to a scan. An empty table counts as ordered.
  for (size_t i = 0; i < rows_.size() && ordered_; ++i)
    ordered_ = rows_[i].bottom <= rows_[i].top && (i + 1 == rows_.size() || rows_[i].top <= rows_[i + 1].bottom);
}

float FaceWidthTable::At(float cElec, bool isTopVal) const {
  // The half-open ranges decide which section owns a shared boundary. With rows 0 to 20 (widths 10
  // to 8) and 20 to 40 (widths 7 to 5), elevation 20 gives 8 as a panel's top and 7 as a panel's
  // bottom.
  auto spans = [&](const Row& r) { return isTopVal ? r.bottom < cElec && cElec <= r.top : r.bottom <= cElec && cElec < r.top; };
  auto width = [&](const Row& r) { return Interpolated(cElec, r.bottom, r.top, r.fwBottom, r.fwTop); };
  const float outside = rows_.empty() ? 0 : rows_.back().fwTop;
  if (!ordered_) {
    // The last row spanning it.
    for (auto r = rows_.rbegin(); r != rows_.rend(); ++r)
      if (spans(*r)) return width(*r);
    return outside;
  }
  // The last row beginning at or below it (below it, as a top): no other can span it.
  const auto after = std::partition_point(rows_.begin(), rows_.end(), [&](const Row& r) {
    // Bottoms do not fall in an ordered table, so this holds for a leading run of rows, as the
    // binary search requires. It must use the same strictness as spans.
    return isTopVal ? r.bottom < cElec : r.bottom <= cElec;
  });
  // The test against begin comes first because there is no row before it to look at. A gap between
  // rows gives the outside width.
  return after != rows_.begin() && spans(*(after - 1)) ? width(*(after - 1)) : outside;
}

std::optional<FaceWidthTable> FaceWidthsOf(frmPelmora& win, Workbook* BookV) {
  std::optional<FaceWidthTable> table;
  Trapped(win, "GetFWByElev", [&] {
    TableWalk t(BookOf(win, BookV), "LATTICE PANEL GEOMETRY");
    if (!t.present()) return;
    std::vector<FaceWidthTable::Row> rows;
    t.rows(true, [&](int32_t r) {
      rows.push_back({t.number(r, MG_ELEV_BOT_COL), t.number(r, MG_ELEV_TOP_COL), t.number(r, MG_FW_BOT_COL),
                      t.number(r, MG_FW_TOP_COL)});
      return true;
    });
    // Filled in last, so a failure while rows are read leaves no table instead of a partial one.
    table.emplace(std::move(rows));
  });
  return table;
}

bool GetFWByElev(frmPelmora& win, float cElec, float& fw, Workbook* BookV, bool isTopVal) {
  const std::optional<FaceWidthTable> table = FaceWidthsOf(win, BookV);
  fw = table ? table->At(cElec, isTopVal) : 0;
  return table.has_value();
}

// Unlike most queries it leaves the lattice sheet active in Book. Blank and commented rows are not
// filtered out.
void GetFWnLenByElev(frmPelmora& win, Workbook& Book, float elev, float& faceW, int32_t& nOfleg) {
  faceW = 0;
  nOfleg = 0;
  Trapped(win, "GetFWnLenByElev", [&] {
    TableWalk t(Book, "LATTICE PANEL GEOMETRY");
    t.keepActive();
    t.rows(false, [&](int32_t r) {
      const float bottom = t.number(r, MG_ELEV_BOT_COL), top = t.number(r, MG_ELEV_TOP_COL);
      // Both ends count, so at a shared boundary the row listed first answers, and the walk stops
      // there.
      if (bottom <= elev && elev <= top) {
        faceW = Interpolated(elev, bottom, top, t.number(r, MG_FW_BOT_COL), t.number(r, MG_FW_TOP_COL));
        nOfleg = VB::CLng(double(t.number(r, MG_NUM_LEGS_COL)));
        return false;
      }
      // Reached at the last row when no row, this one included, holds the elevation.
      if (r == t.last()) {
        faceW = t.number(r, MG_FW_TOP_COL);
        nOfleg = VB::CLng(double(t.number(r, MG_NUM_LEGS_COL)));
      }
      return true;
    });
  });
}

bool GetPHByElev(frmPelmora& win, float cElec, float& ph, int16_t direct) {
  constexpr int32_t MG_PANEL_HEIGHT_COL = 8;
  ph = 0;
  bool present = false;
  Trapped(win, "GetPHByElev", [&] {
    TableWalk t(win.bvGenTbls, "LATTICE PANEL GEOMETRY");
    if (!t.present()) return;
    present = true;
    bool matched = false;
    float lastHeight = 0;
    // A neighbour row beyond the data rows would be a heading or the spare row.
    auto height = [&](int32_t r) {
      // Steps back onto the row that asked: below the first row it reads r + 1, past the last one
      // r - 1.
      return t.number(r < t.first() || r > t.last() ? r - (r < t.first() ? -1 : 1) : r,
                      MG_PANEL_HEIGHT_COL);
    };
    t.rows(true, [&](int32_t r) {
      const float bottom = t.number(r, MG_ELEV_BOT_COL), top = t.number(r, MG_ELEV_TOP_COL);
      if (bottom < cElec && cElec < top) {
        ph = height(r);
      } else if (cElec == bottom) {
        // Above and below mean the next and the previous row, so the rows must be listed from the
        // bottom up. With heights 5 for 0 to 20 and 10 for 20 to 40, elevation 20 gives 10 for
        // direct 1 and 5 otherwise, from whichever row matches.
        ph = height(direct == 1 ? r : r - 1);
      } else if (cElec == top) {
        ph = height(direct == 1 ? r + 1 : r);
      } else {
        lastHeight = height(r);
        return true;
      }
      matched = true;
      // The walk goes on after a match, so the last matching row decides.
      return true;
    });
    if (!matched) ph = lastHeight;
  });
  return present;
}

float GetTowerBotElev(frmPelmora& win, Workbook* BookV) {
  float lowest = 9999;
  Trapped(win, "GetTowerBotElev", [&] {
    TableWalk t(BookOf(win, BookV), "LATTICE PANEL GEOMETRY");
    if (!t.present()) return;
    t.rows(true, [&](int32_t r) {
      lowest = std::min(lowest, t.number(r, MG_ELEV_BOT_COL));
      return true;
    });
  });
  return lowest;
}

float GetTowerHeight(frmPelmora& win, Workbook* BookV) {
  float height = 0;
  Trapped(win, "GetTowerHeight", [&] {
    Workbook& book = BookOf(win, BookV);
    // Types 1 and 2 are measured in the lattice table, all others through the two pole tables.
    if (win.PrjTowerType == 1 || win.PrjTowerType == 2) {
      TableWalk t(book, "LATTICE PANEL GEOMETRY");
      if (!t.present()) return;
      float top = 0, bottom = 9999;
      t.rows(true, [&](int32_t r) {
        top = std::max(top, t.number(r, MG_ELEV_TOP_COL));
        bottom = std::min(bottom, t.number(r, MG_ELEV_BOT_COL));
        return true;
      });
      if (bottom != 9999) height = top - bottom;
      return;
    }
    float highest = 0, lowest = 9999, length = 0;
    std::string topName;
    {
      // The block ends this walk before the sections are opened, so the former sheet is back by
      // then. Bases 0 and 40 with a top section 35 long give 40 + 35 - 0 = 75.
      TableWalk t(book, "POLE ASSEMBLY");
      if (!t.present()) return;
      t.rows(true, [&](int32_t r) {
        const float base = t.number(r, 2);
        if (base > highest) {
          highest = base;
          topName = FileFunctions::CleanString(t.text(r, 1), false);
        }
        lowest = std::min(lowest, base);
        return true;
      });
    }
    if (lowest == 9999) return;
    TableWalk t(book, "POLE SECTIONS");
    if (t.present())
      t.rows(true, [&](int32_t r) {
        // Both names are cleaned the same way before they are compared. If a name occurs twice,
        // the later row's length counts.
        if (FileFunctions::CleanString(t.text(r, 1), false) == topName) length = t.number(r, 3);
        return true;
      });
    height = highest + length - lowest;
  });
  return height;
}

void GetODByElev(frmPelmora& win, float cElec, float& OD, Workbook* BookV,
                 const std::string& plmunits) {
  OD = 0;
  Trapped(win, "GetODByElev", [&] {
    Workbook& book = BookOf(win, BookV);
    std::string name;
    float base = 0;
    {
      TableWalk t(book, "POLE ASSEMBLY");
      if (!t.present()) return;
      for (int32_t r = t.first(); r < t.last(); ++r)
        if (t.number(r, 2) <= cElec && t.number(r + 1, 2) >= cElec) {
          name = t.text(r, 1);
          base = t.number(r, 2);
          break;
        }
      if (name.empty()) {
        name = t.text(t.last(), 1);
        base = t.number(t.last(), 2);
      }
    }
    const std::string& units = plmunits.empty() ? win.prjUnits : plmunits;
    // Diameters are scaled to the length unit: 600 becomes 0.6 for "M", and 24 becomes about 2
    // otherwise.
    const float f = units == "M" ? 0.001f : 0.083333f;
    TableWalk t(book, "POLE SECTIONS");
    const std::string wanted = VB::Trim(name);
    t.rows(false, [&](int32_t r) {
      if (t.text(r, 1) != wanted) return true;
      // The section runs from its base to base plus length. Based at 40 and 20 long, with
      // diameters 600 and 400, it gives 0.5 at elevation 50 in "M".
      OD = Interpolated(cElec, base, base + t.number(r, 3), f * t.number(r, 4), f * t.number(r, 5));
      return false;
    });
  });
}

void MastMatElem(frmPelmora& win, std::array<bool, 7>& bMatExist) {
  try {
    TableWalk t(win.bvGenTbls, "LATTICE MAST MATERIALS");
    t.keepActive();
    t.rows(false, [&](int32_t r) {
      // Element k stands in column k + 2, so columns 3 to 8 are looked at and slot 0 is not
      // touched. A failure ends the scan without a message and keeps the flags set so far.
      for (int32_t k = 1; k <= 6; ++k)
        if (t.number(r, k + 2) != 0) bMatExist[size_t(k)] = true;
      return true;
    });
  } catch (const std::exception&) {
  }
}

bool IsTerrainInTowerLoc(frmPelmora& win) {
  bool found = false;
  try {
    TableWalk t(win.bvGenTbls, "TOWER LOCATION");
    t.keepActive();
    t.rows(false, [&](int32_t r) {
      found = t.number(r, 2) != 0;
      // Stops at the first row with a non-zero value in column 2; a failure is silent here as
      // well.
      return !found;
    });
  } catch (const std::exception&) {
  }
  return found;
}

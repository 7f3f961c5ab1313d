#include "position_forms.h"

#include "add_record.h"
#include "bridge_tables.h"
#include "error_report.h"
#include "face_position.h"
#include "find_tables.h"
#include "list_layouts.h"
#include "pelmora.h"
#include "table_definitions.h"
#include "table_queries.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Bridge {

const std::array<std::string_view, 7> kPolarPositionTables = {
    "DISCRETE APPURTENANCES", "MICROWAVE PARABOLIC ANTENNAS", "PASSIVE REFLECTORS", "ANTENNAS",
    "ANTENNA MOUNTS",         "TRANSMISSION LINES",           "LADDER GEOMETRY"};

std::string TwinTitle(std::string_view title, bool toPolar) {
  if (!toPolar) return std::string(title) + " OFFSET";
  std::string t(title);
  const auto at = VB::UCase(t).find("OFFSET");
  if (at != std::string::npos) t.erase(at, 6);
  return VB::Trim(t);
}

namespace {

// A table of one row per object: the elevation column, the first position column (the same in
// both forms), the polar form's column count and its text column. Columns before the position
// stand in both forms alike; those after it move by the offset form's extra position columns.
struct SingleRowTable {
  std::string_view title;
  int16_t elevation, position, polarCols, textCol;
};
constexpr SingleRowTable kSingleRow[] = {
    {"DISCRETE APPURTENANCES", 1, 4, 9, 2},
    {"MICROWAVE PARABOLIC ANTENNAS", 2, 5, 7, 1},
    {"PASSIVE REFLECTORS", 1, 5, 9, 2},
    {"ANTENNAS", 2, 4, 10, 3},
    // The last value column of the mounts goes along like the others before it.
    {"ANTENNA MOUNTS", 2, 4, 9, 3},
};

// A table of one polar row and two offset rows (bottom end, top end) per object. The offset rows
// hold the object's number in column 1, the position from column 5 and the trailing values after
// it; the polar row holds the trailing values from column 9.
struct Carried {
  int16_t polar, offset;
  bool text;
};
struct TwoRowTable {
  std::string_view title;
  int16_t offsetElevation, polarBottom, polarTop;
  std::array<Carried, 2> leading;
  int16_t trailing;
};
constexpr TwoRowTable kTransmissionLines{"TRANSMISSION LINES", 3, 2, 3, {{{1, 2, true}, {4, 4, false}}}, 2};
constexpr TwoRowTable kLadders{"LADDER GEOMETRY", 2, 1, 2, {{{3, 3, false}, {4, 4, false}}}, 4};

constexpr int16_t kTwoRowPosition = 5, kPolarTrailing = 9;

struct Geometry {
  int16_t legs = 0;
  float width = 0;  // the face width, or the pole's outside diameter
};

struct Offsets {
  float faceAzimuth = 0, faceOffset = 0, legAzimuth = 0, legOffset = 0;
};

float Turned(float azimuth) { return azimuth > 360 ? azimuth - 360 : azimuth; }

class Conversion {
public:
  Conversion(frmPelmora& win, Workbook& book, bool toPolar, Workbook* queryBook,
             const std::string& units)
      : win_(win), book_(book), toPolar_(toPolar), queryBook_(queryBook), units_(units),
        pole_(IsPole(win) && !ListLayouts::PoleOnLatticeList(win.prjStandard)),
        shape_(pole_ ? RuleTowerType(win) : IsPole(win) ? int16_t(2) : win.PrjTowerType),
        width_(pole_ ? 2 : 4) {}

  void run(bool clean) {
    const std::string title = book_.SheetName(book_.Sheet());
    const std::string targetTitle = TwinTitle(title, toPolar_);
    target_ = FindTblInWBook(book_, targetTitle);
    source_ = FindTblInWBook(book_, title);
    GeneralWB::ClearTableRows(book_, targetTitle, 0, SheetFinder());
    def_ = FindTblInfo(win_, targetTitle);
    if (target_ == 0) {
      if (source_ > 0) book_.SetSheet(source_);
      return;
    }
    if (def_ == nullptr) throw VB::Error(9, "No table information for " + targetTitle);

    const std::string polarTitle = TwinTitle(title, true);
    book_.SetSheet(source_);
    if (VB::TextEquals(polarTitle, kTransmissionLines.title))
      twoRow(kTransmissionLines, extraLineColumn() ? 1 : 0);
    else if (VB::TextEquals(polarTitle, kLadders.title))
      twoRow(kLadders, 0);
    else
      for (const auto& t : kSingleRow)
        if (VB::TextEquals(polarTitle, t.title)) singleRow(t);

    book_.SetSheet(target_);
    if (book_.MaxRow() > book_.FixedRows() + 1) book_.SetMaxRow(book_.MaxRow() - 1);
    book_.SetSheet(source_);
    if (clean) GeneralWB::ClearTableRows(book_, title, source_, SheetFinder());
  }

private:
  // Lattice lines of the standards other than "G" and "H" carry an eleventh column.
  bool extraLineColumn() const {
    return !pole_ && win_.prjStandard != "G" && win_.prjStandard != "H";
  }

  Geometry at(float elevation) const {
    Geometry g;
    if (pole_) {
      GetODByElev(win_, elevation, g.width, queryBook_, units_);
    } else {
      GetNumLegByElev(win_, elevation, g.legs, queryBook_);
      GetFWByElev(win_, elevation, g.width, queryBook_, false);
    }
    return g;
  }

  // The offset column of a polar column of a single-row table.
  int16_t offsetCol(const SingleRowTable& t, int16_t polar) const {
    return polar < t.position ? polar : int16_t(polar + width_ - 2);
  }

  double number(int32_t row, int32_t col) const { return book_.NumberSRC(source_, row, col); }
  CellValue value(int32_t row, int32_t col, bool text) const {
    if (text) return book_.TextSRC(source_, row, col);
    return number(row, col);
  }

  // Distance and azimuth of the offset position starting at column first; a negative face
  // azimuth (arc) mirrors the azimuth.
  std::pair<float, float> polarOf(int32_t row, int16_t first, const Geometry& g) const {
    const float fa = float(number(row, first)), fo = float(number(row, first + 1));
    const float la = pole_ ? 0 : float(number(row, first + 2));
    const float lo = pole_ ? 0 : float(number(row, first + 3));
    float distance = 0, azimuth = 0;
    CommonFunctions::ConvFaceOffsetToPolar(win_.PrjTrueAzim, shape_, std::fabs(fa),
                                           fo, la, lo, g.legs, g.width, distance, azimuth);
    if (fa < 0) azimuth = -azimuth;
    return {distance, azimuth};
  }

  // The offset position of a polar one; a negative azimuth mirrors the face azimuth (arc).
  Offsets offsetsOf(float distance, float azimuth, const Geometry& g) const {
    Offsets o;
    CommonFunctions::ConvPolarToFaceOffset(win_.PrjTrueAzim, shape_, distance,
                                           std::fabs(azimuth), g.legs, g.width, o.faceAzimuth,
                                           o.faceOffset, o.legAzimuth, o.legOffset);
    if (azimuth < 0) o.faceAzimuth = -o.faceAzimuth;
    return o;
  }

  // The top end of a line or ladder whose negative bottom distance makes it run parallel to the
  // face (on a pole: to the surface) at the bottom end's offset from it.
  Offsets parallelTop(float distance, float azimuth, const Geometry& bottom,
                      const Geometry& top) const {
    Offsets o;
    const float T = win_.PrjTrueAzim;
    float r = azimuth - T;
    if (r < 0) r = 360 - std::fabs(r);
    if (pole_) {
      o.faceAzimuth = float(r * 3.14159265358979 / 180 * top.width / 2);
      o.faceOffset = distance - bottom.width / 2;
      return o;
    }
    CommonFunctions::ConvPolarToLegOffset(bottom.width, top.width, distance, r, bottom.legs,
                                          o.faceAzimuth, o.faceOffset, o.legAzimuth,
                                          o.legOffset);
    o.faceAzimuth = Turned(o.faceAzimuth + T);
    o.legAzimuth = Turned(o.legAzimuth + T);
    return o;
  }

  void put(std::vector<CellValue>& values, int16_t col, CellValue v) const {
    if (values.size() < size_t(col)) values.resize(size_t(col));
    values[size_t(col) - 1] = std::move(v);
  }
  void putOffsets(std::vector<CellValue>& values, int16_t first, const Offsets& o) const {
    put(values, first, double(o.faceAzimuth));
    put(values, first + 1, double(o.faceOffset));
    if (pole_) return;
    put(values, first + 2, double(o.legAzimuth));
    put(values, first + 3, double(o.legOffset));
  }

  // Appends a converted record to the target with the source row's marks.
  void append(std::vector<CellValue> values, const RowMarks& marks, bool withAttached) {
    book_.SetSheet(target_);
    if (AddRecordToTbl(win_, book_, 0, values, "", *def_, false, false, 0, 0) != 0)
      throw VB::Error(5, "A converted row could not be added to " + def_->Title);
    WriteRowMarks(win_, book_, book_.MaxRow() - 1, marks, withAttached);
    book_.SetSheet(source_);
  }

  template <class Visit>
  void rows(Visit visit) {
    for (int32_t r = book_.FixedRows() + 1; r <= book_.MaxRow(); ++r) {
      book_.SetSheet(source_);
      if (!EmptyLineBV(book_, source_, r)) visit(r);
    }
  }

  void singleRow(const SingleRowTable& t) {
    rows([&](int32_t r) {
      const RowMarks marks = ReadRowMarks(book_, source_, r);
      book_.SetSheet(source_);
      const int16_t elevCol = t.elevation;
      const Geometry g = at(float(number(r, elevCol)));
      std::vector<CellValue> values;
      for (int16_t c = 1; c <= t.polarCols; ++c) {
        if (c == t.position || c == t.position + 1) continue;
        const int16_t from = toPolar_ ? offsetCol(t, c) : c, to = toPolar_ ? c : offsetCol(t, c);
        put(values, to, value(r, from, c == t.textCol));
      }
      if (toPolar_) {
        const auto [distance, azimuth] = polarOf(r, t.position, g);
        put(values, t.position, double(distance));
        put(values, t.position + 1, double(azimuth));
      } else {
        putOffsets(values, t.position,
                   offsetsOf(std::fabs(float(number(r, t.position))),
                             float(number(r, t.position + 1)), g));
      }
      append(std::move(values), marks, true);
    });
  }

  void twoRow(const TwoRowTable& t, int16_t extra) {
    const int16_t trailing = int16_t(t.trailing + extra);
    const int16_t offsetTrailing = int16_t(kTwoRowPosition + width_);
    if (toPolar_) {
      const int32_t first = book_.FixedRows() + 1, last = book_.MaxRow();
      if (last >= first) {
        const std::array<int32_t, 2> keys = {1, t.offsetElevation};
        book_.Sort(first, 1, last, book_.MaxCol(), keys);
      }
      rows([&](int32_t r) {
        if (r >= book_.MaxRow() || number(r, 1) != number(r + 1, 1)) return;
        const RowMarks marks = ReadRowMarks(book_, source_, r);
        book_.SetSheet(source_);
        std::vector<CellValue> values;
        for (const Carried& c : t.leading) put(values, c.polar, value(r, c.offset, c.text));
        put(values, t.polarBottom, number(r, t.offsetElevation));
        put(values, t.polarTop, number(r + 1, t.offsetElevation));
        const auto bottom = polarOf(r, kTwoRowPosition, at(float(number(r, t.offsetElevation))));
        const auto top =
            polarOf(r + 1, kTwoRowPosition, at(float(number(r + 1, t.offsetElevation))));
        put(values, 5, double(bottom.first));
        put(values, 6, double(bottom.second));
        put(values, 7, double(top.first));
        put(values, 8, double(top.second));
        for (int16_t k = 0; k < trailing; ++k)
          put(values, int16_t(kPolarTrailing + k), number(r + 1, offsetTrailing + k));
        append(std::move(values), marks, true);
      });
      return;
    }
    rows([&](int32_t r) {
      const RowMarks marks = ReadRowMarks(book_, source_, r);
      book_.SetSheet(source_);
      const double ordinal = r - book_.FixedRows();
      std::vector<CellValue> common;
      put(common, 1, ordinal);
      for (const Carried& c : t.leading) put(common, c.offset, value(r, c.polar, c.text));
      for (int16_t k = 0; k < trailing; ++k)
        put(common, int16_t(offsetTrailing + k), number(r, kPolarTrailing + k));

      const float bottomElev = float(number(r, t.polarBottom));
      const float topElev = float(number(r, t.polarTop));
      const float botDist = float(number(r, 5)), botAzim = float(number(r, 6));
      const float topDist = float(number(r, 7)), topAzim = float(number(r, 8));
      const Geometry gBottom = at(bottomElev), gTop = at(topElev);

      std::vector<CellValue> bottom = common;
      put(bottom, t.offsetElevation, double(bottomElev));
      putOffsets(bottom, kTwoRowPosition, offsetsOf(std::fabs(botDist), botAzim, gBottom));

      std::vector<CellValue> top = common;
      put(top, t.offsetElevation, double(topElev));
      Offsets o = botDist >= 0 ? offsetsOf(topDist, std::fabs(topAzim), gTop)
                               : parallelTop(std::fabs(botDist), std::fabs(botAzim), gBottom, gTop);
      if (topAzim < 0) o.faceAzimuth = -o.faceAzimuth;
      putOffsets(top, kTwoRowPosition, o);

      append(std::move(bottom), marks, true);
      append(std::move(top), marks, false);
    });
  }

  frmPelmora& win_;
  Workbook& book_;
  bool toPolar_;
  Workbook* queryBook_;
  std::string units_;
  // A pole on lattice sheets is reckoned with its lattice geometry, as a self-supporting tower.
  bool pole_;
  int16_t shape_;  // the tower type the position helpers reckon with
  int16_t width_;  // position columns of the offset form
  int32_t source_ = 0, target_ = 0;
  const TblInfo* def_ = nullptr;
};

}  // namespace

void ConvertPositionTable(frmPelmora& win, Workbook& book, bool toPolar, bool clean,
                          Workbook* queryBook, const std::string& units) {
  Conversion(win, book, toPolar, queryBook, units).run(clean);
}

}  // namespace Bridge

void ConvOffsetToPolar(frmPelmora& win, Workbook& BookV, bool isCleanCurrTbl,
                       const std::string& plmunits) {
  Bridge::ConvertPositionTable(win, BookV, true, isCleanCurrTbl, &BookV, plmunits);
}

void ConvPolarToOffset(frmPelmora& win, bool isCleanCurrTbl) {
  try {
    Bridge::ConvertPositionTable(win, win.bvGenTbls, false, isCleanCurrTbl, nullptr, "");
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "ConvPolarToOffset", CodeUnit::Form, "frmPelmora");
  }
}

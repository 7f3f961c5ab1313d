#include "row_groupings.h"

#include "table_reader.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace guyed_report {

namespace {

using loader::FieldAt;

constexpr std::size_t kElevationAt = 8;
constexpr std::size_t kMarkerAt = 4;

float elevationOf(const unsigned char* record) { return FieldAt<float>(record, kElevationAt); }
std::int32_t markerOf(const unsigned char* record) { return FieldAt<std::int32_t>(record, kMarkerAt); }

std::size_t lastCell(const ResultSheet& sheet) { return sheet.cells.empty() ? 0 : sheet.cells.size() - 1; }

// A row of the elevation alone in cell 0 (set 1), the row buffer kept for the record's own row.
void appendLabel(ResultSheet& sheet, float elevation, std::int32_t colour) {
  std::vector<CellValue> kept = sheet.cells;
  sheet.Cell(0) = static_cast<double>(elevation);
  sheet.Empty(1, lastCell(sheet));
  sheet.Append(1, colour);
  sheet.cells = std::move(kept);
}

class OneRowEach final : public RowGrouping {
public:
  explicit OneRowEach(bool marked) : marked_(marked) {}
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t, std::int32_t) override {
    if (marked_)
      sheet.Append(0, markerOf(record) == 1 ? sheet.Highlight() : kWhite);
    else
      sheet.Append(0);
  }

private:
  bool marked_;
};

// Leg loads and face shears: the first record gives an elevation row alone; a group's elevation
// row follows it only when the group had exactly two records, and a white one closes the table.
class Elevations final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t j, std::int32_t) override {
    const float elevation = elevationOf(record);
    if (j == 1) {
      appendLabel(sheet, elevation, markerOf(record) != 0 ? sheet.Highlight() : kLightGrey);
      return;
    }
    if (j == 2) {
      group_ = elevation;
    } else if (elevation != group_) {
      if (rows_ == 2) appendLabel(sheet, group_, marker_ != 0 ? sheet.Highlight() : kLightGrey);
      group_ = elevation;
      rows_ = 0;
      marker_ = markerOf(record);
    }
    ++rows_;
    sheet.Cell(0) = std::string();
    sheet.Append(2, kWhite);
  }
  void End(ResultSheet& sheet) override { appendLabel(sheet, group_, kWhite); }

private:
  float group_ = 0;
  std::int32_t rows_ = 0;
  std::int32_t marker_ = 0;
};

// Internal forces: runs of records at one elevation. A run of two is followed by a grey label row
// of its elevation; the third and later records of a run show the elevation again, and when the
// table's last record is one of them it is the base reaction, after an empty row.
class ForceRuns final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t j, std::int32_t n) override {
    const float elevation = elevationOf(record);
    std::int16_t set = 2;
    if (j == 1) {
      sheet.Empty(1, lastCell(sheet));
      set = 1;
    } else if (j > 2 && elevation != group_) {
      if (rows_ == 2) appendLabel(sheet, group_, kLightGrey);
      sheet.Cell(0) = std::string();
      rows_ = 1;
      group_ = elevation;
    } else {
      sheet.Cell(0) = std::string();
      if (j == 2) group_ = elevation;
      if (++rows_ > 2) {
        if (j == n) {
          sheet.Separator();
          sheet.Cell(0) = std::string("base\r\nreaction");
          set = 4;
        } else {
          sheet.Cell(0) = static_cast<double>(elevation);
          set = 3;
        }
      }
    }
    const std::int32_t colour = markerOf(record) == 1 ? sheet.Highlight() : set == 4 ? sheet.Second() : kWhite;
    sheet.Append(set, colour);
  }

private:
  float group_ = 0;
  std::int32_t rows_ = 0;
};

// Guy forces: a guy level's first record shows its elevation, after an empty row unless it is the
// table's first.
class GuyLevels final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t j, std::int32_t) override {
    const float elevation = elevationOf(record);
    std::int16_t set = 2;
    if (elevation == level_) {
      sheet.Cell(0) = std::string();
    } else {
      level_ = elevation;
      set = 1;
      if (j > 1) sheet.Separator();
    }
    sheet.Append(set, kWhite);
  }

private:
  float level_ = 0;
};

// Anchor loads of a load case: an anchor is its two azimuths. A flagged record opens an anchor, a
// record of the same anchor continues it, and any other is moved four cells to the right.
class AnchorKeys final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t j, std::int32_t) override {
    const float a = FieldAt<float>(record, 8), b = FieldAt<float>(record, 12);
    const std::int32_t flag = markerOf(record);
    std::int16_t set = 3;
    if (a == a_ && b == b_) {
      sheet.Empty(0, 1);
      sheet.Empty(10, 10);
      set = 2;
    } else if (flag != 0) {
      a_ = a;
      b_ = b;
      sheet.Empty(10, 10);
      if (j > 1) sheet.Separator();
      set = 1;
    } else {
      for (std::size_t c = 10; c >= 4; --c) sheet.Cell(c) = sheet.Cell(c - 1);
      sheet.Empty(0, 3);
    }
    sheet.Append(set, flag != 0 ? kWhite : sheet.Second());
  }

private:
  float a_ = -1, b_ = -1;
};

// Maximum anchor loads: the row kind in the record says whether a row opens an anchor (1 or
// negative), continues it (2 and more) or is a row of its own moved two cells right (0).
class AnchorKinds final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t j, std::int32_t) override {
    const std::int32_t kind = markerOf(record);
    std::int16_t set = 3;
    if (kind >= 2) {
      sheet.Empty(0, 1);
      sheet.Empty(15, 16);
      set = 2;
    } else if (kind == 1 || kind < 0) {
      sheet.Empty(15, 16);
      if (j > 1) sheet.Separator();
      set = 1;
    } else {
      for (std::size_t c = 16; c >= 5; --c) sheet.Cell(c) = sheet.Cell(c - 2);
      sheet.Cell(3) = sheet.Value(record, Single(20), 3);
      sheet.Cell(4) = sheet.Value(record, Letters(52, 1), 4);
      sheet.Empty(0, 2);
    }
    sheet.Append(set, kind == 0 ? sheet.Second() : kWhite);
  }
};

// Force/resistance ratios: kinds 1 and -1 open a member with a grey label row of the first value;
// -1 shows zeros for the member's values.
class RatioKinds final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t, std::int32_t) override {
    const std::int32_t stored = FieldAt<std::int32_t>(record, 0);
    if (stored < std::numeric_limits<std::int16_t>::min() || stored > std::numeric_limits<std::int16_t>::max())
      throw loader::TableReadError("Overflow: row kind " + std::to_string(stored));
    const auto kind = static_cast<std::int16_t>(stored);
    if (kind == 1 || kind == -1) {
      appendLabel(sheet, FieldAt<float>(record, 8), kLightGrey);
      if (kind == -1)
        for (std::size_t c = 1; c <= lastCell(sheet); ++c) sheet.Cell(c) = 0.0;
    }
    sheet.Cell(0) = std::string();
    sheet.Append(2, kWhite);
  }
};

// The record's row with its value 1 alone above (heading first) or below it, the heading grey.
void appendWithHeading(ResultSheet& sheet, bool headingFirst) {
  std::vector<CellValue> kept = sheet.cells;
  if (headingFirst) {
    sheet.Empty(1, lastCell(sheet));
    sheet.Append(1, kLightGrey);
    sheet.cells = std::move(kept);
    sheet.Cell(0) = std::string();
    sheet.Append(2, kWhite);
  } else {
    sheet.Cell(0) = std::string();
    sheet.Append(2, kWhite);
    sheet.cells = std::move(kept);
    sheet.Empty(1, lastCell(sheet));
    sheet.Append(1, kLightGrey);
  }
}

// Shell stresses: a record at an odd position heads a pair with its value 1.
class Pairs final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char*, std::int32_t j, std::int32_t) override {
    if (j % 2 == 1) {
      appendWithHeading(sheet, true);
      return;
    }
    sheet.Cell(0) = std::string();
    sheet.Append(2, kWhite);
  }
};

// Flanges: a new value 1 opens a group with its heading, above the record's row when the side
// marker is exactly 1, else below it.
class FlangeGroups final : public RowGrouping {
public:
  explicit FlangeGroups(std::uint8_t sideAt) : sideAt_(sideAt) {}
  void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t, std::int32_t) override {
    const float v1 = FieldAt<float>(record, 0);
    if (v1 == previous_) {
      sheet.Cell(0) = std::string();
      sheet.Append(2, kWhite);
    } else {
      appendWithHeading(sheet, FieldAt<float>(record, sideAt_) == 1.0f);
    }
    previous_ = v1;
  }

private:
  std::uint8_t sideAt_;
  float previous_ = -1.0f;
};

class RowBanded final : public RowGrouping {
public:
  void Row(ResultSheet& sheet, const unsigned char*, std::int32_t, std::int32_t) override {
    sheet.Append(0);
    sheet.Band();
  }
};

}  // namespace

std::unique_ptr<RowGrouping> GroupingOf(const ResultTable& table) {
  switch (table.layout) {
    case Layout::Plain:
    case Layout::Banded:
      return std::make_unique<OneRowEach>(false);
    case Layout::Marked:
      return std::make_unique<OneRowEach>(true);
    case Layout::Pairs:
      return std::make_unique<Pairs>();
    case Layout::FlangeGroups:
      return std::make_unique<FlangeGroups>(table.sideAt);
    case Layout::RowBanded:
      return std::make_unique<RowBanded>();
    case Layout::Elevations:
      return std::make_unique<Elevations>();
    case Layout::ForceRuns:
      return std::make_unique<ForceRuns>();
    case Layout::GuyLevels:
      return std::make_unique<GuyLevels>();
    case Layout::AnchorKeys:
      return std::make_unique<AnchorKeys>();
    case Layout::AnchorKinds:
      return std::make_unique<AnchorKinds>();
    case Layout::RatioKinds:
      return std::make_unique<RatioKinds>();
    case Layout::LoadCodes:
      break;
  }
  return nullptr;
}

}  // namespace guyed_report

// The lookups of the project-wide tables that the input checks make: whether an ID that a row
// refers to is defined in its table, whether a number or name is unique in its own table, and the
// few single-row tests. An IdLookups object serves one check run: each table is indexed at its
// first lookup and the index is kept for the run, so the tables must not change during it (a new
// run starts with a new object). Lookups change nothing in the workbook but its active sheet and
// current cell, and report nothing themselves.
#pragma once

#include "table_index.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class frmPelmora;
class CheckServices;

// A table that rows refer to by ID, its key column and its rules.
struct LookupTable {
  std::string_view Title;
  std::int16_t KeyCol = 1;
  bool ZeroIsDefined = true;  // the ID 0 means no reference and answers true unread
  bool SkipRows = true;       // ignored and empty rows are passed over
  // Used instead of the title while appurtenance positions are kept in the offset tables.
  std::string_view OffsetTitle = {};
};

namespace LookupTables {
inline constexpr LookupTable MaterialTypes{"MATERIAL TYPES", 2};
inline constexpr LookupTable MaterialProperties{"MATERIAL PROPERTIES"};
inline constexpr LookupTable LatticeElements{"LATTICE ELEMENTS"};
inline constexpr LookupTable TowerComponents{"TOWER COMPONENTS"};
inline constexpr LookupTable TxLineClusters{"TRANSMISSION LINE CLUSTERS"};
inline constexpr LookupTable AntennaMounts{"ANTENNA MOUNTS", 1, true, true, "ANTENNA MOUNTS OFFSET"};
inline constexpr LookupTable PoleFlanges{"POLE FLANGES", 1, true, false};
inline constexpr LookupTable WeldGroups{"WELD GROUPS", 1, true, false};
inline constexpr LookupTable FlangeGussets{"FLANGE GUSSETS", 1, true, false};
inline constexpr LookupTable HoleReinforcing{"ACCESS HOLE REINFORCING", 1, true, false};
inline constexpr LookupTable NetworkNodes{"NETWORK NODES", 1, true, false};
inline constexpr LookupTable DiscreteCaAa{"DISCRETE PROJECTED AREA", 1, true, false};
inline constexpr LookupTable LinearCaAa{"LINEAR PROJECTED AREA", 1, true, false};
inline constexpr LookupTable BoltGroups{"BOLT GROUPS", 1, true, false};
inline constexpr LookupTable LapSplices{"LAP SPLICE", 1, false, false};
inline constexpr LookupTable BoltLines{"BOLT LINES", 1, false, false};
inline constexpr LookupTable WeldLines{"WELD LINES", 1, false, false};
}  // namespace LookupTables

// The index one lookup reads, kept by a caller that asks the lookup again and again: null when
// the table is absent or cannot be read.
struct KeptIndex {
  bool Found = false;
  const TableIndex* Rows = nullptr;
};

class IdLookups {
public:
  explicit IdLookups(frmPelmora& win);
  ~IdLookups();
  IdLookups(const IdLookups&) = delete;
  IdLookups& operator=(const IdLookups&) = delete;

  // The defined-ID lookups: the ID stands in the table's key column of a row that counts.
  bool IsDefined(const LookupTable& table, std::int32_t id);
  // The same, for a caller that asks it at many cells: the index read is found at the first ask
  // that reads one and then kept, so kept must serve that table only.
  bool IsDefined(const LookupTable& table, std::int32_t id, KeptIndex& kept);
  bool IsMaterialID(std::int32_t id) { return IsDefined(LookupTables::MaterialTypes, id); }
  bool IsMaterialPropID(std::int32_t id) { return IsDefined(LookupTables::MaterialProperties, id); }
  bool IsTrussLegID(std::int32_t id) { return IsDefined(LookupTables::LatticeElements, id); }
  bool IsTowerComponnentID(std::int32_t id) { return IsDefined(LookupTables::TowerComponents, id); }
  bool IsTXClusterID(std::int32_t id) { return IsDefined(LookupTables::TxLineClusters, id); }
  bool IsAntennaMountID(std::int32_t id) { return IsDefined(LookupTables::AntennaMounts, id); }
  bool IsFlangeID(std::int32_t id) { return IsDefined(LookupTables::PoleFlanges, id); }
  bool IsWeldGroupID(std::int32_t id) { return IsDefined(LookupTables::WeldGroups, id); }
  bool IsFlangeGussetID(std::int32_t id) { return IsDefined(LookupTables::FlangeGussets, id); }
  bool IsHoleReinforcingID(std::int32_t id) { return IsDefined(LookupTables::HoleReinforcing, id); }
  bool IsNodeID(std::int32_t id) { return IsDefined(LookupTables::NetworkNodes, id); }
  bool IsDiscreteCaAaID(std::int32_t id) { return IsDefined(LookupTables::DiscreteCaAa, id); }
  bool IsLinearCaAaID(std::int32_t id) { return IsDefined(LookupTables::LinearCaAa, id); }
  bool IsBoltGroupID(std::int16_t id) { return IsDefined(LookupTables::BoltGroups, id); }
  bool IsLapSpliceID(std::int16_t id) { return IsDefined(LookupTables::LapSplices, id); }
  bool IsBoltLineID(std::int16_t id) { return IsDefined(LookupTables::BoltLines, id); }
  bool IsWeldLineID(std::int16_t id) { return IsDefined(LookupTables::WeldLines, id); }

  // Column 1 of "GUY GEOMETRY", both sides rounded to 32-bit reals; every row counts.
  bool IsGuyElev(float elevation);
  // The inspection tables' guys in "GUY GEOMETRY", every row counting: an elevation within 0.1
  // of column 1, an azimuth equal to column 2 at single precision. An empty table holds every
  // guy; a table not found, or found on one of the first two sheets, holds none.
  bool IsGuyElevInGuyGeom(float elevation);
  bool IsGuyAzimInGuyGeom(float azimuth);
  // Column 1 of "POLE SECTIONS" without trailing blanks; every row counts.
  bool IsPoleSectionName(std::string_view name);

  // The inspection tables' identifiers, every data row counting (ignored rows too). An ID stands
  // in a cell when the cell's text without its outer blanks equals it; the ID itself is taken as
  // given, so one with outer blanks stands nowhere. Elevations are equal at single precision, the
  // torsion resistor types exactly. The uniqueness tests pass over the given row of the sheet.
  bool IsUniqueInsID(std::string_view id, std::int32_t row, std::int16_t col, std::int16_t sheet);
  bool IsUniqueInsIDElevComb(std::string_view id, double elevation, std::int32_t row, std::int16_t idCol,
                             std::int16_t elevCol, std::int16_t sheet);
  bool IsUniqueInsIDElevTRComb(std::string_view id, double elevation, std::string_view torsionResistor,
                               std::int32_t row, std::int16_t idCol, std::int16_t elevCol, std::int16_t trCol,
                               std::int16_t sheet);
  // The ID, trimmed, stands in the column of the named table; a table not found, or found on one
  // of the first two sheets, holds none.
  bool INST_IDIsDefined(std::string_view id, std::string_view title, std::int16_t col);
  // Column 1 of "TRANSIT LOCATION" holds the ID exactly, blanks and all.
  bool TranLocIDIsDefined(std::string_view id);
  // 1 when a row of "BOLT GROUPS" holds the ID in the column, else 2 when one of "WELD GROUPS"
  // does, else 0; the given row of the given sheet is passed over (sheet 0: none).
  std::int16_t GetConnGroupKind(std::int16_t id, std::int16_t col, std::int16_t sheet,
                                std::int32_t row);
  bool IsConnGroupID(std::int16_t id) { return GetConnGroupKind(id, 1, 0, 0) != 0; }

  // Uniqueness in the table being checked, a sheet of the project-wide workbook; the given row is
  // never compared with itself.
  bool IsUniqueNumInCol(std::int16_t id, std::int16_t col, std::int16_t sheet, std::int32_t row);
  // With the index kept, as IsDefined keeps it: kept serves that column of that sheet only.
  bool IsUniqueNumInCol(std::int16_t id, std::int16_t col, std::int16_t sheet, std::int32_t row,
                        KeptIndex& kept);
  bool IsUniqueLineID(std::int16_t id, std::int16_t col, std::int16_t sheet, std::int32_t row);
  bool IsUniqueSectionName(std::string_view name, std::int16_t col, std::int16_t sheet,
                           std::int32_t row);
  bool IsUniqueIDIceComb(std::int16_t id, std::int16_t idCol, float ice, std::int16_t iceCol,
                         std::int16_t sheet, std::int32_t row);
  // Column 1 and, cleaned, column 5 of "TOWER COMPONENTS".
  bool IsUniqueComponentPart(std::int16_t id, std::string_view part, std::int32_t row);

  // False when column 3 of the row of "POLE ASSEMBLY" is above 0 and the value is not.
  bool IsBoltDataGiven(float value, std::int32_t row);
  // The mount's database entry (column 3 of its row) has a mounting pipe of that number; the
  // mount ID 0 answers true.
  bool IsMountingPipeID(CheckServices& services, std::int16_t mountId, std::int16_t pipeId);

private:
  // A key is made of at most three cells; an index is found by its key parts without a text or a
  // list made for each lookup.
  static constexpr std::size_t kMostKeyParts = 3;
  struct IndexKey {
    std::int32_t Sheet;
    RowFilter Filter;
    std::array<std::pair<std::int32_t, KeyForm>, kMostKeyParts> Parts;
    bool operator==(const IndexKey&) const = default;
  };
  struct IndexKeyHash {
    std::size_t operator()(const IndexKey& key) const;
  };
  // Titles are asked as views; found without a text made for each lookup.
  struct TitleHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view title) const { return std::hash<std::string_view>{}(title); }
  };
  // The last few answers of a map, asked before it: a check asks the same few tables at every
  // cell, and comparing a few keys costs less than hashing one.
  template <typename Key, typename Value>
  class Recent {
  public:
    const Value* Find(const Key& key) const {
      for (const auto& entry : entries_)
        if (entry.Used && entry.Asked == key) return &entry.Answer;
      return nullptr;
    }
    void Keep(const Key& key, const Value& answer) {
      entries_[next_] = {true, key, answer};
      next_ = (next_ + 1) % entries_.size();
    }

  private:
    struct Entry {
      bool Used = false;
      Key Asked{};
      Value Answer{};
    };
    std::array<Entry, 4> entries_{};
    std::size_t next_ = 0;
  };
  // The sheet of a title in the project-wide workbook, 0 when absent.
  std::int32_t sheetOf(std::string_view title);
  std::string_view titleOf(const LookupTable& table) const;
  // The sheet of a table for the inspection lookups; 0 when it is not a table sheet.
  std::int32_t inspectionSheet(std::string_view title);
  // The inspection uniqueness test of an ID and its further key parts: no other row holds them
  // all; false when the sheet cannot be read.
  bool uniqueWithId(std::string_view id, std::int16_t sheet, std::int32_t row, std::initializer_list<KeyPart> parts,
                    std::initializer_list<KeyValue> values);
  // The index of a sheet by the key parts; null when the sheet is absent or could not be read.
  const TableIndex* index(std::int32_t sheet, std::initializer_list<KeyPart> parts, RowFilter filter);
  const TableIndex* index(std::string_view title, std::initializer_list<KeyPart> parts,
                          RowFilter filter);
  // The kept index, found by find at the first ask.
  template <typename Find>
  static const TableIndex* keptIndex(KeptIndex& kept, Find&& find) {
    if (!kept.Found) {
      kept.Rows = find();
      kept.Found = true;
    }
    return kept.Rows;
  }

  frmPelmora& win_;
  std::unordered_map<std::string, std::int32_t, TitleHash, std::equal_to<>> sheets_;
  std::unordered_map<IndexKey, std::unique_ptr<TableIndex>, IndexKeyHash> indexes_;
  Recent<std::string_view, std::int32_t> recentSheets_;  // the views are of sheets_'s own titles
  Recent<IndexKey, const TableIndex*> recentIndexes_;
};

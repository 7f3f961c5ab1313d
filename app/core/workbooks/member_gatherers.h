// Gatherers of the member data of a lattice panel from the project's tables: the materials row
// covering an elevation, the material types and properties by number, and the tower components
// with their connections (bolt groups, bolt lines, lap splices). Each finds its table by title in
// the project-wide workbook, walks the rows below the headings and leaves the workbook's current
// sheet on the last table it read. The found-flags are true when nothing was found.
#pragma once

#include "workbook.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CommonFunctions {

constexpr std::size_t kPanelMembers = 7;  // leg, diagonal, horizontal, brace, sub-diagonal,
                                          // sub-horizontal, gusset

// A row of "LATTICE MAST MATERIALS".
struct MemberMaterials {
  float TopElev = 0;
  float BottomElev = 0;
  std::array<std::int32_t, kPanelMembers> MatNum{};
  std::array<std::int16_t, kPanelMembers> RefKind{};  // 0 material type, 1 tower component, 2 other
  // Whether the cell names a "MATERIAL TYPES" id ("MT7" as well as 7), which kind 2 does not tell.
  std::array<bool, kPanelMembers> MaterialTypeRef{};
  bool operator==(const MemberMaterials&) const = default;
};

// A row of "MATERIAL TYPES".
struct MaterialType {
  std::int32_t MatNum = 0;
  std::int32_t NumElements = 0;
  float Orientation = 0;
  float VertDim = 0;
  float HorDim = 0;
  float Thickness = 0;
  float FlangeThickness = 0;
  float Col9 = 0;
  std::string Name = std::string(9, ' ');  // 9 characters
};

// A row of "MATERIAL PROPERTIES".
struct MaterialProperty {
  std::int32_t MatNum = 0;
  float ElasticModulus = 0;
  float UnitWeight = 0;
  float Fu = 0;
  float Fy = 0;
  float ThermalCoef = 0;
};

// A row of "BOLT LINES" and the four values of the "BOLT GROUPS" row that brought it.
struct BoltLine {
  std::int32_t LineNum = 0;
  std::int32_t Col2 = 0;
  std::array<float, 4> Values{};       // "BOLT LINES" columns 3 to 6
  std::array<float, 4> GroupValues{};  // "BOLT GROUPS" columns 3 to 6
};

struct BoltGroup {
  std::int32_t GroupNum = 0;
  std::int32_t LineNum = 0;       // of the last group row read
  std::vector<BoltLine> Lines;    // element k is bolt line k + 1 of the group
};

// A row of "LAP SPLICE".
struct LapSplice {
  std::int32_t SpliceNum = 0;
  std::int32_t Col2 = 0;
  float Col3 = 0;
  BoltGroup Top;
  BoltGroup Bottom;
  std::string TopConn = std::string(7, ' ');     // 7 characters
  std::string BottomConn = std::string(7, ' ');  // 7 characters
};

// A connection cell: a kind letter ("B" a bolt group) and a number.
struct Connection {
  std::int32_t Number = 0;
  std::string Kind;
  BoltGroup Group;
};

// A lap-splice cell: a kind letter ("L" a lap splice), a number and the splice rows.
struct SpliceRef {
  std::string Kind;
  std::int32_t Number = 0;
  std::vector<LapSplice> Splices;
};

// A row of "TOWER COMPONENTS".
struct TowerComponent {
  std::int32_t Id = 0;
  std::int32_t MatNum = 0;
  float LengthOffset = 0;
  float Length = 0;
  Connection Start, Middle, End;
  float StitchSpacing = 0;
  SpliceRef Left, Right;
  std::string Flange = std::string(2, ' ');  // 2 characters
};

// The material number of a member cell: 0 for a text of at most two characters that is no number,
// a number's value, else the number written from the third character on (TC12 gives 12; a rest
// that is no number is a conversion error).
std::int16_t GetMaterialNumFromRef(std::string_view text);
// 0 for an empty or numeric cell, 1 for a tower component ("TC..."), 2 for any other text.
void GetMaterialRefKind(std::string_view text, std::int16_t& kind);
// True for an empty or numeric cell and for "MT" (in any case) followed by the number.
bool NamesMaterialType(std::string_view text);

// The first materials row, comment and blank rows skipped, whose bottom lies below the top
// elevation and whose top reaches it (within 0.1 above); the bottom elevation takes no part.
bool GetLatticeMaterialsAtElev(Workbook& book, float bottomElev, float topElev, MemberMaterials& out);

// The materials rows read once, for a walk that looks up many elevations in a workbook it does not
// change: each lookup gives what GetLatticeMaterialsAtElev gives, current sheet included, without
// scanning the rows again when their bottoms and tops both rise or both fall down the table. A row
// that cannot be read fails only the lookups that reach it, as the scan does.
class LatticeMaterialsRows {
public:
  explicit LatticeMaterialsRows(Workbook& book);  // the rows are read at the first lookup
  bool AtElev(float topElev, MemberMaterials& out);

private:
  struct Row {
    std::int32_t row;
    float bottom, top;
  };
  void read();
  std::size_t firstCovering(float topElev) const;
  Workbook& book_;
  bool read_ = false;
  std::int32_t sheet_ = 0;    // 0 when there is no table
  std::int32_t lastRow_ = 0;  // the table's last data row, 0 when it has none
  std::int32_t badRow_ = 0;   // the row whose elevations could not be read, 0 when none; rows_ ends before it
  enum class Order { Rising, Falling, Mixed } order_ = Order::Mixed;
  std::vector<Row> rows_;  // the rows neither commented nor blank, in table order
  std::vector<std::optional<MemberMaterials>> materials_;
};

bool GetMaterialTypeByNum(Workbook& book, std::int32_t matNum, MaterialType& out);
bool GetMaterialProperties(Workbook& book, std::int32_t matNum, MaterialProperty& out);

// "MATERIAL TYPES" and "MATERIAL PROPERTIES" keyed by number once, for a walk that looks up many
// material numbers in a workbook it does not change: each lookup gives what GetMaterialTypeByNum
// or GetMaterialProperties gives (the first row of the number, the current sheet included) without
// scanning the rows again.
class MaterialRows {
public:
  explicit MaterialRows(Workbook& book);  // each table is read at its first lookup
  bool TypeByNum(std::int32_t matNum, MaterialType& out);
  bool Properties(std::int32_t matNum, MaterialProperty& out);

private:
  // The first data row of each number in the column.
  class NumberIndex {
  public:
    NumberIndex(std::string_view title, std::int32_t column) : title_(title), column_(column) {}
    // The row the scan finds (0 for none) with the table's sheet made current; none when the
    // table is missing.
    std::optional<std::int32_t> RowOf(Workbook& book, std::int32_t number);

  private:
    void read(Workbook& book);
    std::string_view title_;
    std::int32_t column_;
    bool read_ = false;
    std::int32_t sheet_ = 0;  // 0 when there is no table
    std::unordered_map<std::int32_t, std::int32_t> rows_;
  };
  Workbook& book_;
  NumberIndex types_, properties_;
};

// The first two rows of the component fill elements 1 and 2 of the list, with their lap splices
// and bolt groups: 0, -1 when no row has the id, or on a missing reference -20 or -30 (left or
// right lap splice), -2, -3, -4 (start, cross-over, end bolt group) with its message.
std::int16_t GetTowerComponentData(Workbook& book, std::int32_t id, std::vector<TowerComponent>& list,
                                   std::string& message);
// Every row of the group with its bolt line: 0, -1 when no row has the number, -2 when a line is
// missing. Group 0 is nothing to do.
std::int16_t GetBoltGroupData(Workbook& book, std::int32_t groupNum, BoltGroup& group);
// Every row of the splice with its top and bottom bolt groups: 0, -1 no row, -2 or -3 when the
// top or bottom group is missing.
std::int16_t GetLapSpliceData(Workbook& book, std::int32_t spliceNum, std::vector<LapSplice>& list);
// Element n of the list (grown or cut to n) from the line's row: n, or -1 when none.
std::int32_t GetBoltLineData(Workbook& book, std::int32_t lineNum, std::vector<BoltLine>& list,
                             std::int32_t n);

}  // namespace CommonFunctions

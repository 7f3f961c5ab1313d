/*
 * Answers whether IDs, names and numbers are defined or unique in the project-wide tables, mostly
 * through indexes built once for each sheet, key and row filter. A title becomes a sheet number in
 * sheetOf, and index turns sheet, key parts and filter into a TableIndex whose row list decides
 * the answer. Both steps ask a short list of recent answers, then a map, and only then the
 * workbook; failures are remembered as well. The elevation test with a tolerance and the bolt
 * count test read cells directly. What a missing table means differs between methods.
 */
#include "id_lookups.h"

#include "check_services.h"
#include "find_tables.h"
#include "pelmora.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <cmath>
#include <exception>

namespace {

constexpr std::string_view kGuyGeometryTitle = "GUY GEOMETRY";
constexpr std::string_view kPoleSectionsTitle = "POLE SECTIONS";
constexpr std::string_view kPoleAssemblyTitle = "POLE ASSEMBLY";
constexpr std::int32_t kMountEntryCol = 3;
constexpr std::int32_t kComponentPartCol = 5;
constexpr std::int32_t kBoltCountCol = 3;
constexpr std::int32_t kMountDatabaseKind = 2;
// Sheets 1 and 2 of the project-wide workbook hold no table for the inspection lookups.
constexpr std::int32_t kLastNonTableSheet = 2;
constexpr double kGuyElevTolerance = 0.1;

// SkipIgnored, which still counts empty rows, is not given here; IsUniqueNumInCol passes it
// directly.
RowFilter filterOf(const LookupTable& table) {
  return table.SkipRows ? RowFilter::SkipIgnoredAndEmpty : RowFilter::EveryRow;
}

}  // namespace

IdLookups::IdLookups(frmPelmora& win) : win_(win) {}
IdLookups::~IdLookups() = default;

std::int32_t IdLookups::sheetOf(std::string_view title) {
  if (const std::int32_t* sheet = recentSheets_.Find(title)) return *sheet;
  auto it = sheets_.find(title);
  if (it == sheets_.end()) it = sheets_.emplace(std::string(title), FindTblInWBook(win_.bvGenTbls, title)).first;
  // The view kept must be of the map's own key, since the caller's title may not outlive the call;
  // keys of an unordered_map stay in place when it grows.
  recentSheets_.Keep(it->first, it->second);
  return it->second;
}

std::string_view IdLookups::titleOf(const LookupTable& table) const {
  // Of the tables in LookupTables only AntennaMounts has an offset title; the others keep their
  // normal one in either mode.
  return win_.PrjIsAppOffset && !table.OffsetTitle.empty() ? table.OffsetTitle : table.Title;
}

std::size_t IdLookups::IndexKeyHash::operator()(const IndexKey& key) const {
  std::size_t hash = static_cast<std::size_t>(key.Sheet) * 31 + static_cast<std::size_t>(key.Filter);
  for (const auto& [col, form] : key.Parts) hash = (hash * 31 + static_cast<std::size_t>(col)) * 7 + static_cast<std::size_t>(form);
  return hash;
}

const TableIndex* IdLookups::index(std::int32_t sheet, std::initializer_list<KeyPart> parts,
                                   RowFilter filter) {
  // Sheet 0 means the title was not found. The size test keeps the copy below within the three
  // places of Parts.
  if (sheet <= 0 || parts.size() > kMostKeyParts) return nullptr;
  IndexKey key{sheet, filter, {}};
  auto slot = key.Parts.begin();
  for (const auto& part : parts) *slot++ = {part.Col, part.Form};
  // Find returns a pointer to the kept pointer: null means the key is not among the recent ones,
  // while a kept null means the table could not be read.
  if (const TableIndex* const* recent = recentIndexes_.Find(key)) return *recent;
  auto it = indexes_.find(key);
  if (it == indexes_.end()) {
    std::unique_ptr<TableIndex> built;
    try {
      built = std::make_unique<TableIndex>(win_.bvGenTbls, sheet, std::vector<KeyPart>(parts), filter);
    } catch (const std::exception&) {
      // an unreadable table answers as a missing one, for the whole run
    }
    it = indexes_.emplace(key, std::move(built)).first;
  }
  recentIndexes_.Keep(key, it->second.get());
  // The index sits on the heap behind a unique_ptr, so this pointer stays good while indexes_
  // grows; KeptIndex and recentIndexes_ depend on that.
  return it->second.get();
}

const TableIndex* IdLookups::index(std::string_view title, std::initializer_list<KeyPart> parts,
                                   RowFilter filter) {
  return index(sheetOf(title), parts, filter);
}

bool IdLookups::IsDefined(const LookupTable& table, std::int32_t id) {
  KeptIndex once;
  return IsDefined(table, id, once);
}

bool IdLookups::IsDefined(const LookupTable& table, std::int32_t id, KeptIndex& kept) {
  // Answered before kept is filled, so a first ask with 0 leaves the index to be found by a later
  // ID.
  if (id == 0 && table.ZeroIsDefined) return true;
  const TableIndex* rows = keptIndex(kept, [&] {
    return index(titleOf(table), {{table.KeyCol, KeyForm::Number}}, filterOf(table));
  });
  return rows && !rows->RowsOfNumber(static_cast<double>(id)).empty();
}

// A 32-bit 45.1 is about 45.0999985 as a double and would miss a cell holding 45.1;
// KeyForm::Single rounds the cell the same way, so the two meet.
bool IdLookups::IsGuyElev(float elevation) {
  const TableIndex* rows = index(kGuyGeometryTitle, {{1, KeyForm::Single}}, RowFilter::EveryRow);
  return rows && !rows->Rows({{.Number = elevation}}).empty();
}

std::int32_t IdLookups::inspectionSheet(std::string_view title) {
  const std::int32_t sheet = sheetOf(title);
  return sheet > kLastNonTableSheet ? sheet : 0;
}

bool IdLookups::IsGuyElevInGuyGeom(float elevation) {
  const std::int32_t sheet = inspectionSheet(kGuyGeometryTitle);
  if (sheet == 0) return false;
  Workbook& book = win_.bvGenTbls;
  if (EmptyTbl(book, sheet)) return true;
  // The rows are walked because an index finds equal keys, not near ones: for 150, a cell of
  // 150.05 matches and one of 150.2 does not.
  for (std::int32_t row = book.FixedRows() + 1; row <= book.MaxRow(); ++row)
    if (std::abs(book.NumberSRC(sheet, row, 1) - elevation) < kGuyElevTolerance) return true;
  return false;
}

bool IdLookups::IsGuyAzimInGuyGeom(float azimuth) {
  const std::int32_t sheet = inspectionSheet(kGuyGeometryTitle);
  if (sheet == 0) return false;
  // Asked before the index, because an index without rows would answer false.
  if (EmptyTbl(win_.bvGenTbls, sheet)) return true;
  const TableIndex* rows = index(sheet, {{2, KeyForm::Single}}, RowFilter::EveryRow);
  return rows && !rows->Rows({{.Number = azimuth}}).empty();
}

bool IdLookups::IsPoleSectionName(std::string_view name) {
  const TableIndex* rows = index(kPoleSectionsTitle, {{1, KeyForm::RTrimText}}, RowFilter::EveryRow);
  return rows && !rows->Rows({{.Text = name}}).empty();
}

bool IdLookups::uniqueWithId(std::string_view id, std::int16_t sheet, std::int32_t row,
                             std::initializer_list<KeyPart> parts, std::initializer_list<KeyValue> values) {
  const TableIndex* rows = index(sheet, parts, RowFilter::EveryRow);
  if (!rows) return false;
  // A trimmed cell never holds an ID with outer blanks.
  return VB::Trim(id) != id || !rows->HeldElsewhere(values, row);
}

bool IdLookups::IsUniqueInsID(std::string_view id, std::int32_t row, std::int16_t col, std::int16_t sheet) {
  return uniqueWithId(id, sheet, row, {{col, KeyForm::TrimText}}, {{.Text = id}});
}

bool IdLookups::IsUniqueInsIDElevComb(std::string_view id, double elevation, std::int32_t row, std::int16_t idCol,
                                      std::int16_t elevCol, std::int16_t sheet) {
  return uniqueWithId(id, sheet, row, {{idCol, KeyForm::TrimText}, {elevCol, KeyForm::Single}},
                      {{.Text = id}, {.Number = elevation}});
}

bool IdLookups::IsUniqueInsIDElevTRComb(std::string_view id, double elevation, std::string_view torsionResistor,
                                        std::int32_t row, std::int16_t idCol, std::int16_t elevCol,
                                        std::int16_t trCol, std::int16_t sheet) {
  // Parts and values are matched by position, so both lists must keep the same order. The same ID
  // and elevation with another torsion resistor type is still unique.
  return uniqueWithId(id, sheet, row,
                      {{idCol, KeyForm::TrimText}, {elevCol, KeyForm::Single}, {trCol, KeyForm::Text}},
                      {{.Text = id}, {.Number = elevation}, {.Text = torsionResistor}});
}

bool IdLookups::INST_IDIsDefined(std::string_view id, std::string_view title, std::int16_t col) {
  // Here the trimming of the asked ID is let through: " A1" finds a cell holding "A1", unlike in
  // the uniqueness tests above.
  const TableIndex* rows = index(inspectionSheet(title), {{col, KeyForm::TrimText}}, RowFilter::EveryRow);
  return rows && !rows->Rows({{.Text = id}}).empty();
}

bool IdLookups::TranLocIDIsDefined(std::string_view id) {
  const TableIndex* rows = index(inspectionSheet("TRANSIT LOCATION"), {{1, KeyForm::Text}}, RowFilter::EveryRow);
  return rows && !rows->Rows({{.Text = id}}).empty();
}

std::int16_t IdLookups::GetConnGroupKind(std::int16_t id, std::int16_t col, std::int16_t sheet,
                                         std::int32_t row) {
  const std::string_view groups[] = {LookupTables::BoltGroups.Title, LookupTables::WeldGroups.Title};
  for (std::int16_t kind = 1; kind <= 2; ++kind) {
    const std::int32_t groupSheet = sheetOf(groups[kind - 1]);
    const TableIndex* rows = index(groupSheet, {{col, KeyForm::Number}}, RowFilter::EveryRow);
    if (!rows) return 0;
    const auto holding = rows->Rows({{.Number = static_cast<double>(id)}});
    // Sheet and row must both match for a row to be passed over, so row 5 of one group table does
    // not hide row 5 of the other.
    for (const auto r : holding)
      if (!(sheet == groupSheet && r == row)) return kind;
  }
  return 0;
}

bool IdLookups::IsUniqueNumInCol(std::int16_t id, std::int16_t col, std::int16_t sheet,
                                 std::int32_t row) {
  KeptIndex once;
  return IsUniqueNumInCol(id, col, sheet, row, once);
}

bool IdLookups::IsUniqueNumInCol(std::int16_t id, std::int16_t col, std::int16_t sheet, std::int32_t row,
                                 KeptIndex& kept) {
  const TableIndex* rows =
      keptIndex(kept, [&] { return index(sheet, {{col, KeyForm::Number}}, RowFilter::SkipIgnored); });
  return rows && !rows->NumberHeldElsewhere(static_cast<double>(id), row);
}

bool IdLookups::IsUniqueLineID(std::int16_t id, std::int16_t col, std::int16_t sheet,
                               std::int32_t row) {
  const TableIndex* rows = index(sheet, {{col, KeyForm::Number}}, RowFilter::EveryRow);
  return rows && !rows->HeldElsewhere({{.Number = static_cast<double>(id)}}, row);
}

bool IdLookups::IsUniqueSectionName(std::string_view name, std::int16_t col, std::int16_t sheet,
                                    std::int32_t row) {
  const TableIndex* rows = index(sheet, {{col, KeyForm::Text}}, RowFilter::EveryRow);
  return rows && !rows->HeldElsewhere({{.Text = name}}, row);
}

bool IdLookups::IsUniqueIDIceComb(std::int16_t id, std::int16_t idCol, float ice,
                                  std::int16_t iceCol, std::int16_t sheet, std::int32_t row) {
  const TableIndex* rows =
      index(sheet, {{idCol, KeyForm::Number}, {iceCol, KeyForm::Single}}, RowFilter::EveryRow);
  return rows && !rows->HeldElsewhere({{.Number = static_cast<double>(id)}, {.Number = ice}}, row);
}

bool IdLookups::IsUniqueComponentPart(std::int16_t id, std::string_view part, std::int32_t row) {
  const TableIndex* rows =
      index(LookupTables::TowerComponents.Title,
            {{1, KeyForm::Number}, {kComponentPartCol, KeyForm::CleanText}}, RowFilter::EveryRow);
  // A missing table makes the pair unique, the opposite of what the other uniqueness tests answer.
  if (!rows) return true;
  return !rows->HeldElsewhere({{.Number = static_cast<double>(id)}, {.Text = part}}, row);
}

bool IdLookups::IsBoltDataGiven(float value, std::int32_t row) {
  try {
    const std::int32_t sheet = sheetOf(kPoleAssemblyTitle);
    if (sheet <= 0) return true;
    // Only a row with a count needs a value: count 4 with value 0 gives false, count 0 with value
    // 0 gives true. Written as !(value > 0), the test also treats NaN as not given.
    return !(win_.bvGenTbls.NumberSRC(sheet, row, kBoltCountCol) > 0 && !(value > 0));
  } catch (const std::exception&) {
    return true;
  }
}

bool IdLookups::IsMountingPipeID(CheckServices& services, std::int16_t mountId,
                                 std::int16_t pipeId) {
  if (mountId == 0) return true;
  const std::int32_t sheet = sheetOf(titleOf(LookupTables::AntennaMounts));
  // The same key and filter as IsDefined uses for AntennaMounts, so both share one index.
  const TableIndex* rows = index(sheet, {{1, KeyForm::Number}}, RowFilter::SkipIgnoredAndEmpty);
  if (!rows) return false;
  const auto holding = rows->Rows({{.Number = static_cast<double>(mountId)}});
  if (holding.empty()) return false;
  try {
    // When several rows hold the mount ID, the first in sheet order decides.
    const std::string entry = win_.bvGenTbls.TextSRC(sheet, holding.front(), kMountEntryCol);
    return services.isMountingPipe(services.getPathToMountDB(kMountDatabaseKind, entry), pipeId);
  } catch (const std::exception&) {
    // A failure in the workbook or in services counts as no such pipe.
    return false;
  }
}

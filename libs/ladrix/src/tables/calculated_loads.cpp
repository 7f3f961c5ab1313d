// The calculated loads that the loading program writes into each load case's block. Most tables are a
// range of records without links, packed with rows from each record's first byte; the reflector tables
// are chains. Azimuths come relative to the structure and are read as true azimuths.

#include <cstring>
#include <span>
#include <string>

#include "tables/load_case_lists.h"

using ladrix::Field;
using ladrix::FieldType;

namespace ladrix {

// Describes one run of rows that a load case's block points to. visitCalculatedRows uses the slot,
// chain, downward and row-packing members to find the rows, and fillCalculated uses the rest to
// build a record. Values go into the record as consecutive floats from valuesAt, so the order of
// the list is the order in the record, whatever the order in the file.
struct CalculatedTable {
  // Where value n of the record comes from: the float at this byte of the file row (-1: none, 0), made
  // a true azimuth or taken as it stands.
  struct Source {
    // Counted from the start of the row as visit receives it. For a range that is the record's own
    // bytes; for a chain it is the payload, so the same number means a different place in the file
    // record.
    int16_t byte;
    bool azimuth = false;
  };
  // Two 32-bit record numbers lie here, first at slotByte and last at slotByte + 4.
  int16_t slotByte;            // block byte of the (first, last) pair
  bool chain = false;          // a chain of data records rather than a range
  // Looked at only for ranges; a chain is followed in the order of its links.
  bool downward = false;       // a range read from its last record down
  // A record of a range yields this many rows, and no byte of a row is tested before it is handed
  // on.
  int16_t rowsPerRecord = 1;
  int16_t rowBytes = 0;        // where the second row of a record begins
  std::span<const Source> values;
  // Leaves room for fields that stand before the floats in the record. With 4, an integer fits at
  // 0 and the first float goes to 4.
  int16_t valuesAt = 0;        // record offset of value1
  char kind = 0;               // "D " or "C " behind the values, none when 0
  Fields fields = {};          // further fields, taken as they stand
};

}  // namespace ladrix

namespace {

using Table = ladrix::CalculatedTable;
using Source = Table::Source;
// A source with this byte gives 0 and still takes its four bytes in the record, so the values
// behind it keep their places.
constexpr int16_t kNoValue = -1;

// Eight floats fill 32 bytes, which is why the tables that pack two of these rows into a record
// begin the second at byte 32.
constexpr Source kDistributed[] = {{0}, {4}, {8, true}, {12, true}, {16}, {20}, {24}, {28}};
// Concentrated rows: floats 1 and 2 are not shown, floats 8 and 9 come second and third.
constexpr Source kConcentratedG[] = {{0}, {32}, {36, true}, {12, true}, {16}, {20}, {24}, {28}};
// Differs from the G list only in its last three entries: the sixth value comes from byte 24, the
// seventh from 28 and the eighth from 20.
constexpr Source kConcentrated[] = {{0}, {32}, {36, true}, {12, true}, {16}, {24}, {28}, {20}};
// These rows are 28 bytes long, so they hold seven floats. Byte 28 is already the first float of
// the record's second row, hence no source for the eighth value.
constexpr Source kTorvaleDistributedValues[] = {{0}, {4}, {8}, {12}, {16}, {20}, {24}, {kNoValue}};
constexpr Source kEight[] = {{0}, {4}, {8}, {12}, {16}, {20}, {24}, {28}};
constexpr Source kSeven[] = {{0}, {4}, {8}, {12}, {16}, {20}, {24}};
// Antenna rows: ten floats, a six-character name at 40, then four more floats at 46.
constexpr Source kAntenna[] = {{46}, {0}, {58, true}, {4}, {8, true}, {50}, {54}, {24}, {20}};
// Offsets here and in the next list count from the payload of a chained record, not from the
// record's first byte.
constexpr Source kOntoReflectorValues[] = {{0}, {4}, {8, true}, {12}, {16}, {20}, {24}, {28}, {32}};
constexpr Source kDueReflectorValues[] = {{0}, {4}, {8, true}, {12}, {16}, {20}, {24}, {28}, {32}, {36}};
// The floats stand behind an integer at 0 and a 12-character text at 4, which kIndivElemFields
// takes over.
constexpr Source kIndivElem[] = {{16}, {20}, {24}, {28}};
constexpr Field kAntennaName[] = {{40, 36, FieldType::Text, 6}};
constexpr Field kIndivElemFields[] = {{0, 0, FieldType::Int32}, {4, 20, FieldType::Text, 12}};

constexpr Table kMastDistributed{.slotByte = 332, .rowsPerRecord = 2, .rowBytes = 32, .values = kDistributed, .kind = 'D'};
// Shares slot 356 with the table below. The file does not say which layout its rows have;
// ReadMastLoading decides that from the standard.
constexpr Table kMastConcentratedG{.slotByte = 356, .values = kConcentratedG, .kind = 'C'};
constexpr Table kMastConcentrated{.slotByte = 356, .values = kConcentrated, .kind = 'C'};
constexpr Table kTorvaleDistributed{
    .slotByte = 320, .rowsPerRecord = 2, .rowBytes = 28, .values = kTorvaleDistributedValues, .kind = 'D'};
constexpr Table kTorvaleConcentrated{.slotByte = 364, .values = kEight, .kind = 'C'};
constexpr Table kTorvaleConcentratedSecond{.slotByte = 388, .values = kEight, .kind = 'C'};
constexpr Table kDueToLadders{.slotByte = 340, .rowsPerRecord = 2, .rowBytes = 32, .values = kDistributed, .kind = 'D'};
constexpr Table kDueToTxLines{.slotByte = 348, .rowsPerRecord = 2, .rowBytes = 32, .values = kDistributed, .kind = 'D'};
constexpr Table kDueToShrouds{.slotByte = 528, .rowsPerRecord = 2, .rowBytes = 32, .values = kDistributed, .kind = 'D'};
constexpr Table kLoadsPanelPoints{.slotByte = 380, .values = kSeven, .kind = 'C'};
constexpr Table kPanelLoading{.slotByte = 372, .values = kDistributed, .kind = 'C'};
// ReadDueToPanelAntenna goes through this same slot and picks out the rows of one kind, so a
// change of slotByte affects both readers.
constexpr Table kDueToOM{.slotByte = 152, .downward = true, .values = kConcentrated, .kind = 'C'};
// Has no kind, because the nine floats end at record byte 36 and the name begins there. A kind
// letter would fall on the name's first two bytes.
constexpr Table kDueToAntenna{.slotByte = 260, .downward = true, .values = kAntenna, .fields = kAntennaName};
constexpr Table kOntoReflector{.slotByte = 304, .chain = true, .values = kOntoReflectorValues};
constexpr Table kDueReflector{.slotByte = 312, .chain = true, .values = kDueReflectorValues};
// In the record the integer is at 0, the four floats at 4 to 19 and the text from 20 on, so
// valuesAt and the fields' record offsets must change together.
constexpr Table kIndivElemLoads{.slotByte = 232, .values = kIndivElem, .valuesAt = 4, .fields = kIndivElemFields};

// Rows of kind 88 in the discrete-appurtenance loads belong to panel antennas of their group.
constexpr int32_t kPanelAntennaKind = 88;
// Holds the first and last record numbers of the panel antenna chain. The walk needs only the
// first; the last is just logged.
constexpr int32_t kPanelAntennaSlot = 16;  // record 16, offset 0
constexpr int32_t kPanelAntennaGroup = 24;
constexpr int32_t kPanelAntennaName = 44;
constexpr size_t kPanelAntennaNameChars = 27;

// Gives an absolute byte position in the file. It serves both to read a slot and as the key under
// which the table's records are claimed.
int64_t blockPosition(int32_t block, int32_t blockByte) { return ladrix::RecordFile::position(block, 0) + blockByte; }

// Copies the bytes because floats can stand at offsets that are not multiples of four, such as 46
// or 58 in the antenna rows, where reading through a float pointer would be undefined.
float floatAt(const char* bytes, int32_t at) {
  float v;
  std::memcpy(&v, bytes + at, sizeof v);
  return v;
}

}  // namespace

// Hands each row of one table to visit in reading order. The pointer leads into a local buffer, so
// visit must copy what it wants to keep before it returns. File errors are not caught here;
// callers run this inside guarded.
template <class Visit>
void CLadrix::visitCalculatedRows(int32_t block, const ladrix::CalculatedTable& table, Visit&& visit) {
  int32_t slot[2];
  const int64_t slotByte = blockPosition(block, table.slotByte);
  m_file.readBytes(slotByte, slot, sizeof slot);
  const int32_t first = slot[0], last = slot[1];
  // A zero in either half of the pair means that the load case has no rows of this table, which is
  // no error.
  if (first == 0 || last == 0) return;
  if (table.chain) {
    // A chain is followed from its first record by its links; last has done its work in the test
    // above. walkOwnedChain claims each record, so this branch does not.
    walkOwnedChain(slotByte, first, [&](int32_t n) {
      char payload[ladrix::kPayloadSize];
      m_file.read(n, ladrix::kPayloadOffset, payload, sizeof payload);
      visit(payload);
    });
    return;
  }
  // A range whose ends are reversed counts as empty.
  if (first > last) return;
  // Both ends are checked before any record is read. The records between them need no check of
  // their own, as their numbers lie between two checked ones.
  m_file.checkedRecord(first);
  m_file.checkedRecord(last);
  for (int32_t k = 0; k <= last - first; ++k) {
    // For first 10 and last 12 the order is 10, 11, 12, or 12, 11, 10 when downward.
    const int32_t record = table.downward ? last - k : first + k;
    claimForTable(slotByte, record);
    char bytes[ladrix::kRecordSize];
    m_file.read(record, 0, bytes, sizeof bytes);
    // With rowBytes 32 and two rows, visit gets bytes + 0 and then bytes + 32. Tables with one row
    // per record leave rowBytes at 0.
    for (int32_t row = 0; row < table.rowsPerRecord; ++row) visit(bytes + row * table.rowBytes);
  }
}

// Builds one record from one file row. The record is untyped, so the table's offsets must match
// the layout of the type that readCalculated is used with; the compiler does not check this.
void CLadrix::fillCalculated(const ladrix::CalculatedTable& table, const char* row, void* record) {
  auto* rec = static_cast<char*>(record);
  int32_t at = table.valuesAt;
  for (const auto& source : table.values) {
    float v = source.byte == kNoValue ? 0.0f : floatAt(row, source.byte);
    if (source.azimuth) v = ConvertToTrueAzim(v);
    std::memcpy(rec + at, &v, sizeof v);
    at += static_cast<int32_t>(sizeof v);
  }
  // The letter goes directly behind the last float. Eight values from 0 put it at byte 32 and the
  // blank at 33; seven values put it at 28 and 29.
  if (table.kind) {
    rec[at] = table.kind;
    rec[at + 1] = ' ';
  }
  ladrix::decodeFields(table.fields, row, record);
}

// The common body of the Read methods that keep a list. It checks the load case, reads the parts
// one after the other into a local list and stores that list only when all of them were read.
// Returns the code of CheckLC, -1 on a file error or 0.
template <class Rec>
int32_t CLadrix::readCalculated(const char* name, std::initializer_list<const ladrix::CalculatedTable*> parts,
                                ladrix::LoadCaseRows<Rec>& lists, int32_t lc) {
  log(std::string("Start - ") + name);
  const int32_t check = CheckLC(lc);
  if (check < 0) return check;
  std::vector<Rec> rows;
  // loadCaseBlock stands inside the guard too, so a file error while the block is being found also
  // ends as a logged -1.
  const int32_t code = guarded(name, [&] {
    const int32_t block = loadCaseBlock(lc);
    for (const auto* part : parts) {
      visitCalculatedRows(block, *part, [&](const char* row) {
        // Starts from zeros, so members that the table does not fill are defined.
        Rec rec{};
        fillCalculated(*part, row, &rec);
        rows.push_back(rec);
      });
    }
    return 0;
  });
  if (code < 0) return code;  // a list half read is not kept
  // Replaces the load case's whole list, so reading twice does not double the rows. After a
  // failure the list of an earlier read is still there.
  keepLoadCaseList(lists, lc, std::move(rows));
  log(std::string("End - ") + name);
  return 0;
}

// --- readers ---

int32_t CLadrix::ReadMastLoading(int32_t lc) {
  // Distributed rows come first in the list and concentrated ones behind them; the letters D and C
  // tell them apart.
  return readCalculated("ReadMastLoading",
                        {&kMastDistributed, isGStandard(m_standard) ? &kMastConcentratedG : &kMastConcentrated},
                        m_mastLoading, lc);
}

int32_t CLadrix::ReadTorvaleLoading(int32_t lc) {
  // Rows from both concentrated slots get the letter C, so only their order in the list shows
  // which slot they came from.
  return readCalculated("ReadTorvaleLoading", {&kTorvaleDistributed, &kTorvaleConcentrated, &kTorvaleConcentratedSecond},
                        m_torvaleLoading, lc);
}

int32_t CLadrix::ReadDueToLadders(int32_t lc) {
  return readCalculated("ReadDueToLadders", {&kDueToLadders}, m_dueToLadders, lc);
}

int32_t CLadrix::ReadDueToShrouds(int32_t lc) {
  return readCalculated("ReadDueToShrouds", {&kDueToShrouds}, m_dueToShrouds, lc);
}

int32_t CLadrix::ReadDueToTxLines(int32_t lc) {
  return readCalculated("ReadDueToTxLines", {&kDueToTxLines}, m_dueToTxLines, lc);
}

int32_t CLadrix::ReadLoadsPanelPoints(int32_t lc) {
  return readCalculated("ReadLoadsPanelPoints", {&kLoadsPanelPoints}, m_loadsPanelPoints, lc);
}

int32_t CLadrix::ReadPanelLoading(int32_t lc) {
  return readCalculated("ReadPanelLoading", {&kPanelLoading}, m_panelLoading, lc);
}

int32_t CLadrix::ReadDueToOM(int32_t lc) { return readCalculated("ReadDueToOM", {&kDueToOM}, m_dueToOM, lc); }

int32_t CLadrix::ReadDueToAntenna(int32_t lc) {
  return readCalculated("ReadDueToAntenna", {&kDueToAntenna}, m_dueToAntenna, lc);
}

int32_t CLadrix::ReadOntoReflector(int32_t lc) {
  return readCalculated("ReadOntoReflector", {&kOntoReflector}, m_ontoReflector, lc);
}

int32_t CLadrix::ReadDueReflector(int32_t lc) {
  return readCalculated("ReadDueReflector", {&kDueReflector}, m_dueReflector, lc);
}

int32_t CLadrix::ReadIndivElemLoads(int32_t lc) {
  return readCalculated("ReadIndivElemLoads", {&kIndivElemLoads}, m_indivElemLoads, lc);
}

// Joins the loads of kind 88 with the panel antennas of the same group. Unlike the other readers
// it keeps nothing in the object: rows are added to the caller's list, which is not cleared first.
// After a file error it returns -1, and rows added before the error stay in the list.
int32_t CLadrix::ReadDueToPanelAntenna(int32_t lc, std::vector<g_structures::DueToAntenna>& list) {
  const int32_t check = CheckLC(lc);
  if (check < 0) return check;
  log("Start - start ReadDueToPanelAntenna");
  return guarded("ReadDueToPanelAntenna", [&] {
    const int32_t block = loadCaseBlock(lc);
    int32_t slot[2];
    m_file.readBytes(blockPosition(block, kDueToOM.slotByte), slot, sizeof slot);
    const int32_t first = slot[0], last = slot[1];
    if (first == 0 || last == 0) return 0;
    // When the ends are reversed the check is skipped, and the loop below then makes no pass.
    if (first <= last) {
      m_file.checkedRecord(first);
      m_file.checkedRecord(last);
    }
    for (int32_t r = last; r >= first; --r) {
      char bytes[ladrix::kRecordSize];
      m_file.read(r, 0, bytes, sizeof bytes);
      int32_t kind, group;
      std::memcpy(&kind, bytes + 40, sizeof kind);
      std::memcpy(&group, bytes + 44, sizeof group);
      if (kind != kPanelAntennaKind) continue;
      g_structures::DueToAntenna rec{};
      // The record is put together from two sources: value6 to value9 come from this load row,
      // value2 to value5 and the name from the matching antenna.
      rec.value6 = floatAt(bytes, 48);
      rec.value7 = floatAt(bytes, 52);
      rec.value8 = floatAt(bytes, 24);
      rec.value9 = floatAt(bytes, 20);
      const int32_t antennas = m_file.get<int32_t>(kPanelAntennaSlot, 0);
      log("Start Panel antenna pointer = ", antennas);
      log("End Panel antenna pointer = ", m_file.get<int32_t>(kPanelAntennaSlot, 4));
      bool found = false;
      m_file.walkChain(antennas, [&](int32_t n) {
        // The walk cannot be ended from inside, so after a match the remaining antennas are passed
        // over. The first antenna of the group wins.
        if (found) return;
        char payload[ladrix::kPayloadSize];
        m_file.read(n, ladrix::kPayloadOffset, payload, sizeof payload);
        int32_t antennaGroup;
        std::memcpy(&antennaGroup, payload + kPanelAntennaGroup, sizeof antennaGroup);
        log("compare Group ID = ", antennaGroup, ":", group);
        if (antennaGroup != group) return;
        found = true;
        rec.value2 = floatAt(payload, 0);
        rec.value4 = floatAt(payload, 4);
        rec.value5 = ConvertToTrueAzim(floatAt(payload, 8));
        rec.value3 = ConvertToTrueAzim(floatAt(payload, 12));
        std::memcpy(rec.antennaname, payload + kPanelAntennaName, kPanelAntennaNameChars);
      });
      // A load whose group has no panel antenna gives no row.
      if (!found) continue;
      log(std::string("Push  = ") + rec.antennaname);
      list.push_back(rec);
    }
    return 0;
  });
}

// --- Size and At ---

int32_t CLadrix::MastLoadingSize(int32_t lc) { return loadCaseRowCount(m_mastLoading, lc); }
int32_t CLadrix::MastLoadingAt(int32_t lc, int32_t i, g_structures::MastLoading& rec) {
  return loadCaseRowAt(m_mastLoading, lc, i, rec);
}
int32_t CLadrix::TorvaleLoadingSize(int32_t lc) { return loadCaseRowCount(m_torvaleLoading, lc); }
int32_t CLadrix::TorvaleLoadingAt(int32_t lc, int32_t i, g_structures::TorvaleLoading& rec) {
  return loadCaseRowAt(m_torvaleLoading, lc, i, rec);
}
int32_t CLadrix::DueToLaddersSize(int32_t lc) { return loadCaseRowCount(m_dueToLadders, lc); }
int32_t CLadrix::DueToLaddersAt(int32_t lc, int32_t i, g_structures::DueToLadders& rec) {
  return loadCaseRowAt(m_dueToLadders, lc, i, rec);
}
int32_t CLadrix::DueToShroudsSize(int32_t lc) { return loadCaseRowCount(m_dueToShrouds, lc); }
int32_t CLadrix::DueToShroudsAt(int32_t lc, int32_t i, g_structures::DueToShrouds& rec) {
  return loadCaseRowAt(m_dueToShrouds, lc, i, rec);
}
int32_t CLadrix::DueToTxLinesSize(int32_t lc) { return loadCaseRowCount(m_dueToTxLines, lc); }
int32_t CLadrix::DueToTxLinesAt(int32_t lc, int32_t i, g_structures::DueToTxLines& rec) {
  return loadCaseRowAt(m_dueToTxLines, lc, i, rec);
}
int32_t CLadrix::LoadsPanelPointsSize(int32_t lc) { return loadCaseRowCount(m_loadsPanelPoints, lc); }
int32_t CLadrix::LoadsPanelPointsAt(int32_t lc, int32_t i, g_structures::LoadsPanelPoint& rec) {
  return loadCaseRowAt(m_loadsPanelPoints, lc, i, rec);
}
int32_t CLadrix::PanelLoadingSize(int32_t lc) { return loadCaseRowCount(m_panelLoading, lc); }
int32_t CLadrix::PanelLoadingAt(int32_t lc, int32_t i, g_structures::PanelLoading& rec) {
  return loadCaseRowAt(m_panelLoading, lc, i, rec);
}
// Rows of kind 88 are counted here as well, since ReadDueToOM does not look at the kind.
int32_t CLadrix::DueToOMSize(int32_t lc) { return loadCaseRowCount(m_dueToOM, lc); }
int32_t CLadrix::DueToOMAt(int32_t lc, int32_t i, g_structures::LoadsDueOtherMount& rec) {
  return loadCaseRowAt(m_dueToOM, lc, i, rec);
}
// Covers only what ReadDueToAntenna kept. Rows from ReadDueToPanelAntenna are in its caller's list
// and do not count here.
int32_t CLadrix::DueToAntennaSize(int32_t lc) { return loadCaseRowCount(m_dueToAntenna, lc); }
int32_t CLadrix::DueToAntennaAt(int32_t lc, int32_t i, g_structures::DueToAntenna& rec) {
  return loadCaseRowAt(m_dueToAntenna, lc, i, rec);
}
int32_t CLadrix::OntoReflectorSize(int32_t lc) { return loadCaseRowCount(m_ontoReflector, lc); }
int32_t CLadrix::OntoReflectorAt(int32_t lc, int32_t i, g_structures::LoadsOntoReflect& rec) {
  return loadCaseRowAt(m_ontoReflector, lc, i, rec);
}
int32_t CLadrix::DueReflectorSize(int32_t lc) { return loadCaseRowCount(m_dueReflector, lc); }
int32_t CLadrix::DueReflectorAt(int32_t lc, int32_t i, g_structures::DueToReflect& rec) {
  return loadCaseRowAt(m_dueReflector, lc, i, rec);
}
// Like the other Size and At pairs, this works on the list in memory but still passes lc through
// CheckLC.
int32_t CLadrix::IndivElemLoadsSize(int32_t lc) { return loadCaseRowCount(m_indivElemLoads, lc); }
int32_t CLadrix::IndivElemLoadsAt(int32_t lc, int32_t i, g_structures::IndivElemLoads& rec) {
  return loadCaseRowAt(m_indivElemLoads, lc, i, rec);
}

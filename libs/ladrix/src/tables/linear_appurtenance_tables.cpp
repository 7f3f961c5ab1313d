// Appurtenances along the structure: projected-area definitions, ladders and transmission lines (polar
// and offset placements) and transmission-line clusters.

#include <cstddef>
#include <cstring>
#include <span>

#include "table_pattern.h"

using ladrix::Field;
using ladrix::FieldType;
using ladrix::Gate;
using ladrix::Limit;
using ladrix::TableSpec;

namespace {

// This table and kAntennaCaAa have the same gates and field list. Their slots, {14, 48} and {14,
// 56}, keep the two chains apart.
constexpr TableSpec kLinearAppCaAa{
    .title = "LINEAR PROJECTED AREA", .slot = {14, 48}, .gate = Gate::TxDatabase, .standard2Gate = true};
constexpr TableSpec kAntennaCaAa{
    .title = "DISCRETE PROJECTED AREA", .slot = {14, 56}, .gate = Gate::TxDatabase, .standard2Gate = true};
constexpr TableSpec kLadders{.title = "LADDER GEOMETRY", .slot = {5, 60}, .slotValues = true, .standard2Gate = true};
constexpr TableSpec kLaddersOff{.title = "LADDER GEOMETRY OFFSET", .slot = {14, 8}, .standard2Gate = true};
// With slotValues set, WriteTxLine has to pass the bottom and top elevation along with the row.
// The offset table below has a single elevation per row and does without them.
constexpr TableSpec kTxLines{.title = "TRANSMISSION LINES",
                             .slot = {6, 0},
                             .slotValues = true,
                             .gate = Gate::TxDatabase,
                             .standard2Gate = true};
constexpr TableSpec kTxLinesOff{
    .title = "TRANSMISSION LINES OFFSET", .slot = {14, 0}, .gate = Gate::TxDatabase, .standard2Gate = true};
// The slot holds the row number where the chain starts, as a 32-bit integer. FindClusterName reads
// it straight from here, so a change of slot reaches it too.
constexpr TableSpec kTxLinesCluster{
    .title = "TRANSMISSION LINE CLUSTERS", .slot = {8, 40}, .gate = Gate::Cluster, .standard2Gate = true};

// Both projected-area tables: the id, the shape letter, then columns 3 to 8 unaligned.
constexpr Field kCaAaFields[] = {{0, 0, FieldType::Int32},   {4, 28, FieldType::Byte},   {5, 4, FieldType::Float},
                                 {9, 8, FieldType::Float},   {13, 12, FieldType::Float}, {17, 16, FieldType::Float},
                                 {21, 20, FieldType::Float}, {25, 24, FieldType::Float}};
// One field list serves both structs, so the letter must sit at the same byte in each. It follows
// an integer and six floats, 7 * 4 = 28, the struct offset in kCaAaFields. In the file the letter
// comes second, which puts the floats at 5, 9 and so on.
static_assert(offsetof(g_structures::lappCaAa, flatround) == offsetof(g_structures::antennaCaAa, flatround));

// Payload 40 to 47 stay zero.
constexpr Field kLadderFields[] = {{0, 4, FieldType::Float},   {4, 0, FieldType::Float},   {8, 8, FieldType::Float},
                                   {12, 12, FieldType::Float}, {16, 16, FieldType::Float}, {20, 20, FieldType::Float},
                                   {24, 24, FieldType::Float}, {28, 28, FieldType::Int32}, {32, 32, FieldType::Int32},
                                   {36, 36, FieldType::Int32}, {48, 40, FieldType::Float}, {52, 44, FieldType::Float}};
// Struct and payload offsets agree throughout, 48 bytes in twelve values. The last three, at 36,
// 40 and 44, are materials, kept as positions in the file.
constexpr Field kLadderOffsetFields[] = {
    {0, 0, FieldType::Int32},   {4, 4, FieldType::Float},   {8, 8, FieldType::Float},   {12, 12, FieldType::Float},
    {16, 16, FieldType::Float}, {20, 20, FieldType::Float}, {24, 24, FieldType::Float}, {28, 28, FieldType::Float},
    {32, 32, FieldType::Float}, {36, 36, FieldType::Int32}, {40, 40, FieldType::Int32}, {44, 44, FieldType::Int32}};

// The last field, payload 68 to 71, is read back but never written.
constexpr Field kTxLineFields[] = {
    {0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 60, FieldType::Text, 12}, {20, 8, FieldType::Int16},
    {22, 10, FieldType::Int16}, {24, 12, FieldType::Float}, {28, 16, FieldType::Float},   {32, 20, FieldType::Float},
    {36, 24, FieldType::Float}, {40, 28, FieldType::Int16}, {42, 30, FieldType::Int16},   {44, 32, FieldType::Float},
    {48, 36, FieldType::Float}, {52, 40, FieldType::Float}, {56, 44, FieldType::Float},   {60, 48, FieldType::Float},
    {64, 52, FieldType::Float}, {68, 56, FieldType::Int32}};
// The last of the 18 entries is cut off by its place in the list, so the field that is only read
// must remain at the end.
constexpr ladrix::Fields kTxLineWrittenFields = std::span(kTxLineFields).first(std::size(kTxLineFields) - 1);

// Unlike kTxLineFields, this layout has no values from the line database; the row carries the type
// name alone.
constexpr Field kTxLineOffsetFields[] = {
    {0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 36, FieldType::Text, 12}, {20, 8, FieldType::Int16},
    {22, 10, FieldType::Int16}, {24, 12, FieldType::Float}, {28, 16, FieldType::Float},   {32, 20, FieldType::Float},
    {36, 24, FieldType::Float}, {40, 28, FieldType::Float}, {44, 32, FieldType::Int32}};

// Payload 0 to 3 is written zero; a cluster look-up of the line database fills it later.
constexpr Field kTxLineClusterFields[] = {
    {4, 0, FieldType::Int32},   {8, 28, FieldType::Text, 12}, {20, 4, FieldType::Int32}, {24, 8, FieldType::Float},
    {28, 12, FieldType::Int32}, {32, 16, FieldType::Float},   {36, 20, FieldType::Int32}, {40, 24, FieldType::Float}};
// FindClusterName reads the id and the type directly with these offsets instead of decoding the
// row. They must stay equal to the first two entries of kTxLineClusterFields.
constexpr int32_t kClusterIdOffset = 4, kClusterTypeOffset = 8;

}  // namespace

// --- projected areas ---

int32_t CLadrix::WriteLinearAppCaAa(int32_t appid, char flatround, float widthfront, float widthside, float weight,
                                    float CaAaFront, float CaAaSide, float icethickness) {
  // The struct holds the letter as a string with a terminating zero, of which the file gets the
  // first byte. The letter is column 2, which is why the limits go from 1 to 3.
  const g_structures::lappCaAa rec{
      appid, widthfront, widthside, weight, CaAaFront, CaAaSide, icethickness, {flatround, 0}, {}};
  return appendFields(kLinearAppCaAa, kCaAaFields, rec, 0, 0,
                      {{1, Limit::Integer, appid},
                       {3, Limit::Real, widthfront},
                       {4, Limit::Real, widthside},
                       {5, Limit::Real, weight},
                       {6, Limit::Real, CaAaFront},
                       {7, Limit::Real, CaAaSide},
                       {8, Limit::Real, icethickness}});
}

int32_t CLadrix::WriteAntennaCaAa(int32_t appid, char flatround, float Length, float weight, float CaAaFront,
                                  float CaAaSide, float icethickness, float auxvalue) {
  // Length takes the struct place that widthfront has in lappCaAa, and auxvalue the last float, so
  // the shared field list puts them at payload 5 and 25.
  const g_structures::antennaCaAa rec{
      appid, Length, weight, CaAaFront, CaAaSide, icethickness, auxvalue, {flatround, 0}, {}};
  // The eighth column is stored without a check.
  return appendFields(kAntennaCaAa, kCaAaFields, rec, 0, 0,
                      {{1, Limit::Integer, appid},
                       {3, Limit::Real, Length},
                       {4, Limit::Real, weight},
                       {5, Limit::Real, CaAaFront},
                       {6, Limit::Real, CaAaSide},
                       {7, Limit::Real, icethickness}});
}

int32_t CLadrix::ReadLinearAppCaAa() { return readRows(kLinearAppCaAa, kCaAaFields, m_linearAppCaAa); }
int32_t CLadrix::ReadAntennaCaAa() { return readRows(kAntennaCaAa, kCaAaFields, m_antennaCaAa); }
// Size and At serve the rows in memory, so the matching Read method has to be called before them.
int32_t CLadrix::LinearAppCaAaSize() const { return ladrix::rowCount(m_linearAppCaAa); }
int32_t CLadrix::LinearAppCaAaAt(int32_t i, g_structures::lappCaAa& out) const {
  return ladrix::rowAt(m_linearAppCaAa, i, out);
}
int32_t CLadrix::AntennaCaAaSize() const { return ladrix::rowCount(m_antennaCaAa); }
int32_t CLadrix::AntennaCaAaAt(int32_t i, g_structures::antennaCaAa& out) const {
  return ladrix::rowAt(m_antennaCaAa, i, out);
}

// --- ladders ---

int32_t CLadrix::WriteLadder(float botelev, float TopElev, float rugwidth, float stepdist, float botdist,
                             float botazim, float orient, int32_t matrail, int32_t matrung, int32_t matsafrail,
                             float topdist, float topazim) {
  // The table can refuse the row before the materials are looked up, so its code takes precedence
  // over a failed look-up.
  if (const int32_t refused = admitRow(kLadders, {})) return refused;
  // The file keeps the materials as row positions; the range check sees the ids.
  int32_t positions[3] = {matrail, matrung, matsafrail};
  // The ids are replaced by positions inside the array; a negative result ends the call with
  // nothing appended.
  if (const int32_t code = materialPositions(positions); code < 0) return code;
  // The struct starts with the bottom elevation, but kLadderFields writes the top at payload 0 and
  // the bottom at 4. Anyone reading the payload directly has to expect the top first.
  const g_structures::LadderGeometry rec{botelev,      TopElev,      rugwidth,     stepdist, botdist, botazim, orient,
                                         positions[0], positions[1], positions[2], topdist,  topazim, {}};
  // The limit entries follow the column numbers, not the struct: topdist and topazim are columns 7
  // and 8, yet they lie behind the materials in the record.
  return appendFields(kLadders, kLadderFields, rec, botelev, TopElev,
                      {{1, Limit::Real, botelev},
                       {2, Limit::Real, TopElev},
                       {3, Limit::Real, rugwidth},
                       {4, Limit::Real, stepdist},
                       {5, Limit::Real, botdist},
                       {6, Limit::Real, botazim},
                       {7, Limit::Real, topdist},
                       {8, Limit::Real, topazim},
                       {9, Limit::Real, orient},
                       {10, Limit::Integer, matrail},
                       {11, Limit::Integer, matrung},
                       {12, Limit::Integer, matsafrail}});
}

int32_t CLadrix::WriteLadderOffset(int32_t laddernum, float elevation, float rugwidth, float stepdist,
                                   float faceazim, float faceoffset, float legazim, float legoffset, float orient,
                                   int32_t matrail, int32_t matrung, int32_t matsafrail) {
  if (const int32_t refused = admitRow(kLaddersOff, {})) return refused;
  int32_t positions[3] = {matrail, matrung, matsafrail};
  if (const int32_t code = materialPositions(positions); code < 0) return code;
  const g_structures::LadderGeometryOffset rec{laddernum, elevation, rugwidth,     stepdist,     faceazim,
                                               faceoffset, legazim,  legoffset,    orient,       positions[0],
                                               positions[1], positions[2], {}};
  // No elevations are passed, as the slot of kLaddersOff does not keep any.
  return appendFields(kLaddersOff, kLadderOffsetFields, rec);
}

// This serves both ladder tables. Rec must have the members matrail, matrung, matsafrail and
// comment, and the field list must belong to the same struct, because decodeFields writes by byte
// offset.
template <class Rec>
int32_t CLadrix::readLadderRows(const TableSpec& spec, ladrix::Fields fields, std::vector<Rec>& rows) {
  // Clearing first keeps a second read from doubling the rows. Rows are added as the walk goes, so
  // one that ends early leaves those read up to that point.
  rows.clear();
  return walkTable(spec, 0, [&](const char* payload, const g_structures::Comment& comment) {
    Rec rec{};
    ladrix::decodeFields(fields, payload, &rec);
    // The payload holds row positions, so each material is turned back into the id that
    // WriteLadder or WriteLadderOffset was given.
    rec.matrail = materialIdAt(rec.matrail);
    rec.matrung = materialIdAt(rec.matrung);
    rec.matsafrail = materialIdAt(rec.matsafrail);
    // The comment is not part of the payload and arrives separately from the walk, so it has to be
    // copied by hand.
    rec.comment = comment;
    rows.push_back(rec);
  });
}

int32_t CLadrix::ReadLadders() { return readLadderRows(kLadders, kLadderFields, m_ladders); }
int32_t CLadrix::ReadLaddersOff() { return readLadderRows(kLaddersOff, kLadderOffsetFields, m_laddersOff); }
int32_t CLadrix::LaddersSize() const { return ladrix::rowCount(m_ladders); }
int32_t CLadrix::LaddersAt(int32_t i, g_structures::LadderGeometry& out) const {
  return ladrix::rowAt(m_ladders, i, out);
}
int32_t CLadrix::LaddersOffSize() const { return ladrix::rowCount(m_laddersOff); }
int32_t CLadrix::LaddersOffAt(int32_t i, g_structures::LadderGeometryOffset& out) const {
  return ladrix::rowAt(m_laddersOff, i, out);
}

// --- transmission lines ---

int32_t CLadrix::WriteTxLine(const char* txtype, float bottomelevation, float topelevation, int16_t numoflines,
                             float botdist, float botazim, float txorientation, float spacing, int16_t txoption,
                             float topdist, float topazim) {
  // The six zeros after spacing are places for the database values, filled further down once the
  // line type has been found.
  g_structures::TxLine rec{topelevation, bottomelevation, numoflines, txoption, botdist, botazim, txorientation,
                           spacing,      0, 0, 0, 0, 0, 0, topdist, topazim, 0, {}, {}};
  char upper[13];
  // Two results are needed: upper, terminated within its 13 characters, is the key for the
  // database, and the 12 bytes in rec go into the file.
  StrClean(txtype, upper, rec.txtype, 12);
  // The limits are checked here and not in appendFields, so that an elevation or distance out of
  // range is refused before the line database is searched.
  if (const int32_t refused = admitRow(kTxLines, {{2, Limit::Real, bottomelevation},
                                                  {3, Limit::Real, topelevation},
                                                  {4, Limit::Integer, numoflines},
                                                  {5, Limit::Real, botdist},
                                                  {6, Limit::Real, botazim},
                                                  {7, Limit::Real, topdist},
                                                  {8, Limit::Real, topazim},
                                                  {9, Limit::Real, txorientation},
                                                  {10, Limit::Real, spacing}}))
    return refused;

  int16_t shape = 0, reference = 0;
  float dv = 0, dh = 0, weight = 0;
  // lookUpRefusal turns the result of the search into the code to return. Anything but 0 stops
  // here, so no row is stored with its database values still zero.
  if (const int32_t refused = lookUpRefusal(ReadTxDB(upper, shape, reference, dv, dh, weight))) return refused;
  rec.dbint1 = shape;
  rec.dbint2 = reference;
  rec.dbfloat1 = dv;
  rec.dbfloat2 = dh;
  rec.dbfloat3 = weight;
  // The weight is stored twice, at payload 52 and 56, and both places must be filled from the same
  // look-up.
  rec.dbfloat3Again = weight;
  // The limits were already applied by admitRow above, so none are listed. The elevations go along
  // for the slot, bottom first.
  return appendFields(kTxLines, kTxLineWrittenFields, rec, bottomelevation, topelevation);
}

int32_t CLadrix::WriteTxLineOffset(const char* txtype, float elevation, float spacing, int16_t numoflines,
                                   int16_t txoption, float faceazim, float faceoffset, float legazim,
                                   float legoffset, float txorientation, int32_t linenum) {
  // Rows placed by offset are stored without a look-up in the line database, so an unknown type is
  // not noticed by this method.
  g_structures::TxLineOffset rec{elevation, spacing, numoflines,    txoption, faceazim, faceoffset,
                                 legazim,   legoffset, txorientation, linenum,  {},       {}};
  char upper[13];
  StrClean(txtype, upper, rec.txtype, 12);
  return appendFields(kTxLinesOff, kTxLineOffsetFields, rec);
}

// The full field list is used here, so payload 68 to 71 reaches the struct although WriteTxLine
// leaves it out.
int32_t CLadrix::ReadTxLines() { return readRows(kTxLines, kTxLineFields, m_txLines); }
int32_t CLadrix::ReadTxLinesOff() { return readRows(kTxLinesOff, kTxLineOffsetFields, m_txLinesOff); }
int32_t CLadrix::TxLinesSize() const { return ladrix::rowCount(m_txLines); }
int32_t CLadrix::TxLinesAt(int32_t i, g_structures::TxLine& out) const { return ladrix::rowAt(m_txLines, i, out); }
int32_t CLadrix::TxLinesOffSize() const { return ladrix::rowCount(m_txLinesOff); }
int32_t CLadrix::TxLinesOffAt(int32_t i, g_structures::TxLineOffset& out) const {
  return ladrix::rowAt(m_txLinesOff, i, out);
}

// --- clusters ---

int32_t CLadrix::WriteTxLineCluster(int32_t clustid, const char* txtype, int32_t circnumoflines, float circradius,
                                    int32_t rectnormnumoflines, float rectnormcc, int32_t recttangnumoflines,
                                    float recttangcc) {
  g_structures::TxLineCluster rec{clustid,    circnumoflines,     circradius, rectnormnumoflines,
                                  rectnormcc, recttangnumoflines, recttangcc, {},
                                  {}};
  char upper[13];
  StrClean(txtype, upper, rec.txtype, 12);
  // The integers are listed before the floats; the number in each entry is still the column.
  // Column 2, the line type, has no entry.
  return appendFields(kTxLinesCluster, kTxLineClusterFields, rec, 0, 0,
                      {{1, Limit::Integer, clustid},
                       {3, Limit::Integer, circnumoflines},
                       {5, Limit::Integer, rectnormnumoflines},
                       {7, Limit::Integer, recttangnumoflines},
                       {4, Limit::Real, circradius},
                       {6, Limit::Real, rectnormcc},
                       {8, Limit::Real, recttangcc}});
}

int32_t CLadrix::ReadTxLinesCluster() {
  // The code is kept until the end, so the narrowing below also covers rows that were read before
  // a failure.
  const int32_t code = readRows(kTxLinesCluster, kTxLineClusterFields, m_txLinesCluster);
  // The ids and line counts come back as their low 16 bits.
  auto low16 = [](int32_t v) { return static_cast<int32_t>(static_cast<int16_t>(v)); };
  // Values from -32768 to 32767 pass unchanged. Others wrap: 65537 comes back as 1 and 40000 as
  // 40000 - 65536 = -25536. The float columns are left alone.
  for (auto& r : m_txLinesCluster) {
    r.clustid = low16(r.clustid);
    r.circnumoflines = low16(r.circnumoflines);
    r.rectnormnumoflines = low16(r.rectnormnumoflines);
    r.recttangnumoflines = low16(r.recttangnumoflines);
  }
  return code;
}

int32_t CLadrix::TxLinesClusterSize() const { return ladrix::rowCount(m_txLinesCluster); }
int32_t CLadrix::TxLinesClusterAt(int32_t i, g_structures::TxLineCluster& out) const {
  return ladrix::rowAt(m_txLinesCluster, i, out);
}

// This works on the file itself, so ReadTxLinesCluster need not have run. It returns 2 after
// storing value in the matching row and 0 if no row has the id, in which case name and file stay
// untouched. The caller's buffer needs at least 13 bytes.
int32_t CLadrix::FindClusterName(int32_t clusterId, int32_t value, char* name) {
  return guarded("FindClusterName", [&] {
    int32_t row = 0;
    // Row number 0 means not found yet. The walk runs on to the end of the chain, but the test on
    // row keeps the first match when an id occurs twice.
    m_file.walkChain(m_file.get<int32_t>(kTxLinesCluster.slot.record, kTxLinesCluster.slot.offset), [&](int32_t n) {
      if (row == 0 && m_file.get<int32_t>(n, ladrix::kPayloadOffset + kClusterIdOffset) == clusterId) row = n;
    });
    if (row == 0) return 0;
    // The name is fetched before the value is stored, so a failure while reading leaves the row
    // unchanged.
    m_file.read(row, ladrix::kPayloadOffset + kClusterTypeOffset, name, 12);
    // A type of twelve characters fills the field completely, so the terminator has to be added
    // here, before rtrim looks for the end of the string.
    name[12] = '\0';
    rtrim(name, ' ');
    // Payload 0 to 3 lies outside kTxLineClusterFields, so ReadTxLinesCluster does not return this
    // value. A later call for the same id overwrites it.
    m_file.put<int32_t>(row, ladrix::kPayloadOffset, value);
    return 2;
  });
}

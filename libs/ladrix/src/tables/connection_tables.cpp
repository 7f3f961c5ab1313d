// Member connection tables: member connections in a panel, tower components, lap splices, bolt lines
// and groups, weld lines and groups, latticed frames.

#include <string>

#include "structure_shared.h"

using g_structures::G_BoltGroups;
using g_structures::G_BoltLines;
using g_structures::G_LatticedFrame;
using g_structures::G_MemberConnections;
using g_structures::G_WeldGroup;
using g_structures::G_WeldLines;
using g_structures::lapSplice;
using g_structures::TowerComponents;
using ladrix::Field;
using ladrix::FieldType;
using ladrix::Limit;
using ladrix::TableSpec;
using ladrix::structure::putText;

namespace {

// The member connections and the tower components share their slot; a file holds one of the two.
constexpr TableSpec kMemberConnections{.title = "Member Connection in Panel", .slot = {7, 32}};
constexpr TableSpec kTowerComponents{.title = "TOWER COMPONENTS", .slot = {7, 32}};
// ReadLapSplice also reads this slot directly, as two integers, before it lets the rows be read.
constexpr TableSpec kLapSplices{.title = "LAP SPLICE", .slot = {15, 16}};
// A slot takes eight bytes, a first and a last record number, so neighbouring slots in one record
// are at least 8 apart: 32, 40 and 48 in record 7.
constexpr TableSpec kBoltLines{.title = "BOLT LINES", .slot = {7, 40}};
constexpr TableSpec kBoltGroups{.title = "BOLT GROUPS", .slot = {7, 48}};
constexpr TableSpec kWeldLines{.title = "WELD LINES", .slot = {8, 16}};
constexpr TableSpec kWeldGroups{.title = "WELD GROUPS", .slot = {8, 24}};
constexpr TableSpec kLatticedFrames{.title = "LATTICED FRAME", .slot = {8, 32}};

// Each entry gives the place in the file payload, the place in the record and the type. Here both
// places agree because the record has the same order as the file.
constexpr Field kMemberConnectionFields[] = {
    {0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 8, FieldType::Int32},   {12, 12, FieldType::Int32},
    {16, 16, FieldType::Int32}, {20, 20, FieldType::Int32}, {24, 24, FieldType::Int32}, {28, 28, FieldType::Int32},
    {32, 32, FieldType::Int32}, {36, 36, FieldType::Int32}};

// Connection texts keep six characters in the file.
constexpr Field kTowerComponentFields[] = {
    {0, 0, FieldType::Int32},       {4, 4, FieldType::Int32},       {8, 8, FieldType::Float},
    {12, 12, FieldType::Float},     {16, 20, FieldType::Byte},      {17, 22, FieldType::Text, 6},
    {23, 29, FieldType::Text, 6},   {29, 36, FieldType::Text, 6},   {35, 16, FieldType::Float},
    {39, 43, FieldType::Text, 6},   {45, 50, FieldType::Text, 6}};

// Texts take six bytes in the file but seven in the record, where a NUL follows. So the second
// text is at 18 in the file and at 19 in the record.
constexpr Field kLapSpliceFields[] = {{0, 0, FieldType::Int32},
                                      {4, 4, FieldType::Int32},
                                      {8, 8, FieldType::Float},
                                      {12, 12, FieldType::Text, 6},
                                      {18, 19, FieldType::Text, 6}};

// A weld group row is a bolt line or group row with three short values behind.
constexpr Field kWeldGroupFields[] = {
    {0, 0, FieldType::Int32},  {4, 4, FieldType::Int32},   {8, 8, FieldType::Float},
    {12, 12, FieldType::Float}, {16, 16, FieldType::Float}, {20, 20, FieldType::Float},
    {24, 24, FieldType::Int16}, {26, 26, FieldType::Int16}, {28, 28, FieldType::Int16}};
// Leaves out the three short values. The payload of a bolt row therefore ends at 20 + 4 = 24
// bytes, that of a weld group row at 28 + 2 = 30.
constexpr ladrix::Fields kBoltFields = ladrix::Fields(kWeldGroupFields).first(6);

// The file has the text between the id and the reals, the record has it behind them. The six
// characters end at byte 10, where the first real begins.
constexpr Field kWeldLineFields[] = {{0, 0, FieldType::Int32},   {4, 20, FieldType::Text, 6},
                                     {10, 4, FieldType::Float},  {14, 8, FieldType::Float},
                                     {18, 12, FieldType::Float}, {22, 16, FieldType::Float}};

// The entries follow the file, which has the values in the order of the writer's arguments. The
// record is ordered differently, with value3 first and the two texts last.
constexpr Field kLatticedFrameFields[] = {
    {0, 24, FieldType::Text, 6}, {6, 4, FieldType::Int32},   {10, 0, FieldType::Float},  {14, 31, FieldType::Text, 6},
    {20, 8, FieldType::Float},   {24, 12, FieldType::Int32}, {28, 16, FieldType::Int32}, {32, 20, FieldType::Int32}};

}  // namespace

// --- member connections in panel ---

int32_t CLadrix::G_WriteMemberConnections(float value1, float value2, int32_t mat3, int32_t mat4, int32_t mat5,
                                          int32_t mat6, int32_t mat7, int32_t mat8, int32_t mat9, int32_t value10) {
  // The gates come before any material conversion.
  if (const int32_t refused = admitRow(kMemberConnections, {})) return refused;
  // materialPositions works in place: the array goes in with the caller's material ids and comes
  // out with the positions that the file stores.
  int32_t m[] = {mat3, mat4, mat5, mat6, mat7, mat8, mat9};
  // A material that cannot be converted ends the call before anything is appended.
  if (const int32_t code = materialPositions(m); code < 0) {
    log("Return - ", code);
    return code;
  }
  // The row gets the converted positions from m. The last member is the comment, left empty.
  const G_MemberConnections row{value1, value2, m[0], m[1], m[2], m[3], m[4], m[5], m[6], value10, {}};
  // The checks take the ids as the caller gave them, not the stored positions, and are numbered by
  // the writer's arguments.
  return appendFields(kMemberConnections, kMemberConnectionFields, row, 0, 0,
                      {{1, Limit::Real, value1},
                       {2, Limit::Real, value2},
                       {3, Limit::Integer, mat3},
                       {4, Limit::Integer, mat4},
                       {5, Limit::Integer, mat5},
                       {6, Limit::Integer, mat6},
                       {7, Limit::Integer, mat7},
                       {8, Limit::Integer, mat8},
                       {9, Limit::Integer, mat9},
                       {10, Limit::Integer, value10}});
}

// Turns the stored positions back into material ids, so callers get the ids that the writer took.
// A material member added to the row has to be converted both here and in the writer.
int32_t CLadrix::G_ReadMemberConnections() {
  return readAdjustedRows(kMemberConnections, kMemberConnectionFields, m_memberConnections,
                          [this](G_MemberConnections& r) {
                            r.mat3 = materialIdAt(r.mat3);
                            r.mat4 = materialIdAt(r.mat4);
                            r.mat5 = materialIdAt(r.mat5);
                            r.mat6 = materialIdAt(r.mat6);
                            r.mat7 = materialIdAt(r.mat7);
                            r.mat8 = materialIdAt(r.mat8);
                            r.mat9 = materialIdAt(r.mat9);
                          });
}

int32_t CLadrix::G_MemberConnectionsSize() const { return ladrix::rowCount(m_memberConnections); }
int32_t CLadrix::G_MemberConnectionsAt(int32_t i, G_MemberConnections& out) const {
  return ladrix::rowAt(m_memberConnections, i, out);
}

// --- tower components ---

int32_t CLadrix::WriteTowerComponents(int32_t id, int32_t matid, float lengthoffset, float length, char flange,
                                      const char* connstart, const char* connmiddle, const char* connend,
                                      float stitch, const char* lapleft, const char* lapright) {
  // Run with no checks, this only asks whether the table may be written at all. The values are
  // checked when the row is appended. Without it, a refused call could return a material's code
  // instead of the refusal.
  if (const int32_t refused = admitRow(kTowerComponents, {})) return refused;
  int32_t position = matid;
  // A span over the one variable lets a single material go through the same in-place conversion as
  // a list.
  if (const int32_t code = materialPositions(std::span(&position, 1)); code < 0) return code;
  // The flange is one character in the file, but the record keeps a NUL behind it so that it can
  // be used as a text. The connection texts start as zeros and are filled below.
  TowerComponents row{id, position, lengthoffset, length, stitch, {flange, 0}, {}, {}, {}, {}, {}, {}};
  putText(row.connstart, connstart);
  putText(row.connmiddle, connmiddle);
  putText(row.connend, connend);
  putText(row.lapleft, lapleft);
  putText(row.lapright, lapright);
  // Logs the texts from the row rather than from the arguments, so the log shows them as the row
  // holds them.
  log("Start - WriteTowerComponents ", ladrix::Fixed{lengthoffset}, " ", ladrix::Fixed{length}, " ", flange,
      " ", row.connstart, " ", row.connmiddle, " ", row.connend);
  // Arguments 5 to 8, 10 and 11 are the flange and the texts and have no numeric check, hence the
  // jump from 4 to 9.
  return appendFields(kTowerComponents, kTowerComponentFields, row, 0, 0,
                      {{1, Limit::Integer, id},
                       {2, Limit::Integer, matid},
                       {3, Limit::Real, lengthoffset},
                       {4, Limit::Real, length},
                       {9, Limit::Real, stitch}});
}

int32_t CLadrix::ReadTowerComponents() {
  log("ReadTowerComponents");
  return readAdjustedRows(kTowerComponents, kTowerComponentFields, m_towerComponents, [this](TowerComponents& r) {
    // The first log line shows the position from the file, the second the material id it stands
    // for.
    log("int_data[1]=", r.matid);
    r.matid = materialIdAt(r.matid);
    log("realid=", r.matid);
  });
}

int32_t CLadrix::TowerComponentsSize() const { return ladrix::rowCount(m_towerComponents); }
int32_t CLadrix::TowerComponentsAt(int32_t i, TowerComponents& out) const {
  return ladrix::rowAt(m_towerComponents, i, out);
}

// --- lap splices ---

int32_t CLadrix::WriteLapSplice(int32_t id, int32_t matid, float length, const char* top, const char* bottom) {
  // Logged ahead of the gate, so a refused call leaves this line too.
  log("length lap=", ladrix::Fixed{length});
  if (const int32_t refused = admitRow(kLapSplices, {})) return refused;
  int32_t position = matid;
  if (const int32_t code = materialPositions(std::span(&position, 1)); code < 0) return code;
  lapSplice row{id, position, length, {}, {}, {}};
  putText(row.top, top);
  putText(row.bottom, bottom);
  // The checks get matid as it was passed in, while the row carries its position.
  return appendFields(kLapSplices, kLapSpliceFields, row, 0, 0,
                      {{1, Limit::Integer, id}, {2, Limit::Integer, matid}, {3, Limit::Real, length}});
}

int32_t CLadrix::ReadLapSplice() {
  log("ReaLapSplice");
  // Cleared here because the method can return before the rows are read; the caller then finds an
  // empty list rather than that of an earlier read.
  m_lapSplices.clear();
  int32_t ends[2] = {};
  // The slot is read outside the usual row reader, so it needs its own guard to turn a file error
  // into -1.
  if (guarded("ReadLapSplice", [&] {
        m_file.read(kLapSplices.slot.record, kLapSplices.slot.offset, ends, sizeof ends);
        return 0;
      }) < 0)
    return -1;
  log("start ptr=", ends[0], "=", ends[1]);
  // A chain whose last record lies before its first is not read.
  if (ends[1] < ends[0]) return 0;
  // Reached only when the last record number is not below the first. Ends of 40 and 35, for
  // example, have already returned 0 with an empty list.
  return readAdjustedRows(kLapSplices, kLapSpliceFields, m_lapSplices, [this](lapSplice& r) {
    log("int_data[1]=", r.matid);
    r.matid = materialIdAt(r.matid);
    log("realid=", r.matid);
  });
}

int32_t CLadrix::LapSpliceSize() const { return ladrix::rowCount(m_lapSplices); }
int32_t CLadrix::LapSpliceAt(int32_t i, lapSplice& out) const { return ladrix::rowAt(m_lapSplices, i, out); }

// --- bolt lines and bolt groups ---

// Bolt lines, bolt groups and weld groups begin alike: two integers and four reals, checked as fields 1
// to 6.
template <class Rec> int32_t CLadrix::appendBoltRow(const TableSpec& spec, ladrix::Fields fields, const Rec& row) {
  // The braces make a plain copy of each member in the type that the check expects, and refuse to
  // compile if a record type's member would have to be narrowed. No gate is asked beforehand, as
  // these rows have no material to convert.
  return appendFields(spec, fields, row, 0, 0,
                      {{1, Limit::Integer, int32_t{row.id}},
                       {2, Limit::Integer, int32_t{row.value2}},
                       {3, Limit::Real, float{row.value3}},
                       {4, Limit::Real, float{row.value4}},
                       {5, Limit::Real, float{row.value5}},
                       {6, Limit::Real, float{row.value6}}});
}

int32_t CLadrix::G_WriteBoltLines(int32_t id, int32_t value2, float value3, float value4, float value5,
                                  float value6) {
  // The members are set by position, so the arguments must stay in the order of the record. The
  // closing braces leave the comment empty.
  return appendBoltRow(kBoltLines, kBoltFields, G_BoltLines{id, value2, value3, value4, value5, value6, {}});
}

int32_t CLadrix::G_WriteBoltGroups(int32_t id, int32_t boltlineid, float value3, float value4, float value5,
                                   float value6) {
  // boltlineid becomes the row's second integer. It is checked as field 2 like any other integer
  // and is not compared with m_boltLines here.
  return appendBoltRow(kBoltGroups, kBoltFields, G_BoltGroups{id, boltlineid, value3, value4, value5, value6, {}});
}

// Rows are kept just as the file has them, since they hold no material positions. If the file
// fails midway the result is -1 and the rows read up to then stay in the list.
int32_t CLadrix::G_ReadBoltLines() { return readRows(kBoltLines, kBoltFields, m_boltLines); }
int32_t CLadrix::G_ReadBoltGroups() { return readRows(kBoltGroups, kBoltFields, m_boltGroups); }
// Counts what the last G_ReadBoltLines left in memory; the file is not touched.
int32_t CLadrix::G_BoltLinesSize() const { return ladrix::rowCount(m_boltLines); }
int32_t CLadrix::G_BoltLinesAt(int32_t i, G_BoltLines& out) const { return ladrix::rowAt(m_boltLines, i, out); }
int32_t CLadrix::G_BoltGroupsSize() const { return ladrix::rowCount(m_boltGroups); }
int32_t CLadrix::G_BoltGroupsAt(int32_t i, G_BoltGroups& out) const { return ladrix::rowAt(m_boltGroups, i, out); }

// --- weld lines and weld groups ---

int32_t CLadrix::G_WriteWeldLines(int32_t id, const char* value2, float value3, float value4, float value5,
                                  float value6) {
  // The record has the text behind the reals, so value2 is missing from this list and is put in by
  // the next line.
  G_WeldLines row{id, value3, value4, value5, value6, {}, {}};
  putText(row.value2, value2);
  // Number 2 is skipped because that argument is a text; the reals keep the numbers of their
  // arguments.
  return appendFields(kWeldLines, kWeldLineFields, row, 0, 0,
                      {{1, Limit::Integer, id},
                       {3, Limit::Real, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Real, value6}});
}

int32_t CLadrix::G_WriteWeldGroup(int32_t id, int32_t value2, float value3, float value4, float value5, float value6,
                                  int16_t value7, int16_t value8, int16_t value9) {
  // Uses the full field list, so value7 to value9 are written behind the six common values. The
  // checks in appendBoltRow cover only those six.
  return appendBoltRow(kWeldGroups, kWeldGroupFields,
                       G_WeldGroup{id, value2, value3, value4, value5, value6, value7, value8, value9, {}});
}

int32_t CLadrix::G_ReadWeldLines() { return readRows(kWeldLines, kWeldLineFields, m_weldLines); }
// Has to use the same field list as the writer. With kBoltFields the three short values would stay
// 0 in each row read.
int32_t CLadrix::G_ReadWeldGroup() { return readRows(kWeldGroups, kWeldGroupFields, m_weldGroups); }
int32_t CLadrix::G_WeldLinesSize() const { return ladrix::rowCount(m_weldLines); }
int32_t CLadrix::G_WeldLinesAt(int32_t i, G_WeldLines& out) const { return ladrix::rowAt(m_weldLines, i, out); }
int32_t CLadrix::G_WeldGroupSize() const { return ladrix::rowCount(m_weldGroups); }
int32_t CLadrix::G_WeldGroupAt(int32_t i, G_WeldGroup& out) const { return ladrix::rowAt(m_weldGroups, i, out); }

// --- latticed frames ---

int32_t CLadrix::G_WriteLatticedFrame(const char* value1, int32_t value2, float value3, const char* value4,
                                      float value5, int32_t mat6, int32_t mat7, int32_t mat8) {
  // Comes before the conversion for the same reason as in the other writers with materials: the
  // refusal must take precedence over a material's code.
  if (const int32_t refused = admitRow(kLatticedFrames, {})) return refused;
  int32_t m[] = {mat6, mat7, mat8};
  if (const int32_t code = materialPositions(m); code < 0) return code;
  // value3 stands before value2 here because the record begins with it. Members are set by
  // position, so a swap of the two would exchange their contents.
  G_LatticedFrame row{value3, value2, value5, m[0], m[1], m[2], {}, {}, {}};
  putText(row.value1, value1);
  putText(row.value4, value4);
  // Numbers 1 and 4 belong to the two texts. The materials are checked as 6 to 8 with the caller's
  // ids.
  return appendFields(kLatticedFrames, kLatticedFrameFields, row, 0, 0,
                      {{2, Limit::Integer, value2},
                       {3, Limit::Real, value3},
                       {5, Limit::Real, value5},
                       {6, Limit::Integer, mat6},
                       {7, Limit::Integer, mat7},
                       {8, Limit::Integer, mat8}});
}

int32_t CLadrix::G_ReadLatticedFrame() {
  // Undoes the writer's conversion for the three materials; value2 is an ordinary integer and
  // stays as read.
  return readAdjustedRows(kLatticedFrames, kLatticedFrameFields, m_latticedFrames, [this](G_LatticedFrame& r) {
    r.mat6 = materialIdAt(r.mat6);
    r.mat7 = materialIdAt(r.mat7);
    r.mat8 = materialIdAt(r.mat8);
  });
}

// Gives the number of frames that G_ReadLatticedFrame kept, so a frame just written counts only
// after another read.
int32_t CLadrix::G_LatticedFrameSize() const { return ladrix::rowCount(m_latticedFrames); }
int32_t CLadrix::G_LatticedFrameAt(int32_t i, G_LatticedFrame& out) const {
  return ladrix::rowAt(m_latticedFrames, i, out);
}

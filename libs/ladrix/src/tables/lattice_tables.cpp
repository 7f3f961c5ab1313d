// Lattice structure tables: hill information, panel geometry (ordinary and special), plan bracing,
// outriggers, mast materials (ordinary and special) and the truss legs of LATTICE ELEMENTS.

#include <cstring>
#include <string>

#include "structure_shared.h"

using g_structures::DesOutrigger;
using g_structures::HillInfo;
using g_structures::MastGeometry;
using g_structures::PanelProperty;
using g_structures::PlanBracing;
using g_structures::trussLeg;
using ladrix::Field;
using ladrix::FieldType;
using ladrix::Limit;
using ladrix::TableSpec;
using ladrix::structure::kTrussLegs;

namespace {

// The slot names a record and a byte within it where the table's chain of rows starts. Records are
// 80 bytes and counted from 1, so {9, 68} is byte 8 * 80 + 68 = 708 of the file. Changing a slot
// cuts the table off from the rows in existing files.
constexpr TableSpec kHillInfo{.title = "HILL INFORMATION", .slot = {9, 68}};
// ReadHillInfo chooses between this slot and the one above. Both chains are decoded with
// kHillFields, so a change to that layout affects old files too.
constexpr TableSpec kOldHillInfo{.title = "HILL INFORMATION", .slot = {7, 24}};  // older guyed-mast files
// The panel geometry and mast materials slots keep the first row's bottom and the latest row's top.
constexpr TableSpec kMastGeometry{.title = "LATTICE PANEL GEOMETRY", .slot = {5, 0}, .slotValues = true};
// Title and row layout are the same as for kMastGeometry; the slot is what keeps the two sets of
// rows apart. Without slotValues this slot keeps no elevations.
constexpr TableSpec kSpecialMastGeometry{.title = "LATTICE PANEL GEOMETRY", .slot = {15, 0}};
constexpr TableSpec kPlanBracing{.title = nullptr, .slot = {15, 40}};
constexpr TableSpec kDesOutrigger{.title = "DESCRIPTION OF OUTRIGGER", .slot = {8, 56}};
constexpr TableSpec kMastMaterials{
    .title = "LATTICE MAST MATERIALS", .slot = {5, 28}, .slotValues = true, .standard2Gate = true};
constexpr TableSpec kSpecialMastMaterials{.title = "LATTICE MAST MATERIALS", .slot = {15, 8}, .standard2Gate = true};

// An entry gives the byte in the payload, the byte in the struct, the type and, for text, a
// length. The offsets agree here but not everywhere: {20, 28, Byte} in kGeometryFields moves
// payload byte 20 to struct byte 28. Reordering a struct's members therefore means changing its
// field table as well.
constexpr Field kHillFields[] = {{0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 8, FieldType::Float},
                                 {12, 12, FieldType::Float}, {16, 16, FieldType::Float}, {20, 20, FieldType::Float}};

// What the geometry readers take back: payload bytes 0 to 37, five characters of the panel type.
constexpr Field kGeometryFields[] = {
    {0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 8, FieldType::Float},
    {12, 12, FieldType::Float}, {16, 16, FieldType::Float}, {20, 28, FieldType::Byte},
    {21, 20, FieldType::Int32}, {25, 24, FieldType::Int32}, {33, 30, FieldType::Text, 5}};

// The type text leads the payload but comes last of the values in PlanBracing, so each number lies
// 4 bytes further on in the file than in the struct, such as the first integer at 16 against 12.
constexpr Field kPlanBracingFields[] = {
    {0, 36, FieldType::Text, 4}, {4, 0, FieldType::Float},  {8, 4, FieldType::Float},   {12, 8, FieldType::Float},
    {16, 12, FieldType::Int32},  {20, 16, FieldType::Int32}, {24, 20, FieldType::Int32}, {28, 24, FieldType::Int32},
    {32, 28, FieldType::Int32},  {36, 32, FieldType::Int32}};

// The two integers at 12 and 16 are materials: row positions in the file, ids once
// ReadDesOutrigger has converted them.
constexpr Field kOutriggerFields[] = {{0, 0, FieldType::Float},
                                      {4, 4, FieldType::Float},
                                      {8, 8, FieldType::Float},
                                      {12, 12, FieldType::Int32},
                                      {16, 16, FieldType::Int32}};

// Both materials tables keep the long layout: seven materials, zeros, the special row's letter at 57
// and the seven reference kinds at 58 to 71. Ordinary rows have no letter.
constexpr Field kSpecialPanelFields[] = {
    {0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 8, FieldType::Int32},   {12, 12, FieldType::Int32},
    {16, 16, FieldType::Int32}, {20, 20, FieldType::Int32}, {24, 24, FieldType::Int32}, {28, 28, FieldType::Int32},
    {32, 32, FieldType::Int32}, {58, 36, FieldType::Int16}, {60, 38, FieldType::Int16}, {62, 40, FieldType::Int16},
    {64, 42, FieldType::Int16}, {66, 44, FieldType::Int16}, {68, 46, FieldType::Int16}, {70, 48, FieldType::Int16},
    {57, 50, FieldType::Byte}};
// The letter is dropped by its place in the list, leaving 16 of the 17 entries, so it has to stay
// last. An entry added behind it would be the one missing from ordinary rows, and the letter would
// be encoded for them.
constexpr ladrix::Fields kPanelFields = ladrix::Fields(kSpecialPanelFields).first(std::size(kSpecialPanelFields) - 1);

// The panel type text goes into the file zero-padded, behind the numbers.
constexpr Field kTrussLegFields[] = {
    {0, 0, FieldType::Int32},   {4, 4, FieldType::Int32},   {8, 8, FieldType::Float},
    {12, 12, FieldType::Float}, {16, 16, FieldType::Float}, {20, 20, FieldType::Int32},
    {24, 24, FieldType::Int32}, {28, 28, FieldType::Int32}, {32, 32, FieldType::Text, 4}};
// Eight numbers without the text, used for writing only. ReadTrussLeg decodes with the full list,
// so the text entry must stay last there.
constexpr ladrix::Fields kTrussLegNumbers = ladrix::Fields(kTrussLegFields).first(std::size(kTrussLegFields) - 1);
// These two repeat the payload offset and the length of the text entry in kTrussLegFields and must
// change together with it, or the type is written to one place and read from another.
constexpr int32_t kTrussPanelType = 32;
constexpr int32_t kTrussPanelTypeWidth = 4;

#pragma pack(push, 1)
// A panel geometry row as the file holds it.
struct GeometryRow {
  // The struct is copied to the file byte for byte, so the packing is part of the format. With
  // normal alignment three bytes would follow panelcode, and numoflegs would move from 21 to 24,
  // where kGeometryFields does not look for it.
  float topelevation, bottomelevation, fwbottom, fwTop, panelheight;
  char panelcode;
  int32_t numoflegs, numofsubdivision, spare_int;
  char panelType[6];
  float fwbottom_adj, fwtop_adj;
};
#pragma pack(pop)
// Five floats, one letter, three integers, six characters and two floats: 20 + 1 + 12 + 6 + 8 =
// 47. The assertion stops the build if a changed member or lost packing would alter the row's
// length.
static_assert(sizeof(GeometryRow) == 47);

// Byte 142 of the file: the highest top elevation written to the panel geometry.
constexpr int32_t kTowerTopRecord = 2;
// Record 2 starts at byte 80, and 80 + 62 = 142.
constexpr int32_t kTowerTopOffset = 62;

}  // namespace

// --- hill information ---

int32_t CLadrix::WriteHillInform(float value1, float value2, float value3, float value4, float value5, float slope) {
  const HillInfo row{value1, value2, value3, value4, value5, slope, {}};
  // A limit entry holds the column number, the kind of check and the value to test. The two zeros
  // before the list stand where tables with slotValues pass their bottom and top elevation.
  return appendFields(kHillInfo, kHillFields, row, 0, 0,
                      {{1, Limit::Real, value1},
                       {2, Limit::Real, value2},
                       {3, Limit::Real, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Real, slope}});
}

int32_t CLadrix::ReadHillInfo() {
  // Older guyed-mast files kept the chain in the slot that the G materials took over.
  const bool current = m_projectType != 0 || m_fileVersion >= 300;
  // Either condition is enough for the current slot: project type 0 with version 299 reads {7,
  // 24}, while type 0 with version 300, or type 1 with version 299, reads {9, 68}.
  const TableSpec& spec = current ? kHillInfo : kOldHillInfo;
  log("HillInfo_start ", spec.slot.record, "/", spec.slot.offset);
  return readRows(spec, kHillFields, m_hillInfo);
}

// Size and At work on the rows held in m_hillInfo, not on the file, so ReadHillInfo has to run
// first. The other Size and At pairs depend on their readers in the same way.
int32_t CLadrix::HillInfoSize() const { return ladrix::rowCount(m_hillInfo); }
int32_t CLadrix::HillInfoAt(int32_t i, HillInfo& out) const { return ladrix::rowAt(m_hillInfo, i, out); }

// --- panel geometry ---

int32_t CLadrix::writeGeometry(const TableSpec& spec, float topelevation, float bottomelevation, float fwbottom,
                               float fwTop, float panelheight, char panelcode, int32_t numoflegs,
                               int32_t numofsubdivision, int32_t spare_int, const char* panelType, float fwbottom_adj,
                               float fwtop_adj) {
  // The initialisers follow the member order of GeometryRow, top elevation before bottom. The
  // panel type starts as six zero bytes and is filled by StrClean below.
  GeometryRow row{topelevation, bottomelevation, fwbottom, fwTop, panelheight, panelcode, numoflegs,
                  numofsubdivision, spare_int, {}, fwbottom_adj, fwtop_adj};
  char upper[7];
  // StrClean has two destinations: upper, with one character more than the field, and the six
  // bytes that go into the row. Only the latter is used here.
  StrClean(panelType, upper, row.panelType, sizeof row.panelType);
  log(std::string("Table mastgeometry ") + panelcode);
  // The length is passed explicitly because the six-byte field has no place reserved for a
  // terminating zero.
  log("Table mastgeometry " + std::string(row.panelType, sizeof row.panelType));
  // The elevations are passed bottom first, the reverse of the row, because the slot keeps the
  // first row's bottom and the latest row's top. The panel letter, spare_int and the two adjusted
  // widths are stored without an entry in the list.
  return appendRow(spec, &row, sizeof row, bottomelevation, topelevation,
                   {{2, Limit::Integer, numoflegs},
                    {3, Limit::Integer, numofsubdivision},
                    {4, Limit::Real, bottomelevation},
                    {5, Limit::Real, topelevation},
                    {6, Limit::Real, fwbottom},
                    {7, Limit::Real, fwTop},
                    {8, Limit::Real, panelheight}});
}

int32_t CLadrix::WriteMastGeometry(float topelevation, float bottomelevation, float fwbottom, float fwTop,
                                   float panelheight, char panelcode, int32_t numoflegs, int32_t numofsubdivision,
                                   int32_t spare_int, const char* panelType, float fwbottom_adj, float fwtop_adj) {
  const int32_t code = writeGeometry(kMastGeometry, topelevation, bottomelevation, fwbottom, fwTop, panelheight,
                                     panelcode, numoflegs, numofsubdivision, spare_int, panelType, fwbottom_adj,
                                     fwtop_adj);
  // A row that was not appended must not raise the tower top, so any code other than 0 ends the
  // call before the file's top is touched.
  if (code != 0) return code;
  // The file keeps the tower top only here: the highest top elevation of every row written.
  return guarded("WriteMastGeometry", [&] {
    // This keeps a running maximum that does not depend on the order of the rows: with 100 stored,
    // a row reaching 120 replaces it and a later one reaching 80 leaves 120. Nothing here lowers
    // the value again.
    if (m_file.get<float>(kTowerTopRecord, kTowerTopOffset) < topelevation)
      m_file.put<float>(kTowerTopRecord, kTowerTopOffset, topelevation);
    return 0;
  });
}

int32_t CLadrix::WriteSpecialMastGeometry(float topelevation, float bottomelevation, float fwbottom, float fwTop,
                                          float panelheight, char panelcode, int32_t numoflegs,
                                          int32_t numofsubdivision, int32_t spare_int, const char* panelType) {
  // Special rows have the same 47 bytes, with zero for both adjusted widths. They do not take part
  // in the tower top, which WriteMastGeometry alone maintains in this group.
  return writeGeometry(kSpecialMastGeometry, topelevation, bottomelevation, fwbottom, fwTop, panelheight, panelcode,
                       numoflegs, numofsubdivision, spare_int, panelType, 0, 0);
}

int32_t CLadrix::ReadMastGeometry() { return readRows(kMastGeometry, kGeometryFields, m_mastGeometry); }
int32_t CLadrix::ReadSpecialMastGeometry() {
  return readRows(kSpecialMastGeometry, kGeometryFields, m_specialMastGeometry);
}

int32_t CLadrix::MastGeometrySize() const { return ladrix::rowCount(m_mastGeometry); }
int32_t CLadrix::MastGeometryAt(int32_t i, MastGeometry& out) const { return ladrix::rowAt(m_mastGeometry, i, out); }
int32_t CLadrix::SpecialMastGeometrySize() const { return ladrix::rowCount(m_specialMastGeometry); }
int32_t CLadrix::SpecialMastGeometryAt(int32_t i, MastGeometry& out) const {
  return ladrix::rowAt(m_specialMastGeometry, i, out);
}

// --- plan bracing ---

int32_t CLadrix::WritePlanBracing(const char* type, float value2, float value3, float value4, int32_t value10,
                                  int32_t value5, int32_t value6, int32_t value7, int32_t value8, int32_t value9) {
  // The initialisers go by the struct's order, not by the numbers in the names: value10 is the
  // first integer, at struct byte 12, ahead of value5 to value9.
  PlanBracing row{value2, value3, value4, value10, value5, value6, value7, value8, value9, {}, {}};
  // A null type is replaced for the log, since a std::string cannot be built from a null pointer.
  log(std::string(" WritePlanBracing Type = ") + (type ? type : ""));
  ladrix::structure::putText(row.type, type);
  log(" WritePlanBracing m_record.type = " + std::string(row.type));
  return appendFields(kPlanBracing, kPlanBracingFields, row);
}

int32_t CLadrix::ReadPlanBracing() { return readRows(kPlanBracing, kPlanBracingFields, m_planBracing); }
int32_t CLadrix::PlanBracingSize() const { return ladrix::rowCount(m_planBracing); }
int32_t CLadrix::PlanBracingAt(int32_t i, PlanBracing& out) const { return ladrix::rowAt(m_planBracing, i, out); }

// --- outriggers ---

int32_t CLadrix::WriteDesOutrigger(float guyelevation, float upperelevation, float lowerelevation,
                                   int32_t uppermatID, int32_t lowermatID) {
  // The table is asked first, without limits, so that a refusal comes back before any material is
  // looked up.
  if (const int32_t refused = admitRow(kDesOutrigger, {})) return refused;
  // materialPositions overwrites this array in place. The parameters keep the ids, which the limit
  // entries below still need.
  int32_t positions[] = {uppermatID, lowermatID};
  // Only a negative result is a failure here, unlike admitRow, where any nonzero value ends the
  // call.
  if (const int32_t code = materialPositions(positions); code < 0) return code;
  const DesOutrigger row{guyelevation, upperelevation, lowerelevation, positions[0], positions[1], {}};
  return appendFields(kDesOutrigger, kOutriggerFields, row, 0, 0,
                      {{1, Limit::Real, guyelevation},
                       {2, Limit::Real, upperelevation},
                       {3, Limit::Real, lowerelevation},
                       {4, Limit::Integer, uppermatID},
                       {5, Limit::Integer, lowermatID}});
}

int32_t CLadrix::ReadDesOutrigger() {
  // This is the reverse of the write: the decoded integers are positions in the material table and
  // are replaced by ids before callers see them.
  return readAdjustedRows(kDesOutrigger, kOutriggerFields, m_desOutrigger, [this](DesOutrigger& r) {
    r.uppermatID = materialIdAt(r.uppermatID);
    r.lowermatID = materialIdAt(r.lowermatID);
  });
}

int32_t CLadrix::DesOutriggerSize() const { return ladrix::rowCount(m_desOutrigger); }
int32_t CLadrix::DesOutriggerAt(int32_t i, DesOutrigger& out) const { return ladrix::rowAt(m_desOutrigger, i, out); }

// --- mast materials ---

namespace {
// The seven materials of a row with their reference kinds, in rank order.
struct PanelMaterials {
  // Index m means the same member in both arrays: ids[1] is mat_diag and kinds[1] is diag_ref. The
  // constructor and storeIn spell out this order separately, so a change to one needs the same
  // change in the other.
  int32_t ids[7];
  int16_t kinds[7];
  explicit PanelMaterials(const PanelProperty& r)
      : ids{r.mat_leg, r.mat_diag, r.mat_hor, r.mat_brace, r.mat_subdiag, r.mat_subhor, r.mat_gusset},
        kinds{r.leg_ref, r.diag_ref, r.hor_ref, r.brace_ref, r.subdiag_ref, r.subhor_ref, r.gusset_ref} {}
  // Only the ids go back; the kinds are read to decide on the conversion and are never altered.
  void storeIn(PanelProperty& r) const {
    r.mat_leg = ids[0];
    r.mat_diag = ids[1];
    r.mat_hor = ids[2];
    r.mat_brace = ids[3];
    r.mat_subdiag = ids[4];
    r.mat_subhor = ids[5];
    r.mat_gusset = ids[6];
  }
};
}  // namespace

// The row is taken by value because its ids are replaced before it is stored. The field list
// decides whether the special letter at payload 57 is written.
int32_t CLadrix::writePanelMaterials(const TableSpec& spec, ladrix::Fields fields, PanelProperty row) {
  log("mm_record.leg_ref ", row.leg_ref);
  log("mm_record.diag_ref ", row.diag_ref);
  const float top = row.topelevation, bottom = row.bottomelevation;
  if (const int32_t refused = admitRow(spec, {})) return refused;
  // Only a material id (reference kind 0) is stored as its position; other kinds stand as given.
  PanelMaterials materials(row);
  // The materials are converted one at a time because a span over all seven would also convert
  // those of other kinds. With kinds {0, 1, ...} the first id becomes a position and the second
  // number stays as it is. A failure returns before anything is appended.
  for (size_t m = 0; m < std::size(materials.ids); ++m)
    if (materials.kinds[m] == 0)
      if (const int32_t code = materialPositions(std::span(materials.ids + m, 1)); code < 0) return code;
  materials.storeIn(row);
  return appendFields(spec, fields, row, bottom, top, {{1, Limit::Real, bottom}, {2, Limit::Real, top}});
}

int32_t CLadrix::readPanelMaterials(const TableSpec& spec, ladrix::Fields fields, std::vector<PanelProperty>& rows) {
  // The reference kinds are decoded with the row, so the same test as in writePanelMaterials picks
  // the values to turn back into ids. Both sides must use the same rule, or numbers of other kinds
  // would be converted one way only.
  return readAdjustedRows(spec, fields, rows, [this](PanelProperty& r) {
    PanelMaterials materials(r);
    for (size_t m = 0; m < std::size(materials.ids); ++m)
      if (materials.kinds[m] == 0) materials.ids[m] = materialIdAt(materials.ids[m]);
    materials.storeIn(r);
  });
}

int32_t CLadrix::WriteMastMaterials(float topelevation, float bottomelevation, int32_t mat_leg, int32_t mat_diag,
                                    int32_t mat_hor, int32_t mat_brace, int32_t mat_subdiag, int32_t mat_subhor,
                                    int32_t mat_gusset, int16_t leg_ref, int16_t diag_ref, int16_t hor_ref,
                                    int16_t brace_ref, int16_t subdiag_ref, int16_t subhor_ref, int16_t gusset_ref) {
  // The braces fill PanelProperty by position, seven materials and then their seven kinds; the two
  // empty ones at the end are the letter and the comment.
  return writePanelMaterials(kMastMaterials, kPanelFields,
                             {topelevation, bottomelevation, mat_leg, mat_diag, mat_hor, mat_brace, mat_subdiag,
                              mat_subhor, mat_gusset, leg_ref, diag_ref, hor_ref, brace_ref, subdiag_ref, subhor_ref,
                              gusset_ref, {}, {}});
}

int32_t CLadrix::WriteSpecialMastMaterials(float topelevation, float bottomelevation, int32_t mat_leg,
                                           int32_t mat_diag, int32_t mat_hor, int32_t mat_brace, int32_t mat_subdiag,
                                           int32_t mat_subhor, int32_t mat_gusset, char paneltype, int16_t leg_ref,
                                           int16_t diag_ref, int16_t hor_ref, int16_t brace_ref, int16_t subdiag_ref,
                                           int16_t subhor_ref, int16_t gusset_ref) {
  log(std::string("specialPT =  ") + paneltype);
  // The letter is held as a one-character string with its terminating zero. kSpecialPanelFields
  // stores just the first byte.
  return writePanelMaterials(kSpecialMastMaterials, kSpecialPanelFields,
                             {topelevation, bottomelevation, mat_leg, mat_diag, mat_hor, mat_brace, mat_subdiag,
                              mat_subhor, mat_gusset, leg_ref, diag_ref, hor_ref, brace_ref, subdiag_ref, subhor_ref,
                              gusset_ref, {paneltype, 0}, {}});
}

int32_t CLadrix::ReadMastMaterials() { return readPanelMaterials(kMastMaterials, kPanelFields, m_mastMaterials); }
// Read in the layout its writer produces, whatever the file's version.
int32_t CLadrix::ReadSpecialMastMaterials() {
  return readPanelMaterials(kSpecialMastMaterials, kSpecialPanelFields, m_specialMastMaterials);
}

int32_t CLadrix::MastMaterialsSize() const { return ladrix::rowCount(m_mastMaterials); }
int32_t CLadrix::MastMaterialsAt(int32_t i, PanelProperty& out) const { return ladrix::rowAt(m_mastMaterials, i, out); }
int32_t CLadrix::SpecialMastMaterialsSize() const { return ladrix::rowCount(m_specialMastMaterials); }
int32_t CLadrix::SpecialMastMaterialsAt(int32_t i, PanelProperty& out) const {
  return ladrix::rowAt(m_specialMastMaterials, i, out);
}

// --- truss legs ---

int32_t CLadrix::WriteTrussLeg(int32_t id, int32_t numoflegs, float orient, float ph, float fw, int32_t matlegid,
                               int32_t matdiagid, int32_t mathorid, const char* panelType) {
  log("WriteTrussLeg ID=  ", id);
  if (const int32_t refused = admitRow(kTrussLegs, {})) return refused;
  int32_t positions[] = {matlegid, matdiagid, mathorid};
  if (const int32_t code = materialPositions(positions); code < 0) return code;
  const trussLeg row{id, numoflegs, orient, ph, fw, positions[0], positions[1], positions[2], {}, {}};
  // The zero fill supplies the padding behind a short panel type, and the whole type if the
  // pointer is null.
  char payload[ladrix::kPayloadSize] = {};
  ladrix::encodeFields(kTrussLegNumbers, &row, payload);
  // At most four characters are copied, without a terminator: "AB" is stored as A, B and two
  // zeros, "ABCDE" as "ABCD".
  if (panelType) std::memcpy(payload + kTrussPanelType, panelType, strnlen(panelType, kTrussPanelTypeWidth));
  // The row is 32 + 4 = 36 bytes long. The limits get the caller's ids rather than the positions,
  // and column 2, the panel type, has no entry.
  return appendRow(kTrussLegs, payload, kTrussPanelType + kTrussPanelTypeWidth, 0, 0,
                   {{1, Limit::Integer, id},
                    {3, Limit::Integer, numoflegs},
                    {4, Limit::Real, orient},
                    {5, Limit::Real, ph},
                    {6, Limit::Real, fw},
                    {7, Limit::Integer, matlegid},
                    {8, Limit::Integer, matdiagid},
                    {9, Limit::Integer, mathorid}});
}

int32_t CLadrix::ReadTrussLeg() {
  // The three materials come back as positions and are changed to ids, undoing the conversion in
  // WriteTrussLeg.
  return readAdjustedRows(kTrussLegs, kTrussLegFields, m_trussLegs, [this](trussLeg& r) {
    r.matlegid = materialIdAt(r.matlegid);
    r.matdiagid = materialIdAt(r.matdiagid);
    r.mathorid = materialIdAt(r.mathorid);
  });
}

int32_t CLadrix::TrussLegSize() const { return ladrix::rowCount(m_trussLegs); }
int32_t CLadrix::TrussLegAt(int32_t i, trussLeg& out) const { return ladrix::rowAt(m_trussLegs, i, out); }

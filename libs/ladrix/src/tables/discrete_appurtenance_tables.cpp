// Appurtenances at one place on the structure: discrete appurtenances, shrouds, panel antennas and
// antenna mounts, microwave antennas and passive reflectors, most in a polar and an offset form.

#include <array>
#include <charconv>
#include <cstring>
#include <span>
#include <string>

#include "tables/appurtenance_and_pole_rows.h"

using ladrix::Field;
using ladrix::Limit;
using ladrix::TableSpec;
using ladrix::appurtenance::copyText;
using ladrix::appurtenance::cutAtNul;
using F = ladrix::FieldType;

namespace {

// Discrete appurtenances: table reference 1 writes the first chain, whose rows take two records;
// readers prefer the second chain when it has rows.
constexpr TableSpec kOtherMountingsA{.title = "DISCRETE APPURTENANCES",
                                     .slot = {6, 16},
                                     .slotValues = true,
                                     .standard2Gate = true,
                                     .recordsPerRow = 2};
// Rows of this chain fill a single payload, as WriteOtherMounting appends omint1 to omint3 to the
// first chain only. The slot also settles which chain is read: a nonzero int32 at record 9, offset
// 8 makes ReadOtherMountings take this one.
constexpr TableSpec kOtherMountingsB{.title = "DISCRETE APPURTENANCES", .slot = {9, 8}, .standard2Gate = true};
constexpr TableSpec kOtherMountingsOff{
    .title = "DISCRETE APPURTENANCES OFFSET", .slot = {14, 16}, .standard2Gate = true};
// The slots here in record 16 start at offsets 0, 8 and 16, so each has eight bytes before the
// next begins. Record and offset are part of the file format, and existing files are readable only
// while they stay as they are.
constexpr TableSpec kShrouds{.title = nullptr, .slot = {16, 8}, .standard2Gate = true};
constexpr TableSpec kPanelAntennas{.title = nullptr, .slot = {16, 0}};
constexpr TableSpec kPanelAntennasOff{.title = nullptr, .slot = {16, 16}};
// Antenna mounts use the same field lists and row writers as the panel antennas; the spec alone
// sends a row to one chain or the other.
constexpr TableSpec kAntennaMounts{.title = nullptr, .slot = {17, 64}};
constexpr TableSpec kAntennaMountsOff{.title = nullptr, .slot = {17, 72}};
constexpr TableSpec kMicrowaveAntennas{.title = "MICROWAVE PARABOLIC ANTENNAS", .slot = {6, 64}};
constexpr TableSpec kMicrowaveAntennasOff{.title = "MICROWAVE PARABOLIC ANTENNAS OFFSET", .slot = {14, 24}};
constexpr TableSpec kPassiveReflectors{.title = "PASSIVE REFLECTORS", .slot = {7, 16}};
constexpr TableSpec kPassiveReflectorsOff{.title = "PASSIVE REFLECTORS OFFSET", .slot = {14, 32}};

// Both chains of discrete appurtenances. Payload 44 to 55 hold omvalue1 to omvalue3; only the first
// is read back. The material text keeps 7 characters and a NUL.
constexpr int32_t kMountText = 56;
// omvalue1 takes payload 44 to 47, so the two floats that WriteOtherMounting copies in by hand
// start at 48 and end just before the text at 56.
constexpr int32_t kOmvalue2 = 48;
// Each entry gives the payload offset, the record offset, the type and, for text, a length. The
// two orders differ: rollorient is at 32 in the record but at 64 in the payload, which moves the
// floats at payload 32 to 47 to record 36 to 51. Payload 48 to 55 has no entry, so omvalue2 and
// omvalue3 do not come back on a read.
constexpr Field kMountFields[] = {
    {0, 0, F::Float},  {4, 4, F::Int32},   {8, 8, F::Int32},   {12, 12, F::Float},         {16, 16, F::Float},
    {20, 20, F::Float}, {24, 24, F::Float}, {28, 28, F::Float}, {32, 36, F::Float},         {36, 40, F::Float},
    {40, 44, F::Float}, {44, 48, F::Float}, {64, 32, F::Float}, {68, 52, F::Int16},         {70, 54, F::Int16},
    {kMountText, 56, F::Text, 8}};
// In the offset form the material text is the reference as given: 7 characters, NUL-padded, then "0".
constexpr int32_t kMountOffsetText = 48;
// groupid and rollorient trade places: the payload has groupid at 40 and rollorient at 44, the
// record the reverse. All other offsets agree. The text ends the row at byte 56.
constexpr Field kMountOffsetFields[] = {
    {0, 0, F::Float},   {4, 4, F::Int32},   {8, 8, F::Int32},   {12, 12, F::Float}, {16, 16, F::Float},
    {20, 20, F::Float}, {24, 24, F::Float}, {28, 28, F::Float}, {32, 32, F::Float}, {36, 36, F::Float},
    {40, 44, F::Int32}, {44, 40, F::Float}, {kMountOffsetText, 48, F::Text, 8}};

// Offsets agree on both sides. The third value is the material: a position in the file, an id in
// memory, converted by WriteShroud and ReadShrouds.
constexpr Field kShroudFields[] = {{0, 0, F::Float},   {4, 4, F::Float},   {8, 8, F::Int32},   {12, 12, F::Int32},
                                   {16, 16, F::Float}, {20, 20, F::Float}, {24, 24, F::Float}, {28, 28, F::Float}};

// Panel antennas and antenna mounts; the name's 28th byte is always a blank.
constexpr size_t kPanelName = 27;
// The last id ends at payload 34 but the name starts at 44, so the ten bytes between belong to no
// field. In the record the name follows the ids directly.
constexpr Field kPanelFields[] = {{0, 0, F::Float},   {4, 4, F::Float},   {8, 8, F::Float},   {12, 12, F::Float},
                                  {16, 16, F::Float}, {20, 20, F::Float}, {24, 24, F::Int32}, {28, 28, F::Int16},
                                  {30, 30, F::Int16}, {32, 32, F::Int16}, {44, 34, F::Text, 28}};
// Two more floats and no groupid put the ids at 32 to 37 and the name at record offset 38, while
// its payload offset stays 44 as in the polar form.
constexpr Field kPanelOffsetFields[] = {
    {0, 0, F::Float},   {4, 4, F::Float},   {8, 8, F::Float},   {12, 12, F::Float}, {16, 16, F::Float},
    {20, 20, F::Float}, {24, 24, F::Float}, {28, 28, F::Float}, {32, 32, F::Int16}, {34, 34, F::Int16},
    {36, 36, F::Int16}, {44, 38, F::Text, 28}};

// Microwave antennas and passive reflectors: a float, a 6-character type, then n floats (unaligned in
// the file); the record holds the floats first and the type behind them.
template <int N> constexpr std::array<Field, N + 2> typedRowFields() {
  std::array<Field, N + 2> fields{};
  fields[0] = {0, 0, F::Float};
  // The type lies behind 1 + N floats in the record: at 4 + 4 * 5 = 24 for N = 5, at 32 for 7 and
  // at 40 for 9. The record struct must keep exactly that layout.
  fields[1] = {4, static_cast<int16_t>(4 + 4 * N), F::Text, 6};
  // The floats start at payload 10, behind four bytes of float and six of text. For N = 5 they
  // cover payload 10 to 29 and record 4 to 23. The casts are required because braces refuse to
  // narrow a computed int.
  for (int i = 0; i < N; ++i) fields[2 + i] = {static_cast<int16_t>(10 + 4 * i), static_cast<int16_t>(4 + 4 * i), F::Float};
  return fields;
}
// N is one less than the number of floats at the head of the record: Antenna has six,
// AntennaOffset and PassiveReflector eight, PassiveReflectorOffset ten.
constexpr auto kAntennaFields = typedRowFields<5>();
constexpr auto kAntennaOffsetFields = typedRowFields<7>();
constexpr auto kReflectorFields = typedRowFields<7>();
constexpr auto kReflectorOffsetFields = typedRowFields<9>();

// A reflector's type: the stored characters before a NUL, without the padding blanks, NUL-filled to
// six, and a blank behind.
template <class Rec> void reflectorType(Rec& r) {
  cutAtNul(r.type, 6);
  // Runs from the end and stops at the first character that is not a blank, so inner blanks
  // survive: "A B" with three padding blanks becomes "A B" and three NULs.
  for (size_t i = 6; i > 0 && r.type[i - 1] == ' '; --i) r.type[i - 1] = '\0';
  // Index 6 lies behind the six stored characters, so a record type used here needs a type member
  // of at least seven.
  r.type[6] = ' ';
}

}  // namespace

// --- discrete appurtenances ---

int32_t CLadrix::materialReferenceIndex(const char* reference, int32_t& index) {
  std::string letters, digits;
  // A null reference is parsed as an empty string.
  MatRefNameParser(reference ? reference : "", letters, digits);
  index = 0;
  // A reference with these letters is accepted as index 0 without any lookup of its digits.
  if (letters == "#PA") return 0;
  int32_t id = 0;
  // A number too large for int32_t also leaves id at 0, because from_chars does not touch its
  // output on failure.
  std::from_chars(digits.data(), digits.data() + digits.size(), id);  // its leading digits; 0 when none
  // The id is replaced in place by its position, so the variable has changed meaning by the next
  // line. The index is set even when the code is nonzero; callers test the code before using it.
  const int32_t code = materialPositions(std::span<int32_t>(&id, 1));
  index = id;
  return code;
}

// The material is kept twice in a row: as a position for the lookup on reading, and as cleaned
// text. Most values travel through a Mount record and kMountFields; omvalue2, omvalue3 and the
// three omint values have no field and are copied into the row by hand.
int32_t CLadrix::WriteOtherMounting(float elevation, int32_t /*unused*/, int32_t numofElem, float Length,
                                    float distance, float azimuth, float hororient, float vertorient,
                                    int16_t groupid, int16_t omflag, int32_t tableReference, float omvalue1,
                                    float omvalue2, float omvalue3, float rollorient, int16_t omint1,
                                    int16_t omint2, int16_t omint3, const char* materialReference) {
  // Every table reference other than 1, zero included, goes to the second chain.
  const bool firstChain = tableReference == 1;
  const TableSpec& spec = firstChain ? kOtherMountingsA : kOtherMountingsB;
  // Asked before the material lookup, so a refused call returns its refusal code and never reaches
  // the lookup.
  if (const int32_t refusal = ladrix::writerRefusal(spec, m_constructorCode, m_oldMaterial, m_refuse)) return refusal;
  int32_t index = 0;
  if (const int32_t code = materialReferenceIndex(materialReference, index)) return code;

  // The values follow the member order of Mount, not the parameter list. The empty braces after
  // rollorient zero the three floats stored at payload 32 to 43.
  g_structures::Mount m{elevation,  index,      numofElem, Length,  distance, azimuth, hororient, vertorient,
                        rollorient, {},         omvalue1,  groupid, omflag,   {},      {}};
  char upper[9], padded[8];
  StrClean(materialReference, upper, padded, 8);
  // Only the padded form is stored; seven characters leave the eighth byte of the field for the
  // NUL set below.
  copyText(m.materialtype, padded, 7);

  // The first chain's row runs on into the start of its second record with omint1 to omint3.
  char row[ladrix::kPayloadSize + 6] = {};
  ladrix::encodeFields(kMountFields, &m, row);
  // Set after encoding, since encodeFields writes all eight bytes of the text field, 56 to 63.
  row[kMountText + 7] = '\0';
  const float further[2] = {omvalue2, omvalue3};
  std::memcpy(row + kOmvalue2, further, sizeof further);
  const int16_t omints[3] = {omint1, omint2, omint3};
  // Filled for both chains, but only the first chain's length takes in these six bytes. For the
  // second chain they stay behind in the buffer.
  std::memcpy(row + ladrix::kPayloadSize, omints, sizeof omints);
  const int32_t n = firstChain ? static_cast<int32_t>(sizeof row) : ladrix::kPayloadSize;
  // The list holds the columns to be checked against limits; numofElem, groupid and the omvalues
  // have no entry.
  return appendRow(spec, row, n, elevation, elevation,
                   {{1, Limit::Real, elevation},
                    {3, Limit::Real, Length},
                    {4, Limit::Real, distance},
                    {5, Limit::Real, azimuth},
                    {6, Limit::Real, hororient},
                    {7, Limit::Real, vertorient},
                    {8, Limit::Real, rollorient}});
}

// Differs from WriteOtherMounting in that the reference text is stored uncleaned and no limit list
// is passed. The material still has to resolve to a position before anything is appended.
int32_t CLadrix::WriteOtherMountingOffset(float elevation, int32_t /*unused*/, int32_t numofElem, float Length,
                                          float faceazim, float faceoffset, float legazim, float legoffset,
                                          float hororient, float vertorient, int32_t groupid, float rollorient,
                                          const char* materialReference) {
  const TableSpec& spec = kOtherMountingsOff;
  if (const int32_t refusal = ladrix::writerRefusal(spec, m_constructorCode, m_oldMaterial, m_refuse)) return refusal;
  int32_t index = 0;
  if (const int32_t code = materialReferenceIndex(materialReference, index)) return code;
  int32_t table = 0;
  FindTableNumHed(spec.title, table);  // looked up, but no value is checked

  // The text member stays empty here because its bytes are written straight into the row below.
  const g_structures::MountOffset m{elevation, index,     numofElem,  Length,     faceazim, faceoffset, legazim,
                                    legoffset, hororient, vertorient, rollorient, groupid,  {},         {}};
  char row[ladrix::kPayloadSize] = {};
  const int32_t length = ladrix::encodeFields(kMountOffsetFields, &m, row);
  // Clearing first makes a short reference end in NULs: "A36" gives A, 3, 6, four NULs and then
  // the character 0 at byte 55.
  std::memset(row + kMountOffsetText, 0, 7);
  copyText(row + kMountOffsetText, materialReference, 7);
  row[kMountOffsetText + 7] = '0';
  // Only the encoded length is appended, not the whole payload buffer.
  return appendRow(spec, row, length);
}

// Looks at the second chain's slot first, then reads one chain into m_otherMountings; rows of the
// two are never mixed.
int32_t CLadrix::ReadOtherMountings() {
  // Emptied before the slot is looked at, so a failure there leaves no rows from an earlier read.
  m_otherMountings.clear();
  int32_t secondFirst = 0;
  if (guarded("ReadOtherMountings", [&] {
        // A value of 0 means the second chain has no rows, and the first chain is read instead.
        secondFirst = m_file.get<int32_t>(kOtherMountingsB.slot.record, kOtherMountingsB.slot.offset);
        return 0;
      }) < 0)
    return -1;
  // Both chains share kMountFields, which covers only the first record's payload, so omint1 to
  // omint3 of the first chain are not read back.
  return readAdjustedRows(secondFirst != 0 ? kOtherMountingsB : kOtherMountingsA, kMountFields, m_otherMountings,
                          [&](g_structures::Mount& m) {
                            // Turns the stored position back into a material id, the reverse of
                            // materialReferenceIndex. Zero and negative positions mean no material
                            // and give 0.
                            m.MatId = m.MatId > 0 ? materialIdAt(m.MatId) : 0;
                            cutAtNul(m.materialtype, 8);
                          });
}

// Material positions become ids exactly as in ReadOtherMountings, but there is a single chain and
// so no slot to compare.
int32_t CLadrix::ReadOtherMountingsOff() {
  return readAdjustedRows(kOtherMountingsOff, kMountOffsetFields, m_otherMountingsOff, [&](g_structures::MountOffset& m) {
    m.MatId = m.MatId > 0 ? materialIdAt(m.MatId) : 0;
    cutAtNul(m.materialtype, 8);
  });
}

// Counts the rows from whichever chain ReadOtherMountings chose; the caller cannot tell which one
// it was.
int32_t CLadrix::OtherMountingsSize() const { return ladrix::rowCount(m_otherMountings); }
int32_t CLadrix::OtherMountingsAt(int32_t i, g_structures::Mount& out) const {
  return ladrix::rowAt(m_otherMountings, i, out);
}
int32_t CLadrix::OtherMountingsOffSize() const { return ladrix::rowCount(m_otherMountingsOff); }
int32_t CLadrix::OtherMountingsOffAt(int32_t i, g_structures::MountOffset& out) const {
  return ladrix::rowAt(m_otherMountingsOff, i, out);
}

// --- shrouds ---

int32_t CLadrix::WriteShroud(float value1, float value2, int32_t MatId, int32_t value4, float value5, float value6,
                             float value7, float value8) {
  if (const int32_t refusal = ladrix::writerRefusal(kShrouds, m_constructorCode, m_oldMaterial, m_refuse))
    return refusal;
  // The conversion works in place, so it gets a copy. Unlike the mountings, a shroud takes a
  // numeric id from the caller and has no reference text to parse.
  int32_t position = MatId;
  if (const int32_t code = materialPositions(std::span<int32_t>(&position, 1))) return code;
  const g_structures::Shrouds s{value1, value2, position, value4, value5, value6, value7, value8, {}};
  return appendFields(kShrouds, kShroudFields, s);
}

int32_t CLadrix::ReadShrouds() {
  // Files before shrouds existed may hold other data in the slot.
  if ((m_projectType == 0 && m_fileVersion < 520) || (m_projectType == 1 && m_fileVersion < 110)) {
    // For project type 0 version 519 ends up here and 520 is read; for type 1 the border lies
    // between 109 and 110. Other project types are not held back by version.
    log("No shrouds in version < 5.2.0, but current version is = ", m_fileVersion);
    // Returning 0 with an empty list reports "no shrouds" rather than an error, and drops rows
    // left from a file read before.
    m_shrouds.clear();
    return 0;
  }
  log("version # = ", m_fileVersion);
  const int32_t code = readAdjustedRows(kShrouds, kShroudFields, m_shrouds,
                                        [&](g_structures::Shrouds& s) { s.MatId = materialIdAt(s.MatId); });
  // Only -1 is logged; every code is still passed on to the caller.
  if (code == -1) log("Error ReadShrouds");
  return code;
}

int32_t CLadrix::ShroudsSize() const { return ladrix::rowCount(m_shrouds); }
int32_t CLadrix::ShroudsAt(int32_t i, g_structures::Shrouds& out) const { return ladrix::rowAt(m_shrouds, i, out); }

// --- panel antennas and antenna mounts ---

int32_t CLadrix::writePanelRow(const TableSpec& spec, const float* values, int32_t groupid, int16_t antid,
                               int16_t mntid, int16_t mntpipeid, const char* name) {
  g_structures::PanelAntennas a{};
  // The pointer carries no length: values must point to at least as many floats as the record
  // holds, six in this form. The callers build arrays of that size.
  std::memcpy(a.values, values, sizeof a.values);
  a.groupid = groupid;
  a.antid = antid;
  a.mntid = mntid;
  a.mntpipeid = mntpipeid;
  copyText(a.name, name, kPanelName);
  log("an_record.groupid  =", groupid);
  return appendFields(spec, kPanelFields, a);
}

int32_t CLadrix::writePanelOffsetRow(const TableSpec& spec, const float* values, int16_t antid, int16_t mntid,
                                     int16_t mntpipeid, const char* name) {
  g_structures::PanelAntennasOffset a{};
  // Eight floats are expected here, against six in writePanelRow; the offset form has no groupid
  // to store.
  std::memcpy(a.values, values, sizeof a.values);
  a.antid = antid;
  a.mntid = mntid;
  a.mntpipeid = mntpipeid;
  copyText(a.name, name, kPanelName);
  return appendFields(spec, kPanelOffsetFields, a);
}

int32_t CLadrix::WritePanelAntenna(float value1, float value2, float value3, float value4, float value5,
                                   float value6, int32_t groupid, int16_t antid, int16_t mntid, int16_t mntpipeid,
                                   const char* name) {
  const float values[6] = {value1, value2, value3, value4, value5, value6};
  return writePanelRow(kPanelAntennas, values, groupid, antid, mntid, mntpipeid, name);
}

int32_t CLadrix::WriteAntennaMount(float value1, float value2, float value3, float value4, float value5,
                                   float value6, int32_t groupid, int16_t antid, int16_t mntid, int16_t mntpipeid,
                                   const char* name) {
  const float values[6] = {value1, value2, value3, value4, value5, value6};
  // The row goes through a PanelAntennas record although ReadAntennaMounts fills AntennaMounts
  // ones, so the two structs must keep the same layout for kPanelFields.
  return writePanelRow(kAntennaMounts, values, groupid, antid, mntid, mntpipeid, name);
}

int32_t CLadrix::WritePanelAntennaOffset(float value1, float value2, float value3, float value4, float value5,
                                         float value6, float value7, float value8, int16_t antid, int16_t mntid,
                                         int16_t mntpipeid, const char* name) {
  const float values[8] = {value1, value2, value3, value4, value5, value6, value7, value8};
  return writePanelOffsetRow(kPanelAntennasOff, values, antid, mntid, mntpipeid, name);
}

int32_t CLadrix::WriteAntennaMountOffset(float value1, float value2, float value3, float value4, float value5,
                                         float value6, float value7, float value8, int16_t antid, int16_t mntid,
                                         int16_t mntpipeid, const char* name) {
  const float values[8] = {value1, value2, value3, value4, value5, value6, value7, value8};
  return writePanelOffsetRow(kAntennaMountsOff, values, antid, mntid, mntpipeid, name);
}

namespace {
// Panel antennas of older files carry no database ids: the polar form numbers them by position.
bool panelIdsReplaced(int16_t projectType, int32_t version) {
  // Both limits are inclusive: type 1 at version 201 and type 0 at 600 get their ids replaced, 202
  // and 601 keep the stored ones.
  return (projectType == 1 && version <= 201) || (projectType == 0 && version <= 600);
}

// A comment's text for the trace: 81 blanks carry no NUL.
std::string commentText(const g_structures::Comment& c) { return std::string(c.text, strnlen(c.text, sizeof c.text)); }
}  // namespace

int32_t CLadrix::ReadPanelAntennas() {
  const bool replaced = panelIdsReplaced(m_projectType, m_fileVersion);
  // Counts rows from 1 in reading order and is local to one call, so each read starts the
  // numbering afresh.
  int16_t position = 0;
  return readAdjustedRows(kPanelAntennas, kPanelFields, m_panelAntennas, [&](g_structures::PanelAntennas& a) {
    // Trace only: the same comment is logged four times under the numbers 1 to 4, with the groupid
    // ahead of the fourth.
    for (int k = 1; k <= 4; ++k) {
      if (k == 4) log("antenna.groupid  = ", a.groupid);
      log("antenna.comment#", k, " = ", commentText(a.comment));
    }
    ++position;
    if (!replaced) return;
    // In an older file the third row gets antid 3, with no mount and no mount pipe, whatever its
    // stored bytes say.
    a.antid = position;
    a.mntid = 0;
    a.mntpipeid = 0;
  });
}

int32_t CLadrix::ReadPanelAntennasOff() {
  const bool replaced = panelIdsReplaced(m_projectType, m_fileVersion);
  return readAdjustedRows(kPanelAntennasOff, kPanelOffsetFields, m_panelAntennasOff,
                          [&](g_structures::PanelAntennasOffset& a) {
                            if (!replaced) return;
                            // No numbering by position here: all three ids become 0 in older
                            // files.
                            a.antid = 0;
                            a.mntid = 0;
                            a.mntpipeid = 0;
                          });
}

// Ids are kept as stored for every version; the callback only writes the trace and changes no row.
int32_t CLadrix::ReadAntennaMounts() {
  return readAdjustedRows(kAntennaMounts, kPanelFields, m_antennaMounts, [&](g_structures::AntennaMounts& a) {
    for (int k = 1; k <= 4; ++k) {
      if (k == 4) log("antmount.groupid  = ", a.groupid);
      log("antmount.comment#", k, " = ", commentText(a.comment));
    }
  });
}

// Needs no callback, since these rows are neither renumbered nor traced.
int32_t CLadrix::ReadAntennaMountsOff() { return readRows(kAntennaMountsOff, kPanelOffsetFields, m_antennaMountsOff); }

int32_t CLadrix::PanelAntennasSize() const { return ladrix::rowCount(m_panelAntennas); }
int32_t CLadrix::PanelAntennasAt(int32_t i, g_structures::PanelAntennas& out) const {
  return ladrix::rowAt(m_panelAntennas, i, out);
}
int32_t CLadrix::PanelAntennasOffSize() const { return ladrix::rowCount(m_panelAntennasOff); }
int32_t CLadrix::PanelAntennasOffAt(int32_t i, g_structures::PanelAntennasOffset& out) const {
  return ladrix::rowAt(m_panelAntennasOff, i, out);
}
int32_t CLadrix::AntennaMountsSize() const { return ladrix::rowCount(m_antennaMounts); }
int32_t CLadrix::AntennaMountsAt(int32_t i, g_structures::AntennaMounts& out) const {
  return ladrix::rowAt(m_antennaMounts, i, out);
}
int32_t CLadrix::AntennaMountsOffSize() const { return ladrix::rowCount(m_antennaMountsOff); }
int32_t CLadrix::AntennaMountsOffAt(int32_t i, g_structures::AntennaMountsOffset& out) const {
  return ladrix::rowAt(m_antennaMountsOff, i, out);
}

// --- microwave parabolic antennas ---

int32_t CLadrix::WriteAntenna(const char* AntennaType, float elevation, float polarazimuth, float antennaSize,
                              float polarradius, float antennaazim, float shielding) {
  // The record order is not the parameter order: polarazimuth, third in the call, becomes the
  // fifth float at record offset 16 and payload 22, while antennaazim moves up to second place.
  // Swapping two of these floats would compile without complaint.
  g_structures::Antenna a{elevation, antennaazim, antennaSize, polarradius, polarazimuth, shielding, {}, {}};
  copyText(a.AntennaType, AntennaType, 6);
  // The first number of each entry is the parameter's place in the call; 1 is missing because the
  // type is text.
  return appendFields(kMicrowaveAntennas, kAntennaFields, a, 0, 0,
                      {{2, Limit::Real, elevation},
                       {3, Limit::Real, polarazimuth},
                       {4, Limit::Real, antennaSize},
                       {5, Limit::Real, polarradius},
                       {6, Limit::Real, antennaazim},
                       {7, Limit::Real, shielding}});
}

int32_t CLadrix::WriteAntennaOffset(const char* AntennaType, float elevation, float antennaazim, float antennaSize,
                                    float faceazim, float faceoffset, float legazim, float legoffset,
                                    float shielding) {
  int32_t table = 0;
  FindTableNumHed(kMicrowaveAntennasOff.title, table);  // looked up, but no value is checked
  // Here the floats keep the order of the parameters, with the type moved behind them to offset
  // 32.
  g_structures::AntennaOffset a{elevation, antennaazim, antennaSize, faceazim, faceoffset,
                                legazim,   legoffset,   shielding,   {},      {}};
  copyText(a.AntennaType, AntennaType, 6);
  return appendFields(kMicrowaveAntennasOff, kAntennaOffsetFields, a);
}

// Rows are taken as decoded; unlike the reflectors, the type gets no trimming.
int32_t CLadrix::ReadMicrowaveAntennas() { return readRows(kMicrowaveAntennas, kAntennaFields, m_microwaveAntennas); }
int32_t CLadrix::ReadMicrowaveAntennasOff() {
  return readRows(kMicrowaveAntennasOff, kAntennaOffsetFields, m_microwaveAntennasOff);
}

int32_t CLadrix::MicrowaveAntennasSize() const { return ladrix::rowCount(m_microwaveAntennas); }
int32_t CLadrix::MicrowaveAntennasAt(int32_t i, g_structures::Antenna& out) const {
  return ladrix::rowAt(m_microwaveAntennas, i, out);
}
int32_t CLadrix::MicrowaveAntennasOffSize() const { return ladrix::rowCount(m_microwaveAntennasOff); }
int32_t CLadrix::MicrowaveAntennasOffAt(int32_t i, g_structures::AntennaOffset& out) const {
  return ladrix::rowAt(m_microwaveAntennasOff, i, out);
}

// --- passive reflectors ---

int32_t CLadrix::WritePassiveReflector(float value1, const char* type, float value3, float value4, float value5,
                                       float value6, float value7, float value8, float value9) {
  // There is no value2, as the type holds second place in the call. In the record it moves behind
  // the eight floats, and kReflectorFields puts it back after value1 in the file.
  g_structures::PassiveReflector r{value1, value3, value4, value5, value6, value7, value8, value9, {}, {}};
  copyText(r.type, type, 6);
  return appendFields(kPassiveReflectors, kReflectorFields, r, 0, 0,
                      {{1, Limit::Real, value1},
                       {3, Limit::Real, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Real, value6},
                       {7, Limit::Real, value7},
                       {8, Limit::Real, value8},
                       {9, Limit::Real, value9}});
}

// Eleven parameters make ten floats and a type. Unlike the polar form, no limit list is passed.
int32_t CLadrix::WritePassiveReflectorOffset(float value1, const char* type, float value3, float value4,
                                             float value5, float value6, float value7, float value8, float value9,
                                             float value10, float value11) {
  int32_t table = 0;
  FindTableNumHed(kPassiveReflectorsOff.title, table);  // looked up, but no value is checked
  g_structures::PassiveReflectorOffset r{value1, value3, value4,  value5,  value6, value7,
                                         value8, value9, value10, value11, {},     {}};
  copyText(r.type, type, 6);
  return appendFields(kPassiveReflectorsOff, kReflectorOffsetFields, r);
}

// Each type is trimmed by reflectorType after decoding, so callers see it without padding blanks.
int32_t CLadrix::ReadPassiveReflectors() {
  return readAdjustedRows(kPassiveReflectors, kReflectorFields, m_passiveReflectors,
                          reflectorType<g_structures::PassiveReflector>);
}
int32_t CLadrix::ReadPassiveReflectorsOff() {
  return readAdjustedRows(kPassiveReflectorsOff, kReflectorOffsetFields, m_passiveReflectorsOff,
                          reflectorType<g_structures::PassiveReflectorOffset>);
}

int32_t CLadrix::PassiveReflectorsSize() const { return ladrix::rowCount(m_passiveReflectors); }
int32_t CLadrix::PassiveReflectorsAt(int32_t i, g_structures::PassiveReflector& out) const {
  return ladrix::rowAt(m_passiveReflectors, i, out);
}
int32_t CLadrix::PassiveReflectorsOffSize() const { return ladrix::rowCount(m_passiveReflectorsOff); }
int32_t CLadrix::PassiveReflectorsOffAt(int32_t i, g_structures::PassiveReflectorOffset& out) const {
  return ladrix::rowAt(m_passiveReflectorsOff, i, out);
}

// Tables of a tubular pole: sections with their running ids, the assembly that places them, flanges,
// access holes, reinforcing and flange gussets, and the check that the assembly stacks the sections.

#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "tables/appurtenance_and_pole_rows.h"

using ladrix::Field;
using ladrix::Limit;
using ladrix::TableSpec;
using ladrix::appurtenance::copyText;
using F = ladrix::FieldType;

namespace {

// Sections keep their bottom and top flange ids as slot values, the assembly its base elevations.
constexpr TableSpec kPoleSections{.title = "POLE SECTIONS", .slot = {5, 28}, .slotValues = true};
// The slot begins with the first and last record of the chain as two integers, which
// CheckPoleAssembly reads directly.
constexpr TableSpec kPoleAssembly{.title = "POLE ASSEMBLY", .slot = {5, 0}, .slotValues = true};
constexpr TableSpec kPoleFlanges{.title = "POLE FLANGES", .slot = {7, 32}};
// The first and last record take 8 bytes, so this slot at 56 follows directly on the reinforcing
// slot at 48 of the same record.
constexpr TableSpec kHolesInShell{.title = "ACCESS HOLES IN SHELL", .slot = {8, 56}};
constexpr TableSpec kReinforcing{.title = "ACCESS HOLE REINFORCING", .slot = {8, 48}};
constexpr TableSpec kFlangeGussets{.title = "FLANGE GUSSETS", .slot = {8, 72}};

// Names fill exactly 6 bytes in the file without a terminator; the upper-case buffers below add
// one byte for it.
constexpr size_t kNameWidth = 6;
// It lies directly behind the 6-byte section name, and CheckPoleAssembly hands it to the sort.
// Moving the field in the table below moves the sort key with it.
constexpr int32_t kBaseElevation = 6;  // payload offset of the assembly's sort key

// The section id is an int16 in the file (payload 50); payload 46 to 49 stay zero.
constexpr Field kPoleSectionFields[] = {
    {0, 44, F::Text, kNameWidth}, {6, 0, F::Int32},   {10, 4, F::Float},  {14, 8, F::Float},
    {18, 12, F::Float},           {22, 16, F::Float}, {26, 20, F::Int32}, {30, 24, F::Int32},
    {34, 28, F::Int32},           {38, 32, F::Int32}, {42, 36, F::Int32}, {50, 40, F::Int16}};
// The file packs the fields without gaps, so the int16 at 28 puts the section id at 30, off a
// 4-byte boundary. In memory both texts stand behind the numbers.
constexpr Field kPoleAssemblyFields[] = {{0, 29, F::Text, kNameWidth},
                                         {kBaseElevation, 0, F::Float},
                                         {10, 4, F::Int32},
                                         {14, 22, F::Text, kNameWidth},
                                         {20, 8, F::Float},
                                         {24, 12, F::Float},
                                         {28, 20, F::Int16},
                                         {30, 16, F::Int32}};
// Payload and struct offsets are equal throughout, so the payload is a plain image of the struct's
// first 52 bytes.
constexpr Field kPoleFlangeFields[] = {{0, 0, F::Int32},   {4, 4, F::Float},   {8, 8, F::Float},   {12, 12, F::Float},
                                       {16, 16, F::Float}, {20, 20, F::Int32}, {24, 24, F::Int32}, {28, 28, F::Float},
                                       {32, 32, F::Float}, {36, 36, F::Float}, {40, 40, F::Int32}, {44, 44, F::Int32},
                                       {48, 48, F::Float}};
// The name comes first in the file but last in memory, so each number's payload offset is its
// struct offset plus 6.
constexpr Field kHoleInShellFields[] = {{0, 32, F::Text, kNameWidth}, {6, 0, F::Float},   {10, 4, F::Float},
                                        {14, 8, F::Float},            {18, 12, F::Float}, {22, 16, F::Int32},
                                        {26, 20, F::Float},           {30, 24, F::Int32}, {34, 28, F::Int32}};
constexpr Field kReinforcingFields[] = {{0, 0, F::Int32},   {4, 4, F::Int32},   {8, 8, F::Int32},
                                        {12, 12, F::Float}, {16, 16, F::Float}, {20, 20, F::Int32},
                                        {24, 24, F::Int32}, {28, 28, F::Float}, {32, 32, F::Float}};
constexpr Field kFlangeGussetFields[] = {{0, 0, F::Int32},   {4, 4, F::Float},   {8, 8, F::Float},
                                         {12, 12, F::Float}, {16, 16, F::Float}, {20, 20, F::Int32},
                                         {24, 24, F::Int32}, {28, 28, F::Int32}};

// The float nearest to 1/12: the assembly's tolerance is the lower section's top diameter times it.
constexpr float kToleranceFactor = 0.083333336f;

}  // namespace

// --- writers ---

int32_t CLadrix::WritePoleSection(const char* sectionname, int32_t numofsides, float Length, float outdiambot,
                                  float outdiamtop, float thickness, int32_t MatId, int32_t flangeIDbot,
                                  int32_t flangeIDtop, int32_t weldIDbot, int32_t weldIDtop) {
  // Comes before the counter is raised, as does the material look-up, so a row turned away by
  // either uses up no section id.
  if (const int32_t refusal = ladrix::writerRefusal(kPoleSections, m_constructorCode, m_oldMaterial, m_refuse))
    return refusal;
  // The row stores the material's position, while the range check further down is given the id as
  // the caller passed it.
  int32_t position = MatId;
  if (const int32_t code = materialPositions(std::span<int32_t>(&position, 1))) return code;
  // The id is used up even when the range check then refuses the row.
  g_structures::PoleSection s{numofsides, Length,    outdiambot, outdiamtop, thickness, position, flangeIDbot,
                              flangeIDtop, weldIDbot, weldIDtop,  ++m_poleSectionCounter, {},  {}};
  log("ps_record.polesectionId=", m_poleSectionCounter);
  copyText(s.sectionname, sectionname, kNameWidth);
  // The two floats are the slot values of this table: the bottom and the top flange id of the
  // section.
  return appendFields(kPoleSections, kPoleSectionFields, s, static_cast<float>(flangeIDbot),
                      static_cast<float>(flangeIDtop),
                      {{2, Limit::Integer, numofsides},
                       {3, Limit::Real, Length},
                       {4, Limit::Real, outdiambot},
                       {5, Limit::Real, outdiamtop},
                       {6, Limit::Real, thickness},
                       {7, Limit::Integer, MatId},
                       {8, Limit::Integer, flangeIDbot},
                       {9, Limit::Integer, flangeIDtop},
                       {10, Limit::Integer, weldIDbot}});
}

int32_t CLadrix::WritePoleAssembly(const char* sectionname, float baseelev, int32_t numbolts, const char* bolttype,
                                   float boltdiam, float boltstrength, int16_t bolthreadth) {
  if (const int32_t refusal = ladrix::writerRefusal(kPoleAssembly, m_constructorCode, m_oldMaterial, m_refuse))
    return refusal;
  g_structures::PoleAssembly a{baseelev, numbolts, boltdiam, boltstrength, 0, bolthreadth, {}, {}, {}};
  char upper[kNameWidth + 1], padded[kNameWidth];
  StrClean(sectionname, upper, padded, kNameWidth);
  copyText(a.sectionname, padded, kNameWidth);
  // The assembly names its section, but the file also stores the section's id. The look-up reads
  // the sections from the file, so they must be written before the assembly that uses them.
  const int32_t id = FindIdInPoleSection(a.sectionname);
  if (id < 0 && m_refuse) {
    log("Return - ", id);
    return id;
  }
  // Without m_refuse the row is still written, with section id 0. CheckPoleAssembly returns -3 for
  // such a row if another stands above it and no section has id 0.
  a.polesectionId = id < 0 ? 0 : id;
  StrClean(bolttype, upper, padded, kNameWidth);
  copyText(a.bolttype, padded, kNameWidth);
  // One row has one base elevation, so it serves as both slot values.
  return appendFields(kPoleAssembly, kPoleAssemblyFields, a, baseelev, baseelev,
                      {{2, Limit::Real, baseelev},
                       {3, Limit::Integer, numbolts},
                       {5, Limit::Real, boltdiam},
                       {6, Limit::Real, boltstrength}});
}

int32_t CLadrix::WritePoleFlange(int32_t id, float value2, float value3, float value4, float value5, int32_t MatId,
                                 int32_t value7, float value8, float value9, float value10, int32_t value11,
                                 int32_t value12, float value13) {
  if (const int32_t refusal = ladrix::writerRefusal(kPoleFlanges, m_constructorCode, m_oldMaterial, m_refuse))
    return refusal;
  // A copy, because materialPositions converts in place and MatId is still needed for the range
  // check.
  int32_t position = MatId;
  if (const int32_t code = materialPositions(std::span<int32_t>(&position, 1))) return code;
  const g_structures::PoleFlange f{id,     value2, value3,  value4,  value5,  position, value7,
                                   value8, value9, value10, value11, value12, value13,  {}};
  // This table keeps no slot values, hence the two zeros.
  return appendFields(kPoleFlanges, kPoleFlangeFields, f, 0, 0,
                      {{1, Limit::Integer, id},
                       {2, Limit::Real, value2},
                       {3, Limit::Real, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Integer, MatId},
                       {7, Limit::Integer, value7},
                       {8, Limit::Real, value8},
                       {9, Limit::Real, value9},
                       {10, Limit::Real, value10},
                       {11, Limit::Integer, value11},
                       {12, Limit::Real, value12},
                       {13, Limit::Integer, value13}});
}

int32_t CLadrix::WriteHoleInShell(const char* sectionname, float value2, float value3, float value4, float value5,
                                  int32_t value6, float value7, int32_t value8) {
  if (const int32_t refusal = ladrix::writerRefusal(kHolesInShell, m_constructorCode, m_oldMaterial, m_refuse))
    return refusal;
  g_structures::HoleInShell h{value2, value3, value4, value5, value6, value7, value8, 0, {}, {}};
  char upper[kNameWidth + 1], padded[kNameWidth];
  StrClean(sectionname, upper, padded, kNameWidth);
  copyText(h.sectionname, padded, kNameWidth);
  // As in WritePoleAssembly, the name is resolved to a section id now, and without m_refuse a
  // failed look-up is stored as 0.
  const int32_t id = FindIdInPoleSection(h.sectionname);
  if (id < 0 && m_refuse) {
    log("Return - ", id);
    return id;
  }
  h.polesectionId = id < 0 ? 0 : id;
  return appendFields(kHolesInShell, kHoleInShellFields, h, 0, 0,
                      {{2, Limit::Real, value2},
                       {3, Limit::Real, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Integer, value6},
                       {7, Limit::Real, value7},
                       {8, Limit::Integer, value8}});
}

int32_t CLadrix::WriteReinforcing(int32_t id, int32_t value2, int32_t value3, float value4, float value5,
                                  int32_t value6, int32_t value7, float value8, float value9) {
  // The row refers to neither a material nor a section by name, so nothing has to be converted,
  // and the values go out as given.
  const g_structures::Reinforcing r{id, value2, value3, value4, value5, value6, value7, value8, value9, {}};
  return appendFields(kReinforcing, kReinforcingFields, r, 0, 0,
                      {{1, Limit::Integer, id},
                       {2, Limit::Integer, value2},
                       {3, Limit::Integer, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Integer, value6},
                       {7, Limit::Integer, value7},
                       {8, Limit::Real, value8},
                       {9, Limit::Real, value9}});
}

int32_t CLadrix::WriteFlangeGusset(int32_t id, float value2, float value3, float value4, float value5,
                                   int32_t value6, int32_t value7, int32_t MatId) {
  if (const int32_t refusal = ladrix::writerRefusal(kFlangeGussets, m_constructorCode, m_oldMaterial, m_refuse))
    return refusal;
  // The material is the last column here, but it is stored as a position like those of sections
  // and flanges, and ReadFlangeGusset turns it back.
  int32_t position = MatId;
  if (const int32_t code = materialPositions(std::span<int32_t>(&position, 1))) return code;
  const g_structures::FlangeGusset g{id, value2, value3, value4, value5, value6, value7, position, {}};
  return appendFields(kFlangeGussets, kFlangeGussetFields, g, 0, 0,
                      {{1, Limit::Integer, id},
                       {2, Limit::Real, value2},
                       {3, Limit::Real, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Integer, value6},
                       {7, Limit::Integer, value7},
                       {8, Limit::Integer, MatId}});
}

// --- readers ---

int32_t CLadrix::ReadPoleSection() {
  // Older project files kept a section's wall thickness in its material type.
  const bool moveThickness = m_projectType == 0 && m_fileVersion < 601;
  if (moveThickness) log("Pole Section Adjustment");
  // The adjustment runs on each row in a fixed order: widen the section id, convert the material
  // position to an id, then move the thickness, which needs that id.
  return readAdjustedRows(kPoleSections, kPoleSectionFields, m_poleSections, [&](g_structures::PoleSection& s) {
    int16_t id = 0;
    // The field table fills only the first two bytes of this int32 member. Copying those out and
    // assigning them back gives the full value with its sign, whatever the upper bytes held.
    std::memcpy(&id, &s.polesectionId, sizeof id);
    s.polesectionId = id;
    s.MatId = materialIdAt(s.MatId);
    if (!moveThickness) return;
    // The thickness goes from the section to the material type with the same id. The material
    // types must already be in memory, as G_ReadMaterial leaves them; if none matches, the section
    // keeps its thickness.
    for (auto& type : m_gMaterialTypes) {
      if (type.id != s.MatId) continue;
      type.thickness = s.thickness;
      s.thickness = 0;
    }
  });
}

// Assembly rows hold a section id but no material, so they need no conversion after reading.
int32_t CLadrix::ReadPoleAssembly() { return readRows(kPoleAssembly, kPoleAssemblyFields, m_poleAssemblies); }

int32_t CLadrix::ReadPoleFlange() {
  // Undoes the conversion made in WritePoleFlange, so callers see material ids and never
  // positions.
  return readAdjustedRows(kPoleFlanges, kPoleFlangeFields, m_poleFlanges,
                          [&](g_structures::PoleFlange& f) { f.MatId = materialIdAt(f.MatId); });
}

int32_t CLadrix::ReadHoleInShell() { return readRows(kHolesInShell, kHoleInShellFields, m_holesInShell); }

int32_t CLadrix::ReadReinforcing() { return readRows(kReinforcing, kReinforcingFields, m_reinforcing); }

int32_t CLadrix::ReadFlangeGusset() {
  return readAdjustedRows(kFlangeGussets, kFlangeGussetFields, m_flangeGussets,
                          [&](g_structures::FlangeGusset& g) { g.MatId = materialIdAt(g.MatId); });
}

// The Size and At pairs look only at the lists in memory, so the matching Read must have run
// before. The section list is also read again by every name or id look-up below, writers included.
int32_t CLadrix::PoleSectionSize() const { return ladrix::rowCount(m_poleSections); }
int32_t CLadrix::PoleSectionAt(int32_t i, g_structures::PoleSection& out) const {
  return ladrix::rowAt(m_poleSections, i, out);
}
// After CheckPoleAssembly this list stands in order of base elevation, not in the order the rows
// were written.
int32_t CLadrix::PoleAssemblySize() const { return ladrix::rowCount(m_poleAssemblies); }
int32_t CLadrix::PoleAssemblyAt(int32_t i, g_structures::PoleAssembly& out) const {
  return ladrix::rowAt(m_poleAssemblies, i, out);
}
int32_t CLadrix::PoleFlangeSize() const { return ladrix::rowCount(m_poleFlanges); }
int32_t CLadrix::PoleFlangeAt(int32_t i, g_structures::PoleFlange& out) const {
  return ladrix::rowAt(m_poleFlanges, i, out);
}
int32_t CLadrix::HoleInShellSize() const { return ladrix::rowCount(m_holesInShell); }
int32_t CLadrix::HoleInShellAt(int32_t i, g_structures::HoleInShell& out) const {
  return ladrix::rowAt(m_holesInShell, i, out);
}
int32_t CLadrix::ReinforcingSize() const { return ladrix::rowCount(m_reinforcing); }
int32_t CLadrix::ReinforcingAt(int32_t i, g_structures::Reinforcing& out) const {
  return ladrix::rowAt(m_reinforcing, i, out);
}
int32_t CLadrix::FlangeGussetSize() const { return ladrix::rowCount(m_flangeGussets); }
int32_t CLadrix::FlangeGussetAt(int32_t i, g_structures::FlangeGusset& out) const {
  return ladrix::rowAt(m_flangeGussets, i, out);
}

// --- section look-ups and the assembly check ---

int32_t CLadrix::FindIdInPoleSection(const char* name) {
  // Reads the table anew on each call, so a section written a moment ago is found. The result code
  // is not looked at: a failed read that leaves no rows ends in -2 below.
  ReadPoleSection();
  if (m_poleSections.empty()) return -2;
  for (const auto& s : m_poleSections) {
    // The stored name may fill its whole array, so its length is bounded. Only that many
    // characters are compared, which lets the given name carry trailing blanks; the first row that
    // fits wins.
    const size_t n = strnlen(s.sectionname, sizeof s.sectionname);
    if (std::strncmp(name, s.sectionname, n) == 0) return s.polesectionId;
  }
  // Sections exist, but none has this name; -2 above means there are no sections at all. Both are
  // negative, which is all the writers test.
  return -3;
}

// The three outputs are set only when 0 is returned. -1 means the table could not be read, -2 that
// no section has this id, and CheckPoleAssembly keeps the two apart.
int32_t CLadrix::FindPoleSectionInfo(int32_t id, float& length, float& topDiameter, float& bottomDiameter) {
  if (ReadPoleSection() < 0) return -1;
  for (const auto& s : m_poleSections) {
    if (s.polesectionId != id) continue;
    length = s.Length;
    topDiameter = s.outdiamtop;
    bottomDiameter = s.outdiambot;
    return 0;
  }
  return -2;
}

bool CLadrix::CheckPAElev(float length, float elevationA, float elevationB, float tolerance) {
  // The absolute value makes the order of the two elevations irrelevant.
  const float gap = std::fabs(elevationB - elevationA);
  // The tolerance is the full width of the allowed band, half on each side. A length of 40 with a
  // top diameter of 24 gives a tolerance of 24 / 12 = 2, so gaps from 39 to 41 pass, both ends
  // included.
  return gap >= length - tolerance / 2 && gap <= length + tolerance / 2;
}

int32_t CLadrix::CheckPoleAssembly(g_structures::ErrorPoleAssembly& error) {
  const ladrix::Slot slot = kPoleAssembly.slot;
  int32_t first = 0, last = 0;
  // An unreadable slot and an empty chain both end in -1, before the sort is called with record
  // numbers of 0.
  if (guarded("CheckPoleAssembly", [&] {
        first = m_file.get<int32_t>(slot.record, slot.offset);
        last = m_file.get<int32_t>(slot.record, slot.offset + 4);
        return 0;
      }) < 0 ||
      first == 0 || last == 0)
    return -1;
  // The loop below compares neighbours, so the rows must rise by base elevation, whatever order
  // they were written in. The sort works on the chain in the file, hence the list is read only
  // afterwards.
  Sort_Table(first, last, ladrix::kPayloadOffset + kBaseElevation, 0, slot.record, slot.offset);
  if (ReadPoleAssembly() < 0) return -2;
  // Written as i + 1 < size so that an empty list does not wrap around. The topmost row has
  // nothing above it and is not checked, so a single row passes.
  for (size_t i = 0; i + 1 < m_poleAssemblies.size(); ++i) {
    const g_structures::PoleAssembly& lower = m_poleAssemblies[i];
    const g_structures::PoleAssembly& upper = m_poleAssemblies[i + 1];
    float length = 0, topDiameter = 0, bottomDiameter = 0;
    // This reads the section list again for each pair, but leaves the assembly list alone, so the
    // references lower and upper stay valid.
    const int32_t found = FindPoleSectionInfo(lower.polesectionId, length, topDiameter, bottomDiameter);
    // The look-up's codes are shifted to keep them apart from this method's own: an unknown
    // section becomes -3, a failed read -4.
    if (found == -2) return -3;
    if (found == -1) return -4;
    if (!CheckPAElev(length, lower.baseelev, upper.baseelev, topDiameter * kToleranceFactor)) {
      error.code = -100;
      // The row counts from 1 and names the lower section, while the elevation is that of the
      // upper one. With bases 0 and 41.5 and a lower section of length 40 and top diameter 24, the
      // gap exceeds 41, so row 1 and elevation 41.5 are reported.
      error.row = static_cast<int32_t>(i + 1);
      error.elevation = upper.baseelev;
      // The check stops at the first pair that does not fit. error is filled in this case only;
      // the other negative codes leave it as it was.
      return -100;
    }
  }
  return 0;
}

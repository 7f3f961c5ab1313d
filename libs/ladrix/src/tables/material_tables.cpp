// Material tables: the material types that the outside programs read, the lattice-frame materials
// (type and property parts of one record per id), shape codes of member names, the steel pipe table,
// and the conversion between material ids and row positions.

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "structure_shared.h"
#include "table_pattern.h"

using g_structures::G_MaterialProperty;
using g_structures::G_MaterialType;
using g_structures::MaterialType;
using ladrix::Field;
using ladrix::FieldType;
using ladrix::Limit;
using ladrix::TableSpec;
using ladrix::structure::kMaterialTypes;
using ladrix::structure::kTrussLegs;
using ladrix::structure::slotByte;

namespace {

// The slot names a directory record and a byte offset in it, where the first and last record of
// the table's chain are kept. Both parts of a lattice-frame material live in this one chain, so
// the type writer and the property writer share this spec.
constexpr TableSpec kLatticeMaterials{.title = "MATERIAL TYPES", .slot = {7, 24}};
constexpr const char* kPropertiesTitle = "MATERIAL PROPERTIES";

// Each entry gives the payload offset, the offset in the row struct, the type and, for text, the
// width. The offsets follow MaterialTypeRow, so a change there must be repeated here. The float id
// at 0 and everything from the shape code at 44 onwards are not read back.
constexpr Field kMaterialTypeFields[] = {
    {4, 0, FieldType::Int32},  {20, 4, FieldType::Int32},  {24, 8, FieldType::Float},
    {28, 12, FieldType::Float}, {32, 16, FieldType::Float}, {36, 20, FieldType::Float},
    {40, 24, FieldType::Float}, {8, 28, FieldType::Text, 12}};

// The two parts of a lattice-frame record: the type part fills payload bytes 0 to 47, the property
// part 48 to 67 behind the shared id.
constexpr Field kLatticeTypeFields[] = {
    {0, 0, FieldType::Int32},   {4, 40, FieldType::Text, 8}, {12, 28, FieldType::Float}, {16, 4, FieldType::Int32},
    {20, 8, FieldType::Float},  {24, 12, FieldType::Float},  {28, 16, FieldType::Float}, {32, 20, FieldType::Float},
    {36, 24, FieldType::Float}, {40, 32, FieldType::Float},  {44, 36, FieldType::Float}};
// The id at payload 0 stands in both field lists. A record created by either writer can therefore
// be found by id when the other part arrives.
constexpr Field kLatticePropertyFields[] = {{0, 0, FieldType::Int32},   {48, 4, FieldType::Float},
                                            {52, 8, FieldType::Float},  {56, 12, FieldType::Float},
                                            {60, 16, FieldType::Float}, {64, 20, FieldType::Float}};
// Also the start of the property part. An update of one part stops or starts here and so leaves
// the other part's bytes alone.
constexpr int32_t kTypePartEnd = 48;
constexpr int32_t kPropertyPartEnd = 68;
// Payload position of the unit weight, the second float of the property part. It must stay equal
// to the third entry of kLatticePropertyFields, because G_WriteMaterialType reads the value
// directly from the file.
constexpr int32_t kUnitWeightPayload = 52;

#pragma pack(push, 1)
// A material types row as the file holds it.
struct MaterialTypeRow {
  // The id a second time as a float. Look-ups go by the integer id behind it, which is why the
  // chain index for this table is built at payload offset 4.
  float idReal;
  int32_t id;
  char name[12];
  int32_t elements;
  // There is no value5 in this run: WriteMaterial stores it at the end of the row, in tv.
  float value1, value2, value3, value4, value6;
  int32_t shape;
  float size, second, th, tv;  // value2 to value5, or a resolved pipe's diameters and wall
};
#pragma pack(pop)
// The struct is written to the file byte for byte with its own size as the length, so padding or a
// new member would shift the stored layout.
static_assert(sizeof(MaterialTypeRow) == 64);

// Keywords of member names in the order they are tried, with their shape codes.
struct ShapeKeyword {
  // A name's letters are matched as the beginning of a word, so the order of the list settles
  // short names: "P" alone gives PIPE, which stands before PLATE, and "S" alone gives STD.
  std::string_view word;
  int32_t code;
};
constexpr int32_t kPipe = 2;
// The same s indexes Pipe::wall. STD is 19 = 14 + 5, XS is 22 = 14 + 8 and XXS is 27 = 14 + 13, so
// moving a wall column means changing these keyword codes too.
constexpr int32_t kScheduleBase = 14;  // 14 + s: a pipe of schedule s
constexpr ShapeKeyword kShapeKeywords[] = {
    {"ROUNDBAR", 1},   {"PIPE", kPipe},  {"BAR", 3},     {"PLATE", 4},     {"ANGLE", 5},
    {"CHANNEL", 6},    {"TEE", 7},       {"WF", 8},      {"STD", 19},      {"XS", 22},
    {"XXS", 27},       {"HSS", 12},      {"SOLIDROUND", 1}, {"SROUND", 1}, {"TUBE", kPipe},
    {"RHSS", kPipe},   {"BENTPLATE", 5}, {"L", 5},       {"BPLATE", 5},    {"WIDEFLANGE", 8},
    {"HOLLOWSECTIO", 12}, {"EH", 22},    {"DEH", 27},    {"DBLEEH", 27},
    // No schedule number is read out of such a name: it is a pipe whose values stand as given.
    {"SCHEDULE", kPipe},
};
// Counts characters of the name, not letters kept. "HOLLOW SECTION" is cut to "HOLLOW SECTIO",
// which is why its keyword ends without the N.
constexpr size_t kShapeLetters = 13;

// Steel pipes (inches): per nominal size its outside diameter and the wall thickness of the schedules
// 5, 10, 20, 30, 40, STD, 60, 80, XS, 100, 120, 140, 160, XXS; 0 where the schedule has no such size.
struct Pipe {
  float nps, od;
  std::array<float, 14> wall;
};
// Rows rise by nominal size, and odpipe takes the first one that lies within 0.1 of the wanted
// size.
constexpr Pipe kPipes[] = {
    {0.125f, 0.405f, {0.035f, 0.049f, 0, 0, 0.068f, 0.068f, 0, 0.095f, 0.095f, 0, 0, 0, 0, 0}},
    {0.25f, 0.54f, {0.049f, 0.065f, 0, 0, 0.088f, 0.088f, 0, 0.119f, 0.119f, 0, 0, 0, 0, 0}},
    {0.375f, 0.675f, {0.049f, 0.065f, 0, 0, 0.091f, 0.091f, 0, 0.126f, 0.126f, 0, 0, 0, 0, 0}},
    {0.5f, 0.84f, {0.065f, 0.083f, 0, 0, 0.109f, 0.109f, 0, 0.147f, 0.147f, 0, 0, 0, 0.187f, 0.294f}},
    {0.75f, 1.05f, {0.065f, 0.083f, 0, 0, 0.113f, 0.113f, 0, 0.154f, 0.154f, 0, 0, 0, 0.218f, 0.308f}},
    {1, 1.315f, {0.065f, 0.109f, 0.1f, 0.125f, 0.133f, 0.133f, 0, 0.179f, 0.179f, 0, 0, 0, 0.25f, 0.358f}},
    {1.25f, 1.66f, {0.065f, 0.109f, 0.1f, 0.125f, 0.14f, 0.14f, 0, 0.191f, 0.191f, 0, 0, 0, 0.25f, 0.382f}},
    {1.5f, 1.9f, {0.065f, 0.109f, 0.11f, 0.125f, 0.145f, 0.145f, 0, 0.2f, 0.2f, 0, 0, 0, 0.281f, 0.4f}},
    {2, 2.375f, {0.065f, 0.109f, 0.125f, 0, 0.154f, 0.154f, 0, 0.218f, 0.218f, 0, 0, 0, 0.343f, 0.436f}},
    {2.5f, 2.875f, {0.083f, 0.12f, 0, 0, 0.203f, 0.203f, 0, 0.276f, 0.276f, 0, 0, 0, 0.375f, 0.552f}},
    {3, 3.5f, {0.083f, 0.12f, 0.125f, 0.188f, 0.216f, 0.216f, 0, 0.3f, 0.3f, 0, 0, 0, 0.438f, 0.6f}},
    {3.5f, 4, {0.083f, 0.12f, 0, 0, 0.226f, 0.226f, 0, 0.318f, 0.318f, 0, 0, 0, 0, 0.636f}},
    {4, 4.5f, {0.083f, 0.12f, 0, 0, 0.237f, 0.237f, 0.281f, 0.337f, 0.337f, 0, 0.438f, 0, 0.531f, 0.674f}},
    {4.5f, 5, {0, 0, 0, 0, 0, 0.247f, 0, 0, 0.355f, 0, 0, 0, 0, 0.71f}},
    {5, 5.563f, {0.109f, 0.134f, 0, 0, 0.258f, 0.258f, 0, 0.375f, 0.375f, 0, 0.5f, 0, 0.625f, 0.75f}},
    {6, 6.625f, {0.109f, 0.134f, 0, 0, 0.28f, 0.28f, 0, 0.432f, 0.432f, 0, 0.562f, 0, 0.718f, 0.864f}},
    {7, 7.625f, {0, 0, 0, 0, 0, 0.301f, 0, 0, 0.5f, 0, 0, 0, 0, 0.875f}},
    {8, 8.625f, {0.109f, 0.148f, 0.25f, 0.277f, 0.322f, 0.322f, 0.406f, 0.5f, 0.5f, 0.593f, 0.718f, 0.812f, 0.906f, 0.875f}},
    {9, 9.625f, {0, 0, 0, 0, 0, 0.342f, 0, 0, 0.5f, 0, 0, 0, 0, 0}},
    {10, 10.75f, {0.134f, 0.165f, 0.25f, 0.307f, 0.365f, 0.365f, 0.5f, 0.593f, 0.5f, 0.718f, 0.843f, 1, 1.125f, 0}},
    {11, 11.75f, {0, 0, 0, 0, 0, 0.375f, 0, 0, 0.5f, 0, 0, 0, 0, 0}},
    {12, 12.75f, {0.165f, 0.18f, 0.25f, 0.33f, 0.406f, 0.375f, 0.562f, 0.687f, 0.5f, 0.843f, 1, 1.125f, 1.312f, 0}},
    {14, 14, {0, 0.25f, 0.312f, 0.375f, 0.437f, 0.375f, 0.593f, 0.75f, 0.5f, 0.937f, 1.093f, 1.25f, 1.406f, 0}},
    {16, 16, {0, 0.25f, 0.312f, 0.375f, 0.5f, 0.375f, 0.656f, 0.843f, 0.5f, 1.031f, 1.218f, 1.437f, 1.593f, 0}},
    {18, 18, {0, 0.25f, 0.312f, 0.437f, 0.562f, 0.375f, 0.75f, 0.937f, 0.5f, 1.156f, 1.375f, 1.562f, 1.781f, 0}},
    {20, 20, {0, 0.25f, 0.375f, 0.5f, 0.593f, 0.375f, 0.812f, 1.031f, 0.5f, 1.28f, 1.5f, 1.75f, 1.968f, 0}},
    {24, 24, {0, 0.25f, 0.375f, 0.562f, 0.687f, 0.375f, 0.968f, 1.218f, 0.5f, 1.531f, 1.812f, 2.062f, 2.343f, 0}},
};

// Older files keep no column 9 in their lattice-frame records.
bool hasColumn9(int16_t projectType, int32_t fileVersion) {
  // Versions 300 and 700 themselves already have the column, and so does every project type other
  // than 0 and 1.
  return !((projectType == 1 && fileVersion < 300) || (projectType == 0 && fileVersion < 700));
}

// Tees, wide flanges and channels carry a flange where other shapes carry their unit weight.
bool flangedShape(const char* name) {
  // The test is case-sensitive and looks at the beginning of the name only. The name must end in a
  // zero byte.
  const std::string_view n(name);
  return n.starts_with("T") || n.starts_with("WF") || n.starts_with("C");
}

}  // namespace

// --- shapes and pipes ---

int32_t CLadrix::FindInMatShapeDB(const char* name) {
  // Only the letters count, in upper case. "W12X26" leaves "WX", which begins no keyword; cut to
  // "W" it begins WF, so the code is 8. "PL3/8" leaves "PL" and gives PLATE, 4, at the first try.
  std::string letters;
  const std::string_view text = name ? std::string_view(name) : std::string_view();
  for (char c : text.substr(0, kShapeLetters)) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= 'A' && u <= 'Z') letters += u;
  }
  // The longest start of the letters that begins a keyword decides; the first such keyword wins.
  for (; !letters.empty(); letters.pop_back())
    for (const auto& k : kShapeKeywords)
      if (k.word.starts_with(letters)) return k.code;
  // Reached for a null name, a name without letters, or a first letter that begins no keyword,
  // such as Z.
  return 0;
}

// Turns a nominal size and a schedule code into real dimensions, all in place. Shape 19 with size
// 3 finds the 3 inch row and wall index 19 - 14 = 5, so size and second become 3.5, thickness
// 0.216 and shape 2. Shape 0 on return means that no pipe was resolved.
void CLadrix::odpipe(int32_t& shape, float& size, float& second, float& thickness) {
  if (size + second == 0 || shape == 13) {
    shape = 0;
    return;
  }
  // The nominal size may come in either of the two values; the first one is preferred.
  if (size == 0) size = second;
  const Pipe* pipe = nullptr;
  for (const Pipe& p : kPipes)
    if (std::fabs(size - p.nps) < 0.1f) {
      pipe = &p;
      break;
    }
  const int32_t schedule = shape - kScheduleBase;
  // The bounds check must come before the wall array is indexed, since codes below 14 give a
  // negative schedule. On this exit second and thickness keep the values they came with.
  if (!pipe || schedule < 0 || schedule >= static_cast<int32_t>(pipe->wall.size())) {
    shape = 0;
    return;
  }
  size = second = pipe->od;
  thickness = pipe->wall[static_cast<size_t>(schedule)];
  // A zero wall marks a schedule that the size does not have. Nominal 10 with XXS ends as shape 0,
  // although the diameters are already set to 10.75.
  shape = thickness > 0 ? kPipe : 0;
}

// --- material ids and positions ---

// Material types keep their id at payload offset 4, lattice elements at offset 0.
const ladrix::ChainIndex& CLadrix::materialTypeIds() {
  return syncedChain(slotByte(kMaterialTypes), ladrix::kPayloadOffset + 4);
}
const ladrix::ChainIndex& CLadrix::trussLegIds() { return syncedChain(slotByte(kTrussLegs), ladrix::kPayloadOffset); }

// recordIndex is the record number less one, so callers add 1 before using it; it is left
// unchanged when nothing is found. idFirst must suit the table: true for lattice records, false
// for material types. A file error is logged and reported as not found.
bool CLadrix::FindMaterialIDrec(int32_t id, int32_t& recordIndex, int32_t directoryByte, bool idFirst) {
  try {
    int32_t slot[2] = {};
    m_file.readBytes(directoryByte, slot, sizeof slot);
    // A last record of 0 means an empty chain, so there is no index to build.
    if (slot[1] == 0) return false;
    // Every row of some tables looks its material up: the ids are read once, not walked for each row.
    const ladrix::ChainIndex& chain = syncedChain(directoryByte, ladrix::kPayloadOffset + (idFirst ? 0 : 4));
    const int32_t position = chain.positionOf(id);
    if (position > 0) recordIndex = chain.record(position) - 1;
    return position > 0;
  } catch (const ladrix::RecordFileError& e) {
    log(std::string("FindMaterialIDrec - ") + e.what());
    return false;
  }
}

// Converts in both directions: idToRow turns a material id into its position, otherwise a position
// into its id. Exceptions from file access pass through to the caller; MatTypeIndex runs it under
// guarded, materialIdAt calls it directly.
int32_t CLadrix::matTypeIndex(int32_t input, bool idToRow) {
  log("std=", m_standard);
  const bool lattice = m_structureType != 3;
  // Under these standards a lattice structure refers to materials by id, so the value passes
  // unchanged in both directions. Structure type 3 is converted under every standard.
  if (lattice && (m_standard == 0 || m_standard == 1 || m_standard == 3 || m_standard == 4 || m_standard == 5)) {
    log("input1=", input);
    return input;
  }
  // Positions count along the material types, then along the lattice elements.
  const ladrix::ChainIndex& types = materialTypeIds();
  // With 3 material types and 2 lattice elements, positions 1 to 3 are types and position 5 is the
  // second lattice element. Adding a material type therefore shifts every lattice position.
  const int32_t typeCount = types.size();
  // Applies to the way back only: these files hand the stored reference through as it is, while
  // the way from id to position still goes through the chains.
  if (!lattice && !idToRow && m_standard == 3 && m_projectType == 0 && m_fileVersion < 202) {
    log("vernum < 202");
    return input;
  }
  log("input=", input);
  m_file.get<int32_t>(kTrussLegs.slot.record, kTrussLegs.slot.offset + 4);  // the slot must lie in the file

  int32_t out = 0;
  if (idToRow) {
    out = types.positionOf(input);
    if (out == 0) {
      log("trusscounter_aftermastmat == ", typeCount);
      const int32_t position = trussLegIds().positionOf(input);
      if (position > 0) out = typeCount + position;
    }
    // An id in neither chain is kept as its negative, so it survives the round trip: unknown id 7
    // is stored as -7, and the branch for negative input turns -7 back into 7.
    if (out == 0 && input != INT32_MIN) {  // an id with no negative counterpart stays not found (0)
      log("input * ( -1 )");
      out = -input;
    }
  } else if (input < 0) {
    out = input == INT32_MIN ? 0 : -input;  // a position with no negative counterpart names no material
  } else if (input > 0) {
    // A position past both chains names no material: id 0.
    if (input <= typeCount) {
      out = types.word(input);
    } else {
      const ladrix::ChainIndex& truss = trussLegIds();
      // The count of material types is taken off first, and the rest must lie within the lattice
      // chain; otherwise out stays 0.
      if (input - typeCount <= truss.size()) out = truss.word(input - typeCount);
    }
  }
  log("matindexOut=", out);
  return out;
}

int32_t CLadrix::MatTypeIndex(int32_t input, int32_t& out, bool idToRow) {
  // Cleared before the look-up, so a caller that goes on after a failure works with position 0.
  out = 0;
  return guarded("MatTypeIndex", [&] {
    out = matTypeIndex(input, idToRow);
    return 0;
  });
}

int32_t CLadrix::materialPositions(std::span<int32_t> refs) {
  for (int32_t& ref : refs) {
    int32_t position = 0;
    const int32_t code = MatTypeIndex(ref, position, true);
    // With m_refuse set, the first failure ends the run, and references before it are already
    // converted. Without it, a failed look-up stores position 0 and the loop goes on.
    if (code < 0 && m_refuse) return code;
    ref = position;
  }
  return 0;
}

// The way back for the table readers, undoing what materialPositions did when the row was written.
int32_t CLadrix::materialIdAt(int32_t position) { return matTypeIndex(position, false); }

// --- material types ---

int32_t CLadrix::putMaterialRow(const TableSpec& spec, bool idFirst, int32_t id, const char* payload, int32_t from,
                                int32_t to, float value, int32_t& record) {
  // Updates the record that holds this id, or appends one if there is none. An update writes only
  // payload bytes from up to to, while an append writes from byte 0, so the payload must carry the
  // id and zeros in front of its own part.
  int32_t index = 0;
  if (FindMaterialIDrec(id, index, slotByte(spec), idFirst)) {
    record = index + 1;
    return guarded(spec.title, [&] {
      m_file.write(record, ladrix::kPayloadOffset + from, payload + from, static_cast<size_t>(to - from));
      return 0;
    });
  }
  const int32_t code = appendRow(spec, payload, to, value, value);
  // The new row is the last record in use after the append, one below the next free one. On
  // failure the caller gets record 0.
  record = code == 0 ? Get_NextAvilable_RecInPLM() - 1 : 0;
  return code;
}

int32_t CLadrix::WriteMaterial(int16_t id, const char* name, int32_t elements, float value1, float value2,
                               float value3, float value4, float value5, float value6) {
  // Checked before any file access: an object whose construction failed writes nothing.
  if (m_constructorCode < 0) return -100;
  log("WriteMaterial begin ");
  log("WriteMaterial ID ", ladrix::Fixed{static_cast<float>(id)}, "=", id);
  // The upper-case copy has room for 12 characters and a closing zero; the padded one is exactly
  // the 12 bytes of the name field and has no terminator.
  char upper[13], padded[12];
  StrClean(name, upper, padded, 12);
  MaterialTypeRow row{};
  row.idReal = id;
  row.id = id;
  std::memcpy(row.name, padded, sizeof row.name);
  row.elements = elements;
  row.value1 = value1;
  row.value2 = value2;
  row.value3 = value3;
  row.value4 = value4;
  row.value6 = value6;
  int32_t shape = FindInMatShapeDB(upper);
  // Work on copies: value2 to value4 go into the row as given, while the block behind the shape
  // code may receive resolved pipe dimensions.
  float size = value2, second = value3, th = value4;
  log("WriteMaterial shape ", std::string_view(padded, sizeof padded));
  // Codes above 13 stand for a pipe of a named schedule and have to be resolved. Plain shapes,
  // PIPE included, keep their values.
  if (shape > 13) odpipe(shape, size, second, th);
  row.shape = shape;
  row.size = size;
  row.second = second;
  row.th = th;
  row.tv = value5;
  log("mt_record.th=", ladrix::Fixed{th}, " mt_record.tv=", ladrix::Fixed{value5});

  int32_t record = 0;
  const int32_t code = putMaterialRow(kMaterialTypes, false, id, reinterpret_cast<const char*>(&row), 0,
                                      sizeof row, static_cast<float>(id), record);
  if (code < 0) return code;
  log("WriteMaterial end ");
  // Set only after a successful write. The pole writers pass this flag to writerRefusal, so
  // materials should be written before the rows that refer to them.
  m_oldMaterial = true;
  return 0;
}

int32_t CLadrix::ReadMaterialTypes() {
  log("ReadMaterialTypes");
  const int32_t code = readRows(kMaterialTypes, kMaterialTypeFields, m_materialTypes);
  log("ReadMaterialTypes Ended");
  return code;
}

int32_t CLadrix::MaterialTypesSize() const { return ladrix::rowCount(m_materialTypes); }

int32_t CLadrix::MaterialTypesAt(int32_t i, MaterialType& out) const { return ladrix::rowAt(m_materialTypes, i, out); }

// --- lattice-frame materials ---

int32_t CLadrix::G_WriteMaterialType(int32_t id, const char* name, int32_t elements, float c4, float c5, float c6,
                                     float c7, float c8, float c9, float c10, float c11) {
  log("Start - G_WriteMaterialType");
  if (refusedByConstruction("G_WriteMaterialType")) return -100;
  char upper[9], padded[8];
  StrClean(name, upper, padded, 8);
  G_MaterialType type{};
  type.id = id;
  std::memcpy(type.name, padded, sizeof padded);
  type.numofelements = elements;
  type.orientation = c4;
  type.vertical = c5;
  type.horizontal = c6;
  type.thickness = c7;
  type.flange = c8;
  type.column9 = c9;
  type.column10 = c10;
  type.column11 = c11;
  // The range checks run before the file is touched, so a refused row changes nothing. The first
  // number of each entry is the column, in step with the parameter names: c4 is column 4.
  if (const int32_t refusal = refusalByChecks(
          "MATERIAL TYPES", {{2, Limit::Integer, id}, {3, Limit::Integer, elements}, {4, Limit::Real, c4},
                             {5, Limit::Real, c5}, {6, Limit::Real, c6}, {7, Limit::Real, c7}, {8, Limit::Real, c8}}))
    return refusal;
  // Zeroed, so bytes that no field covers, the property part among them, go out as zeros.
  char payload[ladrix::kPayloadSize] = {};
  ladrix::encodeFields(kLatticeTypeFields, &type, payload);

  const int32_t code = guarded("G_WriteMaterialType", [&] {
    // Taken before the write, to tell afterwards whether a record was updated (below this number)
    // or appended (at or above it).
    const int32_t nextFree = Get_NextAvilable_RecInPLM();
    int32_t record = 0;
    int32_t result = putMaterialRow(kLatticeMaterials, true, id, payload, 0, kTypePartEnd, 0, record);
    // The mirror row in the material types table needs a unit weight, which can only be there if
    // the record existed before. For a new record the mirror waits until G_WriteMaterialProperty
    // finds it.
    if (result == 0 && record < nextFree) {
      const float unitWeight = m_file.get<float>(record, ladrix::kPayloadOffset + kUnitWeightPayload);
      result = WriteMaterial(static_cast<int16_t>(id), upper, elements, c4, c5, c6, c7, c8, unitWeight);
    }
    // A record appended here or by the mirror ends in zeros behind the property part.
    const int32_t appended = Get_NextAvilable_RecInPLM() - 1;
    // One call appends one record at most: the mirror is written only when the lattice record was
    // already there.
    if (result == 0 && appended >= nextFree) m_file.put<int32_t>(appended, ladrix::kPayloadOffset + kPropertyPartEnd, 0);
    return result;
  });
  log("Return - ", code);
  if (code == 0) {
    log("End - G_WriteMaterialType");
    // A written material type opens the standard-2 gate as WriteMaterial does: the save writes the
    // types of every standard through here, and the gated tables would refuse every row otherwise.
    m_oldMaterial = true;
  }
  return code;
}

int32_t CLadrix::G_WriteMaterialProperty(int32_t id, float p2, float p3, float p4, float p5, float p6) {
  log("Start - G_WriteMaterialProperty");
  if (refusedByConstruction("G_WriteMaterialProperty")) return -100;
  if (const int32_t refusal = refusalByChecks(
          kPropertiesTitle, {{1, Limit::Integer, id}, {2, Limit::Real, p2}, {3, Limit::Real, p3},
                             {4, Limit::Real, p4}, {5, Limit::Real, p5}, {6, Limit::Real, p6}}))
    return refusal;
  G_MaterialProperty property{};
  property.id = id;
  property.elasticity = p2;
  property.unitweight = p3;
  property.Fu = p4;
  property.Fy = p5;
  property.thermal = p6;
  char payload[ladrix::kPayloadSize] = {};
  ladrix::encodeFields(kLatticePropertyFields, &property, payload);

  const int32_t code = guarded("G_WriteMaterialProperty", [&] {
    const int32_t nextFree = Get_NextAvilable_RecInPLM();
    int32_t record = 0;
    int32_t result = putMaterialRow(kLatticeMaterials, true, id, payload, kTypePartEnd, kPropertyPartEnd, 0, record);
    // A record appended just now has no type part yet, so there is nothing to mirror. The later
    // G_WriteMaterialType finds the record and writes the mirror with this unit weight.
    if (result != 0 || record >= nextFree) {
      log("G_WriteMaterialProperty not found ");
      log("data = ", id, "--", ladrix::Fixed{p2}, "--", ladrix::Fixed{p3});
      return result;
    }
    log("G_WriteMaterialProperty found ");
    log("data = ", id, "--", ladrix::Fixed{p2}, "--", ladrix::Fixed{p3});
    char stored[ladrix::kPayloadSize];
    // The type values are taken back from the file, because this call receives only the property
    // columns.
    m_file.read(record, ladrix::kPayloadOffset, stored, sizeof stored);
    G_MaterialType type{};
    ladrix::decodeFields(kLatticeTypeFields, stored, &type);
    char upper[9], padded[8];
    StrClean(type.name, upper, padded, 8);
    // The arguments stand in the same order as in G_WriteMaterialType, with flange as value5 and
    // the unit weight as value6, so the mirror row comes out alike whichever part was written
    // last.
    return WriteMaterial(static_cast<int16_t>(id), upper, type.numofelements, type.orientation, type.vertical,
                         type.horizontal, type.thickness, type.flange, p3);
  });
  log("Return - ", code);
  if (code == 0) log("End - G_WriteMaterialProperty");
  return code;
}

int32_t CLadrix::G_ReadMaterial() {
  m_gMaterialTypes.clear();
  m_gMaterialProperties.clear();
  log("G read material");
  // Decided once for the whole walk; in files without the column the bytes found there are
  // replaced by 0.
  const bool column9 = hasColumn9(m_projectType, m_fileVersion);
  return walkTable(kLatticeMaterials, 0, [&](const char* payload, const g_structures::Comment& comment) {
    G_MaterialType type{};
    G_MaterialProperty property{};
    ladrix::decodeFields(kLatticeTypeFields, payload, &type);
    ladrix::decodeFields(kLatticePropertyFields, payload, &property);
    if (!column9) type.column9 = 0;
    type.comment = comment;
    m_gMaterialTypes.push_back(type);
    int32_t index = 0;
    // The type's comment comes from the lattice record itself, the property's comment from the
    // material types record of the same id. Without such a record it stays empty.
    if (FindMaterialIDrec(property.id, index, slotByte(kMaterialTypes), false)) {
      log("record=", index);
      ReadComment(index + 1, property.comment);
      log("MP.comment=" + std::string(property.comment.text));
    }
    // Pushed once per record, as the type is, so the same index in both lists means the same
    // material.
    m_gMaterialProperties.push_back(property);
  });
}

// Fills the same two lists as G_ReadMaterial, but from the material types table alone. Fu, Fy and
// columns 9 to 11 have no source there and stay 0.
int32_t CLadrix::G_ReadMaterial_Adjust() {
  m_gMaterialTypes.clear();
  m_gMaterialProperties.clear();
  const int32_t code = ReadMaterialTypes();
  if (code < 0) {
    log("G_ReadMaterial_Adjust error = ", m_materialTypes.size());
    return code;
  }
  const bool metric = m_dbUnits[0] == 'M';
  for (const MaterialType& m : m_materialTypes) {
    G_MaterialType type{};
    type.id = m.id;
    type.numofelements = m.numofelements;
    type.orientation = m.value1;
    type.vertical = m.value2;
    type.horizontal = m.value3;
    type.thickness = m.value4;
    // One byte less than the field, so the zero from the initialisation remains as terminator;
    // flangedShape relies on it.
    std::memcpy(type.name, m.name, sizeof type.name - 1);
    type.comment = m.comment;
    G_MaterialProperty property{};
    property.id = m.id;
    // The material types table holds no elasticity, so a fixed value for the unit system in use is
    // filled in.
    property.elasticity = metric ? 199.9489f : 29000.0f;
    // value6 has two meanings. For a name starting with WF, a value6 of 0.5 becomes the flange and
    // the unit weight is the fixed 490 or 7849.042; for a PIPE, value6 is the unit weight and the
    // flange stays 0.
    if (flangedShape(type.name)) {
      type.flange = m.value6;
      property.unitweight = metric ? 7849.042f : 490.0f;
    } else {
      property.unitweight = m.value6;
    }
    property.thermal = 1.17e-05f;
    m_gMaterialTypes.push_back(type);
    m_gMaterialProperties.push_back(property);
  }
  return 0;
}

int32_t CLadrix::G_MaterialSize() const { return ladrix::rowCount(m_gMaterialTypes); }

int32_t CLadrix::G_MaterialTypeAt(int32_t i, G_MaterialType& out) const {
  return ladrix::rowAt(m_gMaterialTypes, i, out);
}

int32_t CLadrix::G_MaterialPropertyAt(int32_t i, G_MaterialProperty& out) const {
  return ladrix::rowAt(m_gMaterialProperties, i, out);
}

// record is the record number as the file counts it, and the first stored word is that number less
// one. An id that is in neither chain is stored as its negative, as elsewhere.
int32_t CLadrix::G_WriteMaterialCalcValues(int32_t record, int32_t id, int32_t value) {
  log("Start - G_WriteMaterialCalcValues");
  if (refusedByConstruction("G_WriteMaterialCalcValues")) return -100;
  int32_t position = 0;
  const int32_t lookup = MatTypeIndex(id, position, true);
  if (lookup < 0 && m_refuse) {
    log("Return - ", lookup);
    return lookup;
  }
  const int32_t code = guarded("G_WriteMaterialCalcValues", [&] {
    const int32_t values[3] = {record - 1, position, value};
    // Written at byte 0 of the record, in front of the payload, replacing its first 12 bytes.
    m_file.write(record, 0, values, sizeof values);
    resetChainIndexes();  // the record may be a row of a chain
    return 0;
  });
  log("Return - ", code);
  if (code == 0) log("End - G_WriteMaterialCalcValues");
  return code;
}

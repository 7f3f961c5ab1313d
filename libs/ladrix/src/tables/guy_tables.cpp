// Guy geometry as entered and as calculated, each row completed from the guy database, and the two
// cable-set tables.

#include <cstring>

#include "table_pattern.h"

using ladrix::Field;
using ladrix::FieldType;
using ladrix::Gate;
using ladrix::Limit;
using ladrix::TableSpec;

namespace {

// Entered and calculated geometry share title, gate and layout; the slots alone keep the two
// chains apart.
constexpr TableSpec kGuyGeometry{.title = "GUY GEOMETRY", .slot = {6, 72}, .gate = Gate::GuyDatabase};
constexpr TableSpec kGuyGeometryCalc{.title = "GUY GEOMETRY", .slot = {9, 48}, .gate = Gate::GuyDatabase};
// This slot follows that of kLocOfMasts in record 16, eight bytes further on at 60.
constexpr TableSpec kMastAttCable{.title = "MAST ATTACHMENT OF CABLE SETS", .slot = {16, 60}};
constexpr TableSpec kLocOfMasts{.title = "LOCATION OF MASTS", .slot = {16, 52}};

// The five guy-database values follow at payload 50 to 69; they are not read back.
constexpr Field kGuyFields[] = {
    {0, 0, FieldType::Float},   {4, 4, FieldType::Float},   {8, 44, FieldType::Text, 6}, {14, 8, FieldType::Float},
    {18, 12, FieldType::Float}, {22, 16, FieldType::Float}, {26, 20, FieldType::Float},  {30, 24, FieldType::Float},
    {34, 28, FieldType::Float}, {38, 32, FieldType::Int32}, {42, 36, FieldType::Float},  {46, 40, FieldType::Float}};
// The last entry of kGuyFields starts at 46 and takes four bytes, so 50 is the first free byte. A
// field added to that list would run into the database values unless this offset moved too.
constexpr int32_t kGuyDatabaseValues = 50;

// Payload and record offsets agree throughout, 24 bytes of three integers and three reals.
constexpr Field kMastAttCableFields[] = {{0, 0, FieldType::Int32},  {4, 4, FieldType::Int32},
                                         {8, 8, FieldType::Int32},  {12, 12, FieldType::Float},
                                         {16, 16, FieldType::Float}, {20, 20, FieldType::Float}};
constexpr Field kLocOfMastsFields[] = {
    {0, 0, FieldType::Int32}, {4, 4, FieldType::Float}, {8, 8, FieldType::Float}, {12, 12, FieldType::Float}};

}  // namespace

// Does the work for both guy tables, in a fixed order: clean the type, check the row, look up the
// guy, then append. A refusal at any of the first steps returns before anything is appended.
int32_t CLadrix::writeGuyRow(const TableSpec& spec, float elevation, float guyazimuth, const char* guytype,
                             float diameter, float Height, float Radius, float attachedradius, float attachedazimuth,
                             float inittension, int32_t spare_int, float spare_real1, float spare_real2) {
  g_structures::Guy rec{elevation,   guyazimuth, diameter,    Height,      Radius, attachedradius, attachedazimuth,
                        inittension, spare_int,  spare_real1, spare_real2, {},     {}};
  char upper[7];
  // One call gives two forms of the type: upper is the key for the database lookup, rec.guytype
  // the text that is stored.
  StrClean(guytype, upper, rec.guytype, 6);
  // Checked before the lookup, so values outside the limits never reach the database. The numbers
  // follow the parameters' places, with 3 left out for the text. The three spare values have no
  // entry.
  if (const int32_t refused = admitRow(spec, {{1, Limit::Real, elevation},
                                              {2, Limit::Real, guyazimuth},
                                              {4, Limit::Real, diameter},
                                              {5, Limit::Real, Height},
                                              {6, Limit::Real, Radius},
                                              {7, Limit::Real, attachedradius},
                                              {8, Limit::Real, attachedazimuth},
                                              {9, Limit::Real, inittension}}))
    return refused;

  // Strength, weight, area, modulus and thermal coefficient; zeros for a guy the database lacks.
  float db[5] = {};
  // ReadGuyDB needs both flags as outputs, but neither is tested: a guy that is not found is still
  // written, with its five values at zero. Only a code that lookUpRefusal turns into a refusal
  // stops the row.
  bool typeFound = false, diameterMatched = false;
  if (const int32_t refused = lookUpRefusal(
          ReadGuyDB(upper, diameter, db[0], db[1], db[2], db[3], db[4], typeFound, diameterMatched)))
    return refused;
  char payload[ladrix::kPayloadSize] = {};
  ladrix::encodeFields(kGuyFields, &rec, payload);
  // Five floats fill payload 50 to 69, directly behind the encoded fields.
  std::memcpy(payload + kGuyDatabaseValues, db, sizeof db);
  // The length is 50 + 20 = 70 bytes. No limit list is passed, as admitRow has already had it.
  return appendRow(spec, payload, kGuyDatabaseValues + static_cast<int32_t>(sizeof db));
}

int32_t CLadrix::WriteGuy(float elevation, float guyazimuth, const char* guytype, float diameter, float Height,
                          float Radius, float attachedradius, float attachedazimuth, float inittension,
                          int32_t spare_int, float spare_real1, float spare_real2) {
  log("Start - WriteGuy");
  return writeGuyRow(kGuyGeometry, elevation, guyazimuth, guytype, diameter, Height, Radius, attachedradius,
                     attachedazimuth, inittension, spare_int, spare_real1, spare_real2);
}

int32_t CLadrix::WriteGuyCalc(float elevation, float guyazimuth, const char* guytype, float diameter, float Height,
                              float Radius, float attachedradius, float attachedazimuth, float inittension,
                              int32_t spare_int, float spare_real1, float spare_real2) {
  log("Start - WriteGuyCalc");
  // The spec is the only difference from WriteGuy, so a change to the row belongs in writeGuyRow,
  // where it reaches both tables.
  return writeGuyRow(kGuyGeometryCalc, elevation, guyazimuth, guytype, diameter, Height, Radius, attachedradius,
                     attachedazimuth, inittension, spare_int, spare_real1, spare_real2);
}

int32_t CLadrix::WriteMastAttCable(int32_t value1, int32_t value2, int32_t value3, float value4, float value5,
                                   float value6) {
  const g_structures::MastAttCableSet rec{value1, value2, value3, value4, value5, value6, {}};
  // All six values are checked, the first three as integers and the rest as reals, matching their
  // field types.
  return appendFields(kMastAttCable, kMastAttCableFields, rec, 0, 0,
                      {{1, Limit::Integer, value1},
                       {2, Limit::Integer, value2},
                       {3, Limit::Integer, value3},
                       {4, Limit::Real, value4},
                       {5, Limit::Real, value5},
                       {6, Limit::Real, value6}});
}

int32_t CLadrix::WriteLocOfMasts(int32_t value1, float value2, float value3, float value4) {
  // Values 2 and 3 are stored as floats at offsets 4 and 8 whichever limits they are checked
  // against.
  const g_structures::LocOfMasts rec{value1, value2, value3, value4, {}};
  // Values 2 and 3 are reals checked against integer limits.
  return appendFields(kLocOfMasts, kLocOfMastsFields, rec, 0, 0,
                      {{1, Limit::Integer, value1},
                       {2, Limit::Integer, value2},
                       {3, Limit::Integer, value3},
                       {4, Limit::Real, value4}});
}

int32_t CLadrix::readGuyRows(const TableSpec& spec, std::vector<g_structures::Guy>& rows) {
  // The code is kept rather than returned at once, so that rows already decoded get their blank
  // too when the read reports an error.
  const int32_t code = readRows(spec, kGuyFields, rows);
  // In memory the six type characters are followed by a blank.
  for (auto& r : rows) r.guytype[6] = ' ';
  return code;
}

// Entered and calculated guys go into separate vectors, so reading one table leaves the rows of
// the other alone.
int32_t CLadrix::ReadGuyGeometry() { return readGuyRows(kGuyGeometry, m_guyGeometry); }
int32_t CLadrix::ReadGuyGeometryCalc() { return readGuyRows(kGuyGeometryCalc, m_guyGeometryCalc); }

int32_t CLadrix::ReadMastAttCable() {
  log("Start Reading ReadMastAttCable");
  return readRows(kMastAttCable, kMastAttCableFields, m_mastAttCable);
}

int32_t CLadrix::ReadLocOfMasts() {
  log("Start Reading ReadLocOfMasts");
  return readRows(kLocOfMasts, kLocOfMastsFields, m_locOfMasts);
}

// Size and At work on the rows held in memory and never touch the file, so the matching Read has
// to come first.
int32_t CLadrix::GuyGeometrySize() const { return ladrix::rowCount(m_guyGeometry); }
int32_t CLadrix::GuyGeometryAt(int32_t i, g_structures::Guy& out) const { return ladrix::rowAt(m_guyGeometry, i, out); }
int32_t CLadrix::GuyGeometryCalcSize() const { return ladrix::rowCount(m_guyGeometryCalc); }
int32_t CLadrix::GuyGeometryCalcAt(int32_t i, g_structures::Guy& out) const {
  return ladrix::rowAt(m_guyGeometryCalc, i, out);
}
int32_t CLadrix::MastAttCableSize() const { return ladrix::rowCount(m_mastAttCable); }
int32_t CLadrix::MastAttCableAt(int32_t i, g_structures::MastAttCableSet& out) const {
  return ladrix::rowAt(m_mastAttCable, i, out);
}
int32_t CLadrix::LocofMastsSize() const { return ladrix::rowCount(m_locOfMasts); }
int32_t CLadrix::LocofMastsAt(int32_t i, g_structures::LocOfMasts& out) const {
  return ladrix::rowAt(m_locOfMasts, i, out);
}

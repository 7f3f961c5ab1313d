// A load case's block: starting a load case, its title, keep-EL flag, wind loading, supporting building
// and the three sets of print-suppression flags.

#include <cstring>
#include <string>

#include "tables/load_case_lists.h"

using ladrix::Field;
using ladrix::FieldType;

namespace {

constexpr size_t kTitleChars = 79;  // the title record holds 79 characters and a NUL
// Block bytes of the single values.
constexpr int32_t kKeepEL = 120;
constexpr int32_t kLoadingFlags = 200;
constexpr int32_t kAnalysisFlagsRecord = 448;
constexpr int32_t kStandardType4 = 244;
constexpr int32_t kSupportingBuilding = 560;
// Offsets of the two analysis flag sets in the suppress-printing record.
constexpr int32_t kMastFlags = 0;
constexpr int32_t kTorvaleFlags = 32;
// Records P to P+7 hold everything the library keeps in a block.
constexpr size_t kBlockBytes = 8 * ladrix::kRecordSize;

// What a new load case's suppress-printing record holds, and what a load case without one reads.
constexpr int32_t kAnalysisFlagsDefault[8] = {0, 1, 1, 1, 0, 0, 0, 0};

// Where the wind values sit: Field::payload is the block byte, Field::record the offset in WindLoading.
constexpr Field kWindCommon[] = {
    {160, 0, FieldType::Float},  {164, 4, FieldType::Float},   {168, 8, FieldType::Float},
    {172, 12, FieldType::Float}, {176, 16, FieldType::Float},  {180, 20, FieldType::Int16},
    {182, 22, FieldType::Int16}, {240, 24, FieldType::Int32},  {476, 68, FieldType::Int16},
    {478, 70, FieldType::Int16},
};
constexpr Field kWindFactors[] = {
    {244, 40, FieldType::Float}, {248, 28, FieldType::Float}, {252, 32, FieldType::Float}, {256, 36, FieldType::Float}};
// Standard code 4 keeps standard_type widened to int32 at 244 (read back as its low 16 bits) and has no
// topographic factor.
constexpr Field kWindFactorsStandard4[] = {
    {252, 28, FieldType::Float}, {256, 32, FieldType::Float}, {300, 36, FieldType::Float}};
constexpr Field kStandardType4Low[] = {{kStandardType4, 22, FieldType::Int16}};
// Stored from version 304 of the guyed-mast files (105 of inspection files) on.
constexpr Field kWindLater[] = {
    {480, 52, FieldType::Float}, {484, 48, FieldType::Float}, {488, 56, FieldType::Float},
    {492, 44, FieldType::Float}, {508, 60, FieldType::Int32}, {512, 64, FieldType::Int32}};
// Stored from version 601 (210) on.
constexpr Field kWindGh[] = {{502, 72, FieldType::Float}, {506, 76, FieldType::Int16}};

int64_t blockPosition(int32_t block, int32_t blockByte) { return ladrix::RecordFile::position(block, 0) + blockByte; }

}  // namespace

bool CLadrix::isGStandard(int16_t standard) {
  return standard == 2 || standard == 6 || standard == 7 || standard == 8 || standard == 9;
}

int32_t CLadrix::lastLoadCaseBlock() {
  const int32_t count = m_file.get<int32_t>(2, 12);
  if (count <= 0) return 0;
  const int32_t block = Get_LoadCondition_Ptr(count);
  if (block <= 0) throw ladrix::RecordFileError("last load case without a block");
  return m_file.checkedRecord(block);
}

int32_t CLadrix::checkWriterLoadCase(const char* operation, int32_t lc) {
  if (refusedByConstruction(operation)) return -100;
  return guarded(operation, [&] { return lc == 0 || lc > m_file.get<int32_t>(2, 12) ? -1 : 0; });
}

int32_t CLadrix::writeLastBlock(const char* operation, int32_t blockByte, const void* bytes, size_t n) {
  if (refusedByConstruction(operation)) return -100;
  return guarded(operation, [&] {
    const int32_t block = lastLoadCaseBlock();
    if (block == 0) return -1;
    m_file.writeBytes(blockPosition(block, blockByte), bytes, n);
    return 0;
  });
}

int32_t CLadrix::readBlock(const char* operation, int32_t lc, int32_t blockByte, void* out, size_t n) {
  const int32_t check = CheckLC(lc);
  if (check < 0) return check;
  return guarded(operation, [&] {
    m_file.readBytes(blockPosition(loadCaseBlock(lc), blockByte), out, n);
    return 0;
  });
}

// --- title ---

int32_t CLadrix::WriteLoadingTitle(const char* title) {
  log("Start - WriteLoadingTitle");
  if (m_constructorCode < 0) {
    log("Return - -100");
    return -100;
  }
  char record[ladrix::kRecordSize];
  std::memset(record, ' ', sizeof record);
  const size_t length = title ? strnlen(title, kTitleChars) : 0;  // a longer title is cut to fit its NUL
  if (length) std::memcpy(record, title, length);
  record[length] = '\0';

  int32_t block = 0;
  int32_t result = UpdateLCpointer(block);
  if (result == 0) {
    result = guarded("WriteLoadingTitle", [&] {
      const char zeros[ladrix::kRecordSize] = {};
      m_file.write(block, 0, record, sizeof record);
      m_file.write(block + 1, 0, zeros, sizeof zeros);
      m_file.write(block + 2, 0, zeros, sizeof zeros);
      m_file.put<int32_t>(block + 2, 48, 1);  // loading-calculation flags 3 and 4
      m_file.put<int32_t>(block + 2, 52, 1);
      m_file.write(block + 5, 0, zeros, sizeof zeros);
      const int32_t flagsRecord = Get_NextAvilable_RecInPLM();
      m_file.put<int32_t>(block + 5, kAnalysisFlagsRecord % ladrix::kRecordSize, flagsRecord);
      int32_t flags[20] = {};
      std::memcpy(flags, kAnalysisFlagsDefault, sizeof kAnalysisFlagsDefault);
      std::memcpy(flags + 8, kAnalysisFlagsDefault, sizeof kAnalysisFlagsDefault);
      return WriteRawRecord(reinterpret_cast<const char*>(flags), sizeof flags) ? 0 : -1;
    });
  }
  log(result == 0 ? "End - WriteLoadingTitle" : "Return - -1");
  return result;
}

int32_t CLadrix::ReadLoadingTitle(int32_t lc, char& title) {
  char record[kTitleChars + 1] = {};
  const int32_t code = readBlock("ReadLoadingTitle", lc, 0, record, kTitleChars);
  if (code == 0) std::memcpy(&title, record, std::strlen(record) + 1);
  return code;
}

// --- keep-EL flag ---

int32_t CLadrix::WriteKeepELFlag(int16_t flag) {
  int32_t count = 0;
  ReadNumberOfLoadingC(count);
  log("Start WriteKeerpELFlag - ", count);
  const int32_t code = writeLastBlock("WriteKeepELFlag", kKeepEL, &flag, sizeof flag);
  log(code == 0 ? "End WriteKeerpELFlag - " + std::to_string(count) : "Return - " + std::to_string(code));
  return code;
}

int32_t CLadrix::ReadKeepELFlag(int32_t lc) {
  g_structures::KeepEL rec{};
  const int32_t code = readBlock("ReadKeepELFlag", lc, kKeepEL, &rec.flag, sizeof rec.flag);
  if (code < 0) return code;
  log("ReadKeepELFlag = ", rec.flag);
  keepEntry(m_keepEL, lc, rec);
  return 0;
}

int32_t CLadrix::ReadKeepELFlagAt(int32_t lc, g_structures::KeepEL& rec) {
  const int32_t code = entryAt(m_keepEL, lc, rec);
  if (code == 0) log("ReadKeepELFlagAT = ", rec.flag);
  return code;
}

// --- wind loading ---

int32_t CLadrix::WriteWindLoading(float wind_azimuth, float wind_speed, float wind_pressure, float ice_radius,
                                  float ice_density, int16_t exp_type, int16_t standard_type, int32_t antenna_load,
                                  float wind_load_factor, float dead_load_factor, float ice_load_factor,
                                  float topo_factor, float riskf, float guyf, float tempr, float conv,
                                  int32_t terrain, int32_t Xr, int16_t exp_value, int16_t exp_formula, float gh,
                                  int16_t ghflag) {
  log("Start - WriteWindLoading");
  if (refusedByConstruction("WriteWindLoading")) return -100;
  if (isGStandard(m_standard) && exp_type == 4) exp_type = 3;
  const g_structures::WindLoading wind{wind_azimuth, wind_speed,      wind_pressure,    ice_radius,  ice_density,
                                       exp_type,     standard_type,   antenna_load,     wind_load_factor,
                                       dead_load_factor, ice_load_factor, topo_factor,  riskf,       guyf,
                                       tempr,        conv,            terrain,          Xr,          exp_value,
                                       exp_formula,  gh,              ghflag};
  log("wle_record.tempr=", ladrix::Fixed{tempr});
  const int32_t code = guarded("WriteWindLoading", [&] {
    const int32_t block = lastLoadCaseBlock();
    if (block == 0) return -1;
    // The block is read and written whole so that only the wind fields change.
    char bytes[kBlockBytes];
    m_file.read(block, 0, bytes, sizeof bytes);
    ladrix::encodeFields(kWindCommon, &wind, bytes);
    if (m_standard == 4) {
      ladrix::encodeFields(kWindFactorsStandard4, &wind, bytes);
      const int32_t widened = standard_type;
      std::memcpy(bytes + kStandardType4, &widened, sizeof widened);
    } else {
      ladrix::encodeFields(kWindFactors, &wind, bytes);
    }
    ladrix::encodeFields(kWindLater, &wind, bytes);
    ladrix::encodeFields(kWindGh, &wind, bytes);
    m_file.write(block, 0, bytes, sizeof bytes);
    return 0;
  });
  log(code == 0 ? "End - WriteWindLoading" : "Return - -1");
  return code;
}

int32_t CLadrix::ReadWindLoading(int32_t lc) {
  char bytes[kBlockBytes];
  const int32_t code = readBlock("ReadWindLoading", lc, 0, bytes, sizeof bytes);
  if (code < 0) return code;
  g_structures::WindLoading wind{};
  ladrix::decodeFields(kWindCommon, bytes, &wind);
  log("wind.exp_type=", wind.exp_type);
  if (m_standard == 4) {
    ladrix::decodeFields(kWindFactorsStandard4, bytes, &wind);
    ladrix::decodeFields(kStandardType4Low, bytes, &wind);
  } else {
    ladrix::decodeFields(kWindFactors, bytes, &wind);
    log("wind.topo_factor=", ladrix::Fixed{wind.topo_factor});
  }
  log("wind.antenna_load=", wind.antenna_load);
  log("wind.wind_load_factor=", ladrix::Fixed{wind.wind_load_factor});
  log("wind.dead_load_factor=", ladrix::Fixed{wind.dead_load_factor});
  log("wind.ice_load_factor=", ladrix::Fixed{wind.ice_load_factor});
  if (wind.exp_value > 2) wind.exp_value = 0;
  if (wind.exp_formula > 3) wind.exp_formula = 0;
  log("wind.exp_value=", wind.exp_value);
  log("wind.exp_formula=", wind.exp_formula);

  const bool later = (m_projectType == 0 && m_fileVersion > 303) || (m_projectType == 1 && m_fileVersion >= 105);
  const bool withGh = (m_projectType == 0 && m_fileVersion > 600) || (m_projectType == 1 && m_fileVersion >= 210);
  if (later) {
    ladrix::decodeFields(kWindLater, bytes, &wind);
    log("wind.tempr=", ladrix::Fixed{wind.tempr}, " wind.guyf=", ladrix::Fixed{wind.guyf}, " wind.conv=",
        ladrix::Fixed{wind.conv}, " wind.riskf=", ladrix::Fixed{wind.riskf}, " wind.terrain=",
        wind.terrain, " wind.Xr=", wind.Xr);
    if (withGh) {
      ladrix::decodeFields(kWindGh, bytes, &wind);
      log("Gh calc for version=", m_fileVersion);
      log("wind.gh=", ladrix::Fixed{wind.gh}, " wind.ghflag=", wind.ghflag);
    } else {
      log("Gh = 0 by default :");
    }
  } else {
    wind.guyf = 1.0f;
    wind.conv = 0.01f;
    wind.riskf = 1.0f;
  }
  keepEntry(m_windLoading, lc, wind);
  return 0;
}

int32_t CLadrix::WindLoadingAt(int32_t lc, g_structures::WindLoading& rec) { return entryAt(m_windLoading, lc, rec); }

// --- supporting building ---

int32_t CLadrix::WriteSupportingBuilding(int32_t lc, float height, float width, float length, float orient,
                                         float fifth, float sixth) {
  const int32_t check = checkWriterLoadCase("WriteSupportingBuilding", lc);
  if (check < 0) return check;
  log("height = ", ladrix::Fixed{height});
  log("width = ", ladrix::Fixed{width});
  log("length = ", ladrix::Fixed{length});
  log("orient = ", ladrix::Fixed{orient});
  const float values[6] = {height, width, length, orient, fifth, sixth};
  return writeLastBlock("WriteSupportingBuilding", kSupportingBuilding, values, sizeof values);
}

int32_t CLadrix::ReadSupportingBuilding(int32_t lc, float& height, float& width, float& length, float& orient,
                                        float& fifth, float& sixth) {
  float values[6];
  const int32_t code = readBlock("ReadSupportingBuilding", lc, kSupportingBuilding, values, sizeof values);
  if (code < 0) return code;
  height = values[0];
  width = values[1];
  length = values[2];
  orient = values[3];
  fifth = values[4];
  sixth = values[5];
  return 0;
}

// --- print suppression ---

int32_t CLadrix::WriteSuppressPrinting(int32_t lc, int32_t f1, int32_t f2, int32_t f3, int32_t f4, int32_t f5,
                                       int32_t f6, int32_t f7, int32_t f8) {
  const int32_t check = checkWriterLoadCase("WriteSuppressPrinting", lc);
  if (check < 0) return check;
  const int32_t flags[8] = {f1, f2, f3, f4, f5, f6, f7, f8};
  return writeLastBlock("WriteSuppressPrinting", kLoadingFlags, flags, sizeof flags);
}

int32_t CLadrix::writeAnalysisFlags(const char* operation, int32_t lc, int32_t offset, const int32_t (&flags)[8]) {
  log(std::string("Start - ") + operation);
  const int32_t check = checkWriterLoadCase(operation, lc);
  if (check < 0) return check;
  const int32_t code = guarded(operation, [&] {
    const int32_t block = lastLoadCaseBlock();
    if (block == 0) return -1;
    int32_t record = m_file.get<int32_t>(block + 5, kAnalysisFlagsRecord % ladrix::kRecordSize);
    if (record > 0) {
      m_file.checkedRecord(record);
    } else {
      // A load case written by an older library: its record is taken now.
      record = Get_NextAvilable_RecInPLM();
      m_file.put<int32_t>(block + 5, kAnalysisFlagsRecord % ladrix::kRecordSize, record);
      Set_NextAvilable_RecInPLM(record + 1);
    }
    m_file.write(record, offset, flags, sizeof flags);
    return 0;
  });
  if (code == 0) log(std::string("End - ") + operation);
  return code;
}

int32_t CLadrix::WriteMastSuppressPrinting(int32_t lc, int32_t f1, int32_t f2, int32_t f3, int32_t f4, int32_t f5,
                                           int32_t f6, int32_t f7, int32_t f8) {
  return writeAnalysisFlags("WriteMastSuppressPrinting", lc, kMastFlags, {f1, f2, f3, f4, f5, f6, f7, f8});
}

int32_t CLadrix::WriteTorvaleSuppressPrinting(int32_t lc, int32_t f1, int32_t f2, int32_t f3, int32_t f4,
                                              int32_t f5, int32_t f6, int32_t f7, int32_t f8) {
  return writeAnalysisFlags("WriteTorvaleSuppressPrinting", lc, kTorvaleFlags, {f1, f2, f3, f4, f5, f6, f7, f8});
}

int32_t CLadrix::ReadSuppressPrinting(int32_t lc) {
  g_structures::SuppressPrinting rec{};
  const int32_t code = readBlock("ReadSuppressPrinting", lc, kLoadingFlags, rec.flags, sizeof rec.flags);
  if (code == 0) keepEntry(m_suppressPrinting, lc, rec);
  return code;
}

int32_t CLadrix::readAnalysisFlags(const char* operation, int32_t lc, int32_t offset,
                                   LoadCaseEntries<g_structures::SuppressPrinting>& entries) {
  int32_t record = 0;
  const int32_t code = readBlock(operation, lc, kAnalysisFlagsRecord, &record, sizeof record);
  if (code < 0) return code;
  g_structures::SuppressPrinting rec{};
  std::memcpy(rec.flags, kAnalysisFlagsDefault, sizeof rec.flags);
  // A load case without a suppress-printing record keeps the flags a new load case starts with.
  if (record > 0) {
    const int32_t read = guarded(operation, [&] {
      m_file.read(m_file.checkedRecord(record), offset, rec.flags, sizeof rec.flags);
      return 0;
    });
    if (read < 0) return read;
  }
  keepEntry(entries, lc, rec);
  return 0;
}

int32_t CLadrix::ReadMastSuppressPrinting(int32_t lc) {
  return readAnalysisFlags("ReadMastSuppressPrinting", lc, kMastFlags, m_mastSuppressPrinting);
}

int32_t CLadrix::ReadTorvaleSuppressPrinting(int32_t lc) {
  return readAnalysisFlags("ReadTorvaleSuppressPrinting", lc, kTorvaleFlags, m_torvaleSuppressPrinting);
}

int32_t CLadrix::SuppressPrintingAt(int32_t lc, g_structures::SuppressPrinting& rec) {
  return entryAt(m_suppressPrinting, lc, rec);
}

int32_t CLadrix::MastSuppressPrintingAt(int32_t lc, g_structures::SuppressPrinting& rec) {
  return entryAt(m_mastSuppressPrinting, lc, rec);
}

int32_t CLadrix::TorvaleSuppressPrintingAt(int32_t lc, g_structures::SuppressPrinting& rec) {
  return entryAt(m_torvaleSuppressPrinting, lc, rec);
}

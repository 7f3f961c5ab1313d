// Single project values at fixed places of records 1, 2, 9, 13, 16 and 17.

#include <cmath>
#include <cstring>

#include "table_pattern.h"

namespace {

// File bytes of the values (record - 1) * 80 + offset.
constexpr int64_t kSuppressPatLoad = 132, kElevationAtBase = 134, kImportFactor = 138, kSupportCode = 159;
constexpr int64_t kUnits = 156, kTowerLocationCode = 128, kTowerLocationFourth = 146;
constexpr int64_t kOtherMountingFormat = 656, kNewOption = 659, kTowerNumOfLegs = 676, kTrueTowerAzim = 680;
constexpr int64_t kDAWindLoadFlag = 684, kDesignTemp = 696, kGuyTensBRVflag = 700, kProjType = 702;
constexpr int64_t kFileVersion = 704, kInspecReportTblPrint = 992, kZs = 1232, kTopoParam222H = 1236;
constexpr int64_t kFWMeasureFlag = 1268, kBalanceTensionFlag = 1272, kConsiderKaFlag = 1276, kAusParameters = 1280;

#pragma pack(push, 1)
struct TopoParam222H {
  int32_t windDirection;
  int32_t method;
  float l, x;
};
struct AusParameters {
  int32_t region;
  float terrain, azimuth, importanceFactor, capacityFactor, mlee;
};
struct TowerLocationBytes {
  char code[2];
  float first, second, third;
};
#pragma pack(pop)
static_assert(sizeof(TopoParam222H) == 16 && sizeof(AusParameters) == 24 && sizeof(TowerLocationBytes) == 14);

}  // namespace

template <class T> int32_t CLadrix::writeValue(const char* operation, int64_t byte, const T& value) {
  return guarded(operation, [&] {
    m_file.writeBytes(byte, &value, sizeof value);
    return 0;
  });
}

template <class T> int32_t CLadrix::readValue(const char* operation, int64_t byte, T& value) {
  return guarded(operation, [&] {
    m_file.readBytes(byte, &value, sizeof value);
    return 0;
  });
}

bool CLadrix::refusedByConstruction(const char* operation) {
  if (m_constructorCode >= 0) return false;
  log(std::string("Return - ") + operation + " -100");
  return true;
}

int32_t CLadrix::WriteProjectTitle(const char* title) {
  if (refusedByConstruction("WriteProjectTitle")) return -100;
  char record[ladrix::kRecordSize];
  std::memset(record, ' ', sizeof record);
  const size_t length = title ? strnlen(title, sizeof record) : 0;
  if (length) std::memcpy(record, title, length);
  if (length < sizeof record) record[length] = '\0';
  return writeValue("WriteProjectTitle", 0, record);
}

int32_t CLadrix::ReadProjectTitle(char* title) {
  char record[80] = {};
  const int32_t code = guarded("ReadProjectTitle", [&] {
    m_file.readBytes(0, record, 79);
    return 0;
  });
  std::memcpy(title, record, std::strlen(record) + 1);
  return code;
}

int32_t CLadrix::ReadUnits(g_structures::Units& units) {
  char letter = 0;
  const int32_t code = readValue("ReadUnits", kUnits, letter);
  if (code == 0) units = {letter == 'M' ? 'M' : 'I', '\0'};
  return code;
}

int32_t CLadrix::WriteSuppressPatLoadFlag(int16_t flag) {
  if (refusedByConstruction("WriteSuppressPatLoadFlag")) return -100;
  return writeValue("WriteSuppressPatLoadFlag", kSuppressPatLoad, flag);
}

int16_t CLadrix::ReadSuppressPatLoadFlag(g_structures::SuppressPatLoad& flag) {
  return static_cast<int16_t>(readValue("ReadSuppressPatLoadFlag", kSuppressPatLoad, flag.flag));
}

int32_t CLadrix::WriteSupportedOn(char code, float elevationAtBase) {
  if (refusedByConstruction("WriteSupportedOn")) return -100;
  const int32_t result = writeValue("WriteSupportedOn", kElevationAtBase, elevationAtBase);
  return result < 0 ? result : writeValue("WriteSupportedOn", kSupportCode, code);
}

int32_t CLadrix::ReadSupportedOn(g_structures::SupportedOn& supportedOn) {
  const int32_t code = readValue("ReadSupportedOn", kElevationAtBase, supportedOn.elevationAtBase);
  return code < 0 ? code : readValue("ReadSupportedOn", kSupportCode, supportedOn.supportCode);
}

int32_t CLadrix::WriteImportFactor(float factor) { return writeValue("WriteImportFactor", kImportFactor, factor); }
int32_t CLadrix::ReadImportFactor(float& factor) { return readValue("ReadImportFactor", kImportFactor, factor); }

int32_t CLadrix::WriteTowerLocation(const char* code, float v1, float v2, float v3, float v4) {
  if (refusedByConstruction("WriteTowerLocation")) return -100;
  using ladrix::Limit;
  if (const int32_t refusal = refusalByChecks(
          "TOWER LOCATION", {{2, Limit::Real, v1}, {3, Limit::Real, v2}, {4, Limit::Real, v3}, {5, Limit::Real, v4}}))
    return refusal;
  TowerLocationBytes bytes{{}, v1, v2, v3};
  if (code) std::memcpy(bytes.code, code, strnlen(code, sizeof bytes.code));
  const auto fourth = static_cast<int16_t>(std::floor(static_cast<double>(v4) * 100));
  const int32_t result = writeValue("WriteTowerLocation", kTowerLocationCode, bytes);
  return result < 0 ? result : writeValue("WriteTowerLocation", kTowerLocationFourth, fourth);
}

int32_t CLadrix::ReadTowerLocation(g_structures::TowerLocation& location) {
  TowerLocationBytes bytes{};
  int16_t fourth = 0;
  int32_t code = readValue("ReadTowerLocation", kTowerLocationCode, bytes);
  if (code == 0) code = readValue("ReadTowerLocation", kTowerLocationFourth, fourth);
  if (code < 0) return code;
  location.first = bytes.first;
  location.second = bytes.second;
  location.third = bytes.third;
  location.fourth = static_cast<float>(fourth * 0.01);
  std::memcpy(location.code, bytes.code, sizeof location.code);
  return 0;
}

int32_t CLadrix::WriteOtherMountingFormat(int16_t format) {
  return writeValue("WriteOtherMountingFormat", kOtherMountingFormat, format);
}

int32_t CLadrix::ReadOtherMountingFormat(int16_t& format) {
  return guarded("ReadOtherMountingFormat", [&] {
    const bool older = (m_projectType == 0 && m_fileVersion < 302) || (m_projectType == 1 && m_fileVersion < 102);
    // Files from before the format code have it from their standard, unless the second chain exists.
    if (m_file.get<int32_t>(9, 8) == 0 && older) {
      format = m_standard == 2 || m_standard == 7 ? 1 : 0;
      return 0;
    }
    m_file.readBytes(kOtherMountingFormat, &format, sizeof format);
    return 0;
  });
}

int32_t CLadrix::ReadNewOption(int16_t& option) { return readValue("ReadNewOption", kNewOption, option); }

int32_t CLadrix::WriteTowerNumOfLegs(int32_t legs) { return writeValue("WriteTowerNumOfLegs", kTowerNumOfLegs, legs); }
int32_t CLadrix::ReadTowerNumOfLegs(int32_t& legs) { return readValue("ReadTowerNumOfLegs", kTowerNumOfLegs, legs); }
int32_t CLadrix::WriteTrueTowerAzim(float a) { return writeValue("WriteTrueTowerAzim", kTrueTowerAzim, a); }
int32_t CLadrix::ReadTrueTowerAzim(float& a) { return readValue("ReadTrueTowerAzim", kTrueTowerAzim, a); }
int32_t CLadrix::WriteDAWindLoadFlag(int32_t f) { return writeValue("WriteDAWindLoadFlag", kDAWindLoadFlag, f); }
int32_t CLadrix::ReadDAWindLoadFlag(int32_t& f) { return readValue("ReadDAWindLoadFlag", kDAWindLoadFlag, f); }
int32_t CLadrix::WriteDesignTemp(float t) { return writeValue("WriteDesignTemp", kDesignTemp, t); }
int32_t CLadrix::ReadDesignTemp(float& t) { return readValue("ReadDesignTemp", kDesignTemp, t); }
int32_t CLadrix::WriteGuyTensBRVflag(int16_t f) { return writeValue("WriteGuyTensBRVflag", kGuyTensBRVflag, f); }
int32_t CLadrix::ReadGuyTensBRVflag(int16_t& f) { return readValue("ReadGuyTensBRVflag", kGuyTensBRVflag, f); }

int32_t CLadrix::WriteProjType(int16_t type) {
  m_projectType = type;
  return writeValue("WriteProjType", kProjType, type);
}
int32_t CLadrix::ReadProjType(int16_t& type) { return readValue("ReadProjType", kProjType, type); }

int32_t CLadrix::WriteFileVersion(int32_t version) {
  if (refusedByConstruction("WriteFileVersion")) return -100;
  m_fileVersion = version;
  return writeValue("WriteFileVersion", kFileVersion, version);
}
int32_t CLadrix::ReadFileVersion(int32_t& version) { return readValue("ReadFileVersion", kFileVersion, version); }

int32_t CLadrix::WriteInspecReportTblPrint(int16_t p1, int16_t p2, int16_t p3, int16_t p4, int16_t p5) {
  const int16_t flags[5] = {p1, p2, p3, p4, p5};
  return writeValue("WriteInspecReportTblPrint", kInspecReportTblPrint, flags);
}

int32_t CLadrix::ReadInspecReportTblPrint(int16_t& p1, int16_t& p2, int16_t& p3, int16_t& p4, int16_t& p5) {
  int16_t flags[5] = {};
  const int32_t code = readValue("ReadInspecReportTblPrint", kInspecReportTblPrint, flags);
  if (code == 0) {
    p1 = flags[0];
    p2 = flags[1];
    p3 = flags[2];
    p4 = flags[3];
    p5 = flags[4];
  }
  return code;
}

int32_t CLadrix::WriteZs(float zs) { return writeValue("WriteZs", kZs, zs); }
int32_t CLadrix::ReadZs(float& zs) { return readValue("ReadZs", kZs, zs); }

int32_t CLadrix::WriteTopoParam222H(int32_t method, float l, float x, int32_t windDirection) {
  return writeValue("WriteTopoParam222H", kTopoParam222H, TopoParam222H{windDirection, method, l, x});
}

int32_t CLadrix::ReadTopoParam222H(int32_t& method, float& l, float& x, int32_t& windDirection) {
  TopoParam222H values{};
  const int32_t code = readValue("ReadTopoParam222H", kTopoParam222H, values);
  if (code < 0) return code;
  windDirection = values.windDirection == 0 || values.windDirection == 1 ? values.windDirection : 1;
  method = values.method >= 1 && values.method <= 3 ? values.method : 1;
  l = values.l;
  x = values.x;
  return 0;
}

int32_t CLadrix::WriteFWMeasureFlag(int32_t f) { return writeValue("WriteFWMeasureFlag", kFWMeasureFlag, f); }
int32_t CLadrix::WriteBalanceTensionFlag(int32_t f) {
  return writeValue("WriteBalanceTensionFlag", kBalanceTensionFlag, f);
}
int32_t CLadrix::WriteConsiderKaFlag(int32_t f) { return writeValue("WriteConsiderKaFlag", kConsiderKaFlag, f); }

int32_t CLadrix::ReadFWMeasureFlag(int32_t& flag) {
  // Files from before the flag read as without it.
  if ((m_projectType == 1 && m_fileVersion < 200) || (m_projectType == 0 && m_fileVersion < 530)) {
    flag = 0;
    return 0;
  }
  return readValue("ReadFWMeasureFlag", kFWMeasureFlag, flag);
}

int32_t CLadrix::ReadBalanceTensionFlag(int32_t& flag) {
  const int32_t code = readValue("ReadBalanceTensionFlag", kBalanceTensionFlag, flag);
  if (code == 0 && m_projectType == 1 && m_fileVersion < 200) flag = 0;
  return code;
}

int32_t CLadrix::ReadConsiderKaFlag(int32_t& flag) {
  const int32_t code = readValue("ReadConsiderKaFlag", kConsiderKaFlag, flag);
  if (code == 0 && m_projectType == 0 && m_fileVersion < 509) flag = 1;
  return code;
}

int32_t CLadrix::WriteAusParameters(int32_t region, float terrain, float azimuth, float importanceFactor,
                                    float capacityFactor, float mlee) {
  return writeValue("WriteAusParameters", kAusParameters,
                    AusParameters{region, terrain, azimuth, importanceFactor, capacityFactor, mlee});
}

int32_t CLadrix::ReadAusParameters(int32_t& region, float& terrain, float& azimuth, float& importanceFactor,
                                   float& capacityFactor, float& mlee) {
  AusParameters p{};
  const int32_t code = readValue("ReadAusParameters", kAusParameters, p);
  if (code == 0) {
    region = p.region;
    terrain = p.terrain;
    azimuth = p.azimuth;
    importanceFactor = p.importanceFactor;
    capacityFactor = p.capacityFactor;
    mlee = p.mlee;
  }
  return code;
}

// The row tables of a load case: extra loads, factors, member and support tables, restraints.

#include <array>
#include <cstring>
#include <string>

#include "tables/load_case_lists.h"

using ladrix::Field;
using ladrix::FieldType;
using ladrix::Limit;
using ladrix::TableSpec;

namespace {

constexpr TableSpec kConcLoads{.title = "EXTRA LOADING", .slot = {1, 0}, .perLoadCase = true, .slotValues = true};
constexpr TableSpec kDistLoads{.title = "EXTRA LOADING", .slot = {1, 16}, .perLoadCase = true, .slotValues = true};
constexpr TableSpec kSpecialFactors{.title = "SPECIAL FACTORS", .slot = {5, 0}, .perLoadCase = true};
constexpr TableSpec kExposureFactors{.title = "EXPOSURE FACTORS", .slot = {2, 24}, .perLoadCase = true};
constexpr TableSpec kExposureFactorsG{.title = "EXPOSURE FACTORS", .slot = {2, 32}, .perLoadCase = true};
// Outside the G standards the G-layout rows join the exposure factors, whose slot then keeps values.
constexpr TableSpec kExposureFactorsGJoined{
    .title = "EXPOSURE FACTORS", .slot = {2, 24}, .perLoadCase = true, .slotValues = true};
constexpr TableSpec kMemberTempChanges{.title = "MEMBER TEMPERATURE CHANGE", .slot = {5, 32}, .perLoadCase = true};
constexpr TableSpec kMemberFits{.title = "MEMBER FIT", .slot = {5, 40}, .perLoadCase = true};
constexpr TableSpec kSupportConds{.title = "SUPPORT CONDITIONS", .slot = {5, 8}, .perLoadCase = true};
constexpr TableSpec kSupportMovements{.title = "SUPPORT MOVEMENT", .slot = {5, 24}, .perLoadCase = true};
constexpr TableSpec kSprings{.title = "SPRING CHARACTERISTICS", .slot = {5, 16}, .perLoadCase = true};
constexpr TableSpec kInitialDisplacements{.title = nullptr, .slot = {5, 52}, .perLoadCase = true};
constexpr TableSpec kMastRestraints{.title = nullptr, .slot = {5, 60}, .perLoadCase = true};
constexpr TableSpec kGuyDispRestraints{.title = nullptr, .slot = {5, 68}, .perLoadCase = true};

// n floats from the payload's first byte into the record's.
template <size_t N> constexpr std::array<Field, N> floatRun() {
  std::array<Field, N> fields{};
  for (size_t i = 0; i < N; ++i)
    fields[i] = {static_cast<int16_t>(4 * i), static_cast<int16_t>(4 * i), FieldType::Float};
  return fields;
}
constexpr auto kValues4 = floatRun<4>();
constexpr auto kValues6 = floatRun<6>();
constexpr auto kValues7 = floatRun<7>();
constexpr auto kValues8 = floatRun<8>();
constexpr auto kValues11 = floatRun<11>();
constexpr size_t kHalfRow = sizeof(float) * 8;  // a distributed row's second element follows its first

constexpr Field kMemberFields[] = {{0, 16, FieldType::Text, 2},
                                   {2, 0, FieldType::Float},
                                   {6, 4, FieldType::Float},
                                   {10, 8, FieldType::Float},
                                   {14, 12, FieldType::Float}};
constexpr Field kSupportCondFields[] = {
    {0, 0, FieldType::Float}, {4, 4, FieldType::Byte}, {5, 6, FieldType::Byte}, {6, 8, FieldType::Byte}};
constexpr Field kGuyDispFields[] = {{0, 0, FieldType::Float},  {4, 4, FieldType::Int32},  {8, 8, FieldType::Int32},
                                    {12, 12, FieldType::Int32}, {16, 16, FieldType::Int32}, {20, 20, FieldType::Int32},
                                    {24, 24, FieldType::Int32}};

g_structures::Member memberRow(const char* member, float v1, float v2, float v3, float v4) {
  g_structures::Member rec{{v1, v2, v3, v4}, {}, {}};
  if (member) std::memcpy(rec.member, member, strnlen(member, 2));
  return rec;
}

}  // namespace

// --- writers ---

int32_t CLadrix::WriteConcLoads(float v1, float v2, float v3, float v4, float v5, float v6, float v7, float v8) {
  const g_structures::ExtraLoading rec{{v1, v2, v3, v4, v5, v6, v7, v8}, {}};
  return appendFields(kConcLoads, kValues8, rec, v1, v1,
                      {{2, Limit::Real, v1}, {3, Limit::Real, v2}, {4, Limit::Real, v3}, {5, Limit::Real, v4},
                       {6, Limit::Real, v5}, {7, Limit::Real, v6}, {8, Limit::Real, v7}, {9, Limit::Real, v8}});
}

int32_t CLadrix::WriteDistLoads(float v1, float v2, float v3, float v4, float v5, float v6, float v7, float v8,
                                float v9, float v10, float v11, float v12, float v13, float v14, float v15,
                                float v16) {
  log("Start - WriteDistLoads");
  if (refusedByConstruction("WriteDistLoads")) return -100;
  // Both halves are checked against the same columns; a refused half writes nothing.
  if (const int32_t refusal = refusalByChecks(
          kDistLoads.title, {{2, Limit::Real, v1}, {3, Limit::Real, v2}, {4, Limit::Real, v3}, {5, Limit::Real, v4},
                             {6, Limit::Real, v5}, {7, Limit::Real, v6}, {8, Limit::Real, v7}, {9, Limit::Real, v8}}))
    return refusal;
  if (const int32_t refusal = refusalByChecks(
          kDistLoads.title, {{2, Limit::Real, v9}, {3, Limit::Real, v10}, {4, Limit::Real, v11},
                             {5, Limit::Real, v12}, {6, Limit::Real, v13}, {7, Limit::Real, v14},
                             {8, Limit::Real, v15}, {9, Limit::Real, v16}}))
    return refusal;
  const float values[16] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16};
  return appendRow(kDistLoads, values, sizeof values, v1, v1);
}

int32_t CLadrix::WriteSpecialFactor(int32_t lc, float v1, float v2, float v3, float v4, float v5, float v6, float v7,
                                    float v8) {
  const ladrix::Checks checks = {{1, Limit::Real, v1}, {2, Limit::Real, v2}, {3, Limit::Real, v3},
                                 {4, Limit::Real, v4}, {5, Limit::Real, v5}, {6, Limit::Real, v6},
                                 {7, Limit::Real, v7}, {8, Limit::Real, v8}};
  const int32_t check = checkWriterLoadCase("WriteSpecialFactor", lc);
  if (check == -100) return check;
  if (check < 0) {
    // The range check answers before the load case is refused.
    const int32_t refusal = refusalByChecks(kSpecialFactors.title, checks);
    return refusal ? refusal : -1;
  }
  const g_structures::SpecialFactor rec{{v1, v2, v3, v4, v5, v6, v7, v8}, {}};
  return appendFields(kSpecialFactors, kValues8, rec, 0, 0, checks);
}

int32_t CLadrix::WriteExposureFactor(float v1, float v2, float v3, float v4, float v5, float v6, float v7, float v8,
                                     float v9, float v10, float v11) {
  const g_structures::ExposureFactor rec{{v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11}, {}};
  return appendFields(kExposureFactors, kValues11, rec, 0, 0, {{1, Limit::Real, v1}, {2, Limit::Real, v2}});
}

int32_t CLadrix::WriteExposureFactorG(float v1, float v2, float v3, float v4, float v5, float v6) {
  const g_structures::ExposureFactorG rec{{v1, v2, v3, v4, v5, v6}, {}};
  return appendFields(isGStandard(m_standard) ? kExposureFactorsG : kExposureFactorsGJoined, kValues6, rec, v1, v2,
                      {{1, Limit::Real, v1}, {2, Limit::Real, v2}});
}

int32_t CLadrix::WriteMemberTempChange(const char* member, float v1, float v2, float v3, float v4) {
  return appendFields(kMemberTempChanges, kMemberFields, memberRow(member, v1, v2, v3, v4), 0, 0,
                      {{2, Limit::Real, v1}, {3, Limit::Real, v2}, {4, Limit::Real, v3}, {5, Limit::Real, v4}});
}

int32_t CLadrix::WriteMemberFit(const char* member, float v1, float v2, float v3, float v4) {
  return appendFields(kMemberFits, kMemberFields, memberRow(member, v1, v2, v3, v4), 0, 0,
                      {{2, Limit::Real, v1}, {3, Limit::Real, v2}, {4, Limit::Real, v3}, {5, Limit::Real, v4}});
}

int32_t CLadrix::WriteSupportCond(float value, char code1, char code2, char code3) {
  const g_structures::SupportCond rec{value, {code1, 0}, {code2, 0}, {code3, 0}, {}};
  return appendFields(kSupportConds, kSupportCondFields, rec, 0, 0, {{1, Limit::Real, value}});
}

int32_t CLadrix::WriteSupportMove(float v1, float v2, float v3, float v4) {
  const g_structures::SupportMove rec{{v1, v2, v3, v4}, {}};
  return appendFields(kSupportMovements, kValues4, rec, 0, 0,
                      {{1, Limit::Real, v1}, {2, Limit::Real, v2}, {3, Limit::Real, v3}, {4, Limit::Real, v4}});
}

int32_t CLadrix::WriteSpringCharacteristics(float v1, float v2, float v3, float v4, float v5, float v6, float v7) {
  const g_structures::Spring rec{{v1, v2, v3, v4, v5, v6, v7}, {}};
  return appendFields(kSprings, kValues7, rec, 0, 0,
                      {{1, Limit::Real, v1}, {2, Limit::Real, v2}, {3, Limit::Real, v3}, {4, Limit::Real, v4},
                       {5, Limit::Real, v5}, {6, Limit::Real, v6}, {7, Limit::Real, v7}});
}

int32_t CLadrix::WriteInitialDisplacement(int32_t lc, float v1, float v2, float v3, float v4, float v5, float v6,
                                          float v7) {
  const int32_t check = checkWriterLoadCase("WriteInitialDisplacement", lc);
  if (check < 0) return check;
  const g_structures::InitDispMastRestr rec{{v1, v2, v3, v4, v5, v6, v7}, {}};
  return appendFields(kInitialDisplacements, kValues7, rec);
}

int32_t CLadrix::WriteMastRestraintsAtSupport(int32_t lc, float v1, float v2, float v3, float v4, float v5, float v6,
                                              float v7) {
  const int32_t check = checkWriterLoadCase("WriteMastRestraintsAtSupport", lc);
  if (check < 0) return check;
  const g_structures::InitDispMastRestr rec{{v1, v2, v3, v4, v5, v6, v7}, {}};
  return appendFields(kMastRestraints, kValues7, rec);
}

int32_t CLadrix::WriteGuyDispRestraints(int32_t lc, float value, int32_t i1, int32_t i2, int32_t i3, int32_t i4,
                                        int32_t i5, int32_t i6) {
  log("GuyDispRestraints_Write= ", ladrix::Fixed{value});
  const int32_t check = checkWriterLoadCase("WriteGuyDispRestraints", lc);
  if (check < 0) return check;
  // This table goes to the load case named, not to the last started one.
  TableSpec spec = kGuyDispRestraints;
  spec.perLoadCase = false;
  const int32_t block = guarded("WriteGuyDispRestraints", [&] { return Get_LoadCondition_Ptr(lc); });
  if (block <= 0) return -1;
  spec.slot.record += block;
  const g_structures::GuyDispRestraints rec{value, {i1, i2, i3, i4, i5, i6}, {}};
  return appendFields(spec, kGuyDispFields, rec);
}

// --- readers ---

int32_t CLadrix::ReadExtraLoadingC(int32_t lc) { return readLoadCaseRows(kConcLoads, kValues8, m_extraLoadingC, lc); }

int32_t CLadrix::ReadExtraLoadingD(int32_t lc) {
  if (const int32_t check = CheckLC(lc); check < 0) return check;
  std::vector<g_structures::ExtraLoading> rows;
  const int32_t code = walkSlot(kDistLoads, lc, [&](const char* payload, const g_structures::Comment& comment) {
    for (size_t half = 0; half < 2; ++half) {
      g_structures::ExtraLoading rec{};
      ladrix::decodeFields(kValues8, payload + half * kHalfRow, &rec);
      rec.comment = comment;
      rows.push_back(rec);
    }
  });
  keepLoadCaseList(m_extraLoadingD, lc, std::move(rows));
  return code;
}

int32_t CLadrix::ReadSpecialFactor(int32_t lc) {
  return readLoadCaseRows(kSpecialFactors, kValues8, m_specialFactors, lc);
}

bool CLadrix::olderExposureFile() const {
  return (m_projectType == 0 && m_fileVersion < 520) || (m_projectType == 1 && m_fileVersion < 200);
}

int32_t CLadrix::ReadExposureFactor(int32_t lc) {
  const int32_t check = CheckLC(lc);
  if (check < 0) return check;
  log("lc =", lc);
  // The wind entry of the load case tells how older files kept their iced exposure factors.
  g_structures::WindLoading wind{};
  const bool hasWind = entryAt(m_windLoading, lc, wind) == 0;
  if (hasWind) log("exp =", wind.exp_type);
  const bool older = olderExposureFile();
  const bool gStandard = isGStandard(m_standard);

  std::vector<g_structures::ExposureFactor> rows;
  std::vector<g_structures::ExposureFactorG> iced;
  const int32_t code = walkTable(kExposureFactors, lc, [&](const char* payload, const g_structures::Comment& comment) {
    g_structures::ExposureFactor rec{};
    ladrix::decodeFields(kValues11, payload, &rec);
    rec.comment = comment;
    if (hasWind && older && gStandard && wind.exp_type == 3) {
      log("ReadExposureFactor ICED ");
      wind.exp_value = 2;
      wind.exp_formula = 3;
      keepEntry(m_windLoading, lc, wind);
      log("exp_formula1= 3");
      log("exp_formula2= 3");
      g_structures::ExposureFactorG g{};
      std::memcpy(g.values, rec.values, sizeof g.values);
      g.comment = comment;
      iced.push_back(g);
    }
    log("exp_param= ", ladrix::Fixed{rec.values[0]}, " ", ladrix::Fixed{rec.values[1]});
    rows.push_back(rec);
  });
  keepLoadCaseList(m_exposureFactors, lc, std::move(rows));
  if (older) {
    log("push Ice Exp to ExpFactorG_lists ");
    keepLoadCaseList(m_exposureFactorsG, lc, std::move(iced));
    log(" ExposureFactorGSize(lc) = ", m_exposureFactorsG[static_cast<size_t>(lc - 1)].size());
  }
  if (hasWind && gStandard && wind.exp_type == 4) {
    wind.exp_type = 3;
    keepEntry(m_windLoading, lc, wind);
  }
  return code;
}

int32_t CLadrix::ReadExposureFactorG(int32_t lc) {
  log("ReadExposureFactorG version = ", m_fileVersion);
  log("ReadExposureFactorG standard = ", m_standard);
  if (olderExposureFile() || !isGStandard(m_standard)) {
    log("Don't need to create Exp ICE table ");
    return 0;
  }
  log("ReadExposureFactorG Start Read");
  return readLoadCaseRows(kExposureFactorsG, kValues6, m_exposureFactorsG, lc);
}

int32_t CLadrix::readMemberRows(const TableSpec& spec, ladrix::LoadCaseRows<g_structures::Member>& lists,
                                int32_t lc) {
  // The record's member code is the two stored characters and a blank.
  return readLoadCaseRows(spec, kMemberFields, lists, lc, [](g_structures::Member& r) { r.member[2] = ' '; });
}

int32_t CLadrix::ReadMemberTempChange(int32_t lc) { return readMemberRows(kMemberTempChanges, m_memberTempChanges, lc); }

int32_t CLadrix::ReadMemberFit(int32_t lc) { return readMemberRows(kMemberFits, m_memberFits, lc); }

int32_t CLadrix::ReadSupportCond(int32_t lc) {
  return readLoadCaseRows(kSupportConds, kSupportCondFields, m_supportConds, lc,
                          [](g_structures::SupportCond& r) { r.code1[1] = r.code2[1] = r.code3[1] = ' '; });
}

int32_t CLadrix::ReadSupportMovement(int32_t lc) {
  return readLoadCaseRows(kSupportMovements, kValues4, m_supportMovements, lc);
}

int32_t CLadrix::ReadSpringCharacteristics(int32_t lc) { return readLoadCaseRows(kSprings, kValues7, m_springs, lc); }

int32_t CLadrix::ReadInitialDispInput(int32_t lc) {
  return readLoadCaseRows(kInitialDisplacements, kValues7, m_initialDisplacements, lc);
}

int32_t CLadrix::ReadMastRestraintsAtSupport(int32_t lc) {
  return readLoadCaseRows(kMastRestraints, kValues7, m_mastRestraints, lc);
}

int32_t CLadrix::ReadGuyDispRestraints(int32_t lc) {
  return readLoadCaseRows(kGuyDispRestraints, kGuyDispFields, m_guyDispRestraints, lc);
}

// --- Size and At ---

int32_t CLadrix::ExtraLoadingCSize(int32_t lc) { return loadCaseRowCount(m_extraLoadingC, lc); }
int32_t CLadrix::ExtraLoadingCAt(int32_t lc, int32_t i, g_structures::ExtraLoading& rec) {
  return loadCaseRowAt(m_extraLoadingC, lc, i, rec);
}
int32_t CLadrix::ExtraLoadingDSize(int32_t lc) { return loadCaseRowCount(m_extraLoadingD, lc); }
int32_t CLadrix::ExtraLoadingDAt(int32_t lc, int32_t i, g_structures::ExtraLoading& rec) {
  return loadCaseRowAt(m_extraLoadingD, lc, i, rec);
}
int32_t CLadrix::SpecialFactorSize(int32_t lc) { return loadCaseRowCount(m_specialFactors, lc); }
int32_t CLadrix::SpecialFactorAt(int32_t lc, int32_t i, g_structures::SpecialFactor& rec) {
  return loadCaseRowAt(m_specialFactors, lc, i, rec);
}
int32_t CLadrix::ExposureFactorSize(int32_t lc) {
  const int32_t size = loadCaseRowCount(m_exposureFactors, lc);
  log("ExpFactor_lists[lc - 1].size()= ", size);
  return size;
}
int32_t CLadrix::ExposureFactorAt(int32_t lc, int32_t i, g_structures::ExposureFactor& rec) {
  return loadCaseRowAt(m_exposureFactors, lc, i, rec);
}
int32_t CLadrix::ExposureFactorGSize(int32_t lc) {
  log("ExposureFactorGSize");
  const int32_t size = loadCaseRowCount(m_exposureFactorsG, lc);
  log("ExpFactorG_lists[lc - 1].size()= ", size);
  return size;
}
int32_t CLadrix::ExposureFactorGAt(int32_t lc, int32_t i, g_structures::ExposureFactorG& rec) {
  return loadCaseRowAt(m_exposureFactorsG, lc, i, rec);
}
int32_t CLadrix::MemberTempChangeSize(int32_t lc) { return loadCaseRowCount(m_memberTempChanges, lc); }
int32_t CLadrix::MemberTempChangeAt(int32_t lc, int32_t i, g_structures::Member& rec) {
  return loadCaseRowAt(m_memberTempChanges, lc, i, rec);
}
int32_t CLadrix::MemberFitSize(int32_t lc) { return loadCaseRowCount(m_memberFits, lc); }
int32_t CLadrix::MemberFitAt(int32_t lc, int32_t i, g_structures::Member& rec) {
  return loadCaseRowAt(m_memberFits, lc, i, rec);
}
int32_t CLadrix::SupportCondSize(int32_t lc) { return loadCaseRowCount(m_supportConds, lc); }
int32_t CLadrix::SupportCondAt(int32_t lc, int32_t i, g_structures::SupportCond& rec) {
  return loadCaseRowAt(m_supportConds, lc, i, rec);
}
int32_t CLadrix::SupportMovementSize(int32_t lc) { return loadCaseRowCount(m_supportMovements, lc); }
int32_t CLadrix::SupportMovementAt(int32_t lc, int32_t i, g_structures::SupportMove& rec) {
  return loadCaseRowAt(m_supportMovements, lc, i, rec);
}
int32_t CLadrix::SpringCharacteristicsSize(int32_t lc) { return loadCaseRowCount(m_springs, lc); }
int32_t CLadrix::SpringCharacteristicsAt(int32_t lc, int32_t i, g_structures::Spring& rec) {
  return loadCaseRowAt(m_springs, lc, i, rec);
}
int32_t CLadrix::InitialDispInputSize(int32_t lc) { return loadCaseRowCount(m_initialDisplacements, lc); }
int32_t CLadrix::InitialDispInputAt(int32_t lc, int32_t i, g_structures::InitDispMastRestr& rec) {
  return loadCaseRowAt(m_initialDisplacements, lc, i, rec);
}
int32_t CLadrix::MastRestraintsAtSupportSize(int32_t lc) { return loadCaseRowCount(m_mastRestraints, lc); }
int32_t CLadrix::MastRestraintsAtSupportAt(int32_t lc, int32_t i, g_structures::InitDispMastRestr& rec) {
  return loadCaseRowAt(m_mastRestraints, lc, i, rec);
}
int32_t CLadrix::GuyDispRestraintsSize(int32_t lc) { return loadCaseRowCount(m_guyDispRestraints, lc); }
int32_t CLadrix::GuyDispRestraintsAt(int32_t lc, int32_t i, g_structures::GuyDispRestraints& rec) {
  return loadCaseRowAt(m_guyDispRestraints, lc, i, rec);
}

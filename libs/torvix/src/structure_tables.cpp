// The structure tables: mast data, guy material, factored leg and face shear resistance and, in pole
// files, the pole geometry, assembly, sections, materials, flanges and flange gussets.

#include "table_engine.h"

using namespace torvix;

namespace {

// Chain slots of the pole tables (record 6) and the block of the pole geometry (record 8).
constexpr int64_t kPoleSectionsSlot = 400;
constexpr int64_t kPoleFlangesSlot = 408;
constexpr int64_t kFlangeGussetsSlot = 440;
constexpr int64_t kPoleMaterialsSlot = 464;
constexpr int64_t kPoleAssemblySlot = 472;
constexpr int32_t kPoleGeometryBlock = 624;

}  // namespace

int32_t CTorvix::ReadMastData() {
  return guarded(kSilent, "ReadMastData", [&] {
    m_mastData.clear();
    walkSlotChain(recordStart(kMastRecordWord), [&](const uint8_t* p) {
      m_mastData.push_back(valuesRow<MastData>(p, {1, 4, 3, 7, 11, 5, 6, 10, 8, 9}));
    });
    return 0;
  });
}

int32_t CTorvix::ReadGuyMaterial() {
  return guarded(kSilent, "ReadGuyMaterial", [&] {
    m_guyMaterial.clear();
    walkSlotChain(recordStart(kGuyRecordWord), [&](const uint8_t* p) {
      GuyData row = leadingBytes<GuyData>(p, 56);
      row.val2 = ConvertToTrueAzim(row.val2);
      row.val7 = ConvertToTrueAzim(row.val7);
      m_guyMaterial.push_back(row);
    });
    return 0;
  });
}

int32_t CTorvix::ReadLegFaceShearRes() {
  return guarded(kStructureTrace, "ReadLegFaceShearRes", [&] {
    m_legFaceShearRes.clear();
    const int64_t mast = recordStart(kMastRecordWord);
    trace("mstrec = ", mast / ladrix::kRecordSize + 1);
    trace("ptr = ", m_file.get<int32_t>(mast + 72), "=", m_file.get<int32_t>(mast + 76));
    walkSlotChain(mast + 72, [&](const uint8_t* p) {
      m_legFaceShearRes.push_back(leadingBytes<FactoredLegFaceShear>(p, 20));
    });
    return 0;
  });
}

int32_t CTorvix::ReadPoleGeometry() {
  return guarded(kStructureTrace, "ReadPoleGeometry", [&] {
    m_poleGeometry.clear();
    walkRun(0, {kPoleGeometryBlock, kPoleGeometryBlock + 4, true}, [&](const uint8_t* d) {
      const PoleGeometry row = rowFrom<PoleGeometry>(d, {{0, 19, 4}, {4, 47, 4}, {8, 23, 24}, {32, 0, 13}, {46, 13, 6}});
      trace("data.sectname ", row.sectname);
      trace("data.elev ", float{row.elev});
      m_poleGeometry.push_back(row);
    });
    return 0;
  });
}

int32_t CTorvix::ReadPoleAssembly() {
  return guarded(kStructureTrace, "ReadPoleAssembly", [&] {
    m_poleAssembly.clear();
    walkSlotChain(kPoleAssemblySlot, [&](const uint8_t* p) {
      PoleAssembly row = rowFrom<PoleAssembly>(p, {{0, 6, 8}, {8, 20, 8}, {20, 30, 4}, {24, 14, 6}, {31, 0, 6}});
      row.threads = valueAt<int16_t>(p, 28);
      trace("data.secname ", row.secname);
      trace("data.elvbase ", float{row.elvbase});
      m_poleAssembly.push_back(row);
    });
    return 0;
  });
}

int32_t CTorvix::ReadPoleSections() {
  return guarded(kStructureTrace, "ReadPoleSections", [&] {
    m_poleSections.clear();
    walkSlotChain(kPoleSectionsSlot,
                  [&](const uint8_t* p) { m_poleSections.push_back(rowFrom<PoleSection>(p, {{0, 6, 40}, {44, 0, 6}})); });
    return 0;
  });
}

// Types and properties come from the same material records, one row of each per record.
int32_t CTorvix::ReadPoleMaterialTypes() {
  return guarded(kStructureTrace, "ReadPoleMaterialTypes", [&] {
    m_poleMaterialTypes.clear();
    walkSlotChain(kPoleMaterialsSlot, [&](const uint8_t* p) {
      m_poleMaterialTypes.push_back(rowFrom<PoleMaterialType>(p, {{0, 0, 4}, {4, 16, 32}, {36, 4, 12}}));
    });
    return 0;
  });
}

int32_t CTorvix::ReadPoleMaterialProperties() {
  return guarded(kStructureTrace, "ReadPoleMaterialProperties", [&] {
    m_poleMaterialProperties.clear();
    walkSlotChain(kPoleMaterialsSlot, [&](const uint8_t* p) {
      m_poleMaterialProperties.push_back(rowFrom<PoleMaterialProperty>(p, {{0, 0, 4}, {4, 48, 20}}));
    });
    return 0;
  });
}

int32_t CTorvix::ReadPoleFlanges() {
  return guarded(kStructureTrace, "ReadPoleFlanges", [&] {
    m_poleFlanges.clear();
    walkSlotChain(kPoleFlangesSlot, [&](const uint8_t* p) {
      PoleFlange row = leadingBytes<PoleFlange>(p, 52);
      row.val10 = ConvertToTrueAzim(row.val10);
      m_poleFlanges.push_back(row);
    });
    return 0;
  });
}

int32_t CTorvix::ReadPoleFlangeGussets() {
  return guarded(kStructureTrace, "ReadPoleFlangeGussets", [&] {
    m_poleFlangeGussets.clear();
    trace("start ptr = ", m_file.get<int32_t>(kFlangeGussetsSlot));
    trace("end ptr = ", m_file.get<int32_t>(kFlangeGussetsSlot + 4));
    walkSlotChain(kFlangeGussetsSlot, [&](const uint8_t* p) {
      m_poleFlangeGussets.push_back(valuesRow<FlangeGusset>(p, {1, 4, 5, 2, 3, 6, 7, 8}));
    });
    return 0;
  });
}

int32_t CTorvix::MastDataSize() const { return rowCount(m_mastData); }
int32_t CTorvix::MastDataAt(int32_t i, MastData& row) const { return rowAt(m_mastData, i, row); }
int32_t CTorvix::GuyMaterialSize() const { return rowCount(m_guyMaterial); }
int32_t CTorvix::GuyMaterialAt(int32_t i, GuyData& row) const { return rowAt(m_guyMaterial, i, row); }
int32_t CTorvix::LegFaceShearResSize() const { return rowCount(m_legFaceShearRes); }
int32_t CTorvix::LegFaceShearResAt(int32_t i, FactoredLegFaceShear& row) const {
  return rowAt(m_legFaceShearRes, i, row);
}
int32_t CTorvix::PolegeometrySize() const { return rowCount(m_poleGeometry); }
int32_t CTorvix::PoleGeometryAt(int32_t i, PoleGeometry& row) const { return rowAt(m_poleGeometry, i, row); }
int32_t CTorvix::PoleAssemblySize() const { return rowCount(m_poleAssembly); }
int32_t CTorvix::PoleAssemblyAt(int32_t i, PoleAssembly& row) {
  const int32_t code = rowAt(m_poleAssembly, i, row);
  if (code == 0) {
    trace("PoleAssemblyAt: ", i);
    trace("m_struct.secname ", row.secname);
    trace("m_struct.elvbase ", float{row.elvbase});
    trace("m_struct.boltnum ", int32_t{row.boltnum});
    trace("m_struct.threads ", int32_t{row.threads});
  }
  return code;
}
int32_t CTorvix::PoleSectionsSize() const { return rowCount(m_poleSections); }
int32_t CTorvix::PoleSectionsAt(int32_t i, PoleSection& row) const { return rowAt(m_poleSections, i, row); }
int32_t CTorvix::PoleMaterialTypesSize() const { return rowCount(m_poleMaterialTypes); }
int32_t CTorvix::MaterialTypesAt(int32_t i, PoleMaterialType& row) const {
  return rowAt(m_poleMaterialTypes, i, row);
}
int32_t CTorvix::PoleMaterialPropertiesSize() const { return rowCount(m_poleMaterialProperties); }
int32_t CTorvix::PoleMaterialPropertiesAt(int32_t i, PoleMaterialProperty& row) const {
  return rowAt(m_poleMaterialProperties, i, row);
}
int32_t CTorvix::PoleFlangesSize() const { return rowCount(m_poleFlanges); }
int32_t CTorvix::PoleFlangesAt(int32_t i, PoleFlange& row) const { return rowAt(m_poleFlanges, i, row); }
int32_t CTorvix::PoleFlangeGussetsSize() const { return rowCount(m_poleFlangeGussets); }
int32_t CTorvix::PoleFlangeGussetsAt(int32_t i, FlangeGusset& row) const {
  return rowAt(m_poleFlangeGussets, i, row);
}

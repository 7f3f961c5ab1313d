#pragma once
// Reader of the guyed-mast and pole analysis output file (.TVQ). One object opens one file; the full
// read ReadReportTbls loads every table into row lists, and per table a Size operation gives the rows
// held and an At operation copies one into the caller's record. Every outcome is an integer code:
// 0 success, -1 a failed read or a row index out of range, -2 a load case outside 1 to the count.
// Nothing is thrown across this interface.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "torvix/g_structures.h"
#include "ladrix/output_file.h"
#include "ladrix/trace_log.h"

#define TORVIX_API __attribute__((visibility("default")))

namespace torvix {
struct TraceTexts;
struct Run;
class RecordClaims;
}  // namespace torvix

class TORVIX_API CTorvix {
public:
  template <class Row> using Rows = std::vector<Row>;
  template <class Row> using CaseRows = std::vector<Rows<Row>>;   // element k: the (k+1)-th case read
  template <class Row> using Tables = std::vector<Rows<Row>>;     // one table per torsion-resistor level
  template <class Row> using CaseTables = std::vector<Tables<Row>>;

  // progDir and units are accepted for the callers' sake and not used; forRead is only logged.
  CTorvix(const char* outFile, const char* progDir, const char* logDir, bool forRead, int16_t standard,
          char units, bool isMonopole);
  virtual ~CTorvix();
  CTorvix(const CTorvix&) = delete;
  CTorvix& operator=(const CTorvix&) = delete;

  // --- frame ---
  int32_t GetConstructorReturnCode() const { return m_ctorCode; }
  int32_t ReadReportTbls();
  int32_t ReadNumberOfLoadingC(int32_t& n);
  int32_t ReadLoadingTitle(int32_t lc, char* title);
  int32_t ReadNumberOfIterations(int32_t lc, int32_t& n);
  int32_t ReadTrueTowerAzim(float& azim);
  int32_t Get_LoadCondition_Ptr(int32_t lc);
  int32_t CheckLC(int32_t lc);
  float ConvertToTrueAzim(float azimuth);
  static float XYtoAzim(float a, float b, float c);
  bool isGuyElev(float elev);
  int32_t GetPtrToMaxFoundLoads();
  int32_t GetPtrToMaxForces();
  int32_t GetNumOfMaxForces();

  // --- structure tables ---
  int32_t ReadMastData();
  int32_t ReadGuyMaterial();
  int32_t ReadLegFaceShearRes();
  int32_t ReadPoleGeometry();
  int32_t ReadPoleAssembly();
  int32_t ReadPoleSections();
  int32_t ReadPoleMaterialTypes();
  int32_t ReadPoleMaterialProperties();
  int32_t ReadPoleFlanges();
  int32_t ReadPoleFlangeGussets();
  int32_t MastDataSize() const;
  int32_t MastDataAt(int32_t i, torvix::g_structures::MastData& row) const;
  int32_t GuyMaterialSize() const;
  int32_t GuyMaterialAt(int32_t i, torvix::g_structures::GuyData& row) const;
  int32_t LegFaceShearResSize() const;
  int32_t LegFaceShearResAt(int32_t i, torvix::g_structures::FactoredLegFaceShear& row) const;
  int32_t PolegeometrySize() const;
  int32_t PoleGeometryAt(int32_t i, torvix::g_structures::PoleGeometry& row) const;
  int32_t PoleAssemblySize() const;
  int32_t PoleAssemblyAt(int32_t i, torvix::g_structures::PoleAssembly& row);
  int32_t PoleSectionsSize() const;
  int32_t PoleSectionsAt(int32_t i, torvix::g_structures::PoleSection& row) const;
  int32_t PoleMaterialTypesSize() const;
  int32_t MaterialTypesAt(int32_t i, torvix::g_structures::PoleMaterialType& row) const;
  int32_t PoleMaterialPropertiesSize() const;
  int32_t PoleMaterialPropertiesAt(int32_t i, torvix::g_structures::PoleMaterialProperty& row) const;
  int32_t PoleFlangesSize() const;
  int32_t PoleFlangesAt(int32_t i, torvix::g_structures::PoleFlange& row) const;
  int32_t PoleFlangeGussetsSize() const;
  int32_t PoleFlangeGussetsAt(int32_t i, torvix::g_structures::FlangeGusset& row) const;

  // --- loading tables per load case ---
  int32_t ReadMastLoading(int32_t lc);
  int32_t ReadGuyLoading(int32_t lc);
  int32_t ReadSpecialFactors(int32_t lc);
  int32_t ReadExposureFactors(int32_t lc);
  int32_t MastLoadingSize(int32_t lc);
  int32_t MastLoadingAt(int32_t lc, int32_t i, torvix::g_structures::MastLoading& row);
  int32_t GuyLoadingSize(int32_t lc);
  int32_t GuyLoadingAt(int32_t lc, int32_t i, torvix::g_structures::GuyLoading& row);
  int32_t SpecialFactorsSize(int32_t lc);
  int32_t SpecialFactorsAt(int32_t lc, int32_t i, torvix::g_structures::SpecialFactors& row);
  int32_t ExposureFactorsSize(int32_t lc);
  int32_t ExposureFactorsAt(int32_t lc, int32_t i, torvix::g_structures::ExposureFactor& row);

  // --- response tables per load case ---
  int32_t ReadMastDeformations(int32_t lc);
  int32_t ReadGuyDisplacements(int32_t lc);
  int32_t ReadAntennaRotations(int32_t lc);
  int32_t ReadInternalMastForces(int32_t lc);
  int32_t ReadLegLoads(int32_t lc);
  int32_t ReadFaceShears(int32_t lc);
  int32_t ReadGuyForcesMast(int32_t lc);
  int32_t ReadGuyForcesAnchor(int32_t lc);
  int32_t ReadAnchorLoads(int32_t lc);
  int32_t MastDeformationsSize(int32_t lc);
  int32_t MastDeformationsAt(int32_t lc, int32_t i, torvix::g_structures::MastDeformations& row);
  int32_t PoleDeformationsWindSize(int32_t lc);
  int32_t PoleDeformationsWindAt(int32_t lc, int32_t i, torvix::g_structures::MastDeformations& row);
  int32_t GuyDisplacementsSize(int32_t lc);
  int32_t GuyDisplacementsAt(int32_t lc, int32_t i, torvix::g_structures::GuyDisplacements& row);
  int32_t AntennaRotationsSize(int32_t lc);
  int32_t AntennaRotationsAt(int32_t lc, int32_t i, torvix::g_structures::AntennaRotat& row);
  int32_t InternalMastForcesSize(int32_t lc);
  int32_t InternalMastForcesAt(int32_t lc, int32_t i, torvix::g_structures::InterMastForces& row);
  int32_t PoleForcesWindSize(int32_t lc);
  int32_t PoleForcesWindAt(int32_t lc, int32_t i, torvix::g_structures::InterMastForces& row);
  int32_t LegLoadsSize(int32_t lc);
  int32_t LegLoadsAt(int32_t lc, int32_t i, torvix::g_structures::LegLoads& row);
  int32_t FaceShearsSize(int32_t lc);
  int32_t FaceShearsAt(int32_t lc, int32_t i, torvix::g_structures::FaceShear& row);
  int32_t GuyForcesMastSize(int32_t lc);
  int32_t GuyForcesMastAt(int32_t lc, int32_t i, torvix::g_structures::GuyForcesMast& row);
  int32_t GuyForcesAnchorSize(int32_t lc);
  int32_t GuyForcesAnchorAt(int32_t lc, int32_t i, torvix::g_structures::GuyForcesAnchor& row);
  int32_t AnchorLoadsSize(int32_t lc);
  int32_t AnchorLoadsAt(int32_t lc, int32_t i, torvix::g_structures::AnchorLoads& row);

  // --- pole response tables per load case ---
  int32_t ReadShellStresses(int32_t lc);
  int32_t ReadShellStressRatio(int32_t lc);
  int32_t ReadFoundationNED(int32_t lc);
  int32_t ReadFoundationWind(int32_t lc);
  int32_t ReadFlangeStresses(int32_t lc);
  int32_t ReadFlangeWeldStresses(int32_t lc);
  int32_t ReadFlangeBoltForce(int32_t lc);
  int32_t ReadExtFibreStress(int32_t lc);
  int32_t ShellStressesSize(int32_t lc);
  int32_t ShellStressesAt(int32_t lc, int32_t i, torvix::g_structures::ShellStress& row);
  int32_t ShellStressRatioSize(int32_t lc);
  int32_t ShellStressRatioAt(int32_t lc, int32_t i, torvix::g_structures::ShellStress& row);
  int32_t FoundationNEDSize(int32_t lc);
  int32_t FoundationNEDAt(int32_t lc, int32_t i, torvix::g_structures::LoadsOntoFoundation& row);
  int32_t FoundationWindSize(int32_t lc);
  int32_t FoundationWindAt(int32_t lc, int32_t i, torvix::g_structures::LoadsOntoFoundation& row);
  int32_t FlangeStressesSize(int32_t lc);
  int32_t FlangeStressesAt(int32_t lc, int32_t i, torvix::g_structures::FlangeStress& row);
  int32_t FlangeWeldStressesSize(int32_t lc);
  int32_t FlangeWeldStressesAt(int32_t lc, int32_t i, torvix::g_structures::FlangeWeldStress& row);
  int32_t FlangeBoltForceSize(int32_t lc);
  int32_t FlangeBoltForceAt(int32_t lc, int32_t i, torvix::g_structures::FlangeBoltForces& row);
  int32_t ExtFibreStressSize(int32_t lc);
  int32_t ExtFibreStressAt(int32_t lc, int32_t i, torvix::g_structures::ExtremeFibreStressInLapSplice& row);

  // --- maximum tables ---
  int32_t ReadMaxMastDeformations();
  int32_t ReadMaxAntennaRotations();
  int32_t ReadMaxInternalMastForces();
  int32_t ReadMaxGuyForcesMast();
  int32_t ReadMaxGuyForcesAnchor();
  int32_t ReadMaxAnchorLoads();
  int32_t ReadMaxLegLoadFaceShear();
  int32_t ReadMaxResistRatio();
  int32_t ReadMaxShellStresses();
  int32_t ReadMaxShellStressRatio();
  int32_t ReadMaxFoundationNED();
  int32_t ReadMaxFoundationWind();
  int32_t ReadMaxFlangeStresses();
  int32_t ReadMaxFlangeWeldStresses();
  int32_t ReadMaxFlangeBoltForce();
  int32_t ReadMaxExtFibreStress();
  int32_t MaxMastDeformationsSize() const;
  int32_t MaxMastDeformationsAt(int32_t i, torvix::g_structures::MastDeformations& row) const;
  int32_t MaxPoleDeformationsWindSize() const;
  int32_t MaxPoleDeformationsWindAt(int32_t i, torvix::g_structures::MastDeformations& row) const;
  int32_t MaxAntennaRotationsSize() const;
  int32_t MaxAntennaRotationsAt(int32_t i, torvix::g_structures::AntennaRotat& row) const;
  int32_t MaxInternalMastForcesSize() const;
  int32_t MaxInternalMastForcesAt(int32_t i, torvix::g_structures::InterMastForces& row) const;
  int32_t MaxPoleForcesWindSize() const;
  int32_t MaxPoleForcesWindAt(int32_t i, torvix::g_structures::InterMastForces& row) const;
  int32_t MaxGuyForcesMastSize() const;
  int32_t MaxGuyForcesMastAt(int32_t i, torvix::g_structures::GuyForcesMast& row) const;
  int32_t MaxGuyForcesAnchorSize() const;
  int32_t MaxGuyForcesAnchorAt(int32_t i, torvix::g_structures::GuyForcesAnchor& row) const;
  int32_t MaxAnchorLoadsSize() const;
  int32_t MaxAnchorLoadsAt(int32_t i, torvix::g_structures::AnchorLoads& row) const;
  int32_t MaxLegLoadFaceShearSize() const;
  int32_t MaxLegLoadFaceShearAt(int32_t i, torvix::g_structures::MaxLegLoadsFaceShears& row) const;
  int32_t MaxReistRatioSize() const;
  int32_t MaxResistRatioAt(int32_t i, torvix::g_structures::MaxResistRatio& row) const;
  int32_t MaxShellStressesSize() const;
  int32_t MaxShellStressesAt(int32_t i, torvix::g_structures::ShellStress& row) const;
  int32_t MaxShellStressRatioSize() const;
  int32_t MaxShellStressRatioAt(int32_t i, torvix::g_structures::ShellStress& row) const;
  int32_t MaxFoundationNEDSize() const;
  int32_t MaxFoundationNEDAt(int32_t i, torvix::g_structures::LoadsOntoFoundation& row) const;
  int32_t MaxFoundationWindSize() const;
  int32_t MaxFoundationWindAt(int32_t i, torvix::g_structures::LoadsOntoFoundation& row) const;
  int32_t MaxFlangeStressesSize() const;
  int32_t MaxFlangeStressesAt(int32_t i, torvix::g_structures::FlangeStress& row) const;
  int32_t MaxFlangeWeldStressesSize() const;
  int32_t MaxFlangeWeldStressesAt(int32_t i, torvix::g_structures::FlangeWeldStress& row) const;
  int32_t MaxFlangeBoltForceSize() const;
  int32_t MaxFlangeBoltForceAt(int32_t i, torvix::g_structures::FlangeBoltForces& row) const;
  int32_t MaxExtFibreStressSize() const;
  int32_t MaxExtFibreStressAt(int32_t i, torvix::g_structures::ExtremeFibreStressInLapSplice& row) const;

  // --- torsion-resistor effect tables ---
  // Writes the elevations of the levels into elevs (room for capacity values) and returns the number
  // of levels; -1 when there are more levels than room, -2 on a failed read.
  int32_t GetNumberOfTR(float* elevs, int32_t capacity);
  int32_t getTrLcRec(int32_t lcRec, int32_t n);
  int32_t getTrMaxRec(int32_t n);
  static float getLegAzimuth(int32_t leg, int32_t numLegs);
  static float getFaceAzimuth(int32_t face, int32_t numLegs);
  int32_t ReadAllOutriggerTables(int32_t lc);
  int32_t ReadAllMaximumOutriggerTables();
  int32_t ReadEffOutrigMember(Tables<torvix::g_structures::TREffectinMember>& tables, int32_t D);
  int32_t ReadEffConOnLeg(Tables<torvix::g_structures::TREffectinConctonLeg>& tables, int32_t D);
  int32_t ReadEffConOnFace(Tables<torvix::g_structures::TREffectinConctonFace>& tables, int32_t D);
  int32_t ReadEffinMastleg(Tables<torvix::g_structures::TREffectinMastLeg>& tables, int32_t D);
  int32_t ReadEffinMastDiag(Tables<torvix::g_structures::TREffectinMastDiag>& tables, int32_t D);
  int32_t ReadEffinMastHoriz(Tables<torvix::g_structures::TREffectinMastHoriz>& tables, int32_t D);
  int32_t EffOutrigMemberNumTbls(int32_t lc);
  int32_t EffOutrigMemberTblSize(int32_t lc, int32_t t);
  int32_t EffOutrigMemberAt(int32_t lc, int32_t t, int32_t i, torvix::g_structures::TREffectinMember& row);
  int32_t EffConOnLegNumTbls(int32_t lc);
  int32_t EffConOnLegTblSize(int32_t lc, int32_t t);
  int32_t EffConOnLegAt(int32_t lc, int32_t t, int32_t i, torvix::g_structures::TREffectinConctonLeg& row);
  int32_t EffConOnFaceNumTbls(int32_t lc);
  int32_t EffConOnFaceTblSize(int32_t lc, int32_t t);
  int32_t EffConOnFaceAt(int32_t lc, int32_t t, int32_t i, torvix::g_structures::TREffectinConctonFace& row);
  int32_t EffinMastlegNumTbls(int32_t lc);
  int32_t EffinMastlegTblSize(int32_t lc, int32_t t);
  int32_t EffinMastlegAt(int32_t lc, int32_t t, int32_t i, torvix::g_structures::TREffectinMastLeg& row);
  int32_t EffinMastDiagNumTbls(int32_t lc);
  int32_t EffinMastDiagTblSize(int32_t lc, int32_t t);
  int32_t EffinMastDiagAt(int32_t lc, int32_t t, int32_t i, torvix::g_structures::TREffectinMastDiag& row);
  int32_t EffinMastHorizNumTbls(int32_t lc);
  int32_t EffinMastHorizTblSize(int32_t lc, int32_t t);
  int32_t EffinMastHorizAt(int32_t lc, int32_t t, int32_t i, torvix::g_structures::TREffectinMastHoriz& row);
  int32_t ReadMaxEffInOutrigMemb(int32_t D);
  int32_t ReadMaxEffInConLeg(int32_t D);
  int32_t ReadMaxEffInConFace(int32_t D);
  int32_t ReadMaxEffInMastLeg(int32_t D);
  int32_t ReadMaxEffInMastDiag(int32_t D);
  int32_t ReadMaxEffInMastHoriz(int32_t D);
  int32_t MaxEffInOutrigMembSize(int32_t t) const;
  int32_t MaxEffInOutrigMembAt(int32_t i, int32_t t, torvix::g_structures::MaxEffOutrMemb& row) const;
  int32_t MaxEffInConLegSize(int32_t t) const;
  int32_t MaxEffInConLegAt(int32_t i, int32_t t, torvix::g_structures::MaxEffConOnLegFace& row) const;
  int32_t MaxEffInConFaceSize(int32_t t) const;
  int32_t MaxEffInConFaceAt(int32_t i, int32_t t, torvix::g_structures::MaxEffConOnLegFace& row) const;
  int32_t MaxEffInMastLegSize(int32_t t) const;
  int32_t MaxEffInMastLegAt(int32_t i, int32_t t, torvix::g_structures::MaxEffConOnMastLegDiag& row) const;
  int32_t MaxEffInMastDiagSize(int32_t t) const;
  int32_t MaxEffInMastDiagAt(int32_t i, int32_t t, torvix::g_structures::MaxEffConOnMastLegDiag& row) const;
  int32_t MaxEffInMastHorizSize(int32_t t) const;
  int32_t MaxEffInMastHorizAt(int32_t i, int32_t t, torvix::g_structures::MaxEffConOnMastHoriz& row) const;

private:
  using TraceTexts = torvix::TraceTexts;
  using Run = torvix::Run;

  // The engine shared by every table; defined in src/table_engine.h.
  template <class... Parts> void trace(const Parts&... parts);
  template <class Body> int32_t guarded(const TraceTexts& texts, const char* name, Body&& body);
  template <class Body> int32_t caseReader(const TraceTexts& texts, const char* name, int32_t lc, Body&& body);
  // Runs body with its runs and chains claimed for unit (0: none), whose block starts at base.
  template <class Body> void readAsUnit(int64_t unit, int64_t base, Body&& body);
  template <class Visit> void walkRun(int64_t base, const Run& run, Visit&& visit) {
    walkRun(base, run, visit, [](size_t) {});
  }
  // The same, reserve told beforehand how many records the run holds inside the file.
  template <class Visit, class Reserve> void walkRun(int64_t base, const Run& run, Visit&& visit, Reserve&& reserve);
  template <class Visit> void walkSlotChain(int64_t slot, Visit&& visit);
  template <class Row, class Build> Rows<Row> collectRun(int64_t base, const Run& run, Build&& build);
  // The "Data  =" line of Count floats from byte From of a record.
  template <int From, int Count> void traceData(const uint8_t* data);
  template <class Row> int32_t caseSize(const CaseRows<Row>& list, int32_t lc);
  template <class Row> int32_t caseAt(const CaseRows<Row>& list, int32_t lc, int32_t i, Row& row);
  template <class Row> int32_t tableCount(const CaseTables<Row>& list, int32_t lc);
  template <class Row> int32_t tableSize(const CaseTables<Row>& list, int32_t lc, int32_t t);
  template <class Row> int32_t tableAt(const CaseTables<Row>& list, int32_t lc, int32_t t, int32_t i, Row& row);
  template <class Kind> int32_t readEffectTable(Tables<typename Kind::Row>& tables, int32_t D);

  int32_t storedCaseCount() const;                // the count at offset 92; throws on a failed read
  int32_t caseBlock(int32_t lc) const;            // the directory entry of lc, 0 when none; throws
  int32_t requireCaseBlock(int32_t lc) const;     // a case's block, which must name a record; throws
  int32_t trLcRec(int32_t lcRec, int32_t n) const;  // throws on a failed read
  int32_t trMaxRec(int32_t n) const;
  int64_t recordStart(int64_t wordPosition) const;  // where the record named by a header word starts
  int64_t trLcEntry(int32_t lcRec, int32_t n) const;  // the byte of level n's entry in a case's block

  ladrix::TraceLog m_log;
  ladrix::OutputFile m_file;
  int16_t m_standard = 0;
  int32_t m_ctorCode = 0;
  bool m_isMonopole = false;
  float m_truazim = 0;
  mutable int32_t m_caseCount = -1;  // the stored case count once read
  static constexpr size_t kRunBlockRecords = 1024;
  std::unique_ptr<uint8_t[]> m_runBlock;  // records of the run being walked, kRunBlockRecords at most
  std::unique_ptr<torvix::RecordClaims> m_claims;  // the records each case's tables have taken
  int64_t m_unit = 0;      // the case (or case and level) being read; 0 outside the per-case readers
  int64_t m_unitBase = 0;  // where its block starts

  Rows<torvix::g_structures::MastData> m_mastData;
  Rows<torvix::g_structures::GuyData> m_guyMaterial;
  Rows<torvix::g_structures::FactoredLegFaceShear> m_legFaceShearRes;
  Rows<torvix::g_structures::PoleGeometry> m_poleGeometry;
  Rows<torvix::g_structures::PoleAssembly> m_poleAssembly;
  Rows<torvix::g_structures::PoleSection> m_poleSections;
  Rows<torvix::g_structures::PoleMaterialType> m_poleMaterialTypes;
  Rows<torvix::g_structures::PoleMaterialProperty> m_poleMaterialProperties;
  Rows<torvix::g_structures::PoleFlange> m_poleFlanges;
  Rows<torvix::g_structures::FlangeGusset> m_poleFlangeGussets;

  CaseRows<torvix::g_structures::MastDeformations> m_mastDeformations;
  CaseRows<torvix::g_structures::MastDeformations> m_poleDeformationsWind;
  CaseRows<torvix::g_structures::GuyDisplacements> m_guyDisplacements;
  CaseRows<torvix::g_structures::AntennaRotat> m_antennaRotations;
  CaseRows<torvix::g_structures::InterMastForces> m_internalMastForces;
  CaseRows<torvix::g_structures::InterMastForces> m_poleForcesWind;
  CaseRows<torvix::g_structures::LegLoads> m_legLoads;
  CaseRows<torvix::g_structures::FaceShear> m_faceShears;
  CaseRows<torvix::g_structures::GuyForcesMast> m_guyForcesMast;
  CaseRows<torvix::g_structures::GuyForcesAnchor> m_guyForcesAnchor;
  CaseRows<torvix::g_structures::AnchorLoads> m_anchorLoads;
  CaseRows<torvix::g_structures::ShellStress> m_shellStresses;
  CaseRows<torvix::g_structures::ShellStress> m_shellStressRatio;
  CaseRows<torvix::g_structures::LoadsOntoFoundation> m_foundationNED;
  CaseRows<torvix::g_structures::LoadsOntoFoundation> m_foundationWind;
  CaseRows<torvix::g_structures::FlangeStress> m_flangeStresses;
  CaseRows<torvix::g_structures::FlangeWeldStress> m_flangeWeldStresses;
  CaseRows<torvix::g_structures::FlangeBoltForces> m_flangeBoltForce;
  CaseRows<torvix::g_structures::ExtremeFibreStressInLapSplice> m_extFibreStress;

  CaseRows<torvix::g_structures::MastLoading> m_mastLoading;
  CaseRows<torvix::g_structures::GuyLoading> m_guyLoading;
  CaseRows<torvix::g_structures::SpecialFactors> m_specialFactors;
  CaseRows<torvix::g_structures::ExposureFactor> m_exposureFactors;

  CaseTables<torvix::g_structures::TREffectinMember> m_effOutrigMember;
  CaseTables<torvix::g_structures::TREffectinConctonLeg> m_effConOnLeg;
  CaseTables<torvix::g_structures::TREffectinConctonFace> m_effConOnFace;
  CaseTables<torvix::g_structures::TREffectinMastLeg> m_effinMastleg;
  CaseTables<torvix::g_structures::TREffectinMastDiag> m_effinMastDiag;
  CaseTables<torvix::g_structures::TREffectinMastHoriz> m_effinMastHoriz;

  Rows<torvix::g_structures::MastDeformations> m_maxMastDeformations;
  Rows<torvix::g_structures::MastDeformations> m_maxPoleDeformationsWind;
  Rows<torvix::g_structures::AntennaRotat> m_maxAntennaRotations;
  Rows<torvix::g_structures::InterMastForces> m_maxInternalMastForces;
  Rows<torvix::g_structures::InterMastForces> m_maxPoleForcesWind;
  Rows<torvix::g_structures::GuyForcesMast> m_maxGuyForcesMast;
  Rows<torvix::g_structures::GuyForcesAnchor> m_maxGuyForcesAnchor;
  Rows<torvix::g_structures::AnchorLoads> m_maxAnchorLoads;
  Rows<torvix::g_structures::MaxLegLoadsFaceShears> m_maxLegLoadFaceShear;
  Rows<torvix::g_structures::MaxResistRatio> m_maxResistRatio;
  Rows<torvix::g_structures::ShellStress> m_maxShellStresses;
  Rows<torvix::g_structures::ShellStress> m_maxShellStressRatio;
  Rows<torvix::g_structures::LoadsOntoFoundation> m_maxFoundationNED;
  Rows<torvix::g_structures::LoadsOntoFoundation> m_maxFoundationWind;
  Rows<torvix::g_structures::FlangeStress> m_maxFlangeStresses;
  Rows<torvix::g_structures::FlangeWeldStress> m_maxFlangeWeldStresses;
  Rows<torvix::g_structures::FlangeBoltForces> m_maxFlangeBoltForce;
  Rows<torvix::g_structures::ExtremeFibreStressInLapSplice> m_maxExtFibreStress;

  Tables<torvix::g_structures::MaxEffOutrMemb> m_maxEffInOutrigMemb;
  Tables<torvix::g_structures::MaxEffConOnLegFace> m_maxEffInConLeg;
  Tables<torvix::g_structures::MaxEffConOnLegFace> m_maxEffInConFace;
  Tables<torvix::g_structures::MaxEffConOnMastLegDiag> m_maxEffInMastLeg;
  Tables<torvix::g_structures::MaxEffConOnMastLegDiag> m_maxEffInMastDiag;
  Tables<torvix::g_structures::MaxEffConOnMastHoriz> m_maxEffInMastHoriz;
};

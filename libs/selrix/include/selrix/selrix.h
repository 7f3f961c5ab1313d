#pragma once
// Reader of the self-supporting mast analysis output file (.MST). One object is constructed on one
// output file; ReadReportTbls reads every table into row lists held by the object, and per table a
// ...Size operation gives the rows held and an ...At operation copies one row into the caller's
// record. Every outcome is an integer code; nothing is thrown across this interface.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "selrix/g_structures.h"

#define SELRIX_API __attribute__((visibility("default")))

namespace ladrix {
class OutputFile;
class TraceLog;
}
namespace selrix {
struct NodeRow;
}

class SELRIX_API CSelrix {
public:
  // progDir and the last four arguments are accepted and not used.
  CSelrix(const char* outFile, const char* progDir, const char* logDir, bool forRead, int16_t standard,
          char units, bool isMonopole);
  virtual ~CSelrix();
  CSelrix(const CSelrix&) = delete;
  CSelrix& operator=(const CSelrix&) = delete;

  // --- frame ---
  int GetConstructorReturnCode() const { return m_ctorCode; }
  int ReadReportTbls();
  int ReadNumberOfLoadingC(int& n);
  int ReadLoadingTitle(int lc, char& title);
  int ReadTrueTowerAzim(float& azim);
  int Get_LoadCondition_Ptr(int lc);
  int CheckLC(int lc);
  float ConvertToTrueAzim(float a);
  float XYtoAzim(float a, float b, float c);
  void axsrot(double x, double y, double z, double a1, double a2, double& ox, double& oy, double& oz);
  void antdev(float elevAngle, float azimuth, float rot2, float rot1, float rot3, float& pitch, float& yaw,
              float& roll, float& deviation);

  // --- tables held once per file ---
  int ReadMastGeometry();
  int ReadMemberProperties();
  int ReadFactrmemberResist();
  int MastGeometrySize() const;
  int MastGeometryAt(int i, selrix::g_structures::MastGeometry& rec) const;
  int MemberPropertiesSize() const;
  int MemberPropertiesAt(int i, selrix::g_structures::MemberProperties& rec) const;
  int FactrmemberResistSize() const;
  int FactrmemberResistAt(int i, selrix::g_structures::FactoredMemberRes& rec) const;

  // --- tables per load case (lc 1-based; kind 1 legs, 2 diagonals, 3 horizontals, 4 bracing) ---
  int ReadMastDisplacement(int lc);
  int ReadAntennaRotat(int lc);
  int ReadMastForces(int kind, int lc);
  int ReadIndividFoundLoads(int lc);
  int ReadTotalFoundLoads(int lc);
  int MastDisplacementSize(int lc);
  int MastDisplacementAt(int lc, int i, selrix::g_structures::MastDisplacement& rec);
  int AntennaRotatSize(int lc);
  int AntennaRotatAt(int lc, int i, selrix::g_structures::AntennaRotation& rec);
  int MastForcesSize(int kind, int lc);
  int MastForcesAt(int kind, int lc, int i, selrix::g_structures::MastForces& rec);
  int IndividFoundLoadsSize(int lc);
  int IndividFoundLoadsAt(int lc, int i, selrix::g_structures::IndividFoundLoads& rec);
  int TotalFoundLoadsSize(int lc);
  int TotalFoundLoadsAt(int lc, int i, selrix::g_structures::TotalFoundLoads& rec);

  // --- maxima over all load cases ---
  int ReadMaxMastDisplacement();
  int ReadMaxAntennaRotat();
  int ReadMaxTensMastMembers();
  int ReadMaxCompMastMembers();
  int ReadMaxindivFoundationLoads();
  int ReadMaxTotalFoundationLoads();
  int ReadMaxForceResistRatio(int kind);
  int MaxMastDisplacementSize() const;
  int MaxMastDisplacementAt(int i, selrix::g_structures::MaxMastDisplacement& rec) const;
  int MaxAntennaRotatSize() const;
  int MaxAntennaRotatAt(int i, selrix::g_structures::MaxAntennaRotation& rec) const;
  int MaxTensMastMembersSize() const;
  int MaxTensMastMembersAt(int i, selrix::g_structures::MaxTenCompMastMembers& rec) const;
  int MaxCompMastMembersSize() const;
  int MaxCompMastMembersAt(int i, selrix::g_structures::MaxTenCompMastMembers& rec) const;
  int MaxindivFoundationLoadsSize() const;
  int MaxindivFoundationLoadsAt(int i, selrix::g_structures::MaxIndividFoundLoads& rec) const;
  int MaxTotalFoundationLoadsSize() const;
  int MaxTotalFoundationLoadsAt(int i, selrix::g_structures::MaxTotalFoundLoads& rec) const;
  int MaxForceResistRaioSize(int kind) const;
  int MaxForceResistRaioAt(int kind, int i, selrix::g_structures::MaxForceResistRatio& rec) const;

private:
  template <class Rec> using Rows = std::vector<Rec>;
  // Element k holds the rows of the (k+1)-th load case read.
  template <class Rec> using CaseRows = std::vector<Rows<Rec>>;
  // First and last record of a load case's node block: rows of two records from first, the last row
  // (the base) starting at last - 1.
  struct NodeBlock {
    int32_t first = 0, last = 0;
    bool empty() const { return first == 0 || last == 0; }
  };

  int GetPtrToMaxForces();
  int GetNumOfMaxForces();
  int GetPtrToMaxAntennaRot();
  int GetNumOfMaxAntennaRot();
  int GetPtrToMaxFoundLoads();

  // Traces the reader's start line and runs its body; a stream failure ends it with -1 and errorLine
  // (none when null). The body traces its own end line.
  template <class Body> int traced(const std::string& startLine, const char* errorLine, Body&& body);
  // The frame of a per-case reader: -2 for a load case outside the stored count; else body gets the
  // case's block record, and the start, end and error lines are traced.
  template <class Body> int readCase(const std::string& startLine, const std::string& name, int lc, Body&& body);
  NodeBlock tracedNodeBlock(int32_t block);
  // A whole node row, its codes traced.
  selrix::NodeRow readCodedRow(int64_t record);
  // Walks the chain entered at first through the first link words, tracing the links of each record
  // before visit gets its 80 bytes.
  template <class Visit> void walkChain(int32_t first, Visit&& visit);
  // The same for the chain whose slot (S1, S2) is at slotByte: entered at S2, none when either is 0.
  template <class Visit> void walkSlot(int64_t slotByte, Visit&& visit);
  // Byte position of offset in the record after the title of the case whose block is record block.
  int64_t caseByte(int32_t block, int32_t offset);
  NodeBlock nodeBlock(int32_t block);
  void traceDataPointers(int32_t start, int32_t end);
  int32_t storedCaseCount();
  int32_t loadCaseBlock(int lc);
  int readMaxMembers(const char* name, bool tension);
  int readMaxFoundation(bool total);

  template <class Rec> int caseSize(const CaseRows<Rec>& lists, int lc);
  template <class Rec> int caseAt(const CaseRows<Rec>& lists, int lc, int i, Rec& rec);

  template <class... Parts> void trace(const Parts&... parts);

  std::unique_ptr<ladrix::TraceLog> m_log;
  std::unique_ptr<ladrix::OutputFile> m_file;
  int m_ctorCode = 0;
  float m_truazim = 0;

  // The trace lines of the last whole pass of the member-force reader over a node block's rows: kinds
  // 1 and 2 trace the same ones (element 0), the other kinds the same codes alone (element 1).
  struct RowTrace {
    int32_t first = 0, last = 0;
    bool valid = false;
    std::string text;
  };
  std::array<RowTrace, 2> m_forceRowTraces;
  // The records each case's node block and antenna chain take once read, and their sums: in a sound
  // file the cases' blocks and chains lie apart, so a sum above the file's records is damage (cases
  // sharing one would make the read grow with their number times its size).
  enum CaseRecords { kNodeBlockRecords, kAntennaRecords };
  struct CaseClaims {
    std::vector<int64_t> byCase;
    int64_t total = 0;
  };
  int m_caseInRead = 0;  // the case of the per-case reader running; 0 outside one
  std::array<CaseClaims, 2> m_caseClaims;
  void claimCaseRecords(CaseRecords kind, int64_t records);
  void claimNodeBlock(const NodeBlock& nodes);

  Rows<selrix::g_structures::MastGeometry> m_mastGeometry;
  Rows<selrix::g_structures::MemberProperties> m_memberProperties;
  Rows<selrix::g_structures::FactoredMemberRes> m_factoredMemberRes;

  CaseRows<selrix::g_structures::MastDisplacement> m_mastDisplacement;
  CaseRows<selrix::g_structures::AntennaRotation> m_antennaRotation;
  std::array<CaseRows<selrix::g_structures::MastForces>, 4> m_mastForces;
  CaseRows<selrix::g_structures::IndividFoundLoads> m_individFoundLoads;
  CaseRows<selrix::g_structures::TotalFoundLoads> m_totalFoundLoads;

  Rows<selrix::g_structures::MaxMastDisplacement> m_maxMastDisplacement;
  Rows<selrix::g_structures::MaxAntennaRotation> m_maxAntennaRotation;
  Rows<selrix::g_structures::MaxTenCompMastMembers> m_maxTensMastMembers;
  Rows<selrix::g_structures::MaxTenCompMastMembers> m_maxCompMastMembers;
  Rows<selrix::g_structures::MaxIndividFoundLoads> m_maxIndividFoundLoads;
  Rows<selrix::g_structures::MaxTotalFoundLoads> m_maxTotalFoundLoads;
  std::array<Rows<selrix::g_structures::MaxForceResistRatio>, 4> m_maxForceResistRatio;
};

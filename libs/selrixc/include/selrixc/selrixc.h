#pragma once
// Flat C calls over one process-wide CSelrix object, for callers that bind the library by name.
// createCSelrix returns the construction code (1 when an object already exists, which is kept);
// every other call returns -1000 while no object exists, and DeleteObj destroys the object.
// Truth values are -1 or 0; load cases count from 1, rows from 0; the At calls copy a row into the
// caller's record and return 0.

#include <cstdint>

#include "selrix/g_structures.h"

#define SELRIXC_API __attribute__((visibility("default")))

// Tables held once: NameSize() and NameAt(i, record).
#define SELRIXC_FIXED_TABLES(X)                          \
  X(MastGeometry, MastGeometry)                          \
  X(MemberProperties, MemberProperties)                  \
  X(FactrmemberResist, FactoredMemberRes)                \
  X(MaxMastDisplacement, MaxMastDisplacement)            \
  X(MaxAntennaRotat, MaxAntennaRotation)                 \
  X(MaxTensMastMembers, MaxTenCompMastMembers)           \
  X(MaxCompMastMembers, MaxTenCompMastMembers)           \
  X(MaxindivFoundationLoads, MaxIndividFoundLoads)       \
  X(MaxTotalFoundationLoads, MaxTotalFoundLoads)
// Tables per load case: NameSize(lc) and NameAt(lc, i, record).
#define SELRIXC_CASE_TABLES(X)           \
  X(MastDisplacement, MastDisplacement)  \
  X(AntennaRotat, AntennaRotation)       \
  X(IndividFoundLoads, IndividFoundLoads) \
  X(TotalFoundLoads, TotalFoundLoads)
// Per member kind and load case: NameSize(kind, lc) and NameAt(kind, lc, i, record).
#define SELRIXC_KIND_CASE_TABLES(X) X(MastForces, MastForces)
// Per member kind: NameSize(kind) and NameAt(kind, i, record).
#define SELRIXC_KIND_TABLES(X) X(MaxForceResistRaio, MaxForceResistRatio)

extern "C" {

SELRIXC_API int32_t createCSelrix(const char* outFile, const char* progDir, const char* logDir, int32_t forRead,
                                  int32_t standard, const char* units, int32_t isMonopole);
SELRIXC_API int32_t ReadMastReportTbls();
SELRIXC_API int32_t ReadNumberOfMastLC(int32_t* n);
// title: a caller buffer of at least 81 bytes.
SELRIXC_API int32_t ReadLoadingTitle(int32_t lc, char* title);
SELRIXC_API int32_t DeleteObj();

#define SELRIXC_DECLARE_FIXED(Name, Rec) \
  SELRIXC_API int32_t Name##Size();      \
  SELRIXC_API int32_t Name##At(int32_t i, selrix::g_structures::Rec* rec);
#define SELRIXC_DECLARE_CASE(Name, Rec)    \
  SELRIXC_API int32_t Name##Size(int32_t lc); \
  SELRIXC_API int32_t Name##At(int32_t lc, int32_t i, selrix::g_structures::Rec* rec);
#define SELRIXC_DECLARE_KIND_CASE(Name, Rec)                 \
  SELRIXC_API int32_t Name##Size(int32_t kind, int32_t lc); \
  SELRIXC_API int32_t Name##At(int32_t kind, int32_t lc, int32_t i, selrix::g_structures::Rec* rec);
#define SELRIXC_DECLARE_KIND(Name, Rec)          \
  SELRIXC_API int32_t Name##Size(int32_t kind); \
  SELRIXC_API int32_t Name##At(int32_t kind, int32_t i, selrix::g_structures::Rec* rec);

SELRIXC_FIXED_TABLES(SELRIXC_DECLARE_FIXED)
SELRIXC_CASE_TABLES(SELRIXC_DECLARE_CASE)
SELRIXC_KIND_CASE_TABLES(SELRIXC_DECLARE_KIND_CASE)
SELRIXC_KIND_TABLES(SELRIXC_DECLARE_KIND)

}  // extern "C"

#pragma once
// The loading-file store as flat C functions: createCLadrix makes the one store object of the process,
// every other function forwards to the method of the same name on it (-1000 while there is none), and
// DeleteObj destroys it. Records are the g_structures types, filled in the caller's memory.
// Single characters travel as texts (their first character), 16-bit integers and flags as int32_t.

#include <cstdint>

#include "ladrix/g_structures.h"
#include "ladrix/g_structures/appurtenance_and_pole_tables.h"
#include "ladrix/g_structures/guy_and_line_tables.h"
#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/g_structures/load_case_tables.h"
#include "ladrix/g_structures/structure_tables.h"

#if defined(LADRIXC_BUILDING)
#define LADRIXC_API __attribute__((visibility("default")))
#else
#define LADRIXC_API
#endif

extern "C" {

LADRIXC_API int32_t createCLadrix(const char* filePath, const char* dbDir, const char* hedDir, const char* dbUnits,
                                  int32_t openExisting, int32_t standard, int32_t structureType, int32_t hasComments,
                                  const char* fileUnits, int32_t sortOnClose);
LADRIXC_API int32_t DeleteObj();
LADRIXC_API int32_t GetConstructorReturnCode();
LADRIXC_API int32_t SetDataValidate(int32_t accept);
LADRIXC_API int32_t LastError(char* text, int32_t* code);
LADRIXC_API int16_t ReadSuppressPatLoadFlag(g_structures::SuppressPatLoad* flag);
// ReadGuyDB without its two found flags.
LADRIXC_API int32_t GetGuyInfoFromDB(const char* type, float diameter, float* strength, float* weight, float* area,
                                     float* modulus, float* thermal);

#define LADRIXC_FUNCTION(name, params, args) LADRIXC_API int32_t name params;
#include "ladrixc/ladrixc_functions.def"
#undef LADRIXC_FUNCTION
}

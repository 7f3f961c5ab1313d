#pragma once
// VirududC: the cable-network file library as flat calls over one process-wide CVirudud, in the call
// shape of LadrixC: createCVirudud makes the object of the process (1 when one exists already, which is
// kept), every other call forwards to the method of the same name (-1000 while there is none), and
// DeleteObj closes and destroys it. Records are filled in the caller's memory; flags and 16-bit
// integers travel as int32_t, single letters as texts (their first character).
//
// The calls live in namespace VirududC with C++ linkage: their names (DeleteObj, WriteComment,
// ReadLoadingTitle, ...) are the same as those of LadrixC and TorvixC, and one program links all three.

#include <cstdint>

#include "virudud/g_structures.h"
#include "virudud/virudud.h"

#define VIRUDUDC_API __attribute__((visibility("default")))

namespace VirududC {

// Loading passes (path, data folder, program folder, "I", -1, 0, 0, 0, "I", 0); saving passes
// openExisting 0. The result is the construction code: 0, or a negative virudud::Code.
VIRUDUDC_API int32_t createCVirudud(const char* file, const char* dataDir, const char* headerDir, const char* units,
                                    int32_t openExisting, int32_t standard, int32_t towerValue, int32_t keepComments,
                                    const char* projectUnits, int32_t sortOnClose);
// Closes the object (a new file is put in place here) and destroys it: the closing code, or -1000.
VIRUDUDC_API int32_t DeleteObj();
VIRUDUDC_API int32_t GetConstructorReturnCode();
VIRUDUDC_API int32_t SetDataValidate(int32_t accept);

#define VIRUDUDC_FUNCTION(name, params, args) VIRUDUDC_API int32_t name params;
#include "virududc/virududc_functions.def"
#undef VIRUDUDC_FUNCTION

#define VIRUDUDC_DECLARE_PROJECT(name, Rec, index) \
  VIRUDUDC_API int32_t name##Size();               \
  VIRUDUDC_API int32_t name##At(int32_t row, virudud::g_structures::Rec* rec);
#define VIRUDUDC_DECLARE_CASE(name, Rec, index) \
  VIRUDUDC_API int32_t name##Size(int32_t lc);  \
  VIRUDUDC_API int32_t name##At(int32_t lc, int32_t row, virudud::g_structures::Rec* rec);
VIRUDUD_TABLES(VIRUDUDC_DECLARE_PROJECT, VIRUDUDC_DECLARE_CASE)
#undef VIRUDUDC_DECLARE_PROJECT
#undef VIRUDUDC_DECLARE_CASE

#define VIRUDUDC_DECLARE_RESULT(name, Rec, index)                                           \
  VIRUDUDC_API int32_t name##Size(int32_t lc);                                              \
  VIRUDUDC_API int32_t name##At(int32_t lc, int32_t row, virudud::g_structures::Rec* rec);  \
  VIRUDUDC_API int32_t Write##name(int32_t lc, const virudud::g_structures::Rec* rec);
VIRUDUD_RESULTS(VIRUDUDC_DECLARE_RESULT)
#undef VIRUDUDC_DECLARE_RESULT

}  // namespace VirududC

// Every flat call forwards to the one object; the table calls are generated from the lists in the
// header, so the flat interface and the table lists cannot drift apart.

#include "selrixc/selrixc.h"

#include "ladrix/flat_object.h"
#include "selrix/selrix.h"

namespace {

using Flat = ladrix::FlatObject<CSelrix>;
// Returned for a null output pointer. The tests get the same -1 for a row index out of range, so a
// caller cannot tell the two apart by the code.
constexpr int32_t kBadArgument = -1;

}  // namespace

extern "C" {

// With no object the query yields -1000, not -1, so nothing is destroyed before the create. An
// object with any other construction code is kept, and the create then returns 1.
int32_t createCSelrix(const char* outFile, const char* progDir, const char* logDir, int32_t forRead,
                      int32_t standard, const char* units, int32_t isMonopole) {
  // A create that failed may be left without DeleteObj; its object must not stand in for this file.
  if (Flat::call([](CSelrix& o) { return o.GetConstructorReturnCode(); }) == -1) Flat::destroy();
  // Any nonzero truth value counts as true, so both -1 and 1 work. Only the first character of
  // units is used, and a null or empty string selects 'I'.
  return Flat::create(outFile, progDir, logDir, forRead != 0, static_cast<int16_t>(standard),
                      units && units[0] ? units[0] : 'I', isMonopole != 0);
}

int32_t ReadMastReportTbls() {
  return Flat::call([](CSelrix& o) { return o.ReadReportTbls(); });
}

// The pointer is tested inside the lambda, so a missing object is reported before a null pointer,
// and in that case n is left untouched.
int32_t ReadNumberOfMastLC(int32_t* n) {
  return Flat::call([&](CSelrix& o) { return n ? o.ReadNumberOfLoadingC(*n) : kBadArgument; });
}

// The dereference only forms a reference to the first character; the title is written from there
// on into the caller's buffer, which is why its full length matters.
int32_t ReadLoadingTitle(int32_t lc, char* title) {
  return Flat::call([&](CSelrix& o) { return title ? o.ReadLoadingTitle(lc, *title) : kBadArgument; });
}

int32_t DeleteObj() { return Flat::destroy(); }

// Each name in the list must match a Size and an At method of CSelrix, because the pasted name is
// used both for the flat function and for the member call.
#define SELRIXC_DEFINE_FIXED(Name, Rec)                                                          \
  int32_t Name##Size() {                                                                         \
    return Flat::call([](CSelrix& o) { return o.Name##Size(); });                              \
  }                                                                                              \
  int32_t Name##At(int32_t i, selrix::g_structures::Rec* rec) {                                          \
    return Flat::call([&](CSelrix& o) { return rec ? o.Name##At(i, *rec) : kBadArgument; });   \
  }
// The load case passes through unchanged, so its range check is left to the object:
// MastDisplacementSize(0) gives -2 in the tests.
#define SELRIXC_DEFINE_CASE(Name, Rec)                                                             \
  int32_t Name##Size(int32_t lc) {                                                                 \
    return Flat::call([&](CSelrix& o) { return o.Name##Size(lc); });                             \
  }                                                                                                \
  int32_t Name##At(int32_t lc, int32_t i, selrix::g_structures::Rec* rec) {                                \
    return Flat::call([&](CSelrix& o) { return rec ? o.Name##At(lc, i, *rec) : kBadArgument; }); \
  }
// kind, lc and i share one type, so swapped arguments would still compile. Keep their order the
// same here, in the header's declarations and in CSelrix.
#define SELRIXC_DEFINE_KIND_CASE(Name, Rec)                                                              \
  int32_t Name##Size(int32_t kind, int32_t lc) {                                                         \
    return Flat::call([&](CSelrix& o) { return o.Name##Size(kind, lc); });                             \
  }                                                                                                      \
  int32_t Name##At(int32_t kind, int32_t lc, int32_t i, selrix::g_structures::Rec* rec) {                        \
    return Flat::call([&](CSelrix& o) { return rec ? o.Name##At(kind, lc, i, *rec) : kBadArgument; }); \
  }
#define SELRIXC_DEFINE_KIND(Name, Rec)                                                               \
  int32_t Name##Size(int32_t kind) {                                                                 \
    return Flat::call([&](CSelrix& o) { return o.Name##Size(kind); });                             \
  }                                                                                                  \
  int32_t Name##At(int32_t kind, int32_t i, selrix::g_structures::Rec* rec) {                                \
    return Flat::call([&](CSelrix& o) { return rec ? o.Name##At(kind, i, *rec) : kBadArgument; }); \
  }

// The lists hold 9, 4, 1 and 1 tables, which makes 15 pairs or 30 functions; with the five written
// by hand that is the 35 names the export test expects. The definitions take their C linkage and
// visibility from the header.
SELRIXC_FIXED_TABLES(SELRIXC_DEFINE_FIXED)
SELRIXC_CASE_TABLES(SELRIXC_DEFINE_CASE)
SELRIXC_KIND_CASE_TABLES(SELRIXC_DEFINE_KIND_CASE)
SELRIXC_KIND_TABLES(SELRIXC_DEFINE_KIND)

}  // extern "C"

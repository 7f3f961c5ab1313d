/*
 * Runs plain C calls on one CTorvix reader that Reader keeps between calls. createCTorvix makes
 * the reader and DeleteObj ends it; the calls between hand Reader::call a lambda, which gets the
 * reader as its argument. Calls that write to a caller's record or number pass through into, and
 * those whose row may need another layout also through rowInto. Four macros, expanded over the
 * list TORVIXC_ROW_CALLS, define the row calls, so a method and its C call share one name.
 */
#include "torvixc/torvixc.h"

#include <type_traits>

#include "ladrix/flat_object.h"
#include "loading_file_records.h"
#include "torvix/torvix.h"

namespace {

using Reader = ladrix::FlatObject<CTorvix>;
using namespace torvix::g_structures;

// A call that copies into a caller's record or number refuses a null pointer.
template <class T, class F> int32_t into(T* out, F&& f) {
  // The null test sits inside the lambda, so a missing reader is reported before a null pointer is
  // looked at.
  return Reader::call([&](CTorvix& t) { return out ? f(t, *out) : -1; });
}

// A row call: read(t, row) copies a row of the reader; a caller's loading-file record is filled
// from it only when a row was copied, so a failed call leaves the record untouched.
template <class Row, class F> int32_t rowInto(torvixc::CallerRecord<Row>* out, F&& read) {
  return into(out, [&](CTorvix& t, torvixc::CallerRecord<Row>& record) {
    // A table without a loading-file record has Row itself as its caller type, and the reader then
    // writes straight into the caller's memory.
    if constexpr (std::is_same_v<torvixc::CallerRecord<Row>, Row>) {
      return read(t, record);
    } else {
      Row row{};
      const int32_t code = read(t, row);
      if (code == 0) torvixc::fill(row, record);
      return code;
    }
  });
}

}  // namespace

extern "C" {

// Flags count as true for any nonzero value, so -1 works as well as 1. Of units just the first
// character is used, and a null gives NUL.
int32_t createCTorvix(const char* outFile, const char* progDir, const char* logDir, int32_t forRead, int32_t standard,
                      const char* units, int32_t isMonopole) {
  const int32_t code = Reader::create(outFile, progDir, logDir, forRead != 0, static_cast<int16_t>(standard),
                                      units ? units[0] : '\0', isMonopole != 0);
  // A create over a living reader returns 1, which is not negative, so that reader survives; a
  // failed one is cleared so that a later create can succeed.
  if (code < 0) Reader::destroy();
  return code;
}

int32_t ReadTorvaleReportTbls() { return Reader::call([](CTorvix& t) { return t.ReadReportTbls(); }); }
int32_t ReadNumberOfTorvaleLC(int32_t* n) {
  return into(n, [](CTorvix& t, int32_t& v) { return t.ReadNumberOfLoadingC(v); });
}
int32_t ReadLoadingTitle(int32_t lc, char* title) {
  // The reference is just the buffer's first character; taking its address again gives the reader
  // the whole buffer.
  return into(title, [&](CTorvix& t, char& c) { return t.ReadLoadingTitle(lc, &c); });
}
int32_t ReadNumberOfIterations(int32_t lc, int32_t* n) {
  return into(n, [&](CTorvix& t, int32_t& v) { return t.ReadNumberOfIterations(lc, v); });
}
int32_t GetNumberOfTR(float* elevs, int32_t capacity) {
  // A good result is the count itself, not 0: two resistors give 2.
  return Reader::call([&](CTorvix& t) { return t.GetNumberOfTR(elevs, capacity); });
}
int32_t DeleteObj() { return Reader::destroy(); }

#define TORVIXC_DEFINE_FIXED(size, at, Row)                                                       \
  int32_t size() { return Reader::call([](CTorvix& t) { return t.size(); }); }                    \
  int32_t at(int32_t i, torvixc::CallerRecord<Row>* out) {                                         \
    return rowInto<Row>(out, [&](CTorvix& t, Row& r) { return t.at(i, r); });                     \
  }
#define TORVIXC_DEFINE_CASE(size, at, Row)                                                        \
  int32_t size(int32_t lc) { return Reader::call([&](CTorvix& t) { return t.size(lc); }); }       \
  int32_t at(int32_t lc, int32_t i, torvixc::CallerRecord<Row>* out) {                            \
    return rowInto<Row>(out, [&](CTorvix& t, Row& r) { return t.at(lc, i, r); });                 \
  }
#define TORVIXC_DEFINE_EFFECT(name, Row)                                                          \
  int32_t name##NumTbls(int32_t lc) { return Reader::call([&](CTorvix& t) { return t.name##NumTbls(lc); }); } \
  int32_t name##TblSize(int32_t lc, int32_t n) {                                                  \
    return Reader::call([&](CTorvix& t) { return t.name##TblSize(lc, n); });                      \
  }                                                                                               \
  int32_t name##At(int32_t lc, int32_t n, int32_t i, Row* row) {                                  \
    return into(row, [&](CTorvix& t, Row& r) { return t.name##At(lc, n, i, r); });                \
  }
// Here the row index i comes before the table number n, the reverse of the effect calls above.
#define TORVIXC_DEFINE_MAX_EFFECT(name, Row)                                                      \
  int32_t name##Size(int32_t n) { return Reader::call([&](CTorvix& t) { return t.name##Size(n); }); } \
  int32_t name##At(int32_t i, int32_t n, Row* row) {                                              \
    return into(row, [&](CTorvix& t, Row& r) { return t.name##At(i, n, r); });                    \
  }

TORVIXC_ROW_CALLS(TORVIXC_DEFINE_FIXED, TORVIXC_DEFINE_CASE, TORVIXC_DEFINE_EFFECT, TORVIXC_DEFINE_MAX_EFFECT)

}  // extern "C"

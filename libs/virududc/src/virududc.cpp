// The forwarders: each flat call hands its arguments to the CVirudud method of the same name, turning
// pointers back into references, texts into their first character and int32_t into 16-bit values or
// flags where the method takes those.

#include "virududc/virududc.h"

#include <type_traits>

#include "ladrix/flat_object.h"

namespace {

using Object = ladrix::FlatObject<CVirudud>;

// forwardTo(&CVirudud::Name)(args...) calls Name on the object; a null record pointer is refused.
template <class M> auto forwardTo(M method) {
  // The arguments arrive by value with the types of the flat call, and the record check runs
  // before the object is looked up. A null record therefore gives kNullRecord even while no object
  // exists.
  return [method](auto... args) -> int32_t {
    // Texts are exempt, so a null const char* is passed on. Integers are no pointers, so row 0 is
    // not mistaken for null, and a call without arguments makes the fold false.
    if (((std::is_pointer_v<decltype(args)> && !std::is_same_v<decltype(args), const char*> && !args) || ...))
      return virudud::kNullRecord;
    return Object::forward(method)(args...);
  };
}

}  // namespace

namespace VirududC {

int32_t createCVirudud(const char* file, const char* dataDir, const char* headerDir, const char* units,
                       int32_t openExisting, int32_t standard, int32_t towerValue, int32_t keepComments,
                       const char* projectUnits, int32_t sortOnClose) {
  // Each flag is compared with 0, so the -1 used for loading counts as true. The 16-bit casts keep
  // the low 16 bits: 70000 would arrive as 4464.
  return Object::create(file, dataDir, headerDir, ladrix::FlatArgument<char>(units), openExisting != 0,
                        static_cast<int16_t>(standard), static_cast<int16_t>(towerValue), keepComments != 0,
                        ladrix::FlatArgument<char>(projectUnits), sortOnClose != 0);
}

int32_t DeleteObj() { return Object::destroy(); }

int32_t GetConstructorReturnCode() { return forwardTo(&CVirudud::GetConstructorReturnCode)(); }

int32_t SetDataValidate(int32_t accept) {
  // The lambda turns the integer into a bool and supplies the result 0 itself, so success does not
  // depend on what the method returns.
  return Object::call([&](CVirudud& o) {
    o.SetDataValidate(accept != 0);
    return 0;
  });
}

// args brings its own parentheses and so becomes the call itself. Taking the method's address
// works only while CVirudud has one method of that name; an overload would leave the type M
// undecided.
#define VIRUDUDC_FUNCTION(name, params, args) \
  int32_t name params { return forwardTo(&CVirudud::name) args; }
#include "virududc/virududc_functions.def"
#undef VIRUDUDC_FUNCTION

// Tables of the whole project take no load case. The index parameter is unused here but must stay,
// because the table list passes three values for every entry.
#define VIRUDUDC_DEFINE_PROJECT(name, Rec, index)                                          \
  int32_t name##Size() { return forwardTo(&CVirudud::name##Size)(); }                      \
  int32_t name##At(int32_t row, virudud::g_structures::Rec* rec) { return forwardTo(&CVirudud::name##At)(row, rec); }
// The same pair for tables kept per load case, with lc in front of the row as in the CVirudud
// methods.
#define VIRUDUDC_DEFINE_CASE(name, Rec, index)                                             \
  int32_t name##Size(int32_t lc) { return forwardTo(&CVirudud::name##Size)(lc); }          \
  int32_t name##At(int32_t lc, int32_t row, virudud::g_structures::Rec* rec) {                      \
    return forwardTo(&CVirudud::name##At)(lc, row, rec);                                   \
  }
// The header expands the same list for its declarations, so a table added there gets both; an
// entry named NetworkNodes yields NetworkNodesSize and NetworkNodesAt.
VIRUDUD_TABLES(VIRUDUDC_DEFINE_PROJECT, VIRUDUDC_DEFINE_CASE)
#undef VIRUDUDC_DEFINE_PROJECT
#undef VIRUDUDC_DEFINE_CASE

#define VIRUDUDC_DEFINE_RESULT(name, Rec, index)                                                   \
  int32_t name##Size(int32_t lc) { return forwardTo(&CVirudud::name##Size)(lc); }                  \
  int32_t name##At(int32_t lc, int32_t row, virudud::g_structures::Rec* rec) {                     \
    return forwardTo(&CVirudud::name##At)(lc, row, rec);                                           \
  }                                                                                                \
  int32_t Write##name(int32_t lc, const virudud::g_structures::Rec* rec) {                         \
    return forwardTo(&CVirudud::Write##name)(lc, rec);                                             \
  }
VIRUDUD_RESULTS(VIRUDUDC_DEFINE_RESULT)
#undef VIRUDUDC_DEFINE_RESULT

}  // namespace VirududC
